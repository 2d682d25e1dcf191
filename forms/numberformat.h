#pragma once

#include <QString>

#include <optional>

// Numbers between the program and the clerk, in the Italian way: "." groups thousands, ","
// separates the decimals. Every number a clerk types, pastes or leaves shown in a field is read
// by readNumber; every number shown or printed is written by formatNumber.

// A number shown through one of the program's masks ("###,##0.00", "##,###,###.00", "  #0.0",
// "###.00"). "0" is a digit always written, "#" one written only when needed; a "," in the
// integer part asks for grouping; other characters before the first digit are written as they
// stand. Halves round away from zero.
QString formatNumber(double value, const QString &mask);

// The number a text holds as an Italian clerk means it: "1.234,56", "1234,56", ",5", "-3". A
// lone "." is a decimal sign ("7.5" is seven and a half, as the decimal key makes it); several
// points are thousands groups ("1.234.567"), and so is any point before a comma. Blanks around
// the number are ignored. None for an empty text and for anything else: letters, a second
// comma, a point after the comma, groups not of three digits ("1.23,5"), a minus not in front.
std::optional<double> readNumber(const QString &text);

// A number as a field shows it once read, without grouping: "7,5", "1500,5", "-3".
QString plainNumberText(double value);

// A value rounded to the decimals a mask shows, so that a total adds up the figures printed.
double roundedToMask(double value, const QString &mask);
