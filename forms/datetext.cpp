#include "forms/datetext.h"

namespace {

const QString screenFormat = QStringLiteral("dd/MM/yyyy");

} // namespace

QString dateText(const QVariant &stored)
{
    if (stored.isNull())
        return QString();
    // A stored date may carry a time part ("2019-01-09T00:00:00"); only the day counts.
    const QDate date = QDate::fromString(stored.toString().left(10), Qt::ISODate);
    return textOfDate(date);
}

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
