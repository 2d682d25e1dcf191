#pragma once

#include "reports/movementfilter.h"
#include "reports/printpreparation.h"

#include <QSqlDatabase>
#include <QStringList>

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

// Checks the period, sets the print parameters of report 237 (dates, the names of the filter
// in FILTRO1..4), refills the report database. Throws db::DbError and ReportError.
PrintPreparation prepareMovementReport(ProgramState &state, const MovementReportRequest &request);

} // namespace reports
