#pragma once

#include <QDate>
#include <QString>

#include <optional>

// A vehicle is hired out on one delivery note at a time. A note's vehicle is out from its
// hand-over day up to its end of rental (open-ended without one); the day a vehicle comes back
// it may go out again on another note.
namespace rentals {

struct OtherHire {
    long id = 0;
    QString number;     // "15/A"
    QString date;       // of the note, "dd/mm/yyyy"
    QString handOver;
    QString endOfRental; // empty for an open rental
};

// Another note (not exceptId) whose vehicle is the same and out on any day of the period from
// handOver to endOfRental (invalid: open-ended); the one handed over first. None when the
// vehicle is free. Throws db::DbError.
std::optional<OtherHire> vehicleHiredElsewhere(const QString &vehicle, const QDate &handOver, const QDate &endOfRental,
                                               long exceptId);

// The question the save asks before hiring the vehicle out again: it names the other note.
QString doubleHireQuestion(const QString &vehicle, const OtherHire &other);

} // namespace rentals
