#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

// Dates are stored as ISO text and shown as "dd/mm/yyyy"; these convert between the two.

// A stored date as the screens show it; empty for null or for a value that is not a date.
QString dateText(const QVariant &stored);

// A date as "dd/mm/yyyy"; empty for an invalid date.
QString textOfDate(const QDate &date);

// A "dd/mm/yyyy" text as a date; invalid when the text is not exactly such a date.
QDate dateFromText(const QString &text);
