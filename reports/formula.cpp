/*
 * Reads a small condition language into a syntax tree and evaluates it on row arrays. tokenize
 * splits the text into fields {…}, formula fields {@…}, quoted texts, numbers, words and signs.
 * Parser then builds nodes by recursive descent with or below and below not below comparison, and
 * inlines each formula field's definition where it is called. Formula::bind has each field node
 * resolve its column index before any evaluation. value and test then read the row by those
 * indices. Errors found while reading and unknown fields throw ReportError with a 1-based
 * position. A blank formula has no root and passes every test.
 */
#include "reports/formula.h"

#include "reports/reporterror.h"

#include <QDateTime>
#include <QSet>

#include <cmath>
#include <vector>

namespace reports {

using Kind = FormulaValue::Kind;

FormulaValue FormulaValue::fromVariant(const QVariant &value)
{
    FormulaValue v;
    // A null variant stays of the Null kind.
    if (value.isNull())
        return v;
    switch (value.typeId()) {
    case QMetaType::Bool:
        v.kind = Kind::Bool;
        v.flag = value.toBool();
        break;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        v.kind = Kind::Number;
        v.number = value.toDouble();
        break;
    case QMetaType::QDate:
        v.kind = Kind::Date;
        v.date = value.toDate();
        break;
    case QMetaType::QDateTime:
        v.kind = Kind::Date;
        v.date = value.toDateTime().date();
        break;
    default:
        // Strings and every type not listed above become text through toString().
        v.kind = Kind::Text;
        v.text = value.toString();
        break;
    }
    return v;
}

namespace {

// ---- values ------------------------------------------------------------------------------

QDate dateOf(const FormulaValue &v)
{
    switch (v.kind) {
    case Kind::Date:
        return v.date;
    case Kind::Text: {
        const QString text = v.text.trimmed();
        // ISO format is tried first on the first 10 characters, so a date followed by a time still
        // reads. Then dd/MM/yyyy is tried on the whole text, and anything else gives an invalid
        // date.
        QDate date = QDate::fromString(text.left(10), Qt::ISODate);
        if (!date.isValid())
            date = QDate::fromString(text, QStringLiteral("dd/MM/yyyy"));
        return date;
    }
    default:
        return QDate();
    }
}

bool flagOf(const FormulaValue &v)
{
    switch (v.kind) {
    case Kind::Bool:
        return v.flag;
    case Kind::Number:
        return v.number != 0;
    case Kind::Text: {
        const QString text = v.text.trimmed();
        // Only "true" in any case, "1" and "-1" count as true text; anything else, "yes" included,
        // is false.
        return text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || text == QLatin1String("1")
            || text == QLatin1String("-1");
    }
    case Kind::Date:
        return v.date.isValid();
    case Kind::Null:
        break;
    }
    return false;
}

QString textOf(const FormulaValue &v)
{
    switch (v.kind) {
    case Kind::Text:
        return v.text;
    case Kind::Number:
        // Uses up to 15 significant digits with no trailing zeros, so 3 gives "3" and 2.5 gives
        // "2.5".
        return QString::number(v.number, 'g', 15);
    case Kind::Date:
        return v.date.toString(QStringLiteral("dd/MM/yyyy"));
    case Kind::Bool:
        return v.flag ? QStringLiteral("True") : QStringLiteral("False");
    case Kind::Null:
        break;
    }
    return QString();
}

enum class Op { Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual };

template<typename T>
bool compareOrdered(const T &a, const T &b, Op op)
{
    switch (op) {
    case Op::Equal:
        return a == b;
    case Op::NotEqual:
        return a != b;
    case Op::Less:
        return a < b;
    case Op::LessEqual:
        return a <= b;
    case Op::Greater:
        return a > b;
    case Op::GreaterEqual:
        return a >= b;
    }
    return false;
}

FormulaValue defaultOf(Kind kind)
{
    FormulaValue v;
    v.kind = kind;
    return v;
}

bool compare(FormulaValue a, FormulaValue b, Op op)
{
    if (a.kind == Kind::Date || b.kind == Kind::Date) {
        const QDate left = dateOf(a);
        const QDate right = dateOf(b);
        if (!left.isValid() || !right.isValid())
            return op == Op::NotEqual;
        return compareOrdered(left, right, op);
    }
    // A null side becomes an empty value of the other side's kind, so null = "" holds for text.
    if (a.kind == Kind::Null && b.kind != Kind::Null)
        a = defaultOf(b.kind);
    if (b.kind == Kind::Null && a.kind != Kind::Null)
        b = defaultOf(a.kind);
    // Any boolean side makes both sides compare as 0 or 1 through flagOf, so "TRUE" = true holds.
    if (a.kind == Kind::Bool || b.kind == Kind::Bool)
        return compareOrdered(int(flagOf(a)), int(flagOf(b)), op);
    if (a.kind == Kind::Number || b.kind == Kind::Number) {
        bool leftOk = a.kind == Kind::Number;
        bool rightOk = b.kind == Kind::Number;
        const double left = leftOk ? a.number : a.text.trimmed().toDouble(&leftOk);
        const double right = rightOk ? b.number : b.text.trimmed().toDouble(&rightOk);
        if (leftOk && rightOk)
            return compareOrdered(left, right, op);
    }
    // Text is compared ignoring case, and the sign of the result is matched against zero by the
    // operator.
    return compareOrdered(QString::compare(textOf(a), textOf(b), Qt::CaseInsensitive), 0, op);
}

} // namespace

// ---- syntax tree -------------------------------------------------------------------------

class Formula::Node {
public:
    virtual ~Node() = default;
    // bind may change a node, while value stays const and can be called for any number of rows
    // once binding is done.
    virtual FormulaValue value(const QVariant *row) const = 0;
    virtual void bind(const FieldResolver &) {}
    bool test(const QVariant *row) const { return flagOf(value(row)); }
};

namespace {

using Node = Formula::Node;
using NodePtr = std::unique_ptr<Node>;

class Literal final : public Node {
public:
    explicit Literal(FormulaValue v) : m_value(std::move(v)) {}
    FormulaValue value(const QVariant *) const override { return m_value; }

private:
    FormulaValue m_value;
};

class Field final : public Node {
public:
    explicit Field(FieldRef ref) : m_ref(std::move(ref)) {}
    // Indexes the row directly with the index stored by bind, so bind must have run first.
    FormulaValue value(const QVariant *row) const override { return FormulaValue::fromVariant(row[m_index]); }
    void bind(const FieldResolver &resolve) override
    {
        // The resolver returns a negative index for an unknown field. The message then names it as
        // table.field, or field alone when there is no table.
        m_index = resolve(m_ref);
        if (m_index < 0) {
            const QString name = m_ref.table.isEmpty() ? m_ref.field : m_ref.table + QLatin1Char('.') + m_ref.field;
            throw ReportError(QStringLiteral("il campo {%1} non esiste nei dati del report").arg(name));
        }
    }

private:
    FieldRef m_ref;
    int m_index = -1;
};

class Not final : public Node {
public:
    explicit Not(NodePtr child) : m_child(std::move(child)) {}
    FormulaValue value(const QVariant *row) const override
    {
        FormulaValue v = defaultOf(Kind::Bool);
        v.flag = !m_child->test(row);
        return v;
    }
    void bind(const FieldResolver &resolve) override { m_child->bind(resolve); }

private:
    NodePtr m_child;
};

// "a and b and c ...": one node for the whole chain, so a long list of conditions does not
// nest (evaluating and freeing a nested chain would go as deep as it is long).
class Logical final : public Node {
public:
    Logical(bool isAnd, std::vector<NodePtr> operands) : m_and(isAnd), m_operands(std::move(operands)) {}
    // An "and" chain starts true and turns false at the first false operand; an "or" chain starts
    // false and turns true at the first true one. The loop stops there, so later operands are not
    // evaluated.
    FormulaValue value(const QVariant *row) const override
    {
        FormulaValue v = defaultOf(Kind::Bool);
        v.flag = m_and;
        for (const NodePtr &operand : m_operands) {
            if (operand->test(row) != m_and) {
                v.flag = !m_and;
                break;
            }
        }
        return v;
    }
    void bind(const FieldResolver &resolve) override
    {
        for (const NodePtr &operand : m_operands)
            operand->bind(resolve);
    }

private:
    bool m_and;
    std::vector<NodePtr> m_operands;
};

class Comparison final : public Node {
public:
    Comparison(Op op, NodePtr left, NodePtr right) : m_op(op), m_left(std::move(left)), m_right(std::move(right)) {}
    FormulaValue value(const QVariant *row) const override
    {
        FormulaValue v = defaultOf(Kind::Bool);
        v.flag = compare(m_left->value(row), m_right->value(row), m_op);
        return v;
    }
    void bind(const FieldResolver &resolve) override
    {
        m_left->bind(resolve);
        m_right->bind(resolve);
    }

private:
    Op m_op;
    NodePtr m_left, m_right;
};

// ---- reading -----------------------------------------------------------------------------

struct Token {
    enum class Type { End, Field, FormulaField, Text, Number, Word, Symbol };
    Type type = Type::End;
    QString text;
    int position = 0; // 1-based, for messages
};

QString at(int position)
{
    return QStringLiteral(" (posizione %1)").arg(position);
}

QList<Token> tokenize(const QString &source)
{
    QList<Token> tokens;
    int i = 0;
    const int n = int(source.size());
    while (i < n) {
        const QChar c = source.at(i);
        const int start = i;
        if (c.isSpace()) {
            ++i;
            continue;
        }
        if (c == u'{') {
            // A field runs up to the next "}", so braces do not nest. A leading "@" marks a
            // formula field, whose name is trimmed after it, and "{ }" or "{@}" is refused.
            const int close = int(source.indexOf(u'}', i + 1));
            if (close < 0)
                throw ReportError(QStringLiteral("manca la parentesi } che chiude il campo") + at(start + 1));
            QString inside = source.mid(i + 1, close - i - 1).trimmed();
            Token token{Token::Type::Field, inside, start + 1};
            if (inside.startsWith(u'@')) {
                token.type = Token::Type::FormulaField;
                token.text = inside.mid(1).trimmed();
            }
            if (token.text.isEmpty())
                throw ReportError(QStringLiteral("campo senza nome") + at(start + 1));
            tokens.append(token);
            i = close + 1;
            continue;
        }
        // Single or double quotes open a text, and only the same kind of quote closes it.
        if (c == u'\'' || c == u'"') {
            QString text;
            ++i;
            bool closed = false;
            while (i < n) {
                if (source.at(i) == c) {
                    if (i + 1 < n && source.at(i + 1) == c) { // a doubled quote stands for itself
                        text += c;
                        i += 2;
                        continue;
                    }
                    closed = true;
                    ++i;
                    break;
                }
                text += source.at(i++);
            }
            if (!closed)
                throw ReportError(QStringLiteral("testo non chiuso dalle virgolette") + at(start + 1));
            tokens.append({Token::Type::Text, text, start + 1});
            continue;
        }
        // Digits and dots are taken greedily, so ".5" is one number and "1.2.3" is one token that
        // number() later refuses. A minus sign is always a separate symbol.
        if (c.isDigit() || (c == u'.' && i + 1 < n && source.at(i + 1).isDigit())) {
            while (i < n && (source.at(i).isDigit() || source.at(i) == u'.'))
                ++i;
            tokens.append({Token::Type::Number, source.mid(start, i - start), start + 1});
            continue;
        }
        if (c.isLetter() || c == u'_') {
            while (i < n && (source.at(i).isLetterOrNumber() || source.at(i) == u'_'))
                ++i;
            // Words are lowercased, so "AND", "Date" and "TRUE" all match the parser's keywords.
            tokens.append({Token::Type::Word, source.mid(start, i - start).toLower(), start + 1});
            continue;
        }
        static const QStringList twoChar = {QStringLiteral("<>"), QStringLiteral("<="), QStringLiteral(">=")};
        const QString pair = source.mid(i, 2);
        // Two-character signs are checked first, so "<=" is read as one sign, not as "<" followed
        // by "=".
        if (twoChar.contains(pair)) {
            tokens.append({Token::Type::Symbol, pair, start + 1});
            i += 2;
            continue;
        }
        if (QStringLiteral("=<>(),-").contains(c)) {
            tokens.append({Token::Type::Symbol, QString(c), start + 1});
            ++i;
            continue;
        }
        throw ReportError(QStringLiteral("carattere non previsto \"%1\"").arg(c) + at(start + 1));
    }
    // The End token points just past the text, for the message saying the formula ends too early.
    tokens.append({Token::Type::End, QString(), n + 1});
    return tokens;
}

// Parentheses, "not" and formula fields inside one another, at most; the reading recurses once
// per level, so a formula nested without end must be refused before the stack runs out.
constexpr int maxNesting = 200;

// Elements (names, values, signs) that the formula fields a formula calls may bring in all
// together. Each call is read in full where it stands, so fields that each call another
// twice would grow without end: 25 of them would ask for gigabytes.
constexpr qsizetype maxExpanded = 20000;

// The formula fields being read, and how much they have brought in so far.
struct Expansion {
    // open holds the chain of formula fields being inlined, to catch a field that calls itself.
    // size adds up the tokens of every definition read. tooLarge marks the size error so that it
    // is reported only once.
    QSet<QString> open;
    qsizetype size = 0;
    bool tooLarge = false;
};

class Parser {
public:
    // The nesting depth is passed on to the parser of a definition, so the limit counts levels
    // across formula fields. nested marks a parser that reads a definition.
    Parser(const QString &source, const FormulaFields &fields, Expansion &expansion, int depth = 0, bool nested = false)
        : m_tokens(tokenize(source)), m_fields(fields), m_expansion(expansion), m_depth(depth), m_nested(nested)
    {
    }

