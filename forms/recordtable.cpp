/*
 * Keeps the rows of one select in memory and writes single rows of one table back through
 * statements built from its Definition. reload() fills m_rows, and the lookups (value, key, find,
 * findKey, rowState) read from those held rows. The writes (insert, update, remove) and exists()
 * go straight to the company database with bound values. whereKey() puts the key columns in the
 * same order that key() returns them, so a key read from a row can be bound as is to rowState,
 * update or remove.
 */
#include "forms/recordtable.h"

#include "db/connections.h"
#include "db/dialect.h"
#include "db/query.h"

#include <QSqlQuery>

#include <algorithm>

namespace {

// Names as SQL text, quoted as the schema quotes them: the local customers' "ragione soc".
QString name(const QString &column)
{
    return db::dialect::quotedName(column);
}

// Quotes each name in the given order, so the list joins straight into a column list.
QStringList names(const QStringList &columns)
{
    QStringList quoted;
    for (const QString &column : columns)
        quoted.append(name(column));
    return quoted;
}

// Both values are turned to text and trimmed, and case is ignored, so " ab12 " and "AB12" count as
// the same.
bool sameText(const QVariant &a, const QVariant &b)
{
    return db::valueText(a).trimmed().compare(db::valueText(b).trimmed(), Qt::CaseInsensitive) == 0;
}

// The table name is matched in any case ("articoli" gives CODART), and every other table falls
// back to "Codice".
QString keyColumnOf(const QString &table)
{
    const QString upper = table.toUpper();
    if (upper == QLatin1String("ARTICOLI"))
        return QStringLiteral("CODART");
    if (upper == QLatin1String("CIRAUTO") || upper == QLatin1String("LAVORI"))
        return QStringLiteral("COD_PROG");
    return QStringLiteral("Codice");
}

// The value of the leading digits, as the old code's numbers were read: "000012" is 12,
// "12A" is 12, "A1" is 0.
qlonglong leadingNumber(const QString &text)
{
    qlonglong value = 0;
    int digits = 0;
    for (const QChar c : text.trimmed()) {
        // isDigit() also accepts digits from other scripts, and the '9' bound stops at those.
        // Reading stops after 18 digits so that value stays within a qlonglong.
        if (!c.isDigit() || c.unicode() > '9' || ++digits > 18)
            break;
        value = value * 10 + (c.unicode() - '0');
    }
    return value;
}

} // namespace

RecordTable::RecordTable(Definition definition) : m_definition(std::move(definition))
{
}

void RecordTable::reload()
{
    // The rows are collected in a local list and moved in only at the end. If db::select throws,
    // m_rows still holds the rows of the last good reload.
    QSqlQuery query = db::select(db::company(), m_definition.select, m_definition.selectValues);
    QList<QSqlRecord> rows;
    while (query.next())
        rows.append(query.record());
    m_rows = std::move(rows);
}

QVariant RecordTable::value(int row, const QString &column) const
{
    // A row out of range gives an invalid QVariant, and so does a column the select did not read.
    if (row < 0 || row >= m_rows.size())
        return QVariant();
    return m_rows.at(row).value(column);
}

QVariantList RecordTable::key(int row) const
{
    // Values come in keyColumns order, the order in which whereKey() places its "?" marks.
    QVariantList values;
    for (const QString &column : m_definition.keyColumns)
        values.append(value(row, column));
    return values;
}

int RecordTable::find(const QString &column, const QVariant &value) const
{
    for (int row = 0; row < m_rows.size(); ++row) {
        if (sameText(m_rows.at(row).value(column), value))
            return row;
    }
    return -1;
}

int RecordTable::findKey(const QVariantList &key) const
{
    for (int row = 0; row < m_rows.size(); ++row) {
        bool same = true;
        // Every key column must match as text. key.value(i) gives an invalid QVariant for any
        // position the key does not supply.
        for (int i = 0; i < m_definition.keyColumns.size() && same; ++i)
            same = sameText(m_rows.at(row).value(m_definition.keyColumns.at(i)), key.value(i));
        if (same)
            return row;
    }
    return -1;
}

bool RecordTable::exists(const QStringList &columns, const QVariantList &values) const
{
    QStringList conditions;
    for (const QString &column : columns)
        conditions.append(name(column) + QStringLiteral(" = ?"));
    QSqlQuery query = db::select(db::company(),
                                 QStringLiteral("SELECT COUNT(*) FROM ") + name(m_definition.table)
                                     + QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND ")),
                                 values);
    // Counts over the whole table, with the values bound in the order of columns.
    return query.next() && query.value(0).toInt() > 0;
}

