/*
 * Builds a fresh company database for one test inside a temporary folder and hands out the open
 * company connection for statements, counts and write checks. The constructor points the program's
 * settings at a file in that folder before creating the company, so no shared settings are read or
 * changed. Every query goes through db::company(), so it relies on the connection the constructor
 * opened.
 */
#include "support/companyfixture.h"

#include "db/connections.h"
#include "db/dialect.h"
#include "db/newdatabase.h"
#include "db/query.h"
#include "support/testserver.h"

#include <QSqlQuery>

CompanyFixture::CompanyFixture()
{
    // Set before the company is created, so everything after it reads and writes the private
    // settings file.
    qputenv("ZEB2019_SETTINGS", m_dir.filePath(QStringLiteral("zeb2019.ini")).toLocal8Bit());
    m_place = std::make_unique<CompanyPlace>(m_dir.path(), QStringLiteral("azienda.az"), CompanyPlace::Start::Absent);
    m_path = m_place->path();
    // Closes any connection left by an earlier test, so the new database is the one db::company()
    // opens.
    db::closeAll();
    db::createCompanyDatabase(m_path);
}

CompanyFixture::~CompanyFixture()
{
    // Runs before members are destroyed, so connections close while the temporary folder still
    // exists.
    db::closeAll();
}

QSqlDatabase CompanyFixture::base() const
{
    return db::company();
}

void CompanyFixture::exec(const QString &sql, const QVariantList &values) const
{
    db::execute(db::company(), sql, values);
}

int CompanyFixture::count(const QString &table, const QString &where, const QVariantList &values) const
{
    QString sql = QStringLiteral("SELECT COUNT(*) FROM ") + table;
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where;
    QSqlQuery query = db::select(db::company(), sql, values);
    // Gives -1 when the query returns no row. For example, ("COMMESSE", "Stato = ?", {99}) runs
    // "SELECT COUNT(*) FROM COMMESSE WHERE Stato = ?".
    return query.next() ? query.value(0).toInt() : -1;
}

QString CompanyFixture::writesSeen(const QStringList &tables) const
{
    if (!db::dialect::isPostgresql(base())) {
        // On this path the table list is ignored: total_changes() counts the rows changed since
        // the connection opened.
        QSqlQuery query = db::select(base(), QStringLiteral("SELECT total_changes()"));
        return query.next() ? query.value(0).toString() : QString();
    }
    QStringList versions;
    for (const QString &table : tables) {
        QSqlQuery query = db::select(
            base(), QStringLiteral("SELECT string_agg(xmin::text || ctid::text, ',' ORDER BY ctid) FROM ") + table);
        // An empty table aggregates to NULL, which gives an empty string, so two tables give, for
        // example, "a,b|".
        versions << (query.next() ? query.value(0).toString() : QString());
    }
    return versions.join(QLatin1Char('|'));
}
