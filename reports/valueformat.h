#pragma once

#include "reports/formula.h"

#include <QString>
#include <QStringList>

namespace reports {

// How a value is written on paper: "data" (dd/mm/yyyy), "sino" (Sì/No), "elenco:a|b|c" (the
// value is a position in the list), a number mask of formatNumber ("###,##0.00"), or nothing
// (the value as stored, whole numbers without decimals). An empty value writes nothing.
class ValueFormat {
public:
    ValueFormat() = default;

    // Throws ReportError for a format it does not know.
    static ValueFormat parse(const QString &text);

    QString text(const FormulaValue &value) const;

    // The value for a spreadsheet: numbers without grouping and with a decimal comma (the
    // mask's decimals), dates dd/mm/yyyy (an ISO date text too), the rest as on paper.
    QString csvText(const FormulaValue &value) const;

    bool isNumber() const { return m_kind == Kind::Mask; }
    // The number a value is printed as (rounded to the mask's decimals), for the totals: a
    // total is the sum of the figures printed above it. 0 for a value that is no number.
    double printedNumber(const FormulaValue &value) const;
    bool isDate() const { return m_kind == Kind::Date; }
    QString numberText(double value) const;

private:
    enum class Kind { Plain, Date, YesNo, Choice, Mask };
    Kind m_kind = Kind::Plain;
    QString m_mask;
    QStringList m_choices;
};

} // namespace reports
