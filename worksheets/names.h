#pragma once

#include <QString>

// The names shown beside the codes of the work report, the movement record and the movement
// search, trimmed; empty when no row has the code. Each throws db::DbError.
namespace worksheets {

QString customerName(const QString &account);  // PIACON.RagSoc by RifConto
QString jobDescription(long job);              // COMMESSE.DESCRIZIONE; empty for a job below 1
QString vehicleDescription(const QString &code);
QString driverName(const QString &code);        // drivers and slingers

} // namespace worksheets
