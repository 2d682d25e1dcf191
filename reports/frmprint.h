#pragma once

#include "reports/printjob.h"

#include <QDialog>

#include <memory>
#include <optional>

class Dialogs;
class QLabel;
class QPrinter;
class QPushButton;
struct ProgramState;

namespace reports {

class PrintOutputs;
struct PreparedReport;

// The print dialog: shows the report chosen by the report code and the selection formula of
// the program state, and previews, prints or saves it as a PDF file. Closing it clears the
// selection formula.
class FrmPrint final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FrmPrint)

public:
    FrmPrint(ProgramState &state, Dialogs &dialogs, QWidget *parent = nullptr);
    FrmPrint(ProgramState &state, Dialogs &dialogs, PrintOutputs &outputs, QWidget *parent = nullptr);
    ~FrmPrint() override;

    void done(int result) override;

private:
    void build();
    void preview();
    void print();
    void savePdf();
    void sendByMail();
    // The report saved as a PDF file where the user chooses: its path, or empty when it was
    // not written (cancelled, or the user told why).
    QString writePdfFile();
    void saveCsv();
    void setUpPrinter();

    // The report with its rows, or nothing after telling the user why not.
    std::optional<PreparedReport> prepare();
    // The printer laid out for the report (orientation, margins, copies), unless the user has
    // set it up.
    void fitPrinter(bool landscape, bool labelledCopies);
    // What the report is called: the print's caption, or the definition's title.
    QString captionOf(const PreparedReport &report) const;

    ProgramState &m_state;
    Dialogs &m_dialogs;
    std::unique_ptr<PrintOutputs> m_ownOutputs; // when the dialog made its outputs itself
    PrintOutputs *m_outputs = nullptr;
    std::unique_ptr<QPrinter> m_printer;
    bool m_printerSetUp = false;
    PrintJob m_job;
    QString m_jobError; // why the job could not be worked out
    QLabel *m_label1 = nullptr;
    QLabel *m_label4 = nullptr;
};

} // namespace reports
