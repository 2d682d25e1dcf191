/*
 * Holds, built once, the table that maps each numeric report code to its report file, an optional
 * file for working years up to 2020, sort fields, the names of the formulas handed to the report,
 * the print dialog's caption and the copies to print. `findReportCode` looks a code up in that
 * table. `reportFileName` chooses between the two files by working year, and `dataFileFor` gives
 * the default data source from the code alone. Every entry is fixed at first use and never changes
 * afterwards.
 */
#include "reports/reportcodes.h"

#include <algorithm>

namespace reports {
namespace {

// Entries are written in code order and in the field order of ReportCode: code, file, file up to
// 2020, sort fields, formulas, caption, copies. Copies defaults to 1 unless a seventh value is
// given, as for code 100.
QList<ReportCode> build()
{
    // Sorts by registration date and then by registration number, so movements of the same day
    // keep their numbering.
    const QStringList byDate = {QStringLiteral("+{MOVIMENTI.DATAREG}"), QStringLiteral("+{MOVIMENTI.NUMREG}")};
    const QStringList period = {QStringLiteral("DADATA"), QStringLiteral("ADATA")};
    const QStringList periodFilter = period + QStringList{QStringLiteral("FILTRO1")};
    const QStringList ddt = {QStringLiteral("ragsoc"),      QStringLiteral("indirizzo"),     QStringLiteral("localita"),
                             QStringLiteral("partitaiva"),  QStringLiteral("codicefisc"),    QStringLiteral("targa"),
                             QStringLiteral("matricola"),   QStringLiteral("telaio"),        QStringLiteral("destinazione2"),
                             QStringLiteral("destinazione3"), QStringLiteral("Aut_descrizone")};
    // A caption built here replaces the dialog's caption; `unchanged` (no value) leaves the
    // dialog's own caption, as for codes 100, 138 and 139.
    const auto caption = [](const char *text) { return std::optional<QString>(QString::fromUtf8(text)); };
    const std::optional<QString> unchanged;

    return {
        {10, "zeb-schedaint.rpt", {}, {"+{INTERVENTI.AUTOMEZZO}", "+{INTERVENTI.DATAREG}"}, {},
         caption("Scheda interventi automezzo")},
        {21, "SKANAAU.rpt", {}, {}, {}, caption("Scheda anagrafica automezzo")},
        {100, "zeb-ddt21.rpt", "zeb-ddt19.rpt", {}, ddt, unchanged, 3},
        {101, "zeb-scadpolizze.rpt", {}, {}, period, caption("Scadenzario polizze")},
        {102, "zeb-scadbollo.rpt", {}, {}, period, caption("Scadenzario Bollo")},
        {103, "zeb-scadREV.rpt", {}, {}, period, caption("Scadenzario Revisioni")},
        {104, "zeb-scadenpi.rpt", {}, {}, period, caption("Scadenzario ENPI")},
        {105, "zeb-scadaltri.rpt", {}, {}, period, caption("Scadenzario Varie e diverse ")},
        {134, "zeb-noleggi7.rpt", {}, byDate, periodFilter, caption("Stampa movimenti per automezzo")},
        {137, "zeb-noleggi7.rpt", {}, byDate, periodFilter, caption("Stampa fogli noleggi per cliente,cantiere,autom.")},
        {138, "noleggi8.rpt", {}, byDate, periodFilter, unchanged},
        {139, "noleggi9.rpt", {}, byDate, periodFilter, unchanged},
        {237, "zeb-movimenti.rpt", {}, {},
         period + QStringList{"FILTRO1", "FILTRO2", "FILTRO3", "FILTRO4"}, caption("Stampa movimenti noleggi")},
        {370, "zeb-noleggi7fr.rpt", {}, byDate, {"DADATA"}, caption("Stampa fogli noleggi a freddo del giorno.")},
        {371, "zeb-noleggi7freddo.rpt", {}, byDate, periodFilter, caption("Stampa fogli noleggi a freddo.")},
        {372, "zeb-noleggi7b.rpt", {}, byDate, periodFilter, caption("Stampa fogli noleggi per cliente,cantiere,autom.")},
        {600, "zeb-riepDDTfreddo.rpt", {}, {}, period, caption("Stampa riepligo noleggi freddo da DDT.")},
        {2000, "zeb-PlannAut.rpt", {}, {}, {}, caption("Stampa riepilogo pianificazione attività")},
    };
}

} // namespace

const QList<ReportCode> &reportCodes()
{
    // Built on the first call only; the function-local static is initialised once even if several
    // threads call it.
    static const QList<ReportCode> codes = build();
    return codes;
}

const ReportCode *findReportCode(int code)
{
    const QList<ReportCode> &codes = reportCodes();
    // Linear search over the whole table; with no duplicate codes, at most one entry matches.
    const auto found = std::find_if(codes.cbegin(), codes.cend(), [code](const ReportCode &c) { return c.code == code; });
    // The pointer refers into the static list, so it stays valid for as long as the program runs.
    return found == codes.cend() ? nullptr : &*found;
}

QString reportFileName(const ReportCode &entry, const QString &workingYear)
{
    // A year that is not a number converts to 0 and so counts as up to 2020. For code 100, "2020"
    // gives zeb-ddt19.rpt and "2021" gives zeb-ddt21.rpt.
    if (!entry.fileNameUpTo2020.isEmpty() && workingYear.toInt() <= 2020)
        return entry.fileNameUpTo2020;
    return entry.fileName;
}

DataFile dataFileFor(int code)
{
    // The threshold is inclusive: code 100 reads the report database and 101 the company database.
    return code <= 100 ? DataFile::ReportDatabase : DataFile::CompanyDatabase;
}

} // namespace reports
