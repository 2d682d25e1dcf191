#include "rentals/names.h"

#include "db/query.h"

namespace rentals {

QString customerName(const QString &account)
{
    return db::CercaValore(QString(), QStringLiteral("SELECT RagSoc FROM PIACON WHERE RifConto = ?"), {account}).trimmed();
}

QString jobDescription(const QString &job)
{
    bool numeric = false;
    const qlonglong number = job.trimmed().toLongLong(&numeric);
    if (!numeric || number <= 0)
        return QString();
    return db::CercaValore(QString(), QStringLiteral("SELECT DESCRIZIONE FROM COMMESSE WHERE IDCOMMESSA = ?"), {number})
        .trimmed();
}

QString vehicleDescription(const QString &code)
{
    return db::CercaValore(QString(), QStringLiteral("SELECT DESCRIZIONE FROM ZEB_AUTOMEZZI WHERE CODICE = ?"), {code})
        .trimmed();
}

QString driverName(const QString &code)
{
    return db::CercaValore(QString(), QStringLiteral("SELECT nominativo FROM ZEB_AUTISTI WHERE Codice = ?"), {code})
        .trimmed();
}

QString paddedCode(const QString &code, int width)
{
    const QString trimmed = code.trimmed().toUpper();
    return trimmed.isEmpty() ? trimmed : trimmed.rightJustified(width, QLatin1Char('0'));
}

} // namespace rentals
