#pragma once

#include <QSqlDatabase>
#include <QString>

namespace db {

// What opening a path that holds no file does.
enum class IfMissing {
    Refuse, // DbError "File database: <path> inesistente!", and no file is made
    Create  // a new empty database (the report database, a company file being made)
};

// One connection per database file for the whole run. The company database is opened once at
// start-up; any other file (the report database, a file named in a lookup) is opened on first
// use and kept until the end.
//
// A company file must exist and hold a database: a folder, an empty file or a file of another
// kind is refused (DbError) with what it is. Create also takes an empty file as a new database.
QSqlDatabase openCompany(const QString &path, const QString &password = QString(),
                         IfMissing missing = IfMissing::Refuse);
QSqlDatabase company();
bool hasCompany();
// Closes the company database (a new file about to be moved into place).
void closeCompany();

// Why no company file can be opened at that path, in Italian ("File database: <path>
// inesistente!", "... è una cartella!", "... è vuoto: non è un database"); empty when a file is
// there to try.
QString companyFileProblem(const QString &path);

// The connection for a path; an empty or blank path means the company database.
QSqlDatabase forPath(const QString &path, IfMissing missing = IfMissing::Refuse);

// A scratch file of the program's own (the report database), through a connection of its own,
// made when missing. Never the company file: that path is refused (DbError), so the scratch
// tables can never be emptied and refilled in the company's.
QSqlDatabase openScratch(const QString &path);

// Closes every connection (end of run, or a test switching to another file).
void closeAll();

} // namespace db
