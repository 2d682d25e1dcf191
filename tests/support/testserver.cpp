/*
 * Gives tests a place for a company: a SQLite file by default or, when ZEB_TEST_POSTGRESQL names a
 * server, a scratch PostgreSQL database named after the process and a counter.
 * ScratchServerDatabase drops that database both when it is made and when it is destroyed.
 * CompanyPlace owns one and can create it empty. plainConnection opens either kind with bare Qt
 * drivers.
 */
#include "support/testserver.h"

#include "db/location.h"
#include "db/serverdatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QSqlError>
#include <QSqlQuery>

namespace {

const QString adminConnection = QStringLiteral("test_server_admin");

// Drops through an admin connection to the configured location's own database, forcing off any
// other sessions. A failure only logs a warning. The inner block ends every QSqlDatabase copy
// before removeDatabase, which Qt warns about while the connection is still in use.
void dropDatabase(const QString &name)
{
    {
        QSqlDatabase admin = plainConnection(adminConnection, testServerLocation());
        if (!admin.isOpen())
            qWarning("Server di prova non raggiungibile: %s", qPrintable(admin.lastError().text()));
        QSqlQuery drop(admin);
        // The lower message level keeps the server's notice about a database that does not exist
        // out of the output.
        if (admin.isOpen() && drop.exec(QStringLiteral("SET client_min_messages = warning"))
            && !drop.exec(QStringLiteral("DROP DATABASE IF EXISTS \"%1\" WITH (FORCE)").arg(name)))
            qWarning("Database di prova %s non rimosso: %s", qPrintable(name), qPrintable(drop.lastError().text()));
    }
    QSqlDatabase::removeDatabase(adminConnection);
}

} // namespace

bool onTestServer()
{
    return !testServerLocation().isEmpty();
}

QString testServerLocation()
{
    return qEnvironmentVariable("ZEB_TEST_POSTGRESQL");
}

ScratchServerDatabase::ScratchServerDatabase()
{
    static int serial = 0;
    // For example, the second scratch database of process 4321 is zeb_test_4321_2. The counter
    // keeps names apart within one run, and the pid keeps them apart between runs.
    m_name = QStringLiteral("zeb_test_%1_%2").arg(QCoreApplication::applicationPid()).arg(++serial);
    m_location = db::parseServerLocation(testServerLocation()).withDatabase(m_name).text();
    // Dropping first clears anything left under the same name by an earlier run that had the same
    // pid.
    dropDatabase(m_name);
}

ScratchServerDatabase::~ScratchServerDatabase()
{
    dropDatabase(m_name);
}

CompanyPlace::CompanyPlace(const QString &folder, const QString &fileName, Start start)
{
    m_path = QDir(folder).filePath(fileName);
    // With no test server, the path stays the file in the folder.
    if (!onTestServer())
        return;
    m_server = std::make_unique<ScratchServerDatabase>();
    m_path = m_server->location();
    // Start::Absent leaves the database unmade, so the code under test has to create it.
    if (start == Start::Empty)
        db::ensureServerDatabase(m_path);
}

CompanyPlace::~CompanyPlace() = default;

QSqlDatabase plainConnection(const QString &name, const QString &path)
{
    if (!db::isServerLocation(path)) {
        QSqlDatabase base = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        base.setDatabaseName(path);
        base.open();
        return base;
    }
    const db::ServerLocation server = db::parseServerLocation(path);
    QSqlDatabase base = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
    base.setHostName(server.host);
    base.setPort(server.port);
    base.setUserName(server.user);
    base.setDatabaseName(server.database);
    base.open();
    return base;
}
