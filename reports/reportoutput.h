#pragma once

#include <QDate>
#include <QString>

class QPrinter;

namespace reports {

struct PreparedReport;

// Writes the report as a PDF file; returns the pages written. Throws ReportError when the file
// cannot be written.
int writePdf(const PreparedReport &report, const QString &path, const QDate &printed = QDate::currentDate());

// Prints the report with its number of copies on the printer as it is set up.
int printReport(const PreparedReport &report, QPrinter &printer);

} // namespace reports
