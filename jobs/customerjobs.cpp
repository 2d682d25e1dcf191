/*
 * Stores the day, lets the user choose a customer and, only if one was chosen, stores it and opens
 * the job orders screen.
 */
#include "jobs/customerjobs.h"

#include "forms/opener.h"
#include "forms/program_state.h"

void openCustomerJobOrders(ProgramState &state, Opener &opener, const QString &day, QWidget *parent)
{
    state.dayText = day;
    const QString chosen = chooseCustomer(state, opener, parent);
    if (chosen.isEmpty())
        return;
    state.customerAccount = chosen;
    opener.open(QStringLiteral("frmcommesse"), parent);
}
