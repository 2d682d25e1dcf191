#pragma once

#include <QSqlDatabase>
#include <QString>

namespace db {

// One connection per database file for the whole run. The company database is opened once at
// start-up; any other file (the report database, a file named in a lookup) is opened on first
// use and kept until the end.
QSqlDatabase openCompany(const QString &path, const QString &password = QString());
QSqlDatabase company();
bool hasCompany();
// Closes the company database (a new file about to be moved into place).
void closeCompany();

// What opening a path that holds no file does.
enum class IfMissing {
    Refuse, // DbError "File database: <path> inesistente!", and no file is made
    Create  // a new empty database (the report database)
};

// The connection for a path; an empty or blank path means the company database.
QSqlDatabase forPath(const QString &path, IfMissing missing = IfMissing::Refuse);

// Closes every connection (end of run, or a test switching to another file).
void closeAll();

} // namespace db
