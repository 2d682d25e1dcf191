#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

namespace db {

// Runs a read-only statement with its values bound in order; throws DbError on failure.
QSqlQuery select(const QSqlDatabase &base, const QString &sql, const QVariantList &values = {});

// Runs an action statement with its values bound in order; returns the rows affected.
int execute(const QSqlDatabase &base, const QString &sql, const QVariantList &values = {});

// Runs an INSERT of one row and returns the counter the engine gave it (read back by RETURNING,
// so no other insert's counter can come back).
QVariant insertReturning(const QSqlDatabase &base, const QString &insertSql, const QVariantList &values,
                         const QString &counter);

// Prepares a statement once, for a loop that binds and runs it per row.
QSqlQuery prepare(const QSqlDatabase &base, const QString &sql);
void run(QSqlQuery &prepared, const QVariantList &values);

// A stored value as the screens show it: null gives the empty text, a yes/no value 1 or 0.
QString valueText(const QVariant &value);

// First column of the first row as text; empty when no row or a null value. An empty or blank
// path means the company database.
QString CercaValore(const QString &path, const QString &sql, const QVariantList &values = {});

// First and second column of the first row joined by "|"; empty when no row or the first
// column is null.
QString CercaValori(const QString &path, const QString &sql, const QVariantList &values = {});

} // namespace db
