#pragma once

#include "forms/program_state.h"

#include <QString>

// The program state as the start-up leaves it for a working date "dd/mm/yyyy": its year, the
// customer ledger and the month names; no hand-over value set.
ProgramState workingState(const QString &workingDate);
