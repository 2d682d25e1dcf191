/*
 * Converts between a stored column value and a field's text, choosing the rule by the tag's kind.
 * displayValue goes towards the screen and storedValue goes back, both using the date and number
 * helpers of fieldrules.
 */
#include "forms/fieldvalues.h"

#include "forms/datetext.h"
#include "forms/numberformat.h"

#include <cmath>

QString displayValue(const QVariant &stored, const FieldTag &tag, int maxLength, bool decode)
{
    QString text;
    switch (tag.kind) {
    case FieldTag::Kind::Date:
        return dateText(stored);
    case FieldTag::Kind::Integer:
        text = stored.isNull() ? QString() : QString::number(stored.toLongLong());
        break;
    case FieldTag::Kind::Decimal:
        // Up to 15 significant digits, with the comma: 90.5 becomes "90,5" before the mask
        // rewrites it.
        if (!stored.isNull())
            text = QString::number(stored.toDouble(), 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
        break;
    case FieldTag::Kind::Text:
    case FieldTag::Kind::Time:
        text = stored.isNull() ? QString() : stored.toString();
        break;
    }
    // A field declared with n decimals always shows them: "90,00", never "90".
    const bool decimals = tag.kind == FieldTag::Kind::Decimal && tag.decimals >= 0 && !text.isEmpty();
    // With decode on, a Null INT shows "0" and a Null DEC=n shows its zero through the mask. A
    // date has already returned and is never decoded.
    return decode || decimals ? decodificaTesto(tag, text, maxLength) : text;
}

std::optional<QVariant> storedValue(const QString &text, const FieldTag &tag, const QString &workingYear)
{
    // A blank text stores a Null of the column's own type (QDate, LongLong, Double, QString), not
    // an invalid value.
    const bool empty = text.trimmed().isEmpty();
    switch (tag.kind) {
    case FieldTag::Kind::Date: {
        if (empty)
            return QVariant(QMetaType(QMetaType::QDate));
        const QString normal = NormalizzaData(text, workingYear);
        if (normal.isEmpty())
            return std::nullopt;
        return QVariant(dateFromText(normal));
    }
    case FieldTag::Kind::Integer: {
        if (empty)
            return QVariant(QMetaType(QMetaType::LongLong));
        // Read as any figure ("12.500" grouped is a whole number); decimals are refused.
        const std::optional<double> number = readNumber(text);
        // 9e15 is below 2^53, so every whole number allowed is exact in a double and fits a
        // qlonglong. "12,5" fails the floor test.
        if (!number || *number != std::floor(*number) || std::fabs(*number) > 9e15)
            return std::nullopt;
        return QVariant(qlonglong(*number));
    }
    case FieldTag::Kind::Decimal: {
        if (empty)
            return QVariant(QMetaType(QMetaType::Double));
        double number = 0;
        return parseDecimal(text, &number) ? std::optional<QVariant>(number) : std::nullopt;
    }
    case FieldTag::Kind::Text:
    case FieldTag::Kind::Time:
        break;
    }
    // A text field stores its text untrimmed; only a blank one becomes Null.
    return empty ? QVariant(QMetaType(QMetaType::QString)) : QVariant(text);
}
