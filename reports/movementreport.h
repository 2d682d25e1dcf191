#pragma once

#include "reports/movementfilter.h"

#include <QSqlDatabase>
#include <QStringList>

struct PrintRequest;
struct ProgramState;

namespace reports {

// What the movement reports screen asks for: the movements of a period, optionally of one
// customer, job, vehicle or driver, all of them or only those generated from dry-hire rentals
// or only the others.
struct MovementReportRequest {
    enum class Selection { Any, RentalsOnly, WithoutRentals };

    MovementFilter filter;
    Selection selection = Selection::Any;
};

// " Qualsiasi ", "Solo Freddi", "Escludi freddi".
const QStringList &movementSelections();

// The report database's movimenti refilled with the movements of the request that carry worked
// or travel hours or a negative amount. Returns the rows written.
int copyMovements(const QSqlDatabase &report, const MovementReportRequest &request);

// The print request of the movement list, code 237, as the screen and `zebadmin stampa` give
// it: the filter ("dadata" and "adata" required, "cliente", "commessa", "automezzo",
// "autista") and "selezione" ("qualsiasi", "solofreddi", "escludifreddi"). Sets the period and
// the names of the filter in FILTRO1..4, refills the report database. Throws PrintRequestError,
// ReportError and db::DbError.
void prepareMovementReport(ProgramState &state, const PrintRequest &request);

// The request of the screen's choices.
PrintRequest movementPrintRequest(const MovementReportRequest &request);

} // namespace reports
