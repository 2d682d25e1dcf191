#pragma once

#include <QSqlDatabase>
#include <QString>

#include <functional>

namespace db {

// Creates a company file as the accounting suite hands it over before this program first runs
// on it (accounting tables, operator "01", the program's older tables), upgrades it and runs
// `fill` on it (the demo data), if given. Refuses a path where a file already exists, or whose
// folder does not. The file
// is built under a temporary name beside it and moved into place only once complete, so a run
// that stops half way leaves no half-made company at the path. Leaves the new file as the
// company database.
void createCompanyDatabase(const QString &path, const std::function<void(const QSqlDatabase &)> &fill = {});

// The tables of the accounting suite and the program's older tables, without the upgrade.
void createBaseTables(const QSqlDatabase &base);

} // namespace db
