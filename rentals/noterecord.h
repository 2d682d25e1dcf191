#pragma once

#include "rentals/notechecks.h"

#include <QVariantMap>

// What a save of a delivery note writes besides the fields bound to their columns.
namespace rentals {

// The year (anndoc), the series upper-cased (ALFADOC, Null when none), the note key (rifdoc),
// the job as a number (IDCOMMESSA), and the planned return, the end of rental and the return
// transport date (dataprevistariconsegna, DATARICONSEGNA, DATAGENCHIUSURA) as dates when their
// field holds a full date, else Null.
void completeNoteRecord(QVariantMap &values, const NoteTexts &texts, int year);

// The texts a new note starts with: the two note lines and the excess.
void newNoteDefaults(NoteTexts &texts);

// Condition lists at hand-over start at "OK", equipment lists at "SI": position 1.
inline constexpr int conditionOk = 1;
inline constexpr int equipmentYes = 1;

} // namespace rentals
