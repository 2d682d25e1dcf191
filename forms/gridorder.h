#pragma once

#include <QString>

// The order of a list's cells when the user sorts it by a column: an empty cell first, then
// numbers by value ("1.234,50", "-3", "000012"), then dates ("dd/mm/yyyy") by date, then texts
// in Italian order without regard to case ("ÈLITE" between D and F, "GRU 50" before "GRU 100").
// Negative, zero or positive as a comes before, with or after b.
int compareCells(const QString &a, const QString &b);
