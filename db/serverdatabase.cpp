/*
 * Makes the database a server location names when it is missing. It connects under a fixed
 * maintenance connection name to the same server's postgres database, looks the name up in
 * pg_database, and issues CREATE DATABASE only when no row comes back.
 */
#include "db/serverdatabase.h"

#include "db/connections.h"
#include "db/dberror.h"
#include "db/location.h"
#include "db/query.h"

#include <QSqlQuery>

namespace db {
namespace {

const QString maintenance = QStringLiteral("zeb_maintenance");

QString quotedIdentifier(const QString &name)
{
    // Doubles any embedded double quote and wraps the whole name, so a"b becomes "a""b".
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

} // namespace

bool ensureServerDatabase(const QString &location)
{
    const ServerLocation server = parseServerLocation(location);
    bool made = false;
    try {
        const QSqlDatabase base = openConnection(maintenance, server.withDatabase(QStringLiteral("postgres")).text());
        QSqlQuery found = select(base, QStringLiteral("SELECT 1 FROM pg_database WHERE datname = ?"), {server.database});
        if (!found.next()) {
            // A name cannot be bound; it is quoted as an identifier.
            execute(base, QStringLiteral("CREATE DATABASE %1 TEMPLATE template0 ENCODING 'UTF8' LOCALE 'C.UTF-8'")
                              .arg(quotedIdentifier(server.database)));
            made = true;
        }
    } catch (...) {
        // The maintenance connection is closed on the failure path before the rethrow, and on the
        // normal path too.
        closeConnection(maintenance);
        throw;
    }
    closeConnection(maintenance);
    return made;
}

} // namespace db
