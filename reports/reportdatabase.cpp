#include "reports/reportdatabase.h"

#include "db/connections.h"
#include "db/dialect.h"
#include "db/schemaops.h"
#include "db/transaction.h"
#include "reports/reporterror.h"

#include <QDir>
#include <QFileInfo>

namespace reports {
namespace {

using db::ColType;
using db::ColumnDef;
using db::TableDef;
using T = ColType;

// A company table with the columns the upgrade adds, under the scratch name. Keys become plain
// numbers: the copied rows bring their own.
TableDef companyTableAs(const QString &companyName, const QString &name)
{
    TableDef table{name, {}, {}};
    for (const TableDef &source : db::baseCatalogue()) {
        if (source.name.compare(companyName, Qt::CaseInsensitive) == 0)
            table.columns = source.columns;
    }
    for (const db::UpgradeStep &step : db::upgradeSteps()) {
        if (step.table.compare(companyName, Qt::CaseInsensitive) == 0)
            table.columns += step.columns;
    }
    for (ColumnDef &column : table.columns) {
        if (column.autoIncrement) {
            column.autoIncrement = false;
            column.type = T::Long;
        }
    }
    return table;
}

// Lookup tables are joined by code when a report shows names beside codes.
db::IndexDef codeIndex(const QString &table, const QString &column)
{
    return {QStringLiteral("rpt_%1_%2").arg(table, column), {column}};
}

QList<TableDef> build()
{
    TableDef automezzi = companyTableAs(QStringLiteral("ZEB_AUTOMEZZI"), QStringLiteral("Automezzi"));
    automezzi.indexes = {codeIndex(QStringLiteral("Automezzi"), QStringLiteral("Codice"))};
    return {
        {"Clienti", {{"codice", T::Text, 8}, {"ragsoc", T::Text, 60}}, {codeIndex("Clienti", "codice")}},
        {"Cantieri", {{"codice", T::Long}, {"Descrizione", T::Text, 100}}, {codeIndex("Cantieri", "codice")}},
        {"Autisti", {{"Codice", T::Text, 6}, {"Nominativo", T::Text, 50}}, {codeIndex("Autisti", "Codice")}},
        automezzi,
        {"tmp_Piacon", {{"codice", T::Text, 8}, {"ragsoc", T::Text, 60}}, {codeIndex("tmp_Piacon", "codice")}},
        {"Tmp_Commesse", {{"id", T::Long}, {"DESCRIZIONE", T::Text, 100}}, {codeIndex("Tmp_Commesse", "id")}},
        // One row per movement or per crew slot of a work sheet.
        {"movimenti",
         {{"fOGLIOANNO", T::Long},    {"FOGLIONUMERO", T::Long},   {"NUMREG", T::Long},
          {"datareg", T::DateTime},   {"CodConto", T::Text, 8},    {"Cliente", T::Text, 60},
          {"Cantiere", T::Text, 10},  {"IDCommessa", T::Long},     {"automezzo", T::Text, 6},
          {"autista", T::Text, 6},    {"OreLavorate", T::Single},  {"OreTrasferta", T::Single},
          {"importoollire", T::Double}, {"Importootlire", T::Double}, {"ImportoOLEuro", T::Double},
          {"Note", T::Text, 255},     {"GRUPPO", T::Text, 1},      {"TOTIMP", T::Double},
          {"NUMEROFATTURA", T::Text, 20}, {"FLAG", T::YesNo},      {"IMBRACATORE", T::Text, 6},
          {"IMBOREL", T::Single},     {"IMBOREt", T::Single},      {"IMBIMPORTO", T::Double},
          {"TIPOLAVORO", T::Integer}},
         {}},
        companyTableAs(QStringLiteral("NOLEGGIFREDDO"), QStringLiteral("NoleggiFreddo")),
        // The vehicle day sheet, one row per printed movement.
        {"TMP_PlanningAUT",
         {{"Data", T::DateTime},          {"Automezzo", T::Text, 6},      {"Automezzo_ORD", T::Text, 30},
          {"Automezzo_DESCR", T::Text, 50}, {"Autista", T::Text, 6},      {"Autista_descr", T::Text, 50},
          {"Codconto", T::Text, 8},       {"RagSoc", T::Text, 60},        {"IDCommessa", T::Long},
          {"Commessa_descr", T::Text, 100}, {"OreLavorate", T::Single},   {"Prezzo", T::Double},
          {"Note", T::Text, 255}},
         {}},
    };
}

void ensureTable(const QSqlDatabase &base, const TableDef &table)
{
    if (!db::hasTable(base, table.name)) {
        db::createTable(base, table);
        return;
    }
    const QStringList present = db::dialect::columnNames(base, table.name);
    for (const ColumnDef &column : table.columns) {
        if (!present.contains(column.name, Qt::CaseInsensitive))
            db::addColumn(base, table.name, column);
    }
}

// A company file's own table found in the file at that path; empty when there is none. The
// scratch tables that share a name with a company table (clienti, CANTIERI, NoleggiFreddo) do
// not count: they are what a report database holds.
QString companyTableIn(const QSqlDatabase &base)
{
    QStringList companyTables;
    for (const TableDef &table : db::baseCatalogue())
        companyTables << table.name;
    for (const TableDef *table : {&db::foglilavTable(), &db::freddoFermateTable(), &db::zebParametriTable(), &db::zebAziendaTable()})
        companyTables << table->name;
    for (const TableDef &table : reportTables())
        companyTables.removeIf([&](const QString &name) { return name.compare(table.name, Qt::CaseInsensitive) == 0; });
    for (const QString &present : db::dialect::tableNames(base)) {
        if (companyTables.contains(present, Qt::CaseInsensitive))
            return present;
    }
    return QString();
}

} // namespace

const QList<TableDef> &reportTables()
{
    static const QList<TableDef> tables = build();
    return tables;
}

QSqlDatabase openReportDatabase(const QString &path)
{
    // An empty path would name the company database; the scratch tables never go there.
    if (path.trimmed().isEmpty())
        throw ReportError(QStringLiteral("Il percorso del database dei report non è impostato."));
    // Refilling the scratch tables empties tables that a company file holds under the same
    // names (its local customers, its sites, its delivery notes).
    const QString refused = QStringLiteral("Il database dei report %1 %2: indicare un file a parte "
                                           "nell'impostazione reports/database.");
    const QString shown = QDir::toNativeSeparators(path);
    if (db::hasCompany() && QFileInfo(db::company().databaseName()) == QFileInfo(path))
        throw ReportError(refused.arg(shown, QStringLiteral("è il file aziendale aperto")));
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSqlDatabase base = db::openScratch(path);
    const QString companyTable = companyTableIn(base);
    if (!companyTable.isEmpty())
        throw ReportError(refused.arg(shown, QStringLiteral("è un file aziendale (contiene la tabella %1)").arg(companyTable)));
    db::Transaction transaction(base);
    for (const TableDef &table : reportTables())
        ensureTable(base, table);
    transaction.commit();
    return base;
}

} // namespace reports
