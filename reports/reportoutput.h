#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

namespace reports {

struct PreparedReport;

// Writes the report as a PDF file; returns the pages written. The file is refused (ReportError)
// when it is one of the given databases or an existing file that is not a PDF document, so no
// output ever replaces a database or a file the user did not mean; the document is written
// beside it and moved into place only once complete. Throws ReportError when the file cannot
// be written.
int writePdf(const PreparedReport &report, const QString &path, const QDate &printed = QDate::currentDate(),
             const QStringList &databases = {});

// The refusals of writePdf alone, for a caller that checks the file before it does any work.
void checkPdfTarget(const QString &path, const QStringList &databases);

} // namespace reports