    qsizetype size() const { return m_tokens.size(); }

    // The whole token list must be used up, so "{a} = 1 2" fails at "2".
    NodePtr parseAll()
    {
        NodePtr root = parseOr();
        if (peek().type != Token::Type::End)
            throw ReportError(QStringLiteral("\"%1\" non previsto").arg(peek().text) + at(peek().position));
        return root;
    }

private:
    const Token &peek() const { return m_tokens.at(m_pos); }
    Token take() { return m_tokens.at(m_pos++); }
    bool isWord(const char *word) const { return peek().type == Token::Type::Word && peek().text == QLatin1String(word); }
    bool isSymbol(const char *symbol) const
    {
        return peek().type == Token::Type::Symbol && peek().text == QLatin1String(symbol);
    }
    void expect(const char *symbol)
    {
        if (!isSymbol(symbol))
            throw ReportError(QStringLiteral("atteso \"%1\"").arg(QLatin1String(symbol)) + at(peek().position));
        ++m_pos;
    }

    // One level deeper for the length of a scope; refused past the limit, where it starts.
    class Nesting {
    public:
        // Counts one level deeper for as long as the object lives and gives the level back when it
        // is destroyed, including when an exception leaves the scope.
        Nesting(Parser &parser, int position) : m_parser(parser)
        {
            if (++m_parser.m_depth > maxNesting)
                throw ReportError(QStringLiteral("formula annidata oltre %1 livelli").arg(maxNesting) + at(position));
        }
        ~Nesting() { --m_parser.m_depth; }
        Nesting(const Nesting &) = delete;
        Nesting &operator=(const Nesting &) = delete;

