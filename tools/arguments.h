#pragma once

#include <QDate>
#include <QString>

// What the zebadmin commands share in reading their arguments and in telling what is wrong
// with them.

// An argument as a message shows it: control characters (a terminal's escape sequences, line
// breaks) written as \xNN, so that an echoed value cannot rewrite the terminal or the log.
QString shownArgument(const QString &text);

// The working day of --data (GG/MM/AAAA); today when the option is not given, an invalid date
// when its text (empty too) is no such day.
QDate workingDayArgument(bool given, const QString &text);

// "Data non valida: <text> (serve GG/MM/AAAA)", for a --data every command words alike.
QString invalidDayMessage(const QString &text);
