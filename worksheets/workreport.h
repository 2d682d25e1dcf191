#pragma once

#include <QString>
#include <QVariantMap>

#include <array>
#include <optional>

struct ProgramState;

// Rules of the work report (one row of ZEB_FOGLILAV): the refresh of its six rows and totals,
// its numbering per year, the checks of a save and what a save writes.
namespace worksheets {

constexpr int workReportRows = 6;

// One of the six rows as the screen shows it: codes with the names found for them, hours and
// amounts as texts in the Italian number format.
struct WorkReportRow {
    QString vehicle, vehicleName;       // AUTOMn and its description
    QString driver, driverName;         // AUTISTAn
    QString hours, travelHours;         // ORELAVn, ORETRAn
    QString workAmount, travelAmount;   // IMPLAVn, IMPTRAn
    QString slinger, slingerName;       // IMBRACn, looked up among the drivers
    QString slingerHours, slingerTravel, slingerAmount; // OREIMBn, TRAIMBn, IMPIMBn
    QString group;                      // GRUPPOn
};

struct WorkReportSlots {
    std::array<WorkReportRow, workReportRows> rows;
    QString total; // TOTIMP: work plus travel
};

// RICALCOLA: each code is padded to 6 characters and replaced by the code found (vehicles in
// ZEB_AUTOMEZZI, drivers and slingers in ZEB_AUTISTI), an unknown code emptied with its name;
// empty hours become "0"; amounts are rewritten with grouping and two decimals ("1.500,00"), a
// zero or empty one left empty, and summed into the total (shown also when zero). The lookups
// leave their values in the program state.
void RICALCOLA(WorkReportSlots &report, ProgramState &state);

// The columns of the six rows and the total as a save writes them: codes and groups as texts
// (an empty one as Null), hours and amounts as numbers.
QVariantMap slotColumns(const WorkReportSlots &report);

// The highest NUMREG of the year, in numeric order; 0 when the year has none.
long ULTIMONUMERO(int year);

// What a save is refused for: the message to show (empty: none of its own) and the column of
// the field the focus goes to. The date field is emptied when clearDate is set.
struct WorkReportRefusal {
    QString message;
    QString focusColumn; // "IDCOMMESSA", "DATREG" or "CODCONTO"
    bool clearDate = false;
};

// The checks of "&Registra" in their order, each failing one replacing the message and the
// field of the one before: job number 0, a date of another year, an empty date, an empty
// customer, an empty job. A report without date or customer is refused too: it would be
// written and never listed.
std::optional<WorkReportRefusal> controllaRapportino(const QString &date, const QString &customer,
                                                     const QString &job, const QString &workingYear);

// The header a save writes besides the row's fields.
struct WorkReportHeader {
    QString customer;     // CODCONTO
    QString job;          // IDCOMMESSA, read as a whole number
    QString commission;   // IDCOMMISSIONE, read as a whole number when not empty
    int kindOfWork = 0;   // TIPOLAVORO: the position in the list of kinds
    QString invoiceNumber; // NUMFAT: empty is written "0"
};
void completeWorkReport(QVariantMap &values, const WorkReportHeader &header);

// The kinds of work, by their stored position.
const QStringList &kindsOfWork();

} // namespace worksheets
