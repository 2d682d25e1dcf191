#include "forms/fieldvalues.h"

#include <QDate>

QString dateText(const QVariant &stored)
{
    if (stored.isNull())
        return QString();
    QDate date;
    if (stored.typeId() == QMetaType::QDate || stored.typeId() == QMetaType::QDateTime)
        date = stored.toDate();
    else
        date = QDate::fromString(stored.toString().left(10), Qt::ISODate);
    return date.isValid() ? date.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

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
        if (!stored.isNull())
            text = QString::number(stored.toDouble(), 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
        break;
    case FieldTag::Kind::Text:
    case FieldTag::Kind::Time:
        text = stored.isNull() ? QString() : stored.toString();
        break;
    }
    return decode ? decodificaTesto(tag, text, maxLength) : text;
}

std::optional<QVariant> storedValue(const QString &text, const FieldTag &tag, const QString &workingYear)
{
    const bool empty = text.trimmed().isEmpty();
    switch (tag.kind) {
    case FieldTag::Kind::Date: {
        if (empty)
            return QVariant(QMetaType(QMetaType::QDate));
        const QString normal = NormalizzaData(text, workingYear);
        if (normal.isEmpty())
            return std::nullopt;
        return QVariant(QDate::fromString(normal, QStringLiteral("dd/MM/yyyy")));
    }
    case FieldTag::Kind::Integer: {
        if (empty)
            return QVariant(QMetaType(QMetaType::LongLong));
        bool ok = false;
        const qlonglong number = text.trimmed().toLongLong(&ok);
        return ok ? std::optional<QVariant>(number) : std::nullopt;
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
    return empty ? QVariant(QMetaType(QMetaType::QString)) : QVariant(text);
}
