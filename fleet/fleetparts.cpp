/*
 * Pieces the fleet screens share: a vehicle's description read by code from ZEB_AUTOMEZZI, and the
 * read-only field that shows a screen's vehicle.
 */
#include "fleet/fleetparts.h"

#include "db/query.h"

namespace fleet {

QString vehicleDescription(const QString &code)
{
    return db::CercaValore(QString(), QStringLiteral("SELECT DESCRIZIONE FROM ZEB_AUTOMEZZI WHERE CODICE = ?"), {code})
        .trimmed();
}

RecordScreen::Field vehicleField()
{
    return RecordScreen::Field(QStringLiteral("Text1"), QString(), QStringLiteral("Automezzo : "))
        .readOnly()
        .limit(6)
        .named(QStringLiteral("Label1"));
}

} // namespace fleet
