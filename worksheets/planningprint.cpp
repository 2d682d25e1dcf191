/*
 * Copies the movements chosen for the vehicle planning print from the company database into
 * TMP_PlanningAUT of the report database. preparePlanningSheet reads the print request's
 * parameters, pads the codes and fills the table through fillPlanningPrint. It clears the
 * parameters and sets the report code only when rows were copied. The optional delete of old rows
 * and the copy share one transaction on the report database, committed only when rows were
 * written.
 */
#include "worksheets/planningprint.h"

#include "db/connections.h"
#include "db/copyrows.h"
#include "db/query.h"
#include "db/transaction.h"
#include "forms/datetext.h"
#include "forms/program_state.h"
#include "forms/recordtable.h"
#include "reports/reportdatabase.h"

#include <QDate>

namespace worksheets {

int fillPlanningPrint(const PlanningPrint &print, const QString &reportDatabase)
{
    QString sql = QStringLiteral(
        "SELECT datareg AS Data, Automezzo, AutomSigla AS Automezzo_ORD, AutomDescr AS Automezzo_DESCR, Autista,"
        " AutistaDescr AS Autista_descr, Codconto,"
        " CASE WHEN length(Codconto) = 8 THEN RagSoc ELSE NULL END AS RagSoc, IDCommessa,"
        " CommDescr AS Commessa_descr, OreLavorate, ImportoOLEuro AS Prezzo, Note"
        " FROM Qry_Movimenti WHERE Numreg > 0");
    QVariantList values;
    const QDate from = dateFromText(print.from);
    const QDate to = dateFromText(print.to);
    // Dates filter only as a pair: if either one is unreadable, no date condition is added at all.
    if (from.isValid() && to.isValid()) {
        sql += QStringLiteral(" AND (datareg BETWEEN ? AND ?)");
        values << from << to;
    }
    if (!print.account.isEmpty()) {
        sql += QStringLiteral(" AND Codconto = ?");
        values << print.account;
    }
    if (print.job > 0) {
        sql += QStringLiteral(" AND IDCommessa = ?");
        values << qlonglong(print.job);
    }
    if (!print.vehicle.isEmpty()) {
        sql += QStringLiteral(" AND Automezzo = ?");
        values << print.vehicle;
    }
    if (!print.driver.isEmpty()) {
        sql += QStringLiteral(" AND Autista = ?");
        values << print.driver;
    }
    // Within each day, vehicles without a short code come first.
    sql += QStringLiteral(" ORDER BY datareg, AutomSigla NULLS FIRST, Numreg");

    const QSqlDatabase target = reports::openReportDatabase(reportDatabase);
    db::Transaction transaction(target);
    // The delete belongs to the same transaction as the copy and is committed only together with
    // it.
    if (print.emptyFirst)
        db::execute(target, QStringLiteral("DELETE FROM TMP_PlanningAUT"));
    const int written = db::copyRows(db::company(), sql, values, target, QStringLiteral("TMP_PlanningAUT"));
    // Nothing chosen: what was printed before stays, as nothing is printed now.
    if (written > 0)
        transaction.commit();
    return written;
}

void preparePlanningSheet(ProgramState &state, const PrintRequest &request)
{
    const QString from = QStringLiteral("dadata"), to = QStringLiteral("adata"), customer = QStringLiteral("cliente"),
                  job = QStringLiteral("commessa"), vehicle = QStringLiteral("automezzo"), driver = QStringLiteral("autista");
    const PrintParameters parameters(request, {from, to, customer, job, vehicle, driver});
    parameters.required(from);
    PlanningPrint print;
    print.from = parameters.date(from, state.workingYear);
    print.to = parameters.date(to, state.workingYear);
    // An empty end date makes a one-day print of the start date.
    if (print.to.isEmpty())
        print.to = print.from;
    const QString jobText = parameters.text(job);
    if (!jobText.isEmpty()) {
        bool number = false;
        // The job must read as a whole number of at least 1: "12A" and "0" are both refused, with
        // the parameter's name passed along.
        print.job = long(jobText.toLongLong(&number));
        if (!number || print.job < 1)
            throw PrintRequestError(QStringLiteral("Commessa non valida: ") + jobText, job);
    }
    // Codes as they are stored: a shorter number padded with "0".
    const auto code = [&](const QString &name, int width) {
        const QString given = parameters.text(name);
        return given.isEmpty() ? given : padCode(given, width);
    };
    print.account = code(customer, 8);
    print.vehicle = code(vehicle, 6);
    print.driver = code(driver, 6);
    // Copying no rows is an error for the request, thrown before the parameters are cleared.
    if (fillPlanningPrint(print, state.reportDatabase) == 0)
        throw PrintRequestError(QStringLiteral("Non ci sono dati che soddisfano la richiesta"));
    // The parameters are cleared and the report code set only after a fill that copied rows.
    clearPrintParameters(state);
    state.reportCode = 2000;
}

} // namespace worksheets
