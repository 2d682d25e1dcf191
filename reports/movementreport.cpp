/*
 * Fills the report database's movimenti table with the company's movements for one filter and
 * turns print requests for code 237 to and from that filter. copyMovements builds a WHERE clause
 * from the filter and the rental choice, reads each movement with its rental's delivery note, and
 * writes one MovimentiTable row per movement. prepareMovementReport reads the print parameters,
 * checks the period and the selection, exports the master data, copies the movements inside a
 * transaction, and then sets the period and the four filter names in ProgramState.
 * movementPrintRequest goes the other way, from the screen's choices to the same parameters.
 */
#include "reports/movementreport.h"

#include "db/connections.h"
#include "db/query.h"
#include "db/transaction.h"
#include "forms/printrequest.h"
#include "forms/program_state.h"
#include "reports/exports.h"
#include "reports/movimentitable.h"
#include "reports/reportdatabase.h"

namespace reports {
namespace {

using Row = MovimentiTable::Row;

QVariant textOrEmpty(const QVariant &value)
{
    return db::valueText(value);
}

QVariant numberOrZero(const QVariant &value)
{
    // A null hour count or amount is stored as 0, so the report's numeric columns never receive a
    // null.
    return value.isNull() ? QVariant(0) : value;
}

// The report's filter texts are handed over without single quotes.
QString withoutQuotes(const QString &text)
{
    // The copy is needed because remove() edits in place and text is const; for example
    // "Dell'Acqua" becomes "DellAcqua".
    return QString(text).remove(QLatin1Char('\''));
}

} // namespace

const QStringList &movementSelections()
{
    // The labels follow the order of Selection (Any, RentalsOnly, WithoutRentals), so a list
    // position maps directly to a Selection value.
    static const QStringList selections = {QStringLiteral(" Qualsiasi "), QStringLiteral("Solo Freddi"),
                                           QStringLiteral("Escludi freddi")};
    return selections;
}

int copyMovements(const QSqlDatabase &report, const MovementReportRequest &request)
{
    const MovementFilter &filter = request.filter;
    // Each optional condition below appends its SQL and pushes its values in the same order as its
    // ? marks, which keeps placeholders and bound values aligned.
    QStringList where{QStringLiteral("m.NUMREG > 0"),
                      QStringLiteral("(m.OreLavorate > 0 OR m.OreTrasferta > 0 OR m.importoollire < 0)")};
    QVariantList values;
    if (filter.hasPeriod()) {
        where << QStringLiteral("m.datareg BETWEEN ? AND ?");
        values << filter.from() << filter.to();
    }
    if (!filter.customer.isEmpty()) {
        where << QStringLiteral("m.codconto = ?");
        values << filter.customer;
    }
    // A job number of zero or less means that no job is filtered on.
    if (filter.jobNumber() > 0) {
        where << QStringLiteral("m.IDCommessa = ?");
        values << qlonglong(filter.jobNumber());
    }
    if (!filter.vehicle.isEmpty()) {
        where << QStringLiteral("m.automezzo = ?");
        values << filter.vehicle;
    }
    // The driver may sit in any of the four crew columns, so the same code is bound four times,
    // once for each ?.
    if (!filter.driver.isEmpty()) {
        where << QStringLiteral("(m.autista = ? OR m.Autista2 = ? OR m.Autista3 = ? OR m.Autista4 = ?)");
        values << filter.driver << filter.driver << filter.driver << filter.driver;
    }
    // A movement generated from a rental carries the rental's id.
    if (request.selection == MovementReportRequest::Selection::RentalsOnly)
        where << QStringLiteral("m.IdNoleggioafreddo > 0");
    else if (request.selection == MovementReportRequest::Selection::WithoutRentals)
        where << QStringLiteral("(m.IdNoleggioafreddo IS NULL OR m.IdNoleggioafreddo <= 0)");

    // The LEFT JOIN keeps movements that have no rental, whose numdoc and ALFADOC come back null.
    // The positions read below follow this select list, from 0 for NUMREG to 16 for
    // IdNoleggioafreddo.
    QSqlQuery query = db::select(db::company(),
                                 QStringLiteral("SELECT m.NUMREG, m.datareg, m.codconto, m.IDCommessa, m.Cantiere, "
                                                "m.automezzo, m.autista, m.OreLavorate, m.OreTrasferta, "
                                                "m.ImportoOLEuro, m.Note, n.numdoc, n.ALFADOC, m.importoollire, "
                                                "m.Importootlire, m.importooteuro, m.IdNoleggioafreddo "
                                                "FROM ZEB_MOVIMENTI m LEFT JOIN NOLEGGIFREDDO n ON n.ID = m.IdNoleggioafreddo"
                                                " WHERE ")
                                     + where.join(QStringLiteral(" AND ")),
                                 values);
    // Passing true empties movimenti first, so the table holds only this request's rows.
    MovimentiTable table(report, true);
    while (query.next()) {
        Row row;
        row[MovimentiTable::NumReg] = query.value(0);
        row[MovimentiTable::DataReg] = query.value(1);
        row[MovimentiTable::CodConto] = textOrEmpty(query.value(2));
        // Cliente receives the same customer code as CodConto.
        row[MovimentiTable::Cliente] = textOrEmpty(query.value(2));
        row[MovimentiTable::IdCommessa] = numberOrZero(query.value(3));
        const qlonglong job = query.value(3).toLongLong();
        // A movement with a job shows the job's number as text, so IDCommessa 42 gives "42";
        // otherwise the Cantiere column's own text is used.
        row[MovimentiTable::Cantiere] = job > 0 ? QString::number(job) : db::valueText(query.value(4));
        row[MovimentiTable::Automezzo] = textOrEmpty(query.value(5));
        row[MovimentiTable::Autista] = textOrEmpty(query.value(6));
        row[MovimentiTable::OreLavorate] = numberOrZero(query.value(7));
        row[MovimentiTable::OreTrasferta] = numberOrZero(query.value(8));
        // A rental's rows (the generated days and the note's transport rows) carry their amounts
        // in the rental columns, a movement entered by hand in the euro columns: the list prints
        // the work and the travel amount of each, whichever it is.
        const bool rental = query.value(16).toLongLong() > 0;
        // For a rental, ImportoOLEuro takes importoollire (13) and ImportoOTLire takes
        // Importootlire (14); for a hand-entered movement, they take ImportoOLEuro (9) and
        // importooteuro (15). ImportoOLLire always takes column 13.
        row[MovimentiTable::ImportoOLEuro] = numberOrZero(query.value(rental ? 13 : 9));
        row[MovimentiTable::ImportoOTLire] = numberOrZero(query.value(rental ? 14 : 15));
        row[MovimentiTable::ImportoOLLire] = numberOrZero(query.value(13));
        row[MovimentiTable::Note] = textOrEmpty(query.value(10));
        // The delivery note of a rental's movement: its number and series.
        row[MovimentiTable::NumeroFattura] = db::valueText(query.value(11)) + db::valueText(query.value(12)).trimmed();
        table.write(row);
    }
    // prepareMovementReport ignores this count.
    return table.written();
}

namespace {

// Lowercase parameter words in the same order as Selection, so value(int(selection)) and
// indexOf(word) map in both directions.
const QStringList selectionNames = {QStringLiteral("qualsiasi"), QStringLiteral("solofreddi"),
                                    QStringLiteral("escludifreddi")};

} // namespace

PrintRequest movementPrintRequest(const MovementReportRequest &movements)
{
    PrintRequest request;
    // The same code 237 is stored in state.reportCode at the end of prepareMovementReport.
    request.code = 237;
    addFilterParameters(request.parameters, movements.filter);
    request.parameters.insert(QStringLiteral("selezione"), selectionNames.value(int(movements.selection)));
    return request;
}

void prepareMovementReport(ProgramState &state, const PrintRequest &request)
{
    const PrintParameters parameters(request, movementFilterParameters() + QStringList{QStringLiteral("selezione")});
    MovementReportRequest movements;
    movements.filter = movementFilterOf(parameters, state.workingYear);
    const MovementFilter &filter = movements.filter;
    // A missing period throws and names the field to fill in: "adata" when the start date is valid
    // (so the end date is the one missing), otherwise "dadata".
    if (!filter.hasPeriod())
        throw PrintRequestError(QStringLiteral("Dato obbligatorio"),
                                filter.from().isValid() ? QStringLiteral("adata") : QStringLiteral("dadata"));
    const QString selection = parameters.text(QStringLiteral("selezione")).toLower();
    // An empty selection means Any (0). Otherwise the lowercased word is looked up, so
    // "SoloFreddi" becomes "solofreddi" and gives 1 (RentalsOnly), while an unknown word gives -1
    // and the error lists the accepted words.
    const qsizetype index = selection.isEmpty() ? 0 : selectionNames.indexOf(selection);
    if (index < 0)
        throw PrintRequestError(QStringLiteral("Selezione non valida: %1 (%2)").arg(selection, selectionNames.join(QStringLiteral(", "))),
                                QStringLiteral("selezione"));
    movements.selection = MovementReportRequest::Selection(index);

    // The master data is exported before the movements are copied. commit() is reached only when
    // copyMovements returns without throwing.
    exportMasterData(state.reportDatabase, state.customerLedger);
    const QSqlDatabase report = openReportDatabase(state.reportDatabase);
    db::Transaction transaction(report);
    copyMovements(report, movements);
    transaction.commit();

    // After the parameters are cleared, each filter name is looked up only when its code is set;
    // otherwise it stays empty.
    clearPrintParameters(state);
    state.fromDateText = filter.fromDate;
    state.toDateText = filter.toDate;
    state.filterTexts[0] = withoutQuotes(filter.customer.isEmpty() ? QString() : customerName(filter.customer));
    state.filterTexts[1] = withoutQuotes(filter.jobNumber() > 0 ? jobDescription(filter.jobNumber()) : QString());
    state.filterTexts[2] = withoutQuotes(filter.vehicle.isEmpty() ? QString() : vehicleDescription(filter.vehicle));
    // The driver's text always begins with a space, so it is a single blank when no driver is set.
    state.filterTexts[3] = withoutQuotes(QLatin1Char(' ') + (filter.driver.isEmpty() ? QString() : driverName(filter.driver)));
    state.reportCode = 237;
}

} // namespace reports
