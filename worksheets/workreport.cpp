/*
 * Keeps the work report's six screen rows, their total, the yearly numbering and the save checks
 * in step with the database. RICALCOLA resolves each row's codes through lookups that leave their
 * results in ProgramState, then fills empty hours and rewrites amounts as texts. slotColumns turns
 * the same rows into numbered columns for a save, and completeWorkReport adds the header columns.
 * controllaRapportino decides whether a save goes ahead, and ULTIMONUMERO reads the year's highest
 * report number.
 */
#include "worksheets/workreport.h"

#include "db/connections.h"
#include "db/query.h"
#include "forms/lookups.h"
#include "forms/numberformat.h"
#include "forms/program_state.h"
#include "worksheets/numbertext.h"

#include <QSqlQuery>

namespace worksheets {
namespace {

// A row without an amount shows none, rather than a bare ",00".
QString rowAmount(double amount)
{
    return amount == 0 ? QString() : amountText(amount);
}

// Only trailing spaces are dropped before zeros are added on the left: "12 " becomes "000012". A
// code of six or more characters is kept whole, because rightJustified does not truncate.
QString padded(const QString &code)
{
    QString trimmed = code;
    while (trimmed.endsWith(QLatin1Char(' ')))
        trimmed.chop(1);
    return trimmed.rightJustified(6, QLatin1Char('0'));
}

// A code replaced by the one found, with its name; both empty when no row has it.
void lookUpVehicle(QString &code, QString &name, ProgramState &state)
{
    if (code.isEmpty())
        return;
    // The lookup returns nothing, so the result is read back from the program state after the
    // call.
    CercaAutomezzo(state, padded(code));
    code = state.vehicleCode;
    name = state.vehicleDescription;
}

void lookUpDriver(QString &code, QString &name, ProgramState &state)
{
    if (code.isEmpty())
        return;
    CercaAutista(state, padded(code));
    code = state.driverCode;
    name = state.driverName;
}

// A Null carrying the string type, so an empty code is stored as Null and not as an empty text.
QVariant textOrNull(const QString &text)
{
    return text.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(text);
}

QString numbered(const char *stem, int row)
{
    // Rows count from 0 but column names count from 1: row 0 gives "AUTOM1".
    return QLatin1String(stem) + QString::number(row + 1);
}

} // namespace

void RICALCOLA(WorkReportSlots &report, ProgramState &state)
{
    for (WorkReportRow &row : report.rows)
        lookUpVehicle(row.vehicle, row.vehicleName, state);
    for (WorkReportRow &row : report.rows)
        lookUpDriver(row.driver, row.driverName, state);
    for (WorkReportRow &row : report.rows)
        lookUpDriver(row.slinger, row.slingerName, state);
    // Filled here so the screen shows "0" rather than an empty hours field.
    for (WorkReportRow &row : report.rows) {
        if (row.hours.isEmpty())
            row.hours = QStringLiteral("0");
        if (row.travelHours.isEmpty())
            row.travelHours = QStringLiteral("0");
    }
    // Each amount is added to the sum before its own text is rewritten. For example, work amounts
    // "1500" and empty plus a travel amount "200" give a total of 1700, and the empty row stays
    // empty.
    double work = 0;
    for (WorkReportRow &row : report.rows) {
        const double amount = numberValue(row.workAmount);
        row.workAmount = rowAmount(amount);
        work += amount;
    }
    double travel = 0;
    for (WorkReportRow &row : report.rows) {
        const double amount = numberValue(row.travelAmount);
        row.travelAmount = rowAmount(amount);
        travel += amount;
    }
    report.total = amountText(work + travel);
    // Slinger amounts are reformatted only; they are not part of the total.
    for (WorkReportRow &row : report.rows)
        row.slingerAmount = rowAmount(numberValue(row.slingerAmount));
}

QVariantMap slotColumns(const WorkReportSlots &report)
{
    QVariantMap values;
    // Every one of the six rows writes its columns, empty ones included, so a save overwrites all
    // of them.
    for (int i = 0; i < workReportRows; ++i) {
        const WorkReportRow &row = report.rows.at(i);
        values.insert(numbered("AUTOM", i), textOrNull(row.vehicle));
        values.insert(numbered("AUTISTA", i), textOrNull(row.driver));
        values.insert(numbered("IMBRAC", i), textOrNull(row.slinger));
        values.insert(numbered("GRUPPO", i), textOrNull(row.group.toUpper()));
        values.insert(numbered("ORELAV", i), numberValue(row.hours));
        values.insert(numbered("ORETRA", i), numberValue(row.travelHours));
        values.insert(numbered("IMPLAV", i), numberValue(row.workAmount));
        values.insert(numbered("IMPTRA", i), numberValue(row.travelAmount));
        values.insert(numbered("OREIMB", i), numberValue(row.slingerHours));
        values.insert(numbered("TRAIMB", i), numberValue(row.slingerTravel));
        values.insert(numbered("IMPIMB", i), numberValue(row.slingerAmount));
    }
    // The total is stored as the number parsed back from its displayed text.
    values.insert(QStringLiteral("TOTIMP"), numberValue(report.total));
    return values;
}

long ULTIMONUMERO(int year)
{
    // MAX compares numbers: report 10 comes after report 9, whatever the column's type.
    return wholeValue(db::CercaValore(
        QString(), QStringLiteral("SELECT MAX(CAST(NUMREG AS INTEGER)) FROM ZEB_FOGLILAV WHERE ANNREG = ?"), {year}));
}

std::optional<WorkReportRefusal> controllaRapportino(const QString &date, const QString &customer,
                                                     const QString &job, const QString &workingYear)
{
    std::optional<WorkReportRefusal> refusal;
    // An empty message keeps the previous refusal's text. A clearDate already set stays set
    // through every later failure.
    const auto fail = [&](const QString &message, const QString &column) {
        const QString shown = message.isEmpty() && refusal ? refusal->message : message;
        const bool clear = refusal && refusal->clearDate;
        refusal = WorkReportRefusal{shown, column, clear};
    };
    const QString jobColumn = QStringLiteral("IDCOMMESSA");
    const QString dateColumn = QStringLiteral("DATREG");
    const QString jobRefused = QStringLiteral("IdCommessa non valido");
    // Each check that fails replaces the column of the one before, so the last failure decides the
    // focus. For example, job "0" with an empty customer shows the job message with focus on
    // IDCOMMESSA.
    if (wholeValue(job) == 0)
        fail(jobRefused, jobColumn);
    // The year is taken from the last four characters of "dd/mm/yyyy": "15/03/2023" against
    // working year "2024" is refused and the date cleared.
    if (!date.isEmpty() && wholeValue(date.right(4)) != wholeValue(workingYear)) {
        // The date is emptied: the empty-date check that follows only points at it again.
        fail(QStringLiteral("DATA REGISTRAZIONE NON APPARTENENTE ALL'ESERCIZIO"), dateColumn);
        refusal->clearDate = true;
        // An empty message keeps the other-year text, so only the column is set again.
        fail(QString(), dateColumn);
    } else if (date.isEmpty()) {
        fail(QStringLiteral("Data registrazione non indicata"), dateColumn);
    }
    if (customer.trimmed().isEmpty())
        fail(QStringLiteral("Cliente non indicato"), QStringLiteral("CODCONTO"));
    // The box says why the focus is where it goes: an empty job is a job number 0.
    if (job.trimmed().isEmpty())
        fail(jobRefused, jobColumn);
    return refusal;
}

void completeWorkReport(QVariantMap &values, const WorkReportHeader &header)
{
    // The job is always written as a number, while an empty commission becomes a Null of integer
    // type.
    values.insert(QStringLiteral("IDCOMMESSA"), qlonglong(wholeValue(header.job)));
    values.insert(QStringLiteral("CODCONTO"), textOrNull(header.customer));
    values.insert(QStringLiteral("IDCOMMISSIONE"),
                  header.commission.isEmpty() ? QVariant(QMetaType(QMetaType::LongLong))
                                              : QVariant(qlonglong(wholeValue(header.commission))));
    values.insert(QStringLiteral("TIPOLAVORO"), header.kindOfWork);
    values.insert(QStringLiteral("NUMFAT"), header.invoiceNumber.isEmpty() ? QStringLiteral("0") : header.invoiceNumber);
}

const QStringList &kindsOfWork()
{
    // TIPOLAVORO stores the index into this list, so the order must not change. Position 0 stands
    // for no kind.
    static const QStringList kinds = {QString(),
                                      QStringLiteral("Edile"),
                                      QStringLiteral("Meccanico int."),
                                      QStringLiteral("Meccanico est."),
                                      QStringLiteral("Trasporto"),
                                      QStringLiteral("Altro"),
                                      QStringLiteral("Soccorso")};
    return kinds;
}

} // namespace worksheets
