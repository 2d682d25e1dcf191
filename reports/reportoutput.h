#pragma once

#include <QDate>
#include <QString>

namespace reports {

struct PreparedReport;

// Writes the report as a PDF file; returns the pages written. Throws ReportError when the file
// cannot be written.
int writePdf(const PreparedReport &report, const QString &path, const QDate &printed = QDate::currentDate());

} // namespace reports
