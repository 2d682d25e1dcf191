/*
 * Converts between doubles and Italian-style number text. formatNumber writes a value through a
 * mask where '#' and '0' are digits, ',' asks for thousands points and '.' marks the decimals,
 * giving a decimal comma. readNumber parses typed text with a decimal comma or point.
 * plainNumberText writes a value without a mask, and roundedToMask rounds to a mask's decimals.
 * formatNumber and roundedToMask share scaledRound, so both round a value the same way.
 */
#include "forms/numberformat.h"

#include <QStringList>

#include <cmath>
#include <limits>

namespace {

// True for an empty text too, so callers check emptiness where it matters.
bool allDigits(QStringView text)
{
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

// The digits of an integer part written with thousands points ("1.234.567"): a first group of
// one to three digits, then groups of exactly three. Without points, plain digits.
std::optional<QString> ungrouped(const QString &integer)
{
    // Without points any digit string passes, even an empty one; with them "1.234.567" gives
    // "1234567", while "12.34" or ".234" are refused.
    if (!integer.contains(u'.'))
        return allDigits(integer) ? std::optional<QString>(integer) : std::nullopt;
    const QStringList groups = integer.split(u'.');
    for (int i = 0; i < groups.size(); ++i) {
        const QString &group = groups.at(i);
        const bool sized = i == 0 ? group.size() >= 1 && group.size() <= 3 : group.size() == 3;
        if (!sized || !allDigits(group))
            return std::nullopt;
    }
    return groups.join(QString());
}

struct MaskDecimals {
    int shown = 0;
    bool present = false;
};

MaskDecimals decimalsOf(const QString &mask)
{
    // present is false for a mask without a point, which roundedToMask then rounds to whole
    // numbers.
    const qsizetype point = mask.indexOf(u'.');
    if (point < 0)
        return {};
    const QString decimals = mask.mid(point + 1);
    return {int(decimals.count(u'0') + decimals.count(u'#')), true};
}

// Rounding on the scaled value, nudged so that 2.675 given as 2.67499999 still rounds up.
double scaledRound(double value, double scale)
{
    // Works on the magnitude and callers restore the sign, so halves round away from zero: -2.675
    // to two decimals gives -2.68.
    return std::round(std::fabs(value) * scale * (1.0 + 4 * std::numeric_limits<double>::epsilon()));
}

} // namespace

QString formatNumber(double value, const QString &mask)
{
    // The prefix is the text before the first mask character: "Tot. #,##0.00" gives "Tot. ".
    const int firstDigit = [&] {
        for (int i = 0; i < mask.size(); ++i) {
            const QChar c = mask.at(i);
            if (c == u'#' || c == u'0' || c == u'.' || c == u',')
                return i;
        }
        return int(mask.size());
    }();
    const QString prefix = mask.left(firstDigit);
    const QString body = mask.mid(firstDigit);
    const int point = body.indexOf(u'.');
    const QString integerMask = point < 0 ? body : body.left(point);
    const QString decimalMask = point < 0 ? QString() : body.mid(point + 1);

    const bool grouped = integerMask.contains(u',');
    const int minIntegerDigits = int(integerMask.count(u'0'));
    const int decimals = int(decimalMask.count(u'0') + decimalMask.count(u'#'));
    const int minDecimals = int(decimalMask.count(u'0'));

    const double scale = std::pow(10.0, decimals);
    const double scaled = scaledRound(value, scale);
    // A value that rounds to zero, such as -0.001 with two decimals, loses its minus sign.
    const bool negative = value < 0 && scaled > 0;
    const double whole = std::floor(scaled / scale);
    QString integer = whole > 0 ? QString::number(whole, 'f', 0) : QString();
    QString fraction = QString::number(scaled - whole * scale, 'f', 0).rightJustified(decimals, u'0');
    if (decimals == 0)
        fraction.clear();
    // Example: 1234.5 with "#,##0.00" gives scaled 123450, integer "1234", fraction "50", then
    // "1.234,50". 0.5 with "#.##" drops the trailing zero and, with no '0' before the point, gives
    // ",5".
    while (fraction.size() > minDecimals && fraction.endsWith(u'0'))
        fraction.chop(1);

    if (integer.size() < minIntegerDigits)
        integer = integer.rightJustified(minIntegerDigits, u'0');
    if (grouped) {
        // Points go in from the right every three digits: "1234567" becomes "1.234.567".
        for (int i = int(integer.size()) - 3; i > 0; i -= 3)
            integer.insert(i, u'.');
    }

    QString text = prefix;
    if (negative)
        text += u'-';
    text += integer;
    // The comma shows when decimals remain or the mask ends in its point: 3 with "0." gives "3,",
    // with "0.##" just "3".
    if (point >= 0 && (!fraction.isEmpty() || decimalMask.isEmpty()))
        text += u',' + fraction;
    return text;
}

std::optional<double> readNumber(const QString &text)
{
    QString number = text.trimmed();
    // One leading minus only; the rest must be digits, points and at most one comma.
    const bool negative = number.startsWith(u'-');
    if (negative)
        number.remove(0, 1);
    QString integer;
    QString fraction;
    const qsizetype comma = number.indexOf(u',');
    if (comma >= 0) {
        // The comma is the decimal sign; points before it group thousands.
        fraction = number.mid(comma + 1);
        const std::optional<QString> digits = ungrouped(number.left(comma));
        if (!digits || !allDigits(fraction))
            return std::nullopt;
        integer = *digits;
    } else if (number.count(u'.') == 1) {
        const qsizetype point = number.indexOf(u'.');
        integer = number.left(point);
        fraction = number.mid(point + 1);
        if (!allDigits(integer) || !allDigits(fraction))
            return std::nullopt;
    } else {
        const std::optional<QString> digits = ungrouped(number);
        if (!digits)
            return std::nullopt;
        integer = *digits;
    }
    // A bare sign, point or comma is refused; ",5" reads 0.5 and "5," reads 5.
    if (integer.isEmpty() && fraction.isEmpty())
        return std::nullopt;
    bool ok = false;
    const double value = (integer.isEmpty() ? QStringLiteral("0") : integer)
                             .append(u'.')
                             .append(fraction.isEmpty() ? QStringLiteral("0") : fraction)
                             .toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return negative ? -value : value;
}

QString plainNumberText(double value)
{
    // Up to 15 significant digits with a decimal comma: 0.1 + 0.2 gives "0,3"; very large or small
    // values keep the exponent form.
    return QString::number(value, 'g', 15).replace(u'.', u',');
}

double roundedToMask(double value, const QString &mask)
{
    const MaskDecimals decimals = decimalsOf(mask);
    const double scale = std::pow(10.0, decimals.present ? decimals.shown : 0);
    const double rounded = scaledRound(value, scale) / scale;
    return value < 0 ? -rounded : rounded;
}