    private:
        Parser &m_parser;
    };

    // Precedence: an "or" chain of "and" chains of not-terms, so "a or b and c" reads as or(a,
    // and(b, c)). Each chain is one flat node; a chain with a single member returns that member
    // unchanged.
    NodePtr parseChain(bool isAnd)
    {
        const char *word = isAnd ? "and" : "or";
        NodePtr first = isAnd ? parseNot() : parseChain(true);
        if (!isWord(word))
            return first;
        std::vector<NodePtr> operands;
        operands.push_back(std::move(first));
        while (isWord(word)) {
            ++m_pos;
            operands.push_back(isAnd ? parseNot() : parseChain(true));
        }
        return std::make_unique<Logical>(isAnd, std::move(operands));
    }

    NodePtr parseOr() { return parseChain(false); }

    NodePtr parseNot()
    {
        // Each "not" is one level, so "not not x" uses two levels.
        if (isWord("not")) {
            const Nesting nesting(*this, peek().position);
            ++m_pos;
            return std::make_unique<Not>(parseNot());
        }
        return parseComparison();
    }

    NodePtr parseComparison()
    {
        NodePtr left = parseOperand();
        static const QHash<QString, Op> ops = {{QStringLiteral("="), Op::Equal},      {QStringLiteral("<>"), Op::NotEqual},
                                               {QStringLiteral("<"), Op::Less},       {QStringLiteral("<="), Op::LessEqual},
                                               {QStringLiteral(">"), Op::Greater},    {QStringLiteral(">="), Op::GreaterEqual}};
        // Only one comparison is taken per operand pair, so in "a = b = c" the second "=" is left
        // over and parseAll refuses it.
        if (peek().type == Token::Type::Symbol && ops.contains(peek().text)) {
            const Op op = ops.value(take().text);
            return std::make_unique<Comparison>(op, std::move(left), parseOperand());
        }
        return left;
    }

