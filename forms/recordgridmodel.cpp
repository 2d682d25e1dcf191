#include "forms/recordgridmodel.h"

#include "forms/fieldvalues.h"
#include "forms/recordtable.h"

RecordGridModel::RecordGridModel(const RecordTable &table, QList<Column> columns, QObject *parent)
    : QAbstractTableModel(parent), m_table(table), m_columns(std::move(columns))
{
}

void RecordGridModel::refresh()
{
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
    if (!index.isValid() || role != Qt::DisplayRole)
        return QVariant();
    const Column &column = m_columns.at(index.column());
    const QVariant stored = m_table.value(index.row(), column.column);
    if (!column.words.isEmpty())
        return column.words.value(stored.toString());
    return displayValue(stored, FieldTag::parse(column.tag));
}

QVariant RecordGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    if (orientation == Qt::Horizontal)
        return m_columns.value(section).header;
    return section + 1;
}
