#pragma once

#include <QSqlDatabase>
#include <QString>

namespace db {

// What opening a path that holds no file does.
enum class IfMissing {
    Refuse, // DbError "File database: <path> inesistente!", and no file is made
    Create  // a new empty database (the report database, a company file being made)
};

// One connection per database for the whole run. The company database is opened once at
// start-up; any other database (the report database, a file named in a lookup) is opened on
// first use and kept until the end. A company is a SQLite file or a database on a PostgreSQL
// server (db/location.h); a file path that the settings map to a server opens that database.
//
// A company file must exist and hold a database: a folder, an empty file or a file of another
// kind is refused (DbError) with what it is. Create also takes an empty file as a new database.
QSqlDatabase openCompany(const QString &path, const QString &password = QString(),
                         IfMissing missing = IfMissing::Refuse);
QSqlDatabase company();
bool hasCompany();
// Whether the path names the company database that is open (by another spelling too).
bool isOpenCompany(const QString &path);
// Closes the company database (a new file about to be moved into place).
void closeCompany();

// Why no company file can be opened at that path, in Italian ("File database: <path>
// inesistente!", "... è una cartella!", "... è vuoto: non è un database"); empty when a file is
// there to try, or when the path names a server database (directly or through the settings).
QString companyFileProblem(const QString &path);

// The connection for a path or server location; an empty or blank path, or the company's own,
// means the company database.
QSqlDatabase forPath(const QString &path, IfMissing missing = IfMissing::Refuse);

// A connection of its own, under the given name, to a file or server location (mapped by the
// settings as for the company): the two sides of a copy, a second workstation.
QSqlDatabase openConnection(const QString &connection, const QString &path, IfMissing missing = IfMissing::Refuse);
void closeConnection(const QString &connection);

// A scratch file of the program's own (the report database), through a connection of its own,
// made when missing. Never the company file: that path is refused (DbError), so the scratch
// tables can never be emptied and refilled in the company's.
QSqlDatabase openScratch(const QString &path);

// Closes every connection (end of run, or a test switching to another file).
void closeAll();

} // namespace db
