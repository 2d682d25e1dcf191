#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>

// The cells of the day sheet, read only; a new day replaces them all at once.
class PlanningGridModel final : public QAbstractTableModel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PlanningGridModel)

public:
    explicit PlanningGridModel(QObject *parent = nullptr);

    void setRows(QList<QStringList> rows);
    QString cell(int row, int column) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QList<QStringList> m_rows;
};
