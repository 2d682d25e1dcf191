#include "db/query.h"

#include "db/connections.h"
#include "db/dberror.h"

#include <QDate>
#include <QSqlError>

namespace db {

QSqlQuery prepare(const QSqlDatabase &base, const QString &sql)
{
    QSqlQuery query(base);
    query.setForwardOnly(true);
    if (!query.prepare(sql))
        throw DbError(sql, query.lastError());
    return query;
}

void run(QSqlQuery &prepared, const QVariantList &values)
{
    for (int i = 0; i < values.size(); ++i)
        prepared.bindValue(i, values.at(i));
    if (!prepared.exec())
        throw DbError(prepared.lastQuery(), prepared.lastError());
}

QSqlQuery select(const QSqlDatabase &base, const QString &sql, const QVariantList &values)
{
    QSqlQuery query = prepare(base, sql);
    run(query, values);
    return query;
}

int execute(const QSqlDatabase &base, const QString &sql, const QVariantList &values)
{
    QSqlQuery query = prepare(base, sql);
    run(query, values);
    return query.numRowsAffected();
}

QString valueText(const QVariant &value)
{
    if (value.isNull())
        return QString();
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
    if (!query.next() || query.value(0).isNull())
        return QString();
    return valueText(query.value(0)) + QLatin1Char('|') + valueText(query.value(1));
}

} // namespace db
