#pragma once

#include <QSqlDatabase>

namespace db {

// The stored query Qry_Movimenti and the name INTERVENTI, which reads and writes the rows of
// ZEB_INTERVENTI. Creates whichever is missing or no longer covers its table's columns;
// returns how many objects it created.
int ensureViews(const QSqlDatabase &base);

} // namespace db
