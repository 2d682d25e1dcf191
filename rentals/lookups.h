#pragma once

#include <QDate>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

// Which rate, which hours and which note apply to a rental on a day. Among the rate ranges
// that hold the day (both ends included) the one starting first wins, and of two starting on
// the same day the one entered first; a day in no range has rate 0 and hours 0, and a range
// without hours gives 0. Of two notes on one day the one entered first is given.
namespace rentals {

class RentalLookups final {
public:
    // The three statements are prepared once, for as many lookups as the caller makes.
    explicit RentalLookups(const QSqlDatabase &base);

    double rate(long rentalId, const QDate &day);
    double hours(long rentalId, const QDate &day);
    QString note(long rentalId, const QDate &day);

private:
    QSqlQuery m_rate;
    QSqlQuery m_hours;
    QSqlQuery m_note;
};

} // namespace rentals
