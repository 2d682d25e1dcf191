#pragma once

#include <QDate>
#include <QString>

// The screens' "dd/mm/yyyy" form of a date, both ways (a stored date is shown by dateText of
// forms/fieldvalues.h).

// A date as "dd/mm/yyyy"; empty for an invalid date.
QString textOfDate(const QDate &date);

// A "dd/mm/yyyy" text as a date; invalid when the text is not exactly such a date.
QDate dateFromText(const QString &text);
