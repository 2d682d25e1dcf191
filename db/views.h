#pragma once

#include <QSqlDatabase>

namespace db {

// The stored query Qry_Movimenti and the name INTERVENTI, which reads and writes the rows of
// ZEB_INTERVENTI. Creates whichever is missing or no longer covers its table's columns;
// returns how many objects it created. In an older file, a view INTERVENTI of another making is
// made again, and a table INTERVENTI gives its rows to ZEB_INTERVENTI and is kept, whole, as
// INTERVENTI_ORIGINALE.
int ensureViews(const QSqlDatabase &base);

// Whether ensureViews would leave the file as it is; found by reading alone.
bool viewsCurrent(const QSqlDatabase &base);

} // namespace db
