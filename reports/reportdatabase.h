#pragma once

#include "db/schema.h"

#include <QSqlDatabase>

namespace reports {

// The scratch tables the printing screens refill before a report reads them: the master data,
// the work-sheet rows, the delivery notes and the day sheet.
const QList<db::TableDef> &reportTables();

// The report database at that path, through a connection of its own, with every scratch table
// and column in place: a missing file (and its folder) is created, a missing table or column is
// added. Throws ReportError when no path is set, or when the path is the company file or any
// file holding a company's tables.
QSqlDatabase openReportDatabase(const QString &path);

} // namespace reports
