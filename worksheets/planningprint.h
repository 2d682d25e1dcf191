#pragma once

#include "forms/printrequest.h"

#include <QString>

// The print table of the vehicle day sheet (TMP_PlanningAUT in the report database, report
// code 2000): one row per movement chosen.
namespace worksheets {

struct PlanningPrint {
    QString from, to;  // "dd/mm/yyyy"; the range applies only when both are whole dates
    QString account;   // empty = any
    long job = 0;      // 0 = any
    QString vehicle;   // empty = any
    QString driver;    // first driver; empty = any
    bool emptyFirst = true;
};

// Refills the print table with the movements chosen, by day and the vehicles' short code:
// date, vehicle code, short code and description, first driver's code and name, account and
// customer name (for an account code of 8 characters), job and its description, worked hours,
// work price and note. Returns the rows written; the table is emptied and refilled together,
// and left as it was when nothing is chosen. Throws db::DbError, or reports::ReportError when
// no report database is set.
int fillPlanningPrint(const PlanningPrint &print, const QString &reportDatabase);

// The print request of code 2000, the day sheet: "dadata" (required) to "adata" (the same day
// when not given), "cliente", "commessa", "automezzo", "autista" as filters. Refills the print
// table; a selection without movements is refused ("Non ci sono dati che soddisfano la
// richiesta") and writes nothing. Throws PrintRequestError, db::DbError, reports::ReportError.
void preparePlanningSheet(ProgramState &state, const PrintRequest &request);

} // namespace worksheets
