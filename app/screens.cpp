#include "app/screens.h"

#include "app/frmcalendario.h"
#include "forms/opener.h"

void registerScreens(ScreenRegistry &screens, ProgramState &state, Dialogs &dialogs)
{
    // Each subsystem's screens are added here as they are built.
    Q_UNUSED(dialogs);
    screens.add(QStringLiteral("frmCalendario"), [&state](QWidget *parent) { return new FrmCalendario(state, parent); });
}
