#pragma once

#include <QSqlDatabase>
#include <QStringList>

namespace db {

// Adds to a company file the tables and columns this version needs; removes, renames or
// converts nothing. Errors are not caught: a missing base table stops the caller.
// Returns the number of tables, columns and indexes added. A file with nothing to add is only
// read, and takes no write lock. What it found in the data and could not do because of it (two
// delivery notes with one number keep the number's unique index away) is added to findings, in
// Italian, for the caller to tell.
int upgradeSchema(const QSqlDatabase &base, QStringList *findings = nullptr);

} // namespace db
