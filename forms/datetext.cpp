#include "forms/datetext.h"

namespace {

const QString screenFormat = QStringLiteral("dd/MM/yyyy");

} // namespace

QString textOfDate(const QDate &date)
{
    return date.isValid() ? date.toString(screenFormat) : QString();
}

QDate dateFromText(const QString &text)
{
    // The parser would also take "1/2/2019"; the screens' form always has ten characters.
    if (text.size() != 10)
        return QDate();
    return QDate::fromString(text, screenFormat);
}
