#pragma once

#include "jobs/searchline.h"

#include <QDate>
#include <QList>
#include <QString>

namespace jobs {

// The tables of the table search, by the number a caller puts in the table kind.
enum class TableKind {
    Vehicles = 1,
    DeadlineTypes = 2,
    VehicleDeadlines = 3,     // of the current vehicle
    VehicleInterventions = 4, // of the current vehicle
    Drivers = 11,             // drivers and slingers
    LocalCustomers = 12,
    Sites = 13,
};

bool isTableKind(int kind);
// Whether the rows are chosen by the beginning of their name (a text field is shown).
bool filtersByText(int kind);
// Whether the table has a disabled flag (a box shows the disabled rows too).
bool hasDisabledRows(int kind);
// The screen's caption for that table.
QString tableSearchTitle(int kind);

struct TableSearch {
    int kind = 0;
    QString vehicle;           // deadlines and interventions of this vehicle
    QString text;              // local customers and sites whose name begins with it
    bool withDisabled = false; // vehicles, drivers, local customers
    QDate day;                 // vehicles: each one out on a delivery note that day says so
};

// The rows of the table, one line each: "description = code" in the tables of names, a vehicle
// out on a delivery note on the search's day followed by "  (a noleggio: DDT 15/A)"; the key,
// a tab, then the rest for a vehicle's deadlines (key: the deadline type) and interventions
// (key: the intervention number). An unknown kind lists nothing.
QList<SearchLine> findTableRows(const TableSearch &search);

} // namespace jobs
