/*
 * Refills tables of the report database from the company database. Each call opens the report
 * database and a transaction on it, empties each target table and refills it through db::copyRows
 * from a query, then commits only after the last copy. The column aliases in the queries give the
 * names under which the values are copied. The counts returned are those reported by copyRows.
 */
#include "reports/exports.h"

#include "db/connections.h"
#include "db/copyrows.h"
#include "db/query.h"
#include "db/transaction.h"
#include "reports/reportdatabase.h"

namespace reports {
namespace {

void clear(const QSqlDatabase &base, const QString &table)
{
    // The table name is joined into the statement text; only fixed names from this file reach it.
    db::execute(base, QStringLiteral("DELETE FROM ") + table);
}

} // namespace

MasterDataCounts exportMasterData(const QString &reportDatabase, const QString &customerLedger)
{
    const QSqlDatabase target = openReportDatabase(reportDatabase);
    const QSqlDatabase company = db::company();
    db::Transaction transaction(target);
    // All six tables are emptied before the first copy, within the same transaction.
    for (const char *table : {"Clienti", "Cantieri", "Autisti", "Automezzi", "tmp_Piacon", "Tmp_Commesse"})
        clear(target, QLatin1String(table));

    MasterDataCounts counts;
    // Clienti and tmp_Piacon both take the accounts of the given ledger, but Clienti is keyed by
    // Codice and tmp_Piacon by RifConto.
    counts.clienti = db::copyRows(company, QStringLiteral("SELECT Codice AS codice, RagSoc AS ragsoc FROM PIACON WHERE Mastro = ?"),
                                  {customerLedger}, target, QStringLiteral("Clienti"));
    counts.cantieri = db::copyRows(company, QStringLiteral("SELECT IDCOMMESSA AS codice, DESCRIZIONE AS Descrizione FROM COMMESSE"),
                                   {}, target, QStringLiteral("Cantieri"));
    counts.autisti = db::copyRows(company, QStringLiteral("SELECT Codice, nominativo AS Nominativo FROM ZEB_AUTISTI"), {},
                                  target, QStringLiteral("Autisti"));
    counts.automezzi = db::copyRows(company, QStringLiteral("SELECT CODICE, DESCRIZIONE, SIGLABREVE FROM ZEB_AUTOMEZZI"), {},
                                    target, QStringLiteral("Automezzi"));
    counts.tmpPiacon = db::copyRows(company,
                                    QStringLiteral("SELECT RifConto AS codice, RagSoc AS ragsoc FROM PIACON WHERE Mastro = ?"),
                                    {customerLedger}, target, QStringLiteral("tmp_Piacon"));
    // Cantieri and Tmp_Commesse both take every job, with the job id copied as "codice" into the
    // first and as "id" into the second.
    counts.tmpCommesse = db::copyRows(company, QStringLiteral("SELECT IDCOMMESSA AS id, DESCRIZIONE FROM COMMESSE"), {},
                                      target, QStringLiteral("Tmp_Commesse"));
    transaction.commit();
    return counts;
}

int exportVehicles(const QString &reportDatabase)
{
    const QSqlDatabase target = openReportDatabase(reportDatabase);
    db::Transaction transaction(target);
    clear(target, QStringLiteral("Automezzi"));
    // Unlike exportMasterData, this copies every column of ZEB_AUTOMEZZI, not just the code,
    // description and short name.
    const int count = db::copyRows(db::company(), QStringLiteral("SELECT * FROM ZEB_AUTOMEZZI"), {}, target,
                                   QStringLiteral("Automezzi"));
    transaction.commit();
    return count;
}

} // namespace reports
