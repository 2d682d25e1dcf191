#pragma once

#include "forms/printrequest.h"

// The single-vehicle prints of the vehicles screen. Each takes the parameter "automezzo" (the
// vehicle code; a shorter number is padded with "0" as codes are stored), refuses a vehicle
// that does not exist and sets the print parameters of its report code. They read the company
// database, so nothing is refilled.

// Code 10, the interventions card: {interventi.automezzo} = the vehicle.
void prepareInterventionsCard(ProgramState &state, const PrintRequest &request);

// Code 21, the vehicle card: {automezzI.CODICE} = the vehicle.
void prepareVehicleCard(ProgramState &state, const PrintRequest &request);