RecordTable::RowState RecordTable::rowState(const QVariantList &key) const
{
    const int row = findKey(key);
    if (row < 0)
        return RowState::Gone;
    // The columns the rows were read with that belong to the table (a select may add others).
    const QSqlRecord &read = m_rows.at(row);
    // The fields of the held record are filtered against the table's own columns, so columns that
    // the select computes or joins are never compared.
    const QStringList tableColumns = db::dialect::columnNames(db::company(), m_definition.table);
    QStringList columns;
    for (int i = 0; i < read.count(); ++i) {
        if (tableColumns.contains(read.fieldName(i), Qt::CaseInsensitive))
            columns.append(read.fieldName(i));
    }
    // With no table column to compare, the row is taken as read and no query is made.
    if (columns.isEmpty())
        return RowState::AsRead;
    QSqlQuery now = db::select(db::company(),
                               QStringLiteral("SELECT ") + names(columns).join(QStringLiteral(", ")) + QStringLiteral(" FROM ")
                                   + name(m_definition.table) + whereKey(),
                               key);
    if (!now.next())
        return RowState::Gone;
    for (int i = 0; i < columns.size(); ++i) {
        const QVariant before = read.value(columns.at(i));
        const QVariant after = now.value(i);
        // A null value against an empty text counts as a change even if the two read alike. Apart
        // from that, values are compared by their text, so the same value read back with a
        // different type still counts as unchanged.
        if (before.isNull() != after.isNull() || db::valueText(before) != db::valueText(after))
            return RowState::Changed;
    }
    return RowState::AsRead;
}

QString RecordTable::whereKey() const
{
    QStringList conditions;
    for (const QString &column : m_definition.keyColumns)
        conditions.append(name(column) + QStringLiteral(" = ?"));
    // Gives " WHERE a = ? AND b = ?", to be bound with the key after any other values.
    return QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
}

QVariant RecordTable::insert(const QVariantMap &values) const
{
    // A QVariantMap gives keys() and values() in the same sorted order, so each "?" lines up with
    // its column.
    const QStringList columns = values.keys();
    QStringList marks;
    for (qsizetype i = 0; i < columns.size(); ++i)
        marks.append(QStringLiteral("?"));
    const QString sql = QStringLiteral("INSERT INTO ") + name(m_definition.table) + QStringLiteral(" (")
                        + names(columns).join(QStringLiteral(", ")) + QStringLiteral(") VALUES (")
                        + marks.join(QStringLiteral(", ")) + QLatin1Char(')');
    // The key column the values leave out is the table's counter.
    for (const QString &key : m_definition.keyColumns) {
        // The first key column the values do not name is taken as the counter, and its new value
        // is read back. If every key column is given, the row is only inserted and an invalid
        // QVariant is returned.
        const bool given = std::any_of(columns.cbegin(), columns.cend(),
                                       [&](const QString &column) { return column.compare(key, Qt::CaseInsensitive) == 0; });
        if (!given)
            return db::insertReturning(db::company(), sql, values.values(), name(key));
    }
    db::execute(db::company(), sql, values.values());
    return QVariant();
}

void RecordTable::update(const QVariantList &key, const QVariantMap &values) const
{
    QStringList assignments;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        assignments.append(name(it.key()) + QStringLiteral(" = ?"));
    // Binds the SET values first and then the key, matching the order of the "?" marks in the
    // text.
    db::execute(db::company(),
                QStringLiteral("UPDATE ") + name(m_definition.table) + QStringLiteral(" SET ")
                    + assignments.join(QStringLiteral(", ")) + whereKey(),
                values.values() + key);
}

void RecordTable::remove(const QVariantList &key) const
{
    db::execute(db::company(), QStringLiteral("DELETE FROM ") + name(m_definition.table) + whereKey(), key);
}

qlonglong ProssimoCodice(const QString &table)
{
    const QString column = keyColumnOf(table);
    // Reads the code of every row in the table and keeps the largest leading number. For codes
    // "000012", "12A" and "A1" the result is 12.
    QSqlQuery query = db::select(db::company(), QStringLiteral("SELECT ") + name(column) + QStringLiteral(" FROM ") + name(table));
    qlonglong highest = 0;
    while (query.next())
        highest = qMax(highest, leadingNumber(db::valueText(query.value(0))));
    return highest;
}

QString padCode(const QString &code, int width)
{
    // "ab" at width 5 becomes "000AB". A code longer than the width is kept whole, because
    // rightJustified does not truncate here.
    return code.toUpper().rightJustified(width, QLatin1Char('0'));
}
