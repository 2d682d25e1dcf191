/*
 * Prepares two rental print requests. Each one checks its parameter against the company database,
 * copies the needed rows into the report database through refill, and then writes the report code
 * and its parameters into ProgramState. clearPrintParameters runs before the new values are set,
 * so leftovers from an earlier print cannot mix in.
 */
#include "rentals/rentalprints.h"

#include "db/connections.h"
#include "db/copyrows.h"
#include "db/query.h"
#include "db/transaction.h"
#include "forms/datetext.h"
#include "forms/program_state.h"
#include "reports/exports.h"
#include "reports/reportdatabase.h"

#include <QSqlQuery>

namespace rentals {
namespace {

// The delete and the copy run in one transaction on the report database, committed after the copy.
// The count of copied rows is returned for the caller to check.
int refill(const QString &reportDatabase, const QString &table, const QString &select, const QVariantList &values)
{
    const QSqlDatabase target = reports::openReportDatabase(reportDatabase);
    db::Transaction transaction(target);
    db::execute(target, QStringLiteral("DELETE FROM ") + table);
    const int copied = db::copyRows(db::company(), select, values, target, table);
    transaction.commit();
    return copied;
}

} // namespace

QString ddtKey(const QString &account, long job, const QString &vehicle)
{
    // Account "C001", job 12 and vehicle "AB123" give "C001|000012|AB123". Job 0 leaves the middle
    // empty: "C001||AB123".
    const QString number = job > 0 ? QString::number(job).rightJustified(6, QLatin1Char('0')) : QString();
    return account + QLatin1Char('|') + number + QLatin1Char('|') + vehicle;
}

void prepareNotePrint(ProgramState &state, const PrintRequest &request)
{
    const PrintParameters parameters(request, {QStringLiteral("noleggio")});
    bool numeric = false;
    // A non-numeric id still runs the query with 0 so that the value is bound, but it is then
    // refused along with an id that matches no note.
    const long id = parameters.required(QStringLiteral("noleggio")).toLong(&numeric);
    QSqlQuery note = db::select(db::company(),
                                QStringLiteral("SELECT CODCONTO, IDCOMMESSA, automezzo FROM NOLEGGIFREDDO WHERE ID = ?"),
                                {qlonglong(numeric ? id : 0)});
    if (!numeric || !note.next())
        throw PrintRequestError(QStringLiteral("Impossibile stampare il ddt"), QStringLiteral("noleggio"));
    const QString key = ddtKey(db::valueText(note.value(0)), long(note.value(1).toLongLong()),
                               db::valueText(note.value(2)));
    // The note's result set is released before refill opens its own transaction.
    note.finish();
    // Exactly one copied row is required. The id is the primary lookup, so any other count means
    // the note could not be printed.
    if (refill(state.reportDatabase, QStringLiteral("NoleggiFreddo"),
               QStringLiteral("SELECT * FROM NOLEGGIFREDDO WHERE ID = ?"), {qlonglong(id)})
        != 1)
        throw PrintRequestError(QStringLiteral("Impossibile stampare il ddt"), QStringLiteral("noleggio"));
    clearPrintParameters(state);
    state.ddtKey = key;
    state.reportCode = 100;
    state.selectionFormula = QStringLiteral("{Noleggifreddo.id}=") + QString::number(id);
}

void prepareDayList(ProgramState &state, const PrintRequest &request)
{
    const PrintParameters parameters(request, {QStringLiteral("dadata")});
    // The "dadata" value is checked for presence first, then read as a date completed with the
    // working year.
    parameters.required(QStringLiteral("dadata"));
    const QString dayText = parameters.date(QStringLiteral("dadata"), state.workingYear);
    const QDate day = dateFromText(dayText);
    QSqlQuery rows = db::select(db::company(), QStringLiteral("SELECT COUNT(*) FROM FREDDO_MOVIMENTI WHERE datareg = ?"),
                                {day});
    // A day without rows is refused before refill, so the report table keeps its previous
    // contents.
    if (!rows.next() || rows.value(0).toInt() == 0)
        throw PrintRequestError(QStringLiteral("Non ci sono record da stampare"), QStringLiteral("dadata"));
    rows.finish();
    refill(state.reportDatabase, QStringLiteral("movimenti"), QStringLiteral("SELECT * FROM FREDDO_MOVIMENTI WHERE datareg = ?"),
           {day});
    reports::exportMasterData(state.reportDatabase, state.customerLedger);
    clearPrintParameters(state);
    state.fromDateText = dayText;
    state.reportCode = 370;
}

} // namespace rentals
