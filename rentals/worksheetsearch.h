#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// The work sheets (ZEB_FOGLILAV) found by date range, customer, job and number, one list row
// each with the names beside the codes.
namespace rentals {

struct WorkSheetFilter {
    QDate from;          // either alone is an open-ended range
    QDate to;
    QString account;     // empty = any customer
    long job = 0;        // 0 = any job
    long number = 0;     // the sheet's progressive number; 0 = any
};

struct WorkSheetFound {
    long id = 0;
    QStringList cells;   // in the order of workSheetColumns()
};

// "Num.", "Data", "Cliente", "Cantiere", then for each of the six rows "Automezzo<k>",
// "Autista<k>", "Ore Lav.<k>", "Ore Tra.<k>", "Imp.Lav.<k>", "Imp.Tra.<k>", then "Totale",
// "Data Fatt.", "Num.Fatt", "Note".
QStringList workSheetColumns();

// By date, then by sheet.
QList<WorkSheetFound> findWorkSheets(const WorkSheetFilter &filter);

// Whether the sheet exists.
bool workSheetExists(long id);

} // namespace rentals
