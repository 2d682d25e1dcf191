#pragma once

#include "forms/fieldrules.h"

#include <QString>
#include <QVariant>

#include <optional>

// Between a stored column value and the text of its field, by the field's tag: dates are
// "dd/mm/yyyy" on screen and dates in the table, numbers use the Italian comma, an empty field
// stores Null.

// The text a field shows for a stored value. With decode on, tagged fields are shown as
// decodificaTesto rewrites them; a "DEC=n" field shows its n decimals in any case ("90,00"), an
// empty one stays empty.
QString displayValue(const QVariant &stored, const FieldTag &tag, int maxLength = 0, bool decode = false);

// The value a field's text stores; nullopt when the text is not a valid value of its kind.
std::optional<QVariant> storedValue(const QString &text, const FieldTag &tag, const QString &workingYear);
