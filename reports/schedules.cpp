/*
 * Builds the fleet's deadline-schedule print. schedulePrint picks the due-date field for a choice,
 * fills in any missing end of the period and writes a selection formula over that period.
 * prepareSchedule turns a print request's code and dates into such a schedule, exports the
 * vehicles and stores the result in the program state.
 */
#include "reports/schedules.h"

#include "forms/printrequest.h"
#include "forms/program_state.h"
#include "reports/exports.h"

namespace reports {
namespace {

QString dateLiteral(const QString &date)
{
    // Reads a "dd/mm/yyyy" text by position: characters 7-10 are the year, 4-5 the month and 1-2
    // the day, giving DATE(year,month,day).
    return QStringLiteral("DATE(%1,%2,%3)").arg(date.mid(6, 4), date.mid(3, 2), date.left(2));
}

} // namespace

SchedulePrint schedulePrint(int choice, const QString &fromDate, const QString &toDate)
{
    SchedulePrint print;
    print.fromDate = fromDate.isEmpty() ? QStringLiteral("01/01/1900") : fromDate;
    print.toDate = toDate.isEmpty() ? QStringLiteral("31/12/2999") : toDate;
    static const char *const fields[] = {"automezzi.scadpol", "automezzi.scadbollo", "automezzi.scadrevisione",
                                         "automezzi.scadenpi", "automezziscad.datascadenza"};
    // The defaulted dates are kept, but the formula stays empty and reportCode stays 0, which
    // prepareSchedule treats as a refusal.
    if (choice < 1 || choice > 5)
        return print;
    const QString field = QStringLiteral("{%1}").arg(QLatin1String(fields[choice - 1]));
    print.selectionFormula = (choice == 4 ? QStringLiteral("  (") : QStringLiteral(" (")) + field + QStringLiteral(" >= ")
        + dateLiteral(print.fromDate) + QStringLiteral(" and ") + field + QStringLiteral(" <= ") + dateLiteral(print.toDate)
        + QStringLiteral(")") + QStringLiteral(" AND {automezzi.disabilitato}=False");
    // Choice 2, for example, selects on {automezzi.scadbollo} and gives code 102.
    print.reportCode = choice + 100;
    return print;
}

void prepareSchedule(ProgramState &state, const PrintRequest &request)
{
    const PrintParameters parameters(request, {QStringLiteral("dadata"), QStringLiteral("adata")});
    const SchedulePrint schedule = schedulePrint(request.code - 100, parameters.date(QStringLiteral("dadata"), state.workingYear),
                                                 parameters.date(QStringLiteral("adata"), state.workingYear));
    // Checked before exportVehicles, so a wrong code leaves the report database untouched.
    if (schedule.reportCode == 0)
        throw PrintRequestError(QStringLiteral("Il codice di stampa %1 non è uno scadenzario.").arg(request.code));
    exportVehicles(state.reportDatabase);
    clearPrintParameters(state);
    state.fromDateText = schedule.fromDate;
    state.toDateText = schedule.toDate;
    // Assigned only after clearPrintParameters has run, so the reset cannot overwrite them.
    state.selectionFormula = schedule.selectionFormula;
    state.reportCode = schedule.reportCode;
}

} // namespace reports
