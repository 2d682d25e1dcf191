#include "app/screens.h"

#include "forms/opener.h"
#include "jobs/frmfindclifor.h"
#include "jobs/frmfindtabella.h"

void registerScreens(ScreenRegistry &screens, ProgramState &state, Dialogs &dialogs)
{
    // Each subsystem's screens are added here as they are built.
    screens.add(QStringLiteral("frmfindclifor"),
                [&state, &dialogs](QWidget *parent) { return new FrmFindCliFor(state, dialogs, parent); });
    screens.add(QStringLiteral("frmfindtabella"),
                [&state, &dialogs](QWidget *parent) { return new FrmFindTabella(state, dialogs, parent); });
}
