/*
 * Reads numbers out of the worksheet field texts.
 */
#include "worksheets/numbertext.h"

#include "forms/numberformat.h"

namespace worksheets {

long wholeValue(const QString &text)
{
    long value = 0;
    int digits = 0;
    for (const QChar c : text.trimmed()) {
        // Reading stops at the first non-digit or at the tenth digit: "1234567890" reads as
        // 123456789.
        if (c < QLatin1Char('0') || c > QLatin1Char('9') || ++digits > 9)
            break;
        value = value * 10 + (c.unicode() - '0');
    }
    return value;
}

double numberValue(const QString &text)
{
    return readNumber(text).value_or(0);
}

} // namespace worksheets
