#pragma once

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

namespace reports {

// A value of the formula language.
struct FormulaValue {
    enum class Kind { Null, Text, Number, Date, Bool };
    Kind kind = Kind::Null;
    QString text;
    double number = 0;
    QDate date;
    bool flag = false;

    static FormulaValue fromVariant(const QVariant &value);
};

// Formula fields {@name}: the report definition's own formulas (formula text) and the print
// formulas handed over by the caller (plain values, which take the place of a definition's
// formula of the same name). Names are compared without regard to case.
struct FormulaFields {
    QHash<QString, QString> definitions;
    QHash<QString, QString> values;

    void define(const QString &name, const QString &formulaText) { definitions.insert(name.toLower(), formulaText); }
    void setValue(const QString &name, const QString &value) { values.insert(name.toLower(), value); }
};

struct FieldRef {
    QString table; // empty when the reference names the field alone
    QString field;
};

// Where a field reference is found in a data row; -1 when the data have no such field.
using FieldResolver = std::function<int(const FieldRef &ref)>;

// An expression of the report formula language, parsed once and evaluated per row: field
// references in braces {table.field}, formula fields {@name}, text ('..' or "..") and number
// literals, DATE(y,m,d), True/False, = <> < <= > >=, and/or/not and parentheses. Keywords,
// table and field names are read without regard to case; text compares without regard to
// case, as the database does.
//
// Comparing values of different kinds converts the field's value to the kind of the other
// side: stored dates (ISO text) to dates, numbers held as text to numbers, 0/1 to False/True.
// An empty (null) field compares as the empty text, 0 or False; it never matches a date
// condition.
class Formula {
public:
    Formula();
    ~Formula();
    Formula(Formula &&) noexcept;
    Formula &operator=(Formula &&) noexcept;

    // An empty or blank text gives the empty formula, which every row passes. A formula that
    // cannot be read throws ReportError saying where and why.
    static Formula parse(const QString &text, const FormulaFields &fields = {});

    // Ties each reference to its position in a row; throws ReportError for an unknown field.
    void bind(const FieldResolver &resolve);

    // The value for a row (the row's cells in the bound order).
    FormulaValue value(const QVariant *row) const;

    // Whether a row passes the formula; the empty formula passes every row.
    bool test(const QVariant *row) const;

    class Node;

private:
    std::unique_ptr<Node> m_root;
};

} // namespace reports
