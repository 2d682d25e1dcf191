/*
 * Checks, before a delivery note is saved, whether its vehicle is already out on another note over
 * a period that shares a day with this one, and words the question put to the user when it is.
 * vehicleHiredElsewhere queries the company database for the earliest such note and packs its id,
 * number and dates into an OtherHire. doubleHireQuestion turns that result into the confirmation
 * text, so it only makes sense after the first call has found a note.
 */
#include "rentals/doublehire.h"

#include "db/connections.h"
#include "db/query.h"
#include "forms/datetext.h"

#include <QSqlQuery>

namespace rentals {

std::optional<OtherHire> vehicleHiredElsewhere(const QString &vehicle, const QDate &handOver, const QDate &endOfRental,
                                               long exceptId)
{
    // A blank vehicle or a missing hand-over day cannot clash with anything, so no query is run.
    if (vehicle.trimmed().isEmpty() || !handOver.isValid())
        return std::nullopt;
    // Two periods share a day unless one ends (its vehicle back) on or before the other starts.
    QString sql = QStringLiteral("SELECT ID, numdoc, ALFADOC, datdoc, datapresa, DATARICONSEGNA FROM NOLEGGIFREDDO "
                                 "WHERE automezzo = ? AND ID <> ? AND datapresa IS NOT NULL "
                                 "AND (DATARICONSEGNA IS NULL OR DATARICONSEGNA = '' OR DATARICONSEGNA > ?)");
    QVariantList values{vehicle.trimmed(), qlonglong(exceptId), handOver};
    // With an end of rental, the other note must also be taken before that end. For example, this
    // note runs 10/03 to 15/03 and another is taken on 15/03: 15/03 < 15/03 is false, so there is
    // no clash.
    if (endOfRental.isValid()) {
        sql += QStringLiteral(" AND datapresa < ?");
        values << endOfRental;
    }
    sql += QStringLiteral(" ORDER BY datapresa, ID");
    QSqlQuery query = db::select(db::company(), sql, values);
    // Only the first row counts: ordered by hand-over day and then id, it is the note handed over
    // earliest.
    if (!query.next())
        return std::nullopt;
    OtherHire other;
    other.id = long(query.value(0).toLongLong());
    const QString series = db::valueText(query.value(2)).trimmed();
    // The number and series are joined as "15/A"; a blank series leaves the bare number, "15".
    other.number = db::valueText(query.value(1)) + (series.isEmpty() ? QString() : QLatin1Char('/') + series);
    other.date = dateText(query.value(3));
    other.handOver = dateText(query.value(4));
    other.endOfRental = dateText(query.value(5));
    return other;
}

QString doubleHireQuestion(const QString &vehicle, const OtherHire &other)
{
    // An empty end of rental means the vehicle has not come back yet, and the period is worded for
    // that case.
    const QString period = other.endOfRental.isEmpty()
                               ? QStringLiteral("presa in consegna il %1, non ancora rientrato").arg(other.handOver)
                               : QStringLiteral("dal %1 al %2").arg(other.handOver, other.endOfRental);
    return QStringLiteral("L'automezzo %1 è già a noleggio con il DDT %2 del %3 (%4).\nRegistrare comunque questo DDT?")
        .arg(vehicle.trimmed(), other.number, other.date, period);
}

} // namespace rentals
