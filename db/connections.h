#pragma once

#include <QSqlDatabase>
#include <QString>

namespace db {

// One connection per database for the whole run. The company database is opened once at
// start-up; any other database (the report database, a file named in a lookup) is opened on
// first use and kept until the end. A company is a SQLite file or a database on a PostgreSQL
// server (db/location.h); a file path that the settings map to a server opens that database.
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

// The connection for a path or server location; an empty or blank path, or the company's own,
// means the company database.
QSqlDatabase forPath(const QString &path, IfMissing missing = IfMissing::Refuse);

// A connection of its own, under the given name, to a file or server location (mapped by the
// settings as for the company): the two sides of a copy, a second workstation.
QSqlDatabase openConnection(const QString &connection, const QString &path, IfMissing missing = IfMissing::Refuse);
void closeConnection(const QString &connection);

// Closes every connection (end of run, or a test switching to another file).
void closeAll();

} // namespace db
