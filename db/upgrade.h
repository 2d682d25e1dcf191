#pragma once

#include <QSqlDatabase>

namespace db {

// Adds to a company file the tables and columns this version needs; removes, renames or
// converts nothing. Errors are not caught: a missing base table stops the caller.
// Returns the number of tables and columns added. A file with nothing to add is only read, and
// takes no write lock.
int upgradeSchema(const QSqlDatabase &base);

} // namespace db
