#pragma once

#include <QString>

// A number shown through one of the program's masks ("###,##0.00", "##,###,###.00", "  #0.0",
// "###.00"), in the Italian way: "." groups thousands, "," separates the decimals. "0" is a
// digit always written, "#" one written only when needed; a "," in the integer part asks for
// grouping; other characters before the first digit are written as they stand. Halves round
// away from zero.
QString formatNumber(double value, const QString &mask);

// A job number as every screen shows it: six digits ("000007"); empty for none (0 or less).
QString jobCodeText(qlonglong job);

// An amount as every screen shows it: thousands grouped, two decimals ("1.250,00", "0,50").
QString amountText(double value);
