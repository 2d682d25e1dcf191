/*
 * Turns a movement report's filter into what the report and its lookups need, and checks a print
 * request's filter before any rows are chosen. MovementFilter keeps the dates and codes as typed.
 * from(), to() and jobNumber() read them as a date or a number. The four lookups fetch the name
 * shown beside each code, and movementFilterOf uses them to reject codes that name nothing.
 * addFilterParameters and movementFilterParameters share one order of fields, which must stay in
 * step.
 */
#include "reports/movementfilter.h"

#include "db/query.h"
#include "forms/datetext.h"
#include "forms/printrequest.h"
#include "forms/recordtable.h"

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
    // Surrounding spaces are trimmed, and text that is not a number gives 0, as do zero and
    // negative numbers. So "000012" gives 12 and "abc" gives 0.
    bool ok = false;
    const long number = job.trimmed().toLong(&ok);
    return ok && number > 0 ? number : 0;
}

QString MovementFilter::jobText() const
{
    const long number = jobNumber();
    // "000012" prints as "12", without the leading zeros the field may hold.
    return number > 0 ? QString::number(number) : QString();
}

QString formulaDate(const QDate &date)
{
    // Each part is a plain number with no zero padding, so year y, month 3, day 5 gives
    // "DATE(y,3,5)".
    return QStringLiteral("DATE(%1,%2,%3)").arg(date.year()).arg(date.month()).arg(date.day());
}

QString customerName(const QString &account)
{
    // The code is bound to the placeholder rather than pasted into the SQL, and the name comes
    // back trimmed.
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

const QStringList &movementFilterParameters()
{
    static const QStringList names = {QStringLiteral("dadata"),   QStringLiteral("adata"),     QStringLiteral("cliente"),
                                      QStringLiteral("commessa"), QStringLiteral("automezzo"), QStringLiteral("autista")};
    return names;
}

void addFilterParameters(QMap<QString, QString> &parameters, const MovementFilter &filter)
{
    // This array is in the same order as movementFilterParameters(), because the index i pairs a
    // value with its parameter name.
    const QString values[] = {filter.fromDate, filter.toDate, filter.customer, filter.job, filter.vehicle, filter.driver};
    for (int i = 0; i < int(std::size(values)); ++i) {
        // Blank values are skipped, so any entry the map already holds under that name stays
        // unchanged. Other values go in trimmed.
        if (!values[i].trimmed().isEmpty())
            parameters.insert(movementFilterParameters().at(i), values[i].trimmed());
    }
}

MovementFilter movementFilterOf(const PrintParameters &parameters, const QString &workingYear)
{
    const auto code = [&](const QString &name, int width) {
        const QString typed = parameters.text(name);
        // An empty field stays empty instead of being padded into a code of zeros.
        return typed.isEmpty() ? typed : padCode(typed, width);
    };
    MovementFilter filter;
    filter.fromDate = parameters.date(QStringLiteral("dadata"), workingYear);
    filter.toDate = parameters.date(QStringLiteral("adata"), workingYear);
    filter.customer = code(QStringLiteral("cliente"), 8);
    // The job is the one code left unpadded. jobNumber() reads it as a number, so leading zeros do
    // not matter.
    filter.job = parameters.text(QStringLiteral("commessa"));
    filter.vehicle = code(QStringLiteral("automezzo"), 6);
    filter.driver = code(QStringLiteral("autista"), 6);

    // A period is both dates or none: the heading prints the period the rows were chosen by.
    if (filter.from().isValid() != filter.to().isValid()) {
        const bool toMissing = filter.from().isValid();
        throw PrintRequestError(toMissing ? QStringLiteral("Indicare anche la data finale (\"Alla Data :\")")
                                          : QStringLiteral("Indicare anche la data iniziale (\"dalla Data :\")"),
                                toMissing ? QStringLiteral("adata") : QStringLiteral("dadata"));
    }
    // An empty job also fails toLong, which is why the check below skips the empty case. "0"
    // passes here, and jobNumber() then treats it as no job.
    bool numeric = false;
    const long job = filter.job.toLong(&numeric);
    if (!filter.job.isEmpty() && (!numeric || job < 0))
        throw PrintRequestError(QStringLiteral("Numero di commessa non valido: ") + filter.job, QStringLiteral("commessa"));
    // All four lookups run while this array is built, before any error is thrown. So each code
    // given costs one query, and an unknown customer is reported ahead of an unknown job, vehicle
    // or driver.
    const struct {
        bool unknown;
        const char *message;
        const char *parameter;
        QString code;
    } codes[] = {
        {!filter.customer.isEmpty() && customerName(filter.customer).isEmpty(), "Cliente inesistente: ", "cliente",
         filter.customer},
        {filter.jobNumber() > 0 && jobDescription(filter.jobNumber()).isEmpty(), "Cantiere inesistente: ", "commessa",
         filter.job},
        {!filter.vehicle.isEmpty() && vehicleDescription(filter.vehicle).isEmpty(), "Automezzo inesistente: ", "automezzo",
         filter.vehicle},
        {!filter.driver.isEmpty() && driverName(filter.driver).isEmpty(), "Autista inesistente: ", "autista", filter.driver},
    };
    for (const auto &code : codes) {
        if (code.unknown)
            throw PrintRequestError(QString::fromUtf8(code.message) + code.code, QLatin1String(code.parameter));
    }
    return filter;
}

} // namespace reports
