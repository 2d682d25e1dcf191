#pragma once

#include "forms/recordscreen.h"

#include <QString>

namespace fleet {

// The description of a vehicle; empty when no vehicle has the code. Throws db::DbError.
QString vehicleDescription(const QString &code);

// The vehicle a screen works on, first among its fields: its code read-only in "Text1"
// ("Automezzo : ") and its description in "Label1" beside it. The screen shows them
// (showVehicle) whenever its fields are filled.
RecordScreen::Field vehicleField();

} // namespace fleet
