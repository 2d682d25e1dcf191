#include "reports/reportoutput.h"

#include "reports/preparedreport.h"
#include "reports/reporterror.h"
#include "reports/reportrenderer.h"

#include <QFile>
#include <QPdfWriter>

namespace reports {

int writePdf(const PreparedReport &report, const QString &path, const QDate &printed)
{
    // Written beside and renamed at the end, so a failure never leaves half a document behind.
    const QString partial = path + QStringLiteral(".part");
    int pages = 0;
    {
        QPdfWriter writer(partial);
        writer.setTitle(report.title);
        writer.setCreator(QStringLiteral("ZEB2019"));
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setResolution(600);
        preparePage(report, writer);
        try {
            pages = renderReport(report, writer, printed);
        } catch (const ReportError &) {
            QFile::remove(partial);
            throw ReportError(QStringLiteral("Impossibile scrivere il file PDF:\n%1").arg(path));
        }
    }
    QFile::remove(path);
    if (!QFile::rename(partial, path)) {
        QFile::remove(partial);
        throw ReportError(QStringLiteral("Impossibile scrivere il file PDF:\n%1").arg(path));
    }
    return pages;
}

} // namespace reports
