#pragma once

#include "forms/program_state.h"
#include "app/screens.h"
#include "forms/opener.h"
#include "support/companyfixture.h"
#include "support/modalscript.h"
#include "support/scripteddialogs.h"
#include "support/workingstate.h"

// The program as main() puts it together, on a company file the test fills: the real screens
// of registerScreens, working on 15/03/2019, with scripted boxes and a script for the modal
// screens they open.
struct ProgramFixture {
    CompanyFixture fixture;
    ProgramState state = workingState(QStringLiteral("15/03/2019"));
    ScriptedDialogs dialogs;
    ScreenRegistry screens;
    ModalScript script;

    ProgramFixture() { registerScreens(screens, state, dialogs); }
};
