#pragma once

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>

// The vehicle day sheet: the placeholder rows that list the whole fleet on a day, and the
// day's movements as the sheet shows them.
namespace worksheets {

struct DayPreparation {
    int removed = 0; // placeholders no longer needed
    int added = 0;   // placeholders of vehicles that had no movement on the day
};

// Makes sure every vehicle with a short code (SiglaBreve above "0") has a movement on the day,
// adding a placeholder (the day, the vehicle, 0 worked hours) where it has none. A placeholder
// is a row with 0 worked hours and no customer, job, rental, travel, amount or note: only such
// rows are ever removed, and only when not needed any more (the vehicle has another movement
// on the day, or no short code). The generation's rows of uncharged days, the transport rows
// and everything entered by hand stay. A day already prepared is left untouched: nothing is
// written. One transaction. Throws db::DbError.
DayPreparation prepareDay(const QDate &day);

// The columns of the sheet: "Id", "Automezzo", "Autom.", "Cliente", "Cantiere", "Ore",
// "Autista", "Note", "Prezzo", "Trasferta", "Freddo".
enum PlanningColumn {
    colId, colVehicleName, colVehicle, colCustomer, colJob, colHours, colDriver, colNote, colPrice, colTravel,
    colRental, planningColumnCount
};
const QStringList &planningHeaders();

// The day's movements, one row of cell texts each, by the vehicles' short code: the vehicle as
// its short code and name ("A1 - GRU 50 T"), the customer's name only for an account code of 8
// characters, hours above 0.2 as "  #0.0", the first driver's name with "+" when there are
// more, prices other than 0 as "#,###.00", the rental the row was generated from. Throws
// db::DbError.
QList<QStringList> planningRows(const QDate &day);

// The sheet's statements, prepared once for as long as a screen shows the sheet: a day switch
// runs both. Each call does what the function of the same purpose above does.
class PlanningDay final {
public:
    explicit PlanningDay(const QSqlDatabase &base);

    DayPreparation prepare(const QDate &day);
    QList<QStringList> rows(const QDate &day);

private:
    QSqlDatabase m_base;
    QSqlQuery m_needed; // what the preparation of a day has to remove and add
    QSqlQuery m_rows;
};

} // namespace worksheets
