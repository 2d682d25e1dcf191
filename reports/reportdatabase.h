#pragma once

#include "db/schema.h"

#include <QSqlDatabase>

namespace reports {

// The scratch tables the printing screens refill before a report reads them: the master data,
// the work-sheet rows, the delivery notes and the day sheet.
const QList<db::TableDef> &reportTables();

// The report database at that path, with every scratch table and column in place: a missing
// file (and its folder) is created, a missing table or column is added. Throws ReportError
// when no path is set.
QSqlDatabase openReportDatabase(const QString &path);

} // namespace reports
