#pragma once

#include <QList>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

// The rows a record form shows and the writes it makes: one select over one table, its rows held
// in memory between commands, a row written back through the columns that identify it.
class RecordTable final {
public:
    struct Definition {
        QString table;             // the table written to
        QString select;            // the rows shown, with "?" for the values below
        QVariantList selectValues; // bound in order
        QStringList keyColumns;    // identify one row of the table for update and delete
    };

    explicit RecordTable(Definition definition);

    const Definition &definition() const { return m_definition; }

    // Runs the select again; throws db::DbError.
    void reload();
    // Other values for the select's "?", from the next reload on: a screen showing one row by
    // its key shows the row it has just added.
    void setSelectValues(const QVariantList &values) { m_definition.selectValues = values; }

    int size() const { return int(m_rows.size()); }
    bool isEmpty() const { return m_rows.isEmpty(); }
    QVariant value(int row, const QString &column) const;
    QVariantList key(int row) const;

    // The first row whose column shows that value, compared as text without regard to case;
    // -1 when none does.
    int find(const QString &column, const QVariant &value) const;
    int findKey(const QVariantList &key) const;

    // Whether the whole table (not only the rows shown) holds a row with these column values.
    bool exists(const QStringList &columns, const QVariantList &values) const;

    // How the row with that key stands in the table now against the row read with it: another
    // workstation may have changed or deleted it since. Read inside the caller's write
    // transaction, so that nothing can change between the look and the write that follows.
    enum class RowState { AsRead, Changed, Gone };
    RowState rowState(const QVariantList &key) const;

    // One statement each, values bound; the caller holds the transaction. insert() returns the
    // counter the engine gave the new row, if the table has one.
    QVariant insert(const QVariantMap &values) const;
    void update(const QVariantList &key, const QVariantMap &values) const;
    void remove(const QVariantList &key) const;

private:
    QString whereKey() const;

    Definition m_definition;
    QList<QSqlRecord> m_rows;
};

// The highest numeric value of the table's code column (CODART for ARTICOLI, COD_PROG for
// CIRAUTO and LAVORI, Codice otherwise); 0 for an empty table. The value of a code is that of
// its leading digits, so codes of any width and non-numeric ones compare safely.
qlonglong ProssimoCodice(const QString &table);

// A typed code as stored: upper case, left-padded with "0" to the field's width.
QString padCode(const QString &code, int width);
