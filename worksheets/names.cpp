/*
 * Looks up the name shown beside a code with one parameterized query through db::CercaValore,
 * passing no default, and trims the result. jobDescription skips the query for a job below 1.
 */
#include "worksheets/names.h"

#include "db/query.h"

namespace worksheets {

QString customerName(const QString &account)
{
    return db::CercaValore(QString(), QStringLiteral("SELECT RagSoc FROM PIACON WHERE RifConto = ?"), {account}).trimmed();
}

QString jobDescription(long job)
{
    if (job < 1)
        return QString();
    return db::CercaValore(QString(), QStringLiteral("SELECT DESCRIZIONE FROM COMMESSE WHERE IDCOMMESSA = ?"), {qlonglong(job)})
        .trimmed();
}

QString vehicleDescription(const QString &code)
{
    return db::CercaValore(QString(), QStringLiteral("SELECT DESCRIZIONE FROM ZEB_AUTOMEZZI WHERE CODICE = ?"), {code}).trimmed();
}

QString driverName(const QString &code)
{
    return db::CercaValore(QString(), QStringLiteral("SELECT nominativo FROM ZEB_AUTISTI WHERE Codice = ?"), {code}).trimmed();
}

} // namespace worksheets
