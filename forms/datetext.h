#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

// The one place where a date becomes the screens' "dd/mm/yyyy" text and back. Tables hold ISO
// dates; screens, messages and report formulas show "dd/mm/yyyy".

// A date as "dd/mm/yyyy"; empty for an invalid date.
QString textOfDate(const QDate &date);

// A "dd/mm/yyyy" text as a date; invalid when the text is not exactly such a date.
QDate dateFromText(const QString &text);

// A stored date (ISO text, a date or a date and time) as "dd/mm/yyyy"; empty for Null or
// anything else.
QString dateText(const QVariant &stored);
