#pragma once

#include "reports/movementfilter.h"

#include <QSqlDatabase>
#include <QStringList>

struct PrintRequest;
struct ProgramState;

namespace reports {

// What the rental and work-sheet reports screen asks for.
struct RentalReportRequest {
    enum class Role { Both, DriverOnly, SlingerOnly };

    int choice = 4;                // the digit before "-" of the chosen report
    MovementFilter filter;
    int workType = 0;              // the work type's position, 0 = any
    Role role = Role::Both;        // of the driver code, for choices 8 and 9
    bool unpaidOnly = false;       // "Solo non fatturati"
    bool rentalsOnly = false;      // "Solo noleggi a freddo"
    bool ddtSummary = false;       // "Riepilogativa per DDT"
    bool continuous = false;       // "Stampa continua"
};

// The screen's reports, in order: "0-Lista  scadenze automezzi" ... "9-Lista movimenti per
// tipo di lavoro"; the work types "--Qualsiasi--", "Edile", ...; the driver roles.
const QStringList &rentalReportChoices();
const QStringList &workTypes();
const QStringList &driverRoles();

// Whether the choice prints anything (4, 7, 8 and 9 do).
bool rentalChoiceActive(int choice);

// The report code: 130 + choice, 371 for rentals only, then 372 for continuous printing and
// 600 for the summary by delivery note.
int rentalReportCode(const RentalReportRequest &request);

// The selection formula over the report database's movimenti.
QString rentalSelectionFormula(const RentalReportRequest &request);

// "Cliente : " + name + " Cantiere : " + job description + " Automezzo : " + vehicle.
QString rentalFilterText(const MovementFilter &filter);

// The report database's movimenti refilled from the dry-hire daily movements, one row each;
// the table is emptied first when asked. Returns the rows written.
int copyRentalMovements(const QSqlDatabase &report, const MovementFilter &filter, bool clearFirst);

// One movimenti row for each filled crew slot (vehicle, driver or slinger) of each work report
// of the filter; with a vehicle, only the slots of that vehicle. Returns the rows written.
int copyWorkReports(const QSqlDatabase &report, const MovementFilter &filter, bool clearFirst);

// The report database's NoleggiFreddo refilled with the delivery notes of the filter (customer,
// hand-over date in the period, job) and those of the rental movements of the filter, whenever
// they were handed over. Returns the notes written.
int copyRentalNotes(const QSqlDatabase &report, const MovementFilter &filter);

// The print request of the rental lists, codes 134, 137, 138, 139, 371, 372 and 600, as the
// screen and `zebadmin stampa` give it: "scelta" (the list, 4, 7, 8 or 9; by default the one
// the code prints: 134 and 371 by vehicle, 137, 372 and 600 the summary, 138, 139), the filter
// ("dadata", "adata", "cliente", "commessa", "automezzo", "autista"), "tipolavoro" (0 any,
// 1 "Edile" ... 6 "Soccorso"), "ruolo" ("entrambi", "autista", "imbracatore") and the boxes
// "nonfatturati", "solofreddi", "riepddt", "continua" ("si" or "no"; the code 371, 372 or 600
// ticks its own). Refills the report database as the chosen list needs and sets the print
// parameters: period, FILTRO1, selection formula, report code. Throws PrintRequestError (a list
// that is not active, a period missing, parameters that print another code...), ReportError
// (no report database) and db::DbError.
void prepareRentalReport(ProgramState &state, const PrintRequest &request);

// The request of the screen's choices: the code they print and every parameter.
PrintRequest rentalPrintRequest(const RentalReportRequest &request);

} // namespace reports
