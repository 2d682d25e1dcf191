#pragma once

#include <QString>

namespace reports {

// Rows written into each master-data table of the report database.
struct MasterDataCounts {
    int clienti = 0;
    int cantieri = 0;
    int autisti = 0;
    int automezzi = 0;
    int tmpPiacon = 0;
    int tmpCommesse = 0;
};

// Refills the report database's customers (accounts of the customer ledger), jobs, drivers,
// vehicles (code, description, short name) and their lookup copies from the company database.
// All tables are refilled together or left as they were.
MasterDataCounts exportMasterData(const QString &reportDatabase, const QString &customerLedger);

// Refills the report database's vehicles with every column of the company's vehicles; returns
// the number of vehicles written.
int exportVehicles(const QString &reportDatabase);

} // namespace reports
