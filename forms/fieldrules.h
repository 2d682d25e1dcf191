#pragma once

#include <QString>
#include <QStringList>

// Text rules shared by every data-entry field: which keys a field accepts, how a typed date is
// completed and checked, how a tagged field is shown, the weekday and month helpers.

// Keys are character codes; 8 is Backspace. A filter returns the key to insert, or 0 when the
// key is swallowed.

// Digits and Backspace pass; every other key is swallowed.
int FiltroCifre(int key);

// A decimal field: "." becomes ","; digits and Backspace pass; a "," or a "-" passes only when
// the field's whole current text has none yet, wherever it stands and whatever is selected.
int FiltroDecimali(int key, const QString &currentText);

// "dd/mm/yyyy", or an empty text when the text is not a valid date. Four digits (day and month)
// take the working year; six digits take the century that puts the year between 80 years
// before the working year and 19 after it (in 2026: "010224" is 01/02/2024, "010250" 1950).
QString NormalizzaData(const QString &text, const QString &workingYear);

// The text without any character of the set.
QString TogliCaratteri(const QString &text, const QString &characters);

// The Italian weekday name of a "dd/mm/yyyy" date ("Lunedi'"); empty for an invalid date.
QString NomeGiorno(const QString &date);

// The Italian month names, "Gennaio" first.
QStringList monthNames();

// Days in the month; 0 for a month number outside 1..12. February has 29 days in every year
// divisible by 4.
int GiorniMese(int month, int year);

// What a field's tag says: its kind from the first three letters ("INT", "DAT"/"DATA",
// "DEC=n", "TIM"), mandatory when "OBB" stands anywhere in it.
struct FieldTag {
    enum class Kind { Text, Integer, Date, Decimal, Time };

    Kind kind = Kind::Text;
    int decimals = -1; // the n of "DEC=n"; -1 when the tag gives none
    bool mandatory = false;

    static FieldTag parse(const QString &tag);
};

// The number a decimal field holds, read by readNumber; an empty text is 0. False for a text
// that is no number.
bool parseDecimal(const QString &text, double *value);

// The display mask of a "DEC=n" field of that maximum length: (length - n - 2) "#", then "0",
// the decimal point and n "0" (formatNumber masks write the point, the display shows ",").
QString decimalMask(int maxLength, int decimals);

// How a tagged field shows its text once left: INT empty gives "0"; DEC=n is rewritten through
// its mask, a value wider than the mask in full; a text that is no number stays as typed so
// the save can point at it; every other field is unchanged.
QString decodificaTesto(const FieldTag &tag, const QString &text, int maxLength);
