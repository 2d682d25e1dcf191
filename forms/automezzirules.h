#pragma once

#include <QString>

// Rules of the vehicles screen that need no window.

// Why a vehicle may not be deleted: its deadlines or its movements would be left pointing at
// nothing. Empty when it may be deleted.
QString rifiutoCancellazioneAutomezzo(const QString &code);

// A policy or road-tax period, in months: empty, or a whole number up to 12.
bool periodoValido(const QString &months);
