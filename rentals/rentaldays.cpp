/*
 * Caches one rental's stops and day notes in per-day hashes, and its rate periods in a list. The
 * rows come from prepared statements the caller owns, so the daily generation makes no query per
 * day. load must run before any lookup; until then every lookup answers none, 0 or "".
 */
#include "rentals/rentaldays.h"

#include "db/query.h"

#include <QSqlQuery>

namespace rentals {
namespace {

QDate storedDate(const QVariant &value)
{
    return value.isNull() ? QDate() : QDate::fromString(value.toString().left(10), Qt::ISODate);
}

// The first row of each day wins.
void loadByDay(QSqlQuery &query, long rentalId, QHash<QDate, QString> &into)
{
    // Clearing first keeps days of a previously loaded rental from leaking into this one.
    into.clear();
    db::run(query, {qlonglong(rentalId)});
    while (query.next()) {
        const QDate day = storedDate(query.value(0));
        // Rows arrive in ID order, so skipping days already present keeps the first row of each
        // day. Rows with an unreadable date are dropped.
        if (day.isValid() && !into.contains(day))
            into.insert(day, db::valueText(query.value(1)));
    }
    // Finishing releases the result set, so the same prepared statement can be run again for the
    // next rental.
    query.finish();
}

} // namespace

void RentalDays::load(QSqlQuery &stops, QSqlQuery &rates, QSqlQuery &notes, long rentalId)
{
    loadByDay(stops, rentalId, m_stops);
    loadByDay(notes, rentalId, m_notes);
    m_ranges.clear();
    db::run(rates, {qlonglong(rentalId)});
    while (rates.next()) {
        const Range range{storedDate(rates.value(0)), storedDate(rates.value(1)), rates.value(2).toDouble(),
                          rates.value(3).toDouble()};
        // A range without both ends holds no day.
        if (range.from.isValid() && range.to.isValid())
            m_ranges.append(range);
    }
    rates.finish();
}

std::optional<QString> RentalDays::stop(const QDate &day) const
{
    const auto found = m_stops.constFind(day);
    if (found == m_stops.cend())
        return std::nullopt;
    return *found;
}

const RentalDays::Range *RentalDays::rangeOf(const QDate &day) const
{
    // Both ends are included. Ranges are kept in load order (DADATA, then ID), so when ranges
    // overlap the earliest-starting one that contains the day wins.
    for (const Range &range : m_ranges) {
        if (range.from <= day && day <= range.to)
            return &range;
    }
    return nullptr;
}

double RentalDays::rate(const QDate &day) const
{
    const Range *range = rangeOf(day);
    // A day outside every range has rate 0; hours below follow the same rule.
    return range ? range->rate : 0;
}

double RentalDays::hours(const QDate &day) const
{
    const Range *range = rangeOf(day);
    return range ? range->hours : 0;
}

QString RentalDays::note(const QDate &day) const
{
    // A day without a note gives an empty string.
    return m_notes.value(day);
}

} // namespace rentals
