#pragma once

#include <QString>

struct PrintRequest;
struct ProgramState;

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

// Choice 1 insurance policies, 2 road tax, 3 inspections, 4 ENPI checks, 5 the other deadlines
// of each vehicle (AUTOMEZZISCAD); dates "dd/mm/yyyy" or empty. Returns a schedule with report
// code 0 for any other choice.
SchedulePrint schedulePrint(int choice, const QString &fromDate, const QString &toDate);

// The print request of a schedule, codes 101 to 105, with the parameters "dadata" and "adata"
// (the period, through the date rule; either may be left out): refreshes the report database's
// vehicles and sets the period, the selection and the report code. Throws PrintRequestError
// for a bad parameter, ReportError or db::DbError when the vehicles cannot be exported.
void prepareSchedule(ProgramState &state, const PrintRequest &request);

} // namespace reports
