/*
 * Guards and writes a report's PDF file. checkPdfTarget refuses a target that resolves to one of
 * the given databases, is a folder, or exists without the PDF signature. writePdf runs those
 * checks first, then sets up a QPdfWriter on an OutputFile's device, has renderReport draw the
 * pages, and commits only after the writer's scope has closed.
 */
#include "reports/reportoutput.h"

#include "reports/outputfile.h"
#include "reports/preparedreport.h"
#include "reports/reporterror.h"
#include "reports/reportrenderer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPdfWriter>

namespace reports {
namespace {

bool sameFile(const QFileInfo &a, const QFileInfo &b)
{
    // Canonical paths exist only for existing files; otherwise the cleaned absolute paths are
    // compared, so "a/./b.pdf" and "a/b.pdf" still match.
    if (a.exists() && b.exists())
        return a.canonicalFilePath() == b.canonicalFilePath();
    return QDir::cleanPath(a.absoluteFilePath()) == QDir::cleanPath(b.absoluteFilePath());
}

bool isPdf(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened counts as not a PDF, so an existing unreadable file is refused.
    return file.open(QIODevice::ReadOnly) && file.read(5) == "%PDF-";
}

} // namespace

void checkPdfTarget(const QString &path, const QStringList &databases)
{
    const QFileInfo target(path);
    const QString shown = QDir::toNativeSeparators(path);
    for (const QString &database : databases) {
        // Blank database entries are skipped rather than compared.
        if (!database.trimmed().isEmpty() && sameFile(target, QFileInfo(database)))
            throw ReportError(QStringLiteral("Il report non può essere salvato sul database %1:\nscegliere un altro file.")
                                  .arg(shown));
    }
    if (target.isDir())
        throw ReportError(QStringLiteral("%1 è una cartella:\nscegliere un file PDF.").arg(shown));
    if (target.exists() && !isPdf(path))
        throw ReportError(QStringLiteral("Il file %1 esiste e non è un documento PDF:\nscegliere un altro file.").arg(shown));
}

int writePdf(const PreparedReport &report, const QString &path, const QDate &printed, const QStringList &databases)
{
    checkPdfTarget(path, databases);
    // Written to a temporary file beside it and moved into place at the end, so a failure never
    // leaves half a document, nor touches a document already there.
    OutputFile file(path);
    int pages = 0;
    {
        QPdfWriter writer(&file.device());
        writer.setTitle(report.title);
        writer.setCreator(QStringLiteral("ZEB2019"));
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setResolution(600);
        preparePage(report, writer);
        try {
            // Only ReportError is rewrapped, with the path ahead of its message; any other
            // exception passes through unchanged and commit is never reached.
            pages = renderReport(report, writer, printed);
        } catch (const ReportError &error) {
            throw ReportError(QStringLiteral("Impossibile scrivere il file PDF %1:\n%2")
                                  .arg(QDir::toNativeSeparators(path), error.message()));
        }
    }
    file.commit();
    return pages;
}

} // namespace reports
