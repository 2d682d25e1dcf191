#pragma once

#include <QString>

namespace worksheets {

// The whole number a code or number field starts with, as the old code read it: "000012" is
// 12, "12A" is 12, "" and "A1" are 0.
long wholeValue(const QString &text);

// A number as the fields show it or the clerk typed it, read by readNumber ("1.500,00", "8,5",
// "7.5", "-3"). Anything that is not a number reads as 0: the screens refuse it before a save.
double numberValue(const QString &text);

} // namespace worksheets
