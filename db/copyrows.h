#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVariantList>

namespace db {

// Copies the rows of a select on one database into a table of another, matching columns by
// name (letter case aside; columns the table lacks are left out). Returns the rows written.
// The target's writes are one transaction.
int copyRows(const QSqlDatabase &from, const QString &selectSql, const QVariantList &values,
             const QSqlDatabase &to, const QString &table);

} // namespace db
