#pragma once

#include <QDate>
#include <QList>
#include <QString>

// The delivery notes of the working year that match the finder's fields, newest number first.
namespace rentals {

struct NoteFilter {
    enum class Series { All, None, A, B, C };

    int year = 0;                  // the working year; notes of other years never match
    Series series = Series::All;   // None: only notes without a series letter
    long number = 0;               // 0 = any
    QString account;               // empty = any customer
    long job = 0;                  // 0 = any
    QDate from;                    // an invalid date means 01/01 of the year
    QDate to;                      // an invalid date means 31/12 of the year
};

struct NoteFound {
    long id = 0;
    QString number;                // " 12 A": the number with the blank of its sign, a blank, the series
    QString noteDate;              // "dd/mm/yyyy"; "" for Null
    QString handOver;
    QString vehicle;
    QString account;
    QString customer;              // the customer's name
    QString plannedReturn;
    QString job;                   // "12 / PONTE": the job number and its description
    QString hours;                 // the note's daily hours and amount, Italian number form
    QString amount;
    QString endOfRental;
};

QList<NoteFound> findNotes(const NoteFilter &filter);

// "12 / PONTE"; the number alone when the job has no description; "" for no job.
QString jobWithDescription(const QVariant &job, const QVariant &description);

} // namespace rentals
