#include "forms/automezzirules.h"

#include "db/connections.h"
#include "db/query.h"

#include <QSqlQuery>

namespace {

bool hasRows(const QString &sql, const QString &code)
{
    QSqlQuery query = db::select(db::company(), sql, {code});
    return query.next() && query.value(0).toInt() > 0;
}

} // namespace

QString rifiutoCancellazioneAutomezzo(const QString &code)
{
    if (hasRows(QStringLiteral("SELECT COUNT(*) FROM AUTOMEZZISCAD WHERE AUTOMEZZO = ?"), code))
        return QStringLiteral("Impossibile eliminare questo automezzo: esistono delle scadenze");
    if (hasRows(QStringLiteral("SELECT COUNT(*) FROM ZEB_MOVIMENTI WHERE automezzo = ?"), code))
        return QStringLiteral("Impossibile eliminare questo automezzo: esistono dei movimenti");
    return QString();
}

bool periodoValido(const QString &months)
{
    if (months.trimmed().isEmpty())
        return true;
    bool ok = false;
    const int value = months.trimmed().toInt(&ok);
    return ok && value <= 12;
}
