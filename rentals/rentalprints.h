#pragma once

#include "forms/printrequest.h"

#include <QDate>
#include <QString>

// The print requests of the rentals' reports (see reports/README.md, "Print requests").
namespace rentals {

// Code 100, the delivery note, three copies. Parameter "noleggio": the note's id. The report
// database's NoleggiFreddo is refilled with that note; the DDT key is its customer, job and
// machine. A note that does not exist is refused with "Impossibile stampare il ddt".
void prepareNotePrint(ProgramState &state, const PrintRequest &request);

// Code 370, the rental movements of one day. Parameter "dadata": the day. The report
// database's movimenti is refilled with the rows of FREDDO_MOVIMENTI of that day and the
// master data are exported; a day without rows is refused with "Non ci sono record da
// stampare".
void prepareDayList(ProgramState &state, const PrintRequest &request);

// The note's DDT key: customer account, job number (six digits) and vehicle joined by "|".
QString ddtKey(const QString &account, long job, const QString &vehicle);

} // namespace rentals
