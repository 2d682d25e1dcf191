#pragma once

#include <QString>

#include <optional>

// Numbering of the delivery notes: each year and series (A, B, C or none) runs its own numbers,
// and the note key ties the three together.
namespace rentals {

// The note key: the year in four digits, the series or "0" when there is none, the number in
// seven digits. Note 123 of 2019: "2019A0000123" in series A, "201900000123" without series.
QString noteKey(int year, const QString &series, long number);

// What the last-note box shows for a year and series: the highest number (0 when none) and the
// latest note date ("01/01/" + year when none). The two are taken independently: the latest
// date need not belong to the highest number.
struct LastNote {
    long number = 0;
    QString date;
};
LastNote lastNote(int year, const QString &series);

// The series a user may give: empty or "A", "B", "C" (upper-cased first).
bool validSeries(const QString &series);

// Whether a note other than exceptId holds that key.
bool keyTaken(const QString &key, long exceptId);

// The number a note is saved with, settled inside the save's write transaction, after every
// other workstation's save that came first: the number given while its key is free; when it
// is not, the next free number if the given one was the number proposed (the last + 1), else
// none (a number typed by hand that another note took meanwhile).
std::optional<long> settleNoteNumber(int year, const QString &series, long number, bool proposed, long exceptId);

} // namespace rentals
