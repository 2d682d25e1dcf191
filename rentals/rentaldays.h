#pragma once

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>

#include <optional>

class QSqlQuery;

// One rental's stops, rates and day notes, read once so that the daily generation answers each
// day from memory. Each answer follows the rule of the matching lookup (rentals/lookups.h).
namespace rentals {

class RentalDays final {
public:
    // Reads the rows of one rental from three prepared statements, each selecting in the order
    // its rule needs: stops (DATA, NOTE) and notes (DATA, NOTE) by ID, rates (DADATA, ADATA,
    // TARIFFA, ORE) by DADATA then ID.
    void load(QSqlQuery &stops, QSqlQuery &rates, QSqlQuery &notes, long rentalId);

    // The note of the first stop on the day ("" for a stop without note); none when the day is
    // not a stop.
    std::optional<QString> stop(const QDate &day) const;
    double rate(const QDate &day) const;
    double hours(const QDate &day) const;
    QString note(const QDate &day) const;

private:
    struct Range {
        QDate from;
        QDate to;
        double rate = 0;
        double hours = 0;
    };
    const Range *rangeOf(const QDate &day) const;

    QHash<QDate, QString> m_stops;
    QHash<QDate, QString> m_notes;
    QList<Range> m_ranges;
};

} // namespace rentals
