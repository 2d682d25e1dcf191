#include "reports/movementfilter.h"

#include "db/query.h"
#include "forms/datetext.h"
#include "reports/printpreparation.h"

namespace reports {

QDate MovementFilter::from() const
{
    return dateFromText(fromDate);
}

QDate MovementFilter::to() const
{
    return dateFromText(toDate);
}

long MovementFilter::jobNumber() const
{
    bool ok = false;
    const long number = job.trimmed().toLong(&ok);
    return ok && number > 0 ? number : 0;
}

QString MovementFilter::jobText() const
{
    const long number = jobNumber();
    return number > 0 ? QString::number(number) : QString();
}

QString formulaDate(const QDate &date)
{
    return QStringLiteral("DATE(%1,%2,%3)").arg(date.year()).arg(date.month()).arg(date.day());
}

QString customerName(const QString &account)
{
    return db::CercaValore(QString(), QStringLiteral("SELECT RagSoc FROM PIACON WHERE RifConto = ?"), {account}).trimmed();
}

QString jobDescription(long job)
{
    return db::CercaValore(QString(), QStringLiteral("SELECT DESCRIZIONE FROM COMMESSE WHERE IDCOMMESSA = ?"),
                           {qlonglong(job)})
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

bool refuseUnknownCode(const MovementFilter &filter, PrintPreparation *refusal)
{
    const struct {
        bool unknown;
        const char *message;
        const char *field;
    } codes[] = {
        {!filter.customer.isEmpty() && customerName(filter.customer).isEmpty(), "Cliente inesistente", "txtFields_3"},
        {filter.jobNumber() > 0 && jobDescription(filter.jobNumber()).isEmpty(), "Cantiere inesistente", "txtFields_5"},
        {!filter.vehicle.isEmpty() && vehicleDescription(filter.vehicle).isEmpty(), "Automezzo inesistente", "txtFields_2"},
        {!filter.driver.isEmpty() && driverName(filter.driver).isEmpty(), "Autista inesistente", "txtFields_4"},
    };
    for (const auto &code : codes) {
        if (code.unknown) {
            refusal->message = QString::fromUtf8(code.message);
            refusal->field = QLatin1String(code.field);
            return true;
        }
    }
    return false;
}

} // namespace reports
