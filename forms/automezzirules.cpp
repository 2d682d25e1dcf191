/*
 * Two vehicle-screen rules that need no window: removing a vehicle's placeholder movements and
 * checking a period in months.
 */
#include "forms/automezzirules.h"

#include "db/connections.h"
#include "db/query.h"
#include "forms/recordusage.h"

#include <QSqlQuery>

int removePlaceholders(const QString &vehicle)
{
    // The placeholder condition for ZEB_MOVIMENTI is joined to the vehicle filter with AND.
    return db::execute(db::company(),
                       QStringLiteral("DELETE FROM ZEB_MOVIMENTI WHERE automezzo = ? AND ")
                           + placeholderMovement(QStringLiteral("ZEB_MOVIMENTI")),
                       {vehicle});
}

bool periodoValido(const QString &months)
{
    if (months.trimmed().isEmpty())
        return true;
    bool ok = false;
    const int value = months.trimmed().toInt(&ok);
    // For example, "12" passes, while "13" and "abc" fail.
    return ok && value <= 12;
}
