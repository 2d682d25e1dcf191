#include "worksheets/numbertext.h"

namespace worksheets {

long wholeValue(const QString &text)
{
    long value = 0;
    int digits = 0;
    for (const QChar c : text.trimmed()) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9') || ++digits > 9)
            break;
        value = value * 10 + (c.unicode() - '0');
    }
    return value;
}

double numberValue(const QString &text)
{
    QString plain = text.trimmed();
    plain.remove(QLatin1Char('.'));
    plain.replace(QLatin1Char(','), QLatin1Char('.'));
    // A lone "," (an amount of 0 shown as ",00") still reads as a number.
    if (plain.startsWith(QLatin1Char('.')))
        plain.prepend(QLatin1Char('0'));
    for (const QChar c : std::as_const(plain)) {
        if (!c.isDigit() && c != QLatin1Char('.') && c != QLatin1Char('-'))
            return 0;
    }
    bool ok = false;
    const double value = plain.toDouble(&ok);
    return ok ? value : 0;
}

} // namespace worksheets
