/*
 * Shows the rows of a RecordTable as a read-only Qt table, one definition column per view column.
 * A cell is shown through its column's word table or formatted by its parsed field tag, and
 * numbers are right-aligned. The model holds only a reference to the table and no rows of its own,
 * so refresh must follow every reload of the table.
 */
#include "forms/recordgridmodel.h"

#include "forms/fieldvalues.h"
#include "forms/numberformat.h"
#include "forms/recordtable.h"

namespace {

// A list shows an amount as the office reads it: thousands grouped and its decimals written
// ("1.250,00"); a number without a decimals count as it stands.
QString listText(const QVariant &stored, const FieldTag &tag)
{
    // Only a decimal column with a decimals count and a value takes the grouped mask; decimals 2
    // gives "#,##0.00", and 1250 shows as "1.250,00".
    if (tag.kind != FieldTag::Kind::Decimal || tag.decimals < 0 || stored.isNull())
        return displayValue(stored, tag);
    QString mask = QStringLiteral("#,##0");
    if (tag.decimals > 0)
        mask += QLatin1Char('.') + QString(tag.decimals, QLatin1Char('0'));
    return formatNumber(stored.toDouble(), mask);
}

bool isNumber(const FieldTag &tag)
{
    return tag.kind == FieldTag::Kind::Decimal || tag.kind == FieldTag::Kind::Integer;
}

} // namespace

RecordGridModel::RecordGridModel(const RecordTable &table, QList<Column> columns, QObject *parent)
    : QAbstractTableModel(parent), m_table(table), m_columns(std::move(columns))
{
    // Tags are parsed once here, in the same order as the columns, so data() finds column i's tag
    // at index i.
    for (const Column &column : std::as_const(m_columns))
        m_tags << FieldTag::parse(column.tag);
}

void RecordGridModel::refresh()
{
    // No state of its own changes; the empty reset tells views and proxies that every row may
    // differ.
    beginResetModel();
    endResetModel();
}

int RecordGridModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_table.size();
}

int RecordGridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant RecordGridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    const Column &column = m_columns.at(index.column());
    const FieldTag &tag = m_tags.at(index.column());
    // A coded column shows words, so it keeps the default alignment even when its values are
    // numbers.
    if (role == Qt::TextAlignmentRole && column.words.isEmpty() && isNumber(tag))
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return QVariant();
    const QVariant stored = m_table.value(index.row(), column.column);
    if (!column.words.isEmpty())
        return column.words.value(stored.toString());
    return listText(stored, tag);
}

QVariant RecordGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    if (orientation == Qt::Horizontal)
        return m_columns.value(section).header;
    // Row headings count from 1.
    return section + 1;
}
