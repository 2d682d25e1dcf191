#include "app/planninggridmodel.h"

#include "worksheets/planningday.h"

using namespace worksheets;

PlanningGridModel::PlanningGridModel(QObject *parent) : QAbstractTableModel(parent)
{
}

void PlanningGridModel::setRows(QList<QStringList> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

QString PlanningGridModel::cell(int row, int column) const
{
    // Read in place: the cells are read for every row each time the columns are fitted.
    if (row < 0 || row >= m_rows.size())
        return QString();
    return m_rows.at(row).value(column);
}

int PlanningGridModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int PlanningGridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(planningColumnCount);
}

QVariant PlanningGridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    // A text cut by its column is read whole in its tooltip.
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
        return cell(index.row(), index.column());
    // Hours and prices line up on their right.
    if (role == Qt::TextAlignmentRole) {
        const int column = index.column();
        if (column == colHours || column == colPrice || column == colTravel || column == colRental)
            return int(Qt::AlignRight | Qt::AlignVCenter);
    }
    return QVariant();
}

QVariant PlanningGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return planningHeaders().value(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}
