#include "app/screens.h"

#include "forms/frmautomezzi.h"
#include "forms/opener.h"

void registerScreens(ScreenRegistry &screens, ProgramState &state, Dialogs &dialogs)
{
    // Each subsystem's screens are added here as they are built.
    screens.add(QStringLiteral("frmautomezzi"), [&screens, &state, &dialogs](QWidget *parent) {
        return new FrmAutomezzi(state, dialogs, screens, parent);
    });
}