    double number(const Token &token, bool negative)
    {
        bool ok = false;
        const double value = token.text.toDouble(&ok);
        if (!ok)
            throw ReportError(QStringLiteral("numero non valido \"%1\"").arg(token.text) + at(token.position));
        // The sign is applied after reading the digits, so "-5" becomes the literal -5.
        return negative ? -value : value;
    }

    NodePtr numberLiteral(double value)
    {
        FormulaValue v = defaultOf(Kind::Number);
        v.number = value;
        return std::make_unique<Literal>(v);
    }

    int dateArgument()
    {
        const bool negative = isSymbol("-");
        if (negative)
            ++m_pos;
        if (peek().type != Token::Type::Number)
            throw ReportError(QStringLiteral("DATE vuole anno, mese e giorno in cifre") + at(peek().position));
        const Token token = take();
        const double value = number(token, negative);
        // Far beyond any calendar, and beyond a whole number's range: refused before it is one.
        if (std::fabs(value) > 9999999)
            throw ReportError(QStringLiteral("numero fuori misura in DATE: %1").arg(token.text) + at(token.position));
        // The fraction is dropped, so 12.7 gives 12.
        return int(value);
    }

    NodePtr parseDate(int position)
    {
        expect("(");
        const int year = dateArgument();
        expect(",");
        const int month = dateArgument();
        expect(",");
        const int day = dateArgument();
        expect(")");
        // QDate checks the values, so month 13, or day 31 in a 30-day month, throws.
        const QDate date(year, month, day);
        if (!date.isValid())
            throw ReportError(QStringLiteral("data non valida DATE(%1,%2,%3)").arg(year).arg(month).arg(day) + at(position));
        FormulaValue v = defaultOf(Kind::Date);
        v.date = date;
        return std::make_unique<Literal>(v);
    }

