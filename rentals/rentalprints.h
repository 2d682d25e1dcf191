#pragma once

#include <QDate>
#include <QString>

// What the report database must hold before the rentals' reports are printed.
namespace rentals {

// The delivery note's print reads the note from the report database's NoleggiFreddo: it is
// emptied and refilled with that one note. Returns the notes copied (1 when the note exists).
int refillNotePrint(const QString &reportDatabase, long noteId);

// The list of the day's rental movements reads the report database's movimenti: it is emptied
// and refilled with the rows of FREDDO_MOVIMENTI of that day. Returns the rows copied.
int refillDayList(const QString &reportDatabase, const QDate &day);

// The note's DDT key: customer account, job number and vehicle joined by "|".
QString ddtKey(const QString &account, const QString &job, const QString &vehicle);

} // namespace rentals
