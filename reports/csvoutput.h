#pragma once

#include <QString>
#include <QStringList>

namespace reports {

struct PreparedReport;

// A chosen name with ".csv" added when it has no suffix of its own.
QString csvFileName(const QString &chosen);

// Why a report may not be written at that path: the name does not end in ".csv", or the file
// there is one of the databases or is not a CSV (binary content). Empty when it may.
QString csvRefusal(const QString &path, const QStringList &databases);

// Writes the rows the report selects, in its order, as a CSV file an Italian spreadsheet opens
// by double-click: UTF-8 with BOM, ";" between values, the report's column headings first,
// numbers with a decimal comma, dates dd/mm/yyyy. A list gives one line per row, its groups as
// the first columns; a summary one line per group with its totals; a card one line per record
// with its fields. Returns the lines of data written. Throws ReportError when the file cannot
// be written; a file already there is then left as it was.
int writeCsv(const PreparedReport &report, const QString &path);

} // namespace reports
