/*
 * Keeps named SQLite connections for the whole run: one fixed name for the company file, one per
 * absolute path for files opened through forPath, and one per path under its own prefix for
 * scratch files. openFile is where every connection here is made. It returns an open connection
 * already under the name, or else it adds a QSQLITE connection, opens and prepares it, and probes
 * its schema, so an unreadable file fails here by path; on failure it removes the connection
 * again. closeAll removes every connection whose name starts with zeb_, which covers all the names
 * made here.
 */
#include "db/connections.h"

#include "db/dberror.h"
#include "db/dialect.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

namespace db {
namespace {

const QString companyName = QStringLiteral("zeb_company");

QString nameForPath(const QString &path)
{
    // The absolute path makes two spellings of one file share one connection.
    return QStringLiteral("zeb_file:") + QFileInfo(path).absoluteFilePath();
}

QSqlDatabase openFile(const QString &connection, const QString &path, const QString &password)
{
    // An open connection under the name is returned as it is, whatever path or password is passed
    // now.
    if (QSqlDatabase::contains(connection)) {
        QSqlDatabase existing = QSqlDatabase::database(connection, false);
        if (existing.isOpen())
            return existing;
    }
    QSqlError unreadable;
    {
        QSqlDatabase base = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        base.setDatabaseName(path);
        if (!password.isEmpty())
            base.setPassword(password);
        if (!base.open())
            throw DbError(QStringLiteral("Apertura di ") + path, base.lastError());
        dialect::prepareConnection(base);
        // The engine reads a file only when first asked: a file that is no database, damaged or
        // in use is told here, by its name, rather than by whichever statement meets it first.
        unreadable = dialect::schemaError(base);
        if (!unreadable.isValid())
            return base;
        base.close();
    }
    QSqlDatabase::removeDatabase(connection);
    throw DbError(path, unreadable);
}

} // namespace

QString companyFileProblem(const QString &path)
{
    const QFileInfo file(path);
    const QString named = QStringLiteral("File database: ") + path;
    // Checked in the order missing, folder, empty. An empty result only means that a non-empty
    // file is there, not that it holds a database.
    if (path.trimmed().isEmpty() || !file.exists())
        return named + QStringLiteral(" inesistente!");
    if (file.isDir())
        return named + QStringLiteral(" è una cartella!");
    if (file.size() == 0)
        return named + QStringLiteral(" è vuoto: non è un database");
    return QString();
}

QSqlDatabase openCompany(const QString &path, const QString &password, IfMissing missing)
{
    const QFileInfo file(path);
    // With Create, a missing or zero-byte path that is no folder skips the checks and opens as a
    // new database; with Refuse, the same zero-byte file gives the "è vuoto" message.
    const bool isNew = missing == IfMissing::Create && !file.isDir() && (!file.exists() || file.size() == 0);
    const QString problem = isNew ? QString() : companyFileProblem(path);
    if (!problem.isEmpty())
        throw DbError(problem);
    // Any company connection is closed first, even one for the same path, so the fixed name is
    // opened anew.
    closeCompany();
    return openFile(companyName, path, password);
}

void closeCompany()
{
    if (!QSqlDatabase::contains(companyName))
        return;
    QSqlDatabase::database(companyName, false).close();
    QSqlDatabase::removeDatabase(companyName);
}

QSqlDatabase company()
{
    if (!hasCompany())
        throw DbError(QStringLiteral("Database aziendale non aperto"));
    return QSqlDatabase::database(companyName, false);
}

bool hasCompany()
{
    return QSqlDatabase::contains(companyName) && QSqlDatabase::database(companyName, false).isOpen();
}

QSqlDatabase forPath(const QString &path, IfMissing missing)
{
    if (path.trimmed().isEmpty())
        return company();
    // A path naming the company file gets the company connection rather than a second connection
    // to the same file.
    if (hasCompany() && QFileInfo(company().databaseName()) == QFileInfo(path))
        return company();
    const QString connection = nameForPath(path);
    const bool open = QSqlDatabase::contains(connection) && QSqlDatabase::database(connection, false).isOpen();
    // The engine would make an empty file at a path that holds none.
    if (!open && (QFileInfo(path).isDir() || (missing == IfMissing::Refuse && !QFileInfo(path).isFile())))
        throw DbError(companyFileProblem(path));
    return openFile(connection, path, QString());
}

QSqlDatabase openScratch(const QString &path)
{
    const QFileInfo file(path);
    if (path.trimmed().isEmpty() || (hasCompany() && QFileInfo(company().databaseName()) == file))
        throw DbError(QStringLiteral("Il file %1 è il database aziendale: le tabelle di lavoro non vi si scrivono").arg(path));
    if (file.isDir())
        throw DbError(QStringLiteral("File database: ") + path + QStringLiteral(" è una cartella!"));
    // The zeb_scratch: prefix keeps a scratch file apart from any zeb_file: connection to the same
    // path.
    return openFile(QStringLiteral("zeb_scratch:") + file.absoluteFilePath(), path, QString());
}

void closeAll()
{
    const QStringList names = QSqlDatabase::connectionNames();
    for (const QString &name : names) {
        // Connections whose names lack the zeb_ prefix are left open.
        if (!name.startsWith(QStringLiteral("zeb_")))
            continue;
        QSqlDatabase::database(name, false).close();
        QSqlDatabase::removeDatabase(name);
    }
}

} // namespace db
