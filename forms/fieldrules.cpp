/*
 * Turns what a clerk types into checked field values, and needs no state. The key filters pass or
 * swallow one character code. NormalizzaData turns typed digits into a "dd/mm/yyyy" date, using
 * the working year each caller passes in. FieldTag::parse reads a tag. decodificaTesto rewrites a
 * DEC field through parseDecimal, decimalMask and formatNumber.
 */
#include "forms/fieldrules.h"

#include "forms/datetext.h"
#include "forms/numberformat.h"

#include <QDate>

namespace {

// A two-digit year within the hundred years from 80 before the working year to 19 after it: in
// 2026, "24" is 2024, "27" 2027, "46" 1946 and "45" 2045.
int fullYear(int twoDigits, const QString &workingYear)
{
    bool ok = false;
    int working = workingYear.toInt(&ok);
    // A working year that is not a number falls back to the current year.
    if (!ok)
        working = QDate::currentDate().year();
    const int first = working - 80;
    // C++ % keeps the sign of the left side, so 100 is added before the second %. With first 1946
    // and "24", -1922 % 100 is -22, then 78, giving 2024.
    return first + ((twoDigits - first) % 100 + 100) % 100;
}

} // namespace

QString NormalizzaData(const QString &text, const QString &workingYear)
{
    QString s = text;
    // Only a ten-character text loses its slashes, so "01/02/24" keeps them and is refused by the
    // digit test below.
    if (s.size() == 10)
        s.remove(QLatin1Char('/'));
    // Day and month alone: "0102" in working year 2026 becomes "01022026".
    if (s.size() == 4)
        s += workingYear;
    if (s.isEmpty())
        return QString();
    if (s.size() == 6) {
        const QChar tens = s.at(4), units = s.at(5);
        if (tens < u'0' || tens > u'9' || units < u'0' || units > u'9')
            return QString();
        s = s.left(4) + QString::number(fullYear((tens.unicode() - '0') * 10 + units.unicode() - '0', workingYear));
    }
    if (s.size() < 8)
        return QString();

    // The mask "00/00/0000" reads the text as a number: the last four digits are the year, the
    // two before them the month, whatever stands before those the day.
    for (const QChar c : s) {
        if (!c.isDigit())
            return QString();
    }
    bool ok = false;
    const qulonglong number = s.toULongLong(&ok);
    if (!ok)
        return QString();
    // "01022024" reads as 1022024: year 2024, month 2, day 1. The day's leading zeros vanish, so
    // the nine digits "001022024" give the same date.
    const int year = int(number % 10000);
    const int month = int(number / 10000 % 100);
    const qulonglong day = number / 1000000;
    // Refused before the conversion to int, so a long run of digits cannot overflow the day.
    if (day > 31)
        return QString();
    const QDate date(year, month, int(day));
    // QDate accepts years below 100, so "01020050" (year 50) is refused here.
    if (!date.isValid() || year < 100)
        return QString();
    return textOfDate(date);
}

QString TogliCaratteri(const QString &text, const QString &characters)
{
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : text) {
        if (!characters.contains(c))
            kept += c;
    }
    return kept;
}

QString NomeGiorno(const QString &date)
{
    static const char *const names[] = {"Lunedi'", "Martedi'", "Mercoledi'", "Giovedi'",
                                        "Venerdi'", "Sabato", "Domenica"};
    const QDate day = dateFromText(date);
    if (!day.isValid())
        return QString();
    // Qt numbers the days of the week from 1 for Monday to 7 for Sunday.
    return QString::fromLatin1(names[day.dayOfWeek() - 1]);
}

QStringList monthNames()
{
    return {QStringLiteral("Gennaio"),   QStringLiteral("Febbraio"), QStringLiteral("Marzo"),
            QStringLiteral("Aprile"),    QStringLiteral("Maggio"),   QStringLiteral("Giugno"),
            QStringLiteral("Luglio"),    QStringLiteral("Agosto"),   QStringLiteral("Settembre"),
            QStringLiteral("Ottobre"),   QStringLiteral("Novembre"), QStringLiteral("Dicembre")};
}

int GiorniMese(int month, int year)
{
    switch (month) {
    case 1: case 3: case 5: case 7: case 8: case 10: case 12:
        return 31;
    case 4: case 6: case 9: case 11:
        return 30;
    case 2:
        return year % 4 == 0 ? 29 : 28;
    default:
        return 0;
    }
}

int FiltroCifre(int key)
{
    if (key == 8 || (key >= '0' && key <= '9'))
        return key;
    return 0;
}

int FiltroDecimali(int key, const QString &currentText)
{
    // The point becomes a comma before the tests, so with "3,5" already typed a "." is swallowed
    // like a second ",".
    if (key == '.')
        key = ',';
    if (key == 8 || (key >= '0' && key <= '9'))
        return key;
    if (key == ',' && !currentText.contains(QLatin1Char(',')))
        return key;
    if (key == '-' && !currentText.contains(QLatin1Char('-')))
        return key;
    return 0;
}

FieldTag FieldTag::parse(const QString &tag)
{
    FieldTag parsed;
    // Only three letters decide the kind, so "DATA" reads as a date and any unknown tag is Text.
    const QString kind = tag.left(3).toUpper();
    if (kind == QLatin1String("INT")) {
        parsed.kind = Kind::Integer;
    } else if (kind == QLatin1String("DAT")) {
        parsed.kind = Kind::Date;
    } else if (kind == QLatin1String("TIM")) {
        parsed.kind = Kind::Time;
    } else if (kind == QLatin1String("DEC")) {
        parsed.kind = Kind::Decimal;
        // Only the single digit after "=" is read; "DEC" alone keeps decimals at -1.
        if (tag.size() >= 5 && tag.at(3) == QLatin1Char('=') && tag.at(4).isDigit())
            parsed.decimals = tag.at(4).digitValue();
    }
    parsed.mandatory = tag.contains(QLatin1String("OBB"), Qt::CaseInsensitive);
    return parsed;
}

bool parseDecimal(const QString &text, double *value)
{
    // Whitespace counts as empty. On a text that is no number, *value is left as it was.
    if (text.trimmed().isEmpty()) {
        *value = 0;
        return true;
    }
    const std::optional<double> number = readNumber(text);
    if (number)
        *value = *number;
    return number.has_value();
}

QString decimalMask(int maxLength, int decimals)
{
    // maxLength 15 with 2 decimals gives eleven "#", then "0" and ".00". qMax stops the count at
    // zero for a short or zero length, which gives "0.00".
    QString mask(qMax(0, maxLength - decimals - 2), QLatin1Char('#'));
    mask += QLatin1Char('0');
    // With no decimals there is nothing after the separator, so none is written.
    if (decimals > 0)
        mask += QLatin1Char('.') + QString(decimals, QLatin1Char('0'));
    return mask;
}

QString decodificaTesto(const FieldTag &tag, const QString &text, int maxLength)
{
    switch (tag.kind) {
    case FieldTag::Kind::Integer:
        // Only a text that is exactly empty becomes "0"; blanks stay as they are.
        return text.isEmpty() ? QStringLiteral("0") : text;
    case FieldTag::Kind::Decimal: {
        double value = 0;
        // A blank DEC text reads as 0 and is shown through the mask.
        if (tag.decimals < 0 || !parseDecimal(text, &value))
            return text;
        return formatNumber(value, decimalMask(maxLength, tag.decimals));
    }
    case FieldTag::Kind::Text:
    case FieldTag::Kind::Date:
    case FieldTag::Kind::Time:
        break;
    }
    return text;
}
