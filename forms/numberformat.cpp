#include "forms/numberformat.h"

#include <cmath>
#include <limits>

QString formatNumber(double value, const QString &mask)
{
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
    // Rounding on the scaled value, nudged so that 2.675 given as 2.67499999 still rounds up.
    const double scaled = std::round(std::fabs(value) * scale * (1.0 + 4 * std::numeric_limits<double>::epsilon()));
    const bool negative = value < 0 && scaled > 0;
    const double whole = std::floor(scaled / scale);
    QString integer = whole > 0 ? QString::number(whole, 'f', 0) : QString();
    QString fraction = QString::number(scaled - whole * scale, 'f', 0).rightJustified(decimals, u'0');
    if (decimals == 0)
        fraction.clear();
    while (fraction.size() > minDecimals && fraction.endsWith(u'0'))
        fraction.chop(1);

    if (integer.size() < minIntegerDigits)
        integer = integer.rightJustified(minIntegerDigits, u'0');
    if (grouped) {
        for (int i = int(integer.size()) - 3; i > 0; i -= 3)
            integer.insert(i, u'.');
    }

    QString text = prefix;
    if (negative)
        text += u'-';
    text += integer;
    if (point >= 0 && (!fraction.isEmpty() || decimalMask.isEmpty()))
        text += u',' + fraction;
    return text;
}

QString amountText(double value)
{
    return formatNumber(value, QStringLiteral("###,###,###,##0.00"));
}

QString jobCodeText(qlonglong job)
{
    return job > 0 ? QString::number(job).rightJustified(6, QLatin1Char('0')) : QString();
}
