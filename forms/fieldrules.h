#pragma once

#include <QString>

// Text rules shared by every data-entry field: how a typed date is completed and checked, the
// weekday and month helpers.

// "dd/mm/yyyy", or an empty text when the text is not a valid date. Four digits (day and month)
// take the working year; six digits take a century: "20" below year 10, otherwise "19".
QString NormalizzaData(const QString &text, const QString &workingYear);

// The text without any character of the set.
QString TogliCaratteri(const QString &text, const QString &characters);

// The Italian weekday name of a "dd/mm/yyyy" date ("Lunedi'"); empty for an invalid date.
QString NomeGiorno(const QString &date);

// Days in the month; 0 for a month number outside 1..12. February has 29 days in every year
// divisible by 4.
int GiorniMese(int month, int year);
