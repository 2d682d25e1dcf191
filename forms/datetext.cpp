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
    // The screens' form always has ten characters; "1/2/2019" is not a date of theirs.
    if (text.size() != 10)
        return QDate();
    return QDate::fromString(text, screenFormat);
}

QString dateText(const QVariant &stored)
{
    if (stored.isNull())
        return QString();
    if (stored.typeId() == QMetaType::QDate || stored.typeId() == QMetaType::QDateTime)
        return textOfDate(stored.toDate());
    // An engine may hand back "yyyy-mm-dd" or "yyyy-mm-dd hh:mm:ss": the date is the first ten.
    return textOfDate(QDate::fromString(stored.toString().left(10), Qt::ISODate));
}
