/*
 * Shared argument helpers for the admin commands: escaping a value before it is echoed, reading
 * the optional --data working day, and the one wording used when that day is invalid.
 */
#include "tools/arguments.h"

QString shownArgument(const QString &text)
{
    QString shown;
    shown.reserve(text.size());
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        // These are the C0 controls, DEL and the C1 controls; each is below 0x100, so two hex
        // digits always suffice, e.g. ESC (0x1b) becomes \x1b.
        if (code < 0x20 || code == 0x7f || (code >= 0x80 && code < 0xa0))
            shown += QStringLiteral("\\x%1").arg(int(code), 2, 16, QLatin1Char('0'));
        else
            shown += c;
    }
    return shown;
}

QDate workingDayArgument(bool given, const QString &text)
{
    return given ? QDate::fromString(text, QStringLiteral("dd/MM/yyyy")) : QDate::currentDate();
}

QString invalidDayMessage(const QString &text)
{
    return QStringLiteral("Data non valida: ") + shownArgument(text) + QStringLiteral(" (serve GG/MM/AAAA)");
}