    NodePtr formulaField(const Token &token)
    {
        // The name is lowercased before both lookups. A given value becomes a text literal and is
        // never read as a formula; only a definition is parsed, and inlined.
        const QString key = token.text.toLower();
        const auto value = m_fields.values.constFind(key);
        if (value != m_fields.values.constEnd()) {
            FormulaValue v = defaultOf(Kind::Text);
            v.text = *value;
            return std::make_unique<Literal>(v);
        }
        const auto definition = m_fields.definitions.constFind(key);
        if (definition == m_fields.definitions.constEnd())
            throw ReportError(QStringLiteral("la formula {@%1} non è definita").arg(token.text) + at(token.position));
        // A field already open is calling itself, directly or through others, as when a calls b
        // and b calls a.
        if (m_expansion.open.contains(key))
            throw ReportError(QStringLiteral("la formula {@%1} richiama se stessa").arg(token.text));
        m_expansion.open.insert(key);
        NodePtr node;
        try {
            const Nesting nesting(*this, token.position);
            Parser inner(*definition, m_fields, m_expansion, m_depth, true);
            // The token count of each definition, its End token included, is added before parsing,
            // so an oversized definition is refused before its tree is built.
            m_expansion.size += inner.size();
            if (m_expansion.size > maxExpanded) {
                m_expansion.tooLarge = true;
                throw ReportError(QString());
            }
            node = inner.parseAll();
        } catch (const ReportError &error) {
            // Told once, where the formula being printed calls the first field that grows so.
            if (m_expansion.tooLarge && m_nested)
                throw;
            // At the outermost field the size error gets the field's name and position. A nested
            // parser passes the same error on unchanged.
            if (m_expansion.tooLarge)
                throw ReportError(QStringLiteral("i campi formula richiamati da {@%1} superano insieme %2 elementi")
                                      .arg(token.text)
                                      .arg(maxExpanded)
                                  + at(token.position));
            // Every other error is wrapped with the field's name, so an error two fields deep
            // reads "nella formula {@a}: nella formula {@b}: …".
            throw ReportError(QStringLiteral("nella formula {@%1}: %2").arg(token.text, error.message()));
        }
        // The key is removed on success, so the same field can be called again elsewhere in the
        // formula, as long as it is not calling itself.
        m_expansion.open.remove(key);
        return node;
    }

