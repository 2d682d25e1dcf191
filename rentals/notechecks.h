#pragma once

#include <QString>

#include <array>
#include <functional>

// The checks a delivery note passes before it is written, over the texts of its numbered fields.
namespace rentals {

// The texts of the note's fields by their number on the screen (0 to 49).
struct NoteTexts {
    std::array<QString, 50> field;

    const QString &operator[](int number) const { return field.at(number); }
    QString &operator[](int number) { return field.at(number); }
};

struct NoteCheckContext {
    int year = 0;            // the note's year (its year label)
    long noteId = 0;         // 0 for a new note
    QString lastNumber;      // what the last-note box shows
    QString lastDate;
    // Whether a note other than the given id holds the key; the company database by default.
    std::function<bool(const QString &key, long exceptId)> keyTaken;
};

struct NoteCheck {
    enum class Focus { Field, CustomerSearch, JobSearch };

    int field = 0;           // the flagged field; 0 when the note may be written
    QString message;
    Focus focus = Focus::Field;
    bool general = false;    // the message for any field missing or not valid: it names only a number

    bool passed() const { return field == 0; }
};

// The checks in their order, each later one replacing the field an earlier one flagged:
// mandatory fields (tested in ascending number, so the highest missing one is reported); a
// return accompanying vehicle or driver without the return transport date (48); a planned
// return before the note date (45); a date before the last note's while the number is higher
// (1, the "bollettario" rule); a note date after the end of rental (20); a key another note
// holds (19); no customer (3), then no job (5).
NoteCheck checkNote(const NoteTexts &texts, const NoteCheckContext &context);

// The number a numeric field holds: "1234,5" is 1234.5; an empty or unreadable text is 0.
double fieldNumber(const QString &text);

// The mandatory fields of the note, in the order they are tested.
const std::array<int, 9> &mandatoryNoteFields();

} // namespace rentals
