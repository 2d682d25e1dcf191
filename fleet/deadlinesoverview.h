#pragma once

#include <QDate>
#include <QList>
#include <QString>

namespace fleet {

// One deadline of an enabled vehicle: one of its own due dates (insurance, road tax,
// inspection, ENPI) or one of its typed deadlines of AUTOMEZZISCAD.
struct Deadline {
    QDate due;
    QString vehicle;            // vehicle code
    QString vehicleDescription;
    QString what;               // "Assicurazione", "Bollo", "Revisione", "ENPI" or the type's description
    QString typeCode;           // the deadline type of a typed deadline; empty for the vehicle's own dates
};

// How many deadlines are overdue (due before the working date) and how many fall due from the
// working date to dueSoonDays later, and the deadlines themselves, by due date.
struct DeadlinesOverview {
    static constexpr int dueSoonDays = 30;

    int overdue = 0;
    int dueSoon = 0;
    QList<Deadline> deadlines;
};

// Disabled vehicles and their typed deadlines are left out. Throws db::DbError.
DeadlinesOverview deadlinesOverview(const QDate &workingDay);

} // namespace fleet
