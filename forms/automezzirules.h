#pragma once

#include <QString>

// Rules of the vehicles screen that need no window.

// Deletes the day sheet's placeholders of a vehicle (see placeholderMovement), in the caller's
// transaction; returns how many. Throws db::DbError.
int removePlaceholders(const QString &vehicle);

// A policy or road-tax period, in months: empty, or a whole number up to 12.
bool periodoValido(const QString &months);
