#pragma once

#include <QSqlDatabase>
#include <QString>

namespace db {

// Creates a company file as the accounting suite hands it over before this program first runs
// on it (accounting tables, operator "01", the program's older tables), then upgrades it.
// Refuses a path where a file already exists. Leaves the new file as the company database.
void createCompanyDatabase(const QString &path);

// The tables of the accounting suite and the program's older tables, without the upgrade.
void createBaseTables(const QSqlDatabase &base);

} // namespace db
