#include "fleet/fleetrules.h"

#include "db/connections.h"
#include "db/query.h"

#include <QSqlQuery>

namespace fleet {

QString rifiutoCancellazioneTipoScadenza(const QString &code)
{
    QSqlQuery query = db::select(db::company(), QStringLiteral("SELECT COUNT(*) FROM AUTOMEZZISCAD WHERE TIPOSCADENZA = ?"),
                                 {code});
    if (query.next() && query.value(0).toInt() > 0)
        return QStringLiteral("Impossibile eliminare questo tipo di scadenza: esistono scadenze di automezzi di questo tipo");
    return QString();
}

qlonglong prossimoIntervento(const QString &vehicle)
{
    QSqlQuery query = db::select(db::company(), QStringLiteral("SELECT MAX(numreg) FROM INTERVENTI WHERE AUTOMEZZO = ?"),
                                 {vehicle});
    return (query.next() ? query.value(0).toLongLong() : 0) + 1;
}

} // namespace fleet
