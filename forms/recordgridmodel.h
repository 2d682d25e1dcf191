#pragma once

#include "forms/fieldrules.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QList>

class RecordTable;

// The list of a record form: some columns of the rows of its RecordTable, read-only.
class RecordGridModel final : public QAbstractTableModel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RecordGridModel)

public:
    struct Column {
        QString column;  // of the select
        QString header;  // "Codice"
        QString tag;     // how the value is shown ("DAT" for a date); empty for text
        // A coded value read as a word: the stored value as text -> the word shown; a value
        // not listed shows nothing. Empty = the value itself.
        QHash<QString, QString> words = {};
    };

    RecordGridModel(const RecordTable &table, QList<Column> columns, QObject *parent = nullptr);

    // The rows were reloaded.
    void refresh();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    const RecordTable &m_table;
    QList<Column> m_columns;
    QList<FieldTag> m_tags; // parsed from the columns' tags
};
