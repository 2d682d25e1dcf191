#pragma once

#include "rentals/movements.h"
#include "rentals/notechecks.h"

#include <QList>
#include <QSqlDatabase>

// The transport movements of a delivery note: the machine on the hand-over day and on the
// return day, and each accompanying vehicle or driver at hand-over and at return.
namespace rentals {

// The rows, in the order they are written: hand-over day (only when the hand-over and the end
// of rental are not the same day), first and second accompanying at hand-over, first and second
// accompanying at return, return day (when the end of rental is given). A value taken from an
// empty field is Null.
QList<MovementRow> transportMovements(const NoteTexts &texts, long noteId);

// Notes handed over up to this day have no transport movements.
QDate lastDayWithoutTransport();

// Replaces the note's transport rows in both movement tables when the hand-over is after
// lastDayWithoutTransport(): the rows it wrote before are deleted, then its rows are written.
// A note handed over up to that day keeps the rows it has. The caller holds the transaction of
// the save. Returns the rows written into each table.
int writeTransportMovements(const QSqlDatabase &base, const NoteTexts &texts, long noteId);

// What saving a note writes besides the note: its transport rows, and, once it has an end of
// rental, no daily row from that day on (deleteDailyRowsFrom), so that an end entered or moved
// earlier stops the charges in the same save. Returns the transport rows written.
int writeNoteMovements(const QSqlDatabase &base, const NoteTexts &texts, long noteId);

} // namespace rentals
