/*
 * Orders two cell texts for a list sort. Each trimmed text is classed as empty, number, date or
 * text. Texts of different classes order by that sequence, and texts of one class compare by
 * value, by calendar date or by Italian collation. numberOf and dateOf both class a text and give
 * the value compared, so a cell is parsed again for the comparison.
 */
#include "forms/gridorder.h"

#include <QCollator>
#include <QDate>
#include <QLocale>
#include <QRegularExpression>

#include <optional>

namespace {

enum class Kind { Empty, Number, Date, Text };

std::optional<double> numberOf(const QString &text)
{
    // Italian digit groups ("1.234,5"), a decimal comma ("12,5") or a decimal point ("0.3").
    static const QRegularExpression grouped(QStringLiteral("^-?\\d{1,3}(\\.\\d{3})+(,\\d*)?$"));
    static const QRegularExpression comma(QStringLiteral("^-?\\d+(,\\d*)?$"));
    static const QRegularExpression point(QStringLiteral("^-?\\d*\\.\\d+$"));
    // Example: "1.234,5" loses its points and gets a decimal point, "1234.5"; "12,5" becomes
    // "12.5"; "1.234" matches the grouped form and reads 1234; "1/2" matches none and is not a
    // number.
    QString plain = text;
    if (grouped.match(text).hasMatch())
        plain.remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.'));
    else if (comma.match(text).hasMatch())
        plain.replace(QLatin1Char(','), QLatin1Char('.'));
    else if (!point.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double value = plain.toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

QDate dateOf(const QString &text)
{
    // Only the ten-character form with two-digit day and month counts as a date; a shorter
    // d/M/yyyy text falls to text.
    return text.size() == 10 ? QDate::fromString(text, QStringLiteral("dd/MM/yyyy")) : QDate();
}

Kind kindOf(const QString &text)
{
    if (text.isEmpty())
        return Kind::Empty;
    if (numberOf(text))
        return Kind::Number;
    if (dateOf(text).isValid())
        return Kind::Date;
    return Kind::Text;
}

template <class T>
int compared(const T &a, const T &b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

} // namespace

int compareCells(const QString &a, const QString &b)
{
    const QString left = a.trimmed();
    const QString right = b.trimmed();
    const Kind kind = kindOf(left);
    // Different classes order by enum value, whatever their content, so any number sorts before
    // any date and any date before any text.
    if (kind != kindOf(right))
        return compared(int(kind), int(kindOf(right)));
    switch (kind) {
    case Kind::Empty:
        return 0;
    case Kind::Number:
        return compared(*numberOf(left), *numberOf(right));
    case Kind::Date:
        return compared(dateOf(left), dateOf(right));
    case Kind::Text:
        break;
    }
    // Built once, on the first text comparison, and reused by every later call.
    static const QCollator italian = [] {
        QCollator collator(QLocale(QLocale::Italian, QLocale::Italy));
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        collator.setNumericMode(true);
        return collator;
    }();
    return italian.compare(left, right);
}
