#include "app/screens.h"

#include "forms/opener.h"

void registerScreens(ScreenRegistry &screens, ProgramState &state, Dialogs &dialogs)
{
    // Each subsystem's screens are added here as they are built.
    Q_UNUSED(screens);
    Q_UNUSED(state);
    Q_UNUSED(dialogs);
}
