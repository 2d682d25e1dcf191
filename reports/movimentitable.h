#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

#include <array>

namespace reports {

// The rows the movement reports print, in the report database's movimenti: one per movement
// or per crew slot of a work report.
class MovimentiTable final {
public:
    enum Column {
        FoglioAnno, FoglioNumero, NumReg, DataReg, CodConto, Cliente, Cantiere, IdCommessa, Automezzo, Autista,
        OreLavorate, OreTrasferta, ImportoOLLire, ImportoOTLire, ImportoOLEuro, Note, Gruppo, TotImp,
        NumeroFattura, Flag, Imbracatore, ImbOreL, ImbOreT, ImbImporto, TipoLavoro, ColumnCount
    };
    using Row = std::array<QVariant, ColumnCount>;

    // Prepares the insert once; empties the table first when asked.
    MovimentiTable(const QSqlDatabase &report, bool clearFirst);

    void write(const Row &row);
    int written() const { return m_written; }

private:
    QSqlQuery m_insert;
    int m_written = 0;
};

// A column of a select found by name once, letter case aside; a column the select lacks reads
// as null, so an older file's missing column does not stop the copy.
class SourceColumn final {
public:
    SourceColumn(const QSqlRecord &record, const QString &name) : m_index(record.indexOf(name)) {}
    QVariant operator()(const QSqlQuery &query) const { return m_index < 0 ? QVariant() : query.value(m_index); }

private:
    int m_index;
};

} // namespace reports
