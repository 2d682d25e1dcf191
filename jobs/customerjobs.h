#pragma once

#include <QString>

class Opener;
class QWidget;
struct ProgramState;

// The road of the "Commesse" commands: the customer search, then the job orders of the customer
// chosen there (nothing more when none is). The job screens default to the day given.
void openCustomerJobOrders(ProgramState &state, Opener &opener, const QString &day, QWidget *parent);
