/*
 * Parses text templates with brace placeholders and fills them in for a row. parse splits the text
 * into literals and placeholders, each placeholder a ShownValue with a formula and a format. bind
 * hands every formula its resolver, and text joins the parts for a row. Values are held by shared
 * pointer, so copies of a template share them.
 */
#include "reports/texttemplate.h"

#include "reports/reporterror.h"

namespace reports {

ShownValue ShownValue::parse(const QString &field, const QString &format, const FormulaFields &fields)
{
    ShownValue value;
    // A field such as "qta" is parsed as the formula "{qta}".
    value.formula = std::make_shared<Formula>(Formula::parse(QLatin1Char('{') + field.trimmed() + QLatin1Char('}'), fields));
    value.format = ValueFormat::parse(format);
    return value;
}

TextTemplate TextTemplate::parse(const QString &text, const FormulaFields &fields)
{
    TextTemplate result;
    int from = 0;
    while (from < text.size()) {
        const int open = int(text.indexOf(QLatin1Char('{'), from));
        if (open < 0) {
            result.m_parts.append({text.mid(from), nullptr});
            break;
        }
        if (open > from)
            result.m_parts.append({text.mid(from, open - from), nullptr});
        // The first } after { closes the placeholder, so braces cannot nest, and a } outside any
        // placeholder stays literal.
        const int close = int(text.indexOf(QLatin1Char('}'), open));
        if (close < 0)
            throw ReportError(QStringLiteral("nel testo \"%1\" manca la parentesi }").arg(text));
        const QString inside = text.mid(open + 1, close - open - 1);
        // Only the first colon splits: "{tipo:elenco:a|b}" gives the field "tipo" and the format
        // "elenco:a|b".
        const int colon = int(inside.indexOf(QLatin1Char(':')));
        const QString field = colon < 0 ? inside : inside.left(colon);
        const QString format = colon < 0 ? QString() : inside.mid(colon + 1);
        result.m_parts.append({QString(), std::make_shared<ShownValue>(ShownValue::parse(field, format, fields))});
        from = close + 1;
    }
    return result;
}

void TextTemplate::bind(const FieldResolver &resolve)
{
    for (Part &part : m_parts) {
        if (part.value)
            part.value->formula->bind(resolve);
    }
}

QString TextTemplate::text(const QVariant *row, bool *anyValue) const
{
    QString text;
    bool placeholders = false, filled = false;
    for (const Part &part : m_parts) {
        if (!part.value) {
            text += part.literal;
            continue;
        }
        const QString value = part.value->text(row);
        placeholders = true;
        filled = filled || !value.trimmed().isEmpty();
        text += value;
    }
    if (anyValue)
        *anyValue = !placeholders || filled;
    return text;
}

QString TextTemplate::leadingText() const
{
    // An empty template, or one that starts with a placeholder, has no leading text.
    return m_parts.isEmpty() || m_parts.first().value ? QString() : m_parts.first().literal;
}

} // namespace reports
