#pragma once

#include <QString>

// Rules of the fleet screens that need no window.

namespace fleet {

// Why a deadline type may not be deleted: vehicles have deadlines of that type, which would be
// left without a description. Empty when it may be deleted. Throws db::DbError.
QString rifiutoCancellazioneTipoScadenza(const QString &code);

// A deadline type as the type table spells it: "08" typed "08" or "8", "ATP" typed "atp". A
// type the table does not hold is kept as typed, upper-cased. Throws db::DbError.
QString tipoScadenzaRegistrato(const QString &typed);

// The registration number proposed for a vehicle's next intervention: its highest + 1, 1 for
// the first. Throws db::DbError.
qlonglong prossimoIntervento(const QString &vehicle);

} // namespace fleet
