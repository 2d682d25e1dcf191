#pragma once

#include <QString>

// The names the rental screens show beside codes; empty when the code is unknown.
namespace rentals {

QString customerName(const QString &account);
QString jobDescription(const QString &job);   // a job number, "000007" or "7"
QString vehicleDescription(const QString &code);
QString driverName(const QString &code);

// A delivery note as the office knows it: "DDT 9 A del 13/12/2026" (no letter without a series);
// empty for a note that does not exist.
QString noteName(long rentalId);

// A code as stored: left-padded with "0" to its width; an empty code stays empty.
QString paddedCode(const QString &code, int width);

} // namespace rentals
