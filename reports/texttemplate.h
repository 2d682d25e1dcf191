#pragma once

#include "reports/formula.h"
#include "reports/valueformat.h"

#include <QList>
#include <QString>

#include <memory>

namespace reports {

// A value shown by a report: a data field or formula field, with its format.
struct ShownValue {
    std::shared_ptr<Formula> formula;
    ValueFormat format;

    // A field name ("datareg", "movimenti.datareg") or a formula field ("@autom"), as the
    // definition writes it; the format as ValueFormat reads it.
    static ShownValue parse(const QString &field, const QString &format, const FormulaFields &fields);
    QString text(const QVariant *row) const { return format.text(formula->value(row)); }
};

// Text with placeholders filled per row: "Automezzo {automezzo} - {@descr}", "{datdoc:data}".
class TextTemplate {
public:
    // Throws ReportError for an unclosed placeholder or a bad format.
    static TextTemplate parse(const QString &text, const FormulaFields &fields);

    void bind(const FieldResolver &resolve);

    // The text for a row; anyValue tells whether the template has no placeholder or one of
    // them is not empty (a header line whose values are all empty is left out).
    QString text(const QVariant *row, bool *anyValue = nullptr) const;

    // The fixed text before the first placeholder ("Automezzo " of "Automezzo {automezzo}").
    QString leadingText() const;

private:
    struct Part {
        QString literal;
        std::shared_ptr<ShownValue> value; // none: literal text
    };
    QList<Part> m_parts;
};

} // namespace reports
