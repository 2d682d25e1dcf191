/*
 * Fleet rules that only need the company database, each with one query: whether a deadline type is
 * still used, the stored spelling of a typed type code, and the next intervention number of a
 * vehicle.
 */
#include "fleet/fleetrules.h"

#include "db/connections.h"
#include "db/query.h"

#include <QSqlQuery>

namespace fleet {

QString rifiutoCancellazioneTipoScadenza(const QString &code)
{
    QSqlQuery query = db::select(db::company(), QStringLiteral("SELECT COUNT(*) FROM AUTOMEZZISCAD WHERE TIPOSCADENZA = ?"),
                                 {code});
    // Any AUTOMEZZISCAD row of that type blocks deletion; a count of 0 gives the empty answer.
    if (query.next() && query.value(0).toInt() > 0)
        return QStringLiteral("Impossibile eliminare questo tipo di scadenza: esistono scadenze di automezzi di questo tipo");
    return QString();
}

QString tipoScadenzaRegistrato(const QString &typed)
{
    // " atp " becomes "ATP"; blank input returns empty without querying.
    const QString code = typed.trimmed().toUpper();
    if (code.isEmpty())
        return code;
    bool numeric = false;
    const qlonglong number = code.toLongLong(&numeric);
    QSqlQuery query = db::select(db::company(), QStringLiteral("SELECT codice FROM Scadenze ORDER BY codice"));
    QString sameNumber;
    // An exact, case-insensitive match returns at once; otherwise the first stored code with the
    // same number, in codice order, is kept: typed "8" finds "08". Typed text that is not a number
    // never gets a numeric match.
    while (query.next()) {
        const QString stored = db::valueText(query.value(0)).trimmed();
        if (stored.compare(code, Qt::CaseInsensitive) == 0)
            return stored;
        bool storedNumeric = false;
        if (numeric && sameNumber.isEmpty() && stored.toLongLong(&storedNumeric) == number && storedNumeric)
            sameNumber = stored;
    }
    return sameNumber.isEmpty() ? code : sameNumber;
}

qlonglong prossimoIntervento(const QString &vehicle)
{
    QSqlQuery query = db::select(db::company(), QStringLiteral("SELECT MAX(numreg) FROM INTERVENTI WHERE AUTOMEZZO = ?"),
                                 {vehicle});
    // MAX over no rows gives null, which converts to 0, so a vehicle's first intervention is
    // proposed as 1.
    return (query.next() ? query.value(0).toLongLong() : 0) + 1;
}

} // namespace fleet
