/*
 * Wraps QSqlQuery so that every failure throws DbError with the statement's text. select and
 * execute run a statement once, preparing it only when it has values; prepare and run split that
 * for loops; insertReturning reads the new counter back; valueText and the two lookups turn the
 * first row into screen text on the database forPath picks.
 */
#include "db/query.h"

#include "db/connections.h"
#include "db/dberror.h"
#include "db/dialect.h"

#include <QDate>
#include <QSqlError>

namespace db {

QSqlQuery prepare(const QSqlDatabase &base, const QString &sql)
{
    QSqlQuery query = dialect::newQuery(base);
    if (!query.prepare(sql))
        throw DbError(sql, query.lastError());
    return query;
}

void run(QSqlQuery &prepared, const QVariantList &values)
{
    // Values bind by position, 0 first; each call binds again, so one prepared statement serves
    // every row of a loop.
    for (int i = 0; i < values.size(); ++i)
        prepared.bindValue(i, values.at(i));
    if (!prepared.exec())
        throw DbError(prepared.lastQuery(), prepared.lastError());
}

namespace {

// A statement without values runs as it is: PostgreSQL cannot prepare one that defines tables.
QSqlQuery runOnce(const QSqlDatabase &base, const QString &sql, const QVariantList &values)
{
    if (!values.isEmpty()) {
        QSqlQuery query = prepare(base, sql);
        run(query, values);
        return query;
    }
    QSqlQuery query = dialect::newQuery(base);
    if (!query.exec(sql))
        throw DbError(sql, query.lastError());
    return query;
}

} // namespace

QSqlQuery select(const QSqlDatabase &base, const QString &sql, const QVariantList &values)
{
    return runOnce(base, sql, values);
}

int execute(const QSqlDatabase &base, const QString &sql, const QVariantList &values)
{
    // Qt gives -1 when the engine cannot tell the count.
    return runOnce(base, sql, values).numRowsAffected();
}

QVariant insertReturning(const QSqlDatabase &base, const QString &insertSql, const QVariantList &values,
                         const QString &counter)
{
    // "INSERT INTO x (a) VALUES (?)" with counter "id" runs as "INSERT INTO x (a) VALUES (?)
    // RETURNING id"; no returned row gives an invalid QVariant.
    QSqlQuery query = select(base, insertSql + QStringLiteral(" RETURNING ") + counter, values);
    const QVariant value = query.next() ? query.value(0) : QVariant();
    // Done with: SQLite commits no transaction while a writing statement is still open.
    query.finish();
    return value;
}

QString valueText(const QVariant &value)
{
    // Checked before the bool case, so a null yes/no value reads empty rather than 0.
    if (value.isNull())
        return QString();
    // A yes/no column reads 1 or 0 whichever engine holds it.
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    return value.toString();
}

QString CercaValore(const QString &path, const QString &sql, const QVariantList &values)
{
    QSqlQuery query = select(forPath(path), sql, values);
    return query.next() ? valueText(query.value(0)) : QString();
}

QString CercaValori(const QString &path, const QString &sql, const QVariantList &values)
{
    QSqlQuery query = select(forPath(path), sql, values);
    // A null first column gives the same empty text as no row at all.
    if (!query.next() || query.value(0).isNull())
        return QString();
    // Values 12 and null give "12|"; 12 and true give "12|1".
    return valueText(query.value(0)) + QLatin1Char('|') + valueText(query.value(1));
}

} // namespace db