    NodePtr parseOperand()
    {
        const Token token = take();
        switch (token.type) {
        case Token::Type::Field: {
            // The text is split at its first dot into table and field; with no dot, the table is
            // empty.
            const int dot = int(token.text.indexOf(u'.'));
            FieldRef ref;
            ref.table = dot < 0 ? QString() : token.text.left(dot).trimmed();
            ref.field = dot < 0 ? token.text : token.text.mid(dot + 1).trimmed();
            return std::make_unique<Field>(ref);
        }
        case Token::Type::FormulaField:
            return formulaField(token);
        case Token::Type::Text: {
            FormulaValue v = defaultOf(Kind::Text);
            v.text = token.text;
            return std::make_unique<Literal>(v);
        }
        case Token::Type::Number:
            return numberLiteral(number(token, false));
        case Token::Type::Word:
            if (token.text == QLatin1String("true") || token.text == QLatin1String("false")) {
                FormulaValue v = defaultOf(Kind::Bool);
                v.flag = token.text == QLatin1String("true");
                return std::make_unique<Literal>(v);
            }
            if (token.text == QLatin1String("date"))
                return parseDate(token.position);
            break;
        case Token::Type::Symbol:
            if (token.text == QLatin1String("(")) {
                const Nesting nesting(*this, token.position);
                NodePtr inner = parseOr();
                expect(")");
                return inner;
            }
            // A unary minus is accepted only directly before a number, so "-{x}" is refused.
            if (token.text == QLatin1String("-") && peek().type == Token::Type::Number)
                return numberLiteral(number(take(), true));
            break;
        case Token::Type::End:
            throw ReportError(QStringLiteral("la formula finisce prima del previsto") + at(token.position));
        }
        throw ReportError(QStringLiteral("\"%1\" non previsto").arg(token.text) + at(token.position));
    }

    QList<Token> m_tokens;
    int m_pos = 0;
    const FormulaFields &m_fields;
    Expansion &m_expansion;
    int m_depth = 0;
    bool m_nested = false;
};

} // namespace

Formula::Formula() = default;
Formula::~Formula() = default;
Formula::Formula(Formula &&) noexcept = default;
Formula &Formula::operator=(Formula &&) noexcept = default;

Formula Formula::parse(const QString &text, const FormulaFields &fields)
{
    Formula formula;
    // A blank text gives a formula with no root and no parsing at all.
    if (text.trimmed().isEmpty())
        return formula;
    Expansion expansion;
    // Each parse gets its own expansion count, so separate formulas do not share the size limit.
    formula.m_root = Parser(text, fields, expansion).parseAll();
    return formula;
}

void Formula::bind(const FieldResolver &resolve)
{
    if (m_root)
        m_root->bind(resolve);
}

FormulaValue Formula::value(const QVariant *row) const
{
    // With no root, the value is a default FormulaValue.
    return m_root ? m_root->value(row) : FormulaValue();
}

bool Formula::test(const QVariant *row) const
{
    // With no root, test is true, so an empty condition keeps every row.
    return !m_root || m_root->test(row);
}

} // namespace reports
