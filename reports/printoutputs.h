#pragma once

#include <QPageRanges>
#include <QString>

class QPrinter;
class QWidget;

namespace reports {

struct PreparedReport;

// Where the print dialog sends a report: the platform's preview window, printer set-up and
// file chooser in the program, a recording fake in tests.
class PrintOutputs {
public:
    virtual ~PrintOutputs() = default;

    // A preview window of the report, titled with its caption, until the user closes it.
    virtual void preview(const PreparedReport &report, const QString &title, QPrinter &printer, QWidget *parent) = 0;

    // Prints on the printer as it is set up (the pages chosen there); false when the system
    // has no printer.
    virtual bool print(const PreparedReport &report, QPrinter &printer, QWidget *parent) = 0;

    // The printer set-up, showing the printer as it stands; false when the user cancels.
    virtual bool setUpPrinter(QPrinter &printer, QWidget *parent) = 0;

    // Where to save a PDF file; empty when the user cancels.
    virtual QString pdfPath(const QString &suggested, QWidget *parent) = 0;

    // Where to save a CSV file; empty when the user cancels.
    virtual QString csvPath(const QString &suggested, QWidget *parent) = 0;

    // A new message in the desktop's mail program with that subject; false when there is none.
    virtual bool newMail(const QString &subject) = 0;
};

class WidgetPrintOutputs final : public PrintOutputs {
public:
    void preview(const PreparedReport &report, const QString &title, QPrinter &printer, QWidget *parent) override;
    bool print(const PreparedReport &report, QPrinter &printer, QWidget *parent) override;
    bool setUpPrinter(QPrinter &printer, QWidget *parent) override;
    QString pdfPath(const QString &suggested, QWidget *parent) override;
    QString csvPath(const QString &suggested, QWidget *parent) override;
    bool newMail(const QString &subject) override;
};

// The pages the printer is set to print; none: all of them.
QPageRanges chosenPages(const QPrinter &printer);

} // namespace reports
