/*
 * Implements the print outputs with Qt widgets. The preview dialog repaints the report through
 * renderReport each time it asks, print renders straight onto a printer already set up, and the
 * remaining calls wrap the platform's print, file and mail services. chosenPages carries the page
 * choice made in the printer dialog to the renderer, so preview and print honour the same ranges.
 */
#include "reports/printoutputs.h"

#include "reports/busycursor.h"
#include "reports/filedialogs.h"
#include "reports/preparedreport.h"
#include "reports/reporterror.h"
#include "reports/reportrenderer.h"

#include <QAction>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QUrl>
#include <QUrlQuery>

namespace reports {

QPageRanges chosenPages(const QPrinter &printer)
{
    // Only a page-range selection passes its ranges; every other range mode gives an empty
    // QPageRanges, read by the renderer as all pages.
    return printer.printRange() == QPrinter::PageRange ? printer.pageRanges() : QPageRanges();
}

void WidgetPrintOutputs::preview(const PreparedReport &report, const QString &title, QPrinter &printer, QWidget *parent)
{
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setWindowTitle(title);
    // The report is captured by reference; the dialog and this connection end with this function,
    // so every call of the lambda happens while the report is alive.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&report](QPrinter *target) {
        const BusyCursor busy;
        try {
            // A ReportError, such as one for pages the report lacks, is retried without a page
            // choice; a second failure is swallowed so that nothing escapes the signal handler and
            // the preview stays blank.
            renderReport(report, *target, QDate::currentDate(), chosenPages(*target));
        } catch (const ReportError &) {
            // Pages chosen that this report does not have: the preview shows it whole.
            try {
                renderReport(report, *target);
            } catch (const ReportError &) {
                // the window stays empty; printing from the dialog tells why
            }
        }
    });
    // Most of the screen, a page as wide as the window: read without zooming first.
    const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        const QRect room = screen->availableGeometry();
        // Nine tenths of the available area, centred: an area of 1920x1040 gives a 1728x936 dialog
        // whose centre is moved onto the area's centre.
        dialog.resize(room.width() * 9 / 10, room.height() * 9 / 10);
        dialog.move(room.center() - dialog.rect().center());
    }
    // Through the dialog's own command, so that its toolbar shows the zoom in use.
    if (auto *fitWidth = dialog.findChild<QAction *>(QStringLiteral("fitWidthAction")))
        fitWidth->trigger();
    else if (auto *pages = dialog.findChild<QPrintPreviewWidget *>())
        pages->setZoomMode(QPrintPreviewWidget::FitToWidth);
    dialog.exec();
}

bool WidgetPrintOutputs::print(const PreparedReport &report, QPrinter &printer, QWidget *)
{
    // An empty output file name means a real printer is wanted; with none installed nothing is
    // rendered. Printing to a file goes ahead even without printers.
    if (printer.outputFileName().isEmpty() && QPrinterInfo::availablePrinters().isEmpty())
        return false;
    const BusyCursor busy;
    renderReport(report, printer, QDate::currentDate(), chosenPages(printer));
    return true;
}

bool WidgetPrintOutputs::setUpPrinter(QPrinter &printer, QWidget *parent)
{
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Imposta stampante"));
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    // A range of 1 to 9999 lets any page numbers be typed before the report's page count is known.
    dialog.setMinMax(1, 9999);
    return dialog.exec() == QDialog::Accepted;
}

QString WidgetPrintOutputs::pdfPath(const QString &suggested, QWidget *parent)
{
    return chooseSaveFile(parent, QStringLiteral("Salva il report in PDF"), suggested,
                          QStringLiteral("Documenti PDF (*.pdf)"));
}

QString WidgetPrintOutputs::csvPath(const QString &suggested, QWidget *parent)
{
    return chooseSaveFile(parent, QStringLiteral("Salva il report in CSV"), suggested, QStringLiteral("File CSV (*.csv)"));
}

bool WidgetPrintOutputs::newMail(const QString &subject)
{
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("subject"), subject);
    QUrl mail(QStringLiteral("mailto:"));
    mail.setQuery(query);
    return QDesktopServices::openUrl(mail);
}

} // namespace reports
