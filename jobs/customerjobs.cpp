#include "jobs/customerjobs.h"

#include "forms/opener.h"
#include "forms/program_state.h"

void openCustomerJobOrders(ProgramState &state, Opener &opener, const QString &day, QWidget *parent)
{
    state.dayText = day;
    // A stale key text must not pre-fill the search.
    state.keyText.clear();
    const QString chosen = chooseInSearch(state, opener, QStringLiteral("frmfindclifor"), parent);
    if (chosen.isEmpty())
        return;
    state.customerAccount = chosen;
    opener.open(QStringLiteral("frmcommesse"), parent);
}
