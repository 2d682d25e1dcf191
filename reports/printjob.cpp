/*
 * Builds the PrintJob for the report code held in the program state. It copies the state's print
 * parameters, then looks the code up among the known reports to fill the file name, path, sort
 * fields, caption, copies and formula values. formulaValue maps each formula name a report lists
 * to one of the state's texts, while code 100 takes its formulas from ddtFormulas instead.
 * periodText and reportPathOf format the heading period and the report's path.
 */
#include "reports/printjob.h"

#include "forms/datetext.h"
#include "forms/program_state.h"
#include "reports/ddtformulas.h"
#include "reports/reportcodes.h"

namespace reports {
namespace {

QString formulaValue(const ProgramState &state, const QString &name)
{
    if (name == QLatin1String("DADATA"))
        return state.fromDateText;
    if (name == QLatin1String("ADATA"))
        return state.toDateText;
    if (name.startsWith(QLatin1String("FILTRO"))) {
        // "FILTRO1" gives index 0 and "FILTRO4" index 3; "FILTRO5", a bare "FILTRO" or a
        // non-numeric suffix (toInt gives 0, so index -1) fall outside 0..3 and yield an empty
        // text.
        const int index = QStringView(name).mid(6).toInt() - 1;
        return index >= 0 && index < 4 ? state.filterTexts[index] : QString();
    }
    return QString();
}

} // namespace

QString periodText(const QString &from, const QString &to)
{
    const QDate start = dateFromText(from.trimmed());
    const QDate end = dateFromText(to.trimmed());
    // An end that does not parse counts as open, as do years up to 1900 and from 2999 on; e.g.
    // from "" and to "31/03/2019" give "fino al 31/03/2019".
    const bool fromOpen = !start.isValid() || start.year() <= 1900;
    const bool toOpen = !end.isValid() || end.year() >= 2999;
    if (fromOpen && toOpen)
        return QStringLiteral("tutte le date");
    if (toOpen)
        return QStringLiteral("dal ") + from.trimmed();
    if (fromOpen)
        return QStringLiteral("fino al ") + to.trimmed();
    return QStringLiteral("dal ") + from.trimmed() + QStringLiteral(" al ") + to.trimmed();
}

QString reportPathOf(const QString &folder, const QString &fileName)
{
    if (folder.isEmpty() || folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\')))
        return folder + fileName;
    return folder + QLatin1Char('/') + fileName;
}

PrintJob makePrintJob(const ProgramState &state)
{
    PrintJob job;
    job.reportCode = state.reportCode;
    job.selectionFormula = state.selectionFormula;
    job.companyDatabase = state.companyDatabase;
    job.reportDatabase = state.reportDatabase;
    job.readsReportDatabase = dataFileFor(state.reportCode) == DataFile::ReportDatabase;

    const ReportCode *entry = findReportCode(state.reportCode);
    // A code with no entry leaves fileName and reportPath empty, with one copy and no formulas.
    if (!entry)
        return job;
    job.fileName = reportFileName(*entry, state.workingYear);
    job.reportPath = reportPathOf(state.reportFolder, job.fileName);
    job.sortFields = entry->sortFields;
    job.caption = entry->caption;
    job.copies = entry->copies;
    if (entry->code == 100) {
        job.formulas = ddtFormulas(state.ddtKey);
    } else {
        for (const QString &name : entry->formulas)
            job.formulas.append({name, formulaValue(state, name)});
    }
    return job;
}

} // namespace reports
