#include "support/workingstate.h"

#include "forms/fieldrules.h"

// Sets the year from the date's last four characters, so "15/03/2019" gives "2019".
ProgramState workingState(const QString &workingDate)
{
    ProgramState state;
    state.workingDate = workingDate;
    state.workingYear = workingDate.right(4);
    state.customerLedger = QStringLiteral("0104");
    state.monthNames = monthNames();
    return state;
}
