#pragma once

#include "db/schema.h"

#include <QSqlDatabase>

namespace db {

// Whether a table (or view) of that name exists, letter case aside.
bool hasTable(const QSqlDatabase &base, const QString &name);

void createTable(const QSqlDatabase &base, const TableDef &table);
void addColumn(const QSqlDatabase &base, const QString &table, const ColumnDef &column);

} // namespace db
