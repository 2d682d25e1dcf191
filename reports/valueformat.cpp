/*
 * Turns a report field's format text into a ValueFormat and writes FormulaValues through it, once
 * for the printed page and once for a spreadsheet export. parse picks one of five kinds and keeps
 * the raw text as the number mask or as the list of choices. text switches on that kind, and for
 * Plain it falls back to the value's own kind. csvText deals with numbers and with texts that hold
 * an ISO date, then hands everything else to text. printedNumber rounds through the same mask, so
 * a total adds up the figures the column shows.
 */
#include "reports/valueformat.h"

#include "forms/numberformat.h"
#include "reports/reporterror.h"

#include <QRegularExpression>

namespace reports {

using V = FormulaValue::Kind;

// The keywords are compared after trimming. The choice prefix is looked for in the text as given,
// and the mask is also kept as given.
ValueFormat ValueFormat::parse(const QString &text)
{
    ValueFormat format;
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return format;
    if (trimmed == QLatin1String("data")) {
        format.m_kind = Kind::Date;
    } else if (trimmed == QLatin1String("sino")) {
        format.m_kind = Kind::YesNo;
    } else if (text.startsWith(QLatin1String("elenco:"))) {
        format.m_kind = Kind::Choice;
        // Everything after the seven-character prefix is split on '|', so "elenco:x|y" gives x at
        // position 0 and y at position 1. An empty tail still gives one empty choice.
        format.m_choices = text.mid(7).split(QLatin1Char('|'));
    } else if (trimmed.contains(QLatin1Char('#')) || trimmed.contains(QLatin1Char('0'))) {
        format.m_kind = Kind::Mask;
        format.m_mask = text;
    } else {
        throw ReportError(QStringLiteral("formato \"%1\" non previsto (data, sino, elenco:..., maschera numerica)").arg(text));
    }
    return format;
}

double ValueFormat::printedNumber(const FormulaValue &value) const
{
    // A value that is neither a number nor a text counts as 0, and so does a text that does not
    // read as a number. Only a mask rounds, through roundedToMask.
    double number = 0;
    if (value.kind == V::Number)
        number = value.number;
    else if (value.kind == V::Text)
        number = value.text.trimmed().toDouble();
    return m_kind == Kind::Mask ? roundedToMask(number, m_mask) : number;
}

QString ValueFormat::numberText(double value) const
{
    return formatNumber(value, m_mask);
}

QString ValueFormat::text(const FormulaValue &value) const
{
    // A null value prints nothing whatever the format, so the switches below never see a null.
    if (value.kind == V::Null)
        return QString();
    switch (m_kind) {
    case Kind::Date: {
        // A date value is used as it is. A text value is read from its first ten characters as an
        // ISO date, so a time after the date does not stop it. A text that gives no valid date is
        // printed unchanged.
        QDate date = value.date;
        if (value.kind == V::Text)
            date = QDate::fromString(value.text.left(10), Qt::ISODate);
        return date.isValid() ? date.toString(QStringLiteral("dd/MM/yyyy")) : value.text;
    }
    case Kind::YesNo: {
        // A flag prints as itself and a number is Sì when it is not zero. A text is Sì unless it
        // is blank or "0", so " 0 " prints No and "2" prints Sì.
        const bool yes = value.kind == V::Bool ? value.flag
                         : value.kind == V::Number ? value.number != 0
                                                      : !value.text.trimmed().isEmpty() && value.text.trimmed() != QLatin1String("0");
        return yes ? QStringLiteral("Sì") : QStringLiteral("No");
    }
    case Kind::Choice: {
        // A stored number out of the list's reach names no choice (nor a whole number).
        const bool listed = value.number > -1 && value.number < double(m_choices.size());
        // A number selects by position and is truncated, so 1.7 picks position 1. Out of range it
        // becomes -1, for which QStringList::value returns an empty string. A text is read as a
        // whole number, so " 2 " picks the third choice.
        const int index = value.kind == V::Number ? (listed ? int(value.number) : -1) : value.text.trimmed().toInt();
        return m_choices.value(index);
    }
    case Kind::Mask: {
        if (value.kind == V::Number)
            return formatNumber(value.number, m_mask);
        // A text that reads as a number after trimming goes through the mask. Any other text is
        // printed as stored.
        bool ok = false;
        const double number = value.text.trimmed().toDouble(&ok);
        return ok ? formatNumber(number, m_mask) : value.text;
    }
    case Kind::Plain:
        break;
    }
    // For a Plain format, a number is printed with up to 15 significant digits and a decimal
    // comma, so 2.5 prints "2,5" and 3.0 prints "3".
    switch (value.kind) {
    case V::Number:
        return QString::number(value.number, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
    case V::Date:
        return value.date.toString(QStringLiteral("dd/MM/yyyy"));
    case V::Bool:
        return value.flag ? QStringLiteral("Sì") : QStringLiteral("No");
    default:
        return value.text;
    }
}

QString ValueFormat::csvText(const FormulaValue &value) const
{
    if (value.kind == V::Null)
        return QString();
    // A mask formats every value that reads as a number, while Plain formats only real numbers. A
    // text that does not read as a number is returned as stored.
    if (m_kind == Kind::Mask || (m_kind == Kind::Plain && value.kind == V::Number)) {
        bool ok = value.kind == V::Number;
        const double number = ok ? value.number : value.text.trimmed().toDouble(&ok);
        if (!ok)
            return value.text;
        // The mask's decimals: the digits after its point.
        const qsizetype point = m_mask.indexOf(QLatin1Char('.'));
        // The decimals are counted from the first '.' of the mask. For "###,##0.00" the point is
        // at 7 and the size is 10, which gives 2 decimals, so 1234.5 becomes "1234,50" with no
        // grouping. A mask without a point gives 0 decimals.
        const QString text = m_kind == Kind::Mask ? QString::number(number, 'f', point < 0 ? 0 : int(m_mask.size() - point - 1))
                                                  : QString::number(number, 'g', 15);
        return QString(text).replace(QLatin1Char('.'), QLatin1Char(','));
    }
    if (m_kind == Kind::Plain && value.kind == V::Text) {
        // A date stored as text ("2019-01-14", "2019-01-14 00:00:00").
        static const QRegularExpression iso(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}([ T][0-9:.]*)?$"));
        // Only a text that matches the ISO pattern in full is tried as a date, and its first ten
        // characters must also make a valid date. Any other text goes on to text().
        const QDate date = iso.match(value.text.trimmed()).hasMatch()
                               ? QDate::fromString(value.text.trimmed().left(10), Qt::ISODate)
                               : QDate();
        if (date.isValid())
            return date.toString(QStringLiteral("dd/MM/yyyy"));
    }
    // All the other cases (dates, yes/no, choices and plain texts) are written as on paper.
    return text(value);
}

} // namespace reports
