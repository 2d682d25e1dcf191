#include "app/screens.h"

#include "forms/opener.h"
#include "reports/frmprint.h"
#include "reports/frmstampeautomezzi.h"

void registerScreens(ScreenRegistry &screens, ProgramState &state, Dialogs &dialogs)
{
    // Each subsystem's screens are added here as they are built.
    Q_UNUSED(screens);
    Q_UNUSED(state);
    Q_UNUSED(dialogs);
    screens.add(QStringLiteral("frmprint"), [&state, &dialogs](QWidget *parent) {
        return new reports::FrmPrint(state, dialogs, parent);
    });
    screens.add(QStringLiteral("Frmstampeautomezzi"), [&state, &dialogs, &screens](QWidget *parent) {
        return new reports::FrmStampeAutomezzi(state, dialogs, screens, parent);
    });
}
