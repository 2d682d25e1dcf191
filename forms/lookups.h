#pragma once

#include <QString>

struct ProgramState;

// Lookups of a code in its table. Each empties its values in the program state, then fills
// them when the code exists; true when found.

// Vehicle code and description (first 35 characters) of ZEB_AUTOMEZZI.
bool CercaAutomezzo(ProgramState &state, const QString &code);

// Driver code, name (first 35 characters) and role of ZEB_AUTISTI.
bool CercaAutista(ProgramState &state, const QString &code);

// Deadline type code and description of Scadenze.
bool CercaScadenza(ProgramState &state, const QString &code);
