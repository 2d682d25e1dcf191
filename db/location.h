#pragma once

#include <QList>
#include <QPair>
#include <QString>

namespace db {

// Where a company database lives: a SQLite file, named by its path, or a database on a
// PostgreSQL server, named by a location "postgresql://user@host:port/dbname". A server on this
// machine's Unix socket has the socket folder as its host, percent-encoded
// ("postgresql://zeb@%2Fvar%2Frun%2Fpostgresql/torva19") or given as "?host=/var/run/postgresql".
// A location never carries a password: it comes from the settings file or from PostgreSQL's
// own password file.
struct ServerLocation {
    QString user;
    QString host;     // empty: the client library's default
    int port = -1;    // -1: the default port
    QString database;
    // Other connection parameters of PostgreSQL's client (sslmode, connect_timeout...), in order.
    QList<QPair<QString, QString>> options;

    // The location written back, the form a message shows.
    QString text() const;
    // The same server, another database on it.
    ServerLocation withDatabase(const QString &name) const;
};

// Whether the text names a server database rather than a file.
bool isServerLocation(const QString &text);

// Reads a server location; throws DbError on a malformed one, and on one that holds a password
// (whose text the message never repeats).
ServerLocation parseServerLocation(const QString &text);

// The location the program opens for a company path: a server location as it is; a file path
// that the settings map to a server database, that database; any other path, itself.
QString companyLocation(const QString &path);

} // namespace db
