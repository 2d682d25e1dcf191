#pragma once

#include <QString>

// Rules of the fleet screens that need no window.

namespace fleet {

// Why a deadline type may not be deleted: vehicles have deadlines of that type, which would be
// left without a description. Empty when it may be deleted. Throws db::DbError.
QString rifiutoCancellazioneTipoScadenza(const QString &code);

// The registration number proposed for a vehicle's next intervention: its highest + 1, 1 for
// the first. Throws db::DbError.
qlonglong prossimoIntervento(const QString &vehicle);

} // namespace fleet
