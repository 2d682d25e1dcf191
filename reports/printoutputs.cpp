#include "reports/printoutputs.h"

#include "reports/busycursor.h"
#include "reports/preparedreport.h"
#include "reports/reportrenderer.h"

#include <QFileDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace reports {

void WidgetPrintOutputs::preview(const PreparedReport &report, const QString &title, QPrinter &printer, QWidget *parent)
{
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setWindowTitle(title);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&report](QPrinter *target) {
        const BusyCursor busy;
        renderReport(report, *target);
    });
    dialog.exec();
}

bool WidgetPrintOutputs::print(const PreparedReport &report, QPrinter &printer, QWidget *)
{
    if (printer.outputFileName().isEmpty() && QPrinterInfo::availablePrinters().isEmpty())
        return false;
    const BusyCursor busy;
    renderReport(report, printer);
    return true;
}

bool WidgetPrintOutputs::setUpPrinter(QPrinter &printer, QWidget *parent)
{
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Imposta stampante"));
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    return dialog.exec() == QDialog::Accepted;
}

QString WidgetPrintOutputs::pdfPath(const QString &suggested, QWidget *parent)
{
    return QFileDialog::getSaveFileName(parent, QStringLiteral("Salva il report in PDF"), suggested,
                                        QStringLiteral("Documenti PDF (*.pdf)"));
}

QString WidgetPrintOutputs::csvPath(const QString &suggested, QWidget *parent)
{
    return QFileDialog::getSaveFileName(parent, QStringLiteral("Salva il report in CSV"), suggested,
                                        QStringLiteral("File CSV (*.csv)"));
}

} // namespace reports
