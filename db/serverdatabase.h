#pragma once

#include <QString>

namespace db {

// Makes the database a server location names when the server has none of that name: UTF-8,
// locale C.UTF-8 so that codes compare byte by byte as in a company file. Needs a user that may
// create databases (through the server's "postgres" database); a database that exists is left
// as it is. Returns whether it made one; throws DbError.
bool ensureServerDatabase(const QString &location);

} // namespace db
