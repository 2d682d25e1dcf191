#pragma once

#include <QString>

namespace reports {

// What a deadline schedule of the fleet prints: the period (an empty from-date is 01/01/1900,
// an empty to-date 31/12/2999), the selection of the enabled vehicles whose due date falls in
// it, and the report code (100 + choice).
struct SchedulePrint {
    QString fromDate;
    QString toDate;
    QString selectionFormula;
    int reportCode = 0;
};

// Choice 1 insurance policies, 2 road tax, 3 inspections, 4 ENPI checks; dates "dd/mm/yyyy"
// or empty. Returns a schedule with report code 0 for any other choice.
SchedulePrint schedulePrint(int choice, const QString &fromDate, const QString &toDate);

} // namespace reports
