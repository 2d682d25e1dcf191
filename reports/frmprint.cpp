/*
 * A dialog that runs one print job. build() makes the job from the program state once, shows its
 * selection formula and report path, and connects seven buttons. Preview, print, PDF, e-mail and
 * CSV each call prepare() again, which reads the report's data and stops with a message when the
 * job failed to load, the data cannot be read or no row qualifies. Output goes through a
 * PrintOutputs object, either owned or supplied by the caller, and one QPrinter kept for the
 * dialog's life. fitPrinter() sets that printer's page and copies until the user has confirmed a
 * printer set-up. Every way of closing clears the program state's selection formula.
 */
#include "reports/frmprint.h"

#include "forms/program_state.h"
#include "db/dberror.h"
#include "db/settings.h"
#include "forms/dialogs.h"
#include "forms/screenparts.h"
#include "forms/windowplace.h"
#include "reports/busycursor.h"
#include "reports/csvoutput.h"
#include "reports/documentname.h"
#include "reports/preparedreport.h"
#include "reports/printoutputs.h"
#include "reports/reportdefinition.h"
#include "reports/reporterror.h"
#include "reports/reportoutput.h"
#include "reports/reportrenderer.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

namespace reports {
namespace {

const QString attenzione = QStringLiteral("Attenzione!");

} // namespace

// This constructor owns a WidgetPrintOutputs and points m_outputs at it; the printer uses high
// resolution in both constructors.
FrmPrint::FrmPrint(ProgramState &state, Dialogs &dialogs, QWidget *parent)
    : QDialog(parent), m_state(state), m_dialogs(dialogs), m_ownOutputs(std::make_unique<WidgetPrintOutputs>()),
      m_outputs(m_ownOutputs.get()), m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    build();
}

// Only a pointer to the caller's outputs is kept, so they must outlive the dialog.
FrmPrint::FrmPrint(ProgramState &state, Dialogs &dialogs, PrintOutputs &outputs, QWidget *parent)
    : QDialog(parent), m_state(state), m_dialogs(dialogs), m_outputs(&outputs),
      m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    build();
}

FrmPrint::~FrmPrint() = default;

void FrmPrint::build()
{
    const ProgramState &state = m_state;
    setObjectName(QStringLiteral("frmprint"));
    setWindowTitle(QStringLiteral("Stampa"));

    // A read error does not stop the dialog from opening: m_job keeps its default value, and the
    // stored message is shown by prepare() when any output is asked for.
    try {
        m_job = makePrintJob(state);
    } catch (const db::DbError &error) {
        m_jobError = QStringLiteral("Errore nella lettura dei dati del report:\n") + error.message();
    }
    if (m_job.caption)
        setWindowTitle(*m_job.caption);
    // The job's copy count is only a starting value; fitPrinter() changes it for reports that
    // print their own labelled copies.
    m_printer->setCopyCount(m_job.copies);
    m_printer->setDocName(m_job.fileName);

    m_label1 = contentLabel(this, QStringLiteral("Label1"), QStringLiteral("Formula di selezione"));
    m_label1->setText(state.selectionFormula);
    m_label1->setWordWrap(true);
    m_label1->setFrameShape(QFrame::StyledPanel);
    m_label1->setMinimumHeight(48);
    m_label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_label1->setToolTip(QStringLiteral("Formula di selezione"));

    m_label4 = contentLabel(this, QStringLiteral("Label4"), QStringLiteral("Report"));
    m_label4->setText(QStringLiteral("Nome Report : ") + m_job.reportPath);

    // Auto-default is turned off so that Enter always means the default Preview button, whichever
    // button has focus.
    const auto button = [this](const QString &name, const QString &caption) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(name);
        b->setAutoDefault(false);
        return b;
    };
    QPushButton *previewButton = button(QStringLiteral("Command2_0"), QStringLiteral("Anteprima a &Video"));
    QPushButton *printButton = button(QStringLiteral("Command2_1"), QStringLiteral("&Stampa"));
    QPushButton *exitButton = button(QStringLiteral("Command2_2"), QStringLiteral("&Uscita"));
    QPushButton *mailButton = button(QStringLiteral("Command2_3"), QStringLiteral("&E-Mail"));
    QPushButton *setupButton = button(QStringLiteral("Command1"), QStringLiteral("&Imposta stampante"));
    QPushButton *pdfButton = button(QStringLiteral("cmdpdf"), QStringLiteral("Salva in &PDF..."));
    QPushButton *csvButton = button(QStringLiteral("cmdcsv"), QStringLiteral("Salva in &CSV..."));
    previewButton->setDefault(true);
    mailButton->setToolTip(QStringLiteral("Salva il report in PDF e apre un messaggio di posta a cui allegarlo"));
    pdfButton->setToolTip(QStringLiteral("Salva il report in un file PDF da inviare per e-mail"));
    csvButton->setToolTip(QStringLiteral("Salva le righe del report in un file CSV da aprire con un foglio di calcolo"));

    connect(previewButton, &QPushButton::clicked, this, &FrmPrint::preview);
    connect(printButton, &QPushButton::clicked, this, &FrmPrint::print);
    connect(pdfButton, &QPushButton::clicked, this, &FrmPrint::savePdf);
    connect(mailButton, &QPushButton::clicked, this, &FrmPrint::sendByMail);
    connect(csvButton, &QPushButton::clicked, this, &FrmPrint::saveCsv);
    connect(setupButton, &QPushButton::clicked, this, &FrmPrint::setUpPrinter);
    // Exit goes through reject(), which like every other close ends in done().
    connect(exitButton, &QPushButton::clicked, this, &QDialog::reject);

    auto *buttons = new QGridLayout;
    buttons->addWidget(previewButton, 0, 0);
    buttons->addWidget(printButton, 0, 1);
    buttons->addWidget(pdfButton, 0, 2);
    buttons->addWidget(csvButton, 0, 3);
    buttons->addWidget(setupButton, 1, 0);
    buttons->addWidget(mailButton, 1, 1);
    buttons->addWidget(exitButton, 1, 3);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_label1);
    layout->addWidget(m_label4);
    layout->addLayout(buttons);
    setMinimumWidth(560);
    // Tab goes through the buttons as they stand: by rows, left to right.
    setTabOrder(previewButton, printButton);
    setTabOrder(printButton, pdfButton);
    setTabOrder(pdfButton, csvButton);
    setTabOrder(csvButton, setupButton);
    setTabOrder(setupButton, mailButton);
    setTabOrder(mailButton, exitButton);
    placeWindow(this);
    previewButton->setFocus();
}

// Accept, reject and Esc all pass through done(), so the selection formula is cleared in the
// shared state whichever way the dialog closes.
void FrmPrint::done(int result)
{
    m_state.selectionFormula.clear();
    QDialog::done(result);
}

// Each output prepares the report afresh, so it reflects the data as they are at the click. Every
// failure is reported here and gives nullopt, so callers only check for a value. Report errors
// show as warnings, database errors as critical errors.
std::optional<PreparedReport> FrmPrint::prepare()
{
    if (!m_jobError.isEmpty()) {
        m_dialogs.message(m_jobError, Dialogs::Icon::Critical, QStringLiteral("Errore"));
        return std::nullopt;
    }
    try {
        std::optional<PreparedReport> report;
        {
            // The busy cursor is scoped to the data read alone, so it is gone before any message
            // box opens.
            const BusyCursor busy;
            report = prepareReport(m_job);
        }
        // A report with no rows is refused rather than printed as an empty page.
        if (report->rows.count() == 0) {
            m_dialogs.message(QStringLiteral("Non ci sono dati che soddisfano la richiesta"), Dialogs::Icon::Information,
                              attenzione);
            return std::nullopt;
        }
        return report;
    } catch (const ReportError &error) {
        m_dialogs.message(error.message(), Dialogs::Icon::Warning, attenzione);
    } catch (const db::DbError &error) {
        m_dialogs.message(QStringLiteral("Errore nella lettura dei dati del report:\n") + error.message(),
                          Dialogs::Icon::Critical, QStringLiteral("Errore"));
    }
    return std::nullopt;
}

// Once the user has confirmed a printer set-up, those choices win and are never overwritten.
// Otherwise the page follows the report's orientation. A report that lists its own copies already
// contains each copy, so the printer prints once; with 3 job copies and no labelled copies, the
// printer is asked for 3.
void FrmPrint::fitPrinter(bool landscape, bool labelledCopies)
{
    if (m_printerSetUp)
        return;
    preparePage(landscape, *m_printer);
    // Copies the report prints itself, each with its label, go to the printer once.
    m_printer->setCopyCount(labelledCopies ? 1 : m_job.copies);
}

QString FrmPrint::captionOf(const PreparedReport &report) const
{
    // A caption of blanks counts as none: for example, "  " falls back to the report's title.
    return m_job.caption && !m_job.caption->trimmed().isEmpty() ? *m_job.caption : report.title;
}

void FrmPrint::preview()
{
    const std::optional<PreparedReport> report = prepare();
    if (!report)
        return;
    fitPrinter(report->landscape, !report->copies.isEmpty());
    m_outputs->preview(*report, captionOf(*report), *m_printer, this);
}

void FrmPrint::print()
{
    const std::optional<PreparedReport> report = prepare();
    if (!report)
        return;
    fitPrinter(report->landscape, !report->copies.isEmpty());
    try {
        // A false return means no printer is available, and the message points the user to saving
        // a PDF instead.
        if (!m_outputs->print(*report, *m_printer, this))
            m_dialogs.message(QStringLiteral("Nessuna stampante disponibile: salvare il report in PDF."),
                              Dialogs::Icon::Information, attenzione);
    } catch (const ReportError &error) {
        m_dialogs.message(error.message(), Dialogs::Icon::Warning, attenzione);
    }
}

// The set-up opens on the report's own page: its orientation, margins and copies.
void FrmPrint::setUpPrinter()
{
    // The definition is loaded only for its orientation and copies, so the set-up dialog opens on
    // the report's page.
    try {
        const ReportDefinition definition = loadDefinition(m_job.reportPath, m_job.fileName);
        fitPrinter(definition.landscape, !definition.copies.isEmpty());
    } catch (const ReportError &) {
        // the definition's fault is told when the report is printed
    }
    // The flag is set only when the user confirms, and nothing resets it for the dialog's life.
    if (m_outputs->setUpPrinter(*m_printer, this))
        m_printerSetUp = true;
}

// Shared by savePdf() and sendByMail(): it returns the written path, or empty when the data were
// refused, the user cancelled or the write failed. Every error has already been shown, so callers
// only check for empty.
QString FrmPrint::writePdfFile()
{
    const std::optional<PreparedReport> report = prepare();
    if (!report)
        return {};
    const QString name = documentName(*report, captionOf(*report), QDate::currentDate());
    // The suggested name comes from documentName() and the current date, inside the folder
    // remembered from the last save; pdfPath lets the user change it or cancel.
    const QString path = m_outputs->pdfPath(QDir(db::Settings().savedReportsFolder()).filePath(name + QStringLiteral(".pdf")), this);
    if (path.isEmpty())
        return {};
    try {
        const BusyCursor busy;
        writePdf(*report, path, QDate::currentDate(), {m_job.companyDatabase, m_job.reportDatabase});
    } catch (const ReportError &error) {
        m_dialogs.message(error.message(), Dialogs::Icon::Warning, attenzione);
        return {};
    }
    // The next save, PDF or CSV, opens where this one went.
    db::Settings().setSavedReportsFolder(QFileInfo(path).absolutePath());
    return path;
}

void FrmPrint::savePdf()
{
    const QString path = writePdfFile();
    if (!path.isEmpty())
        m_dialogs.message(QStringLiteral("Report salvato in ") + QDir::toNativeSeparators(path),
                          Dialogs::Icon::Information, windowTitle());
}

void FrmPrint::sendByMail()
{
    const QString path = writePdfFile();
    if (path.isEmpty())
        return;
    // A mail link cannot carry a file: the message opens with the document's name as subject
    // and the user attaches the file just saved.
    const QString saved = QStringLiteral("Report salvato in ") + QDir::toNativeSeparators(path);
    // The subject is the file name without its last extension: "Fatture.ago.pdf" gives
    // "Fatture.ago". A false return means no mail program took the link, and the file stays saved
    // either way.
    if (m_outputs->newMail(QFileInfo(path).completeBaseName()))
        m_dialogs.message(saved + QStringLiteral("\nAllegarlo al messaggio di posta."), Dialogs::Icon::Information,
                          windowTitle());
    else
        m_dialogs.message(saved + QStringLiteral("\nNessun programma di posta disponibile: inviarlo da quello in uso."),
                          Dialogs::Icon::Information, windowTitle());
}

void FrmPrint::saveCsv()
{
    const std::optional<PreparedReport> report = prepare();
    if (!report)
        return;
    const QString name = documentName(*report, captionOf(*report), QDate::currentDate());
    // The CSV dialog starts in the same remembered folder as PDF, with the same suggested name but
    // a .csv ending.
    const QString chosen = m_outputs->csvPath(QDir(db::Settings().savedReportsFolder()).filePath(name + QStringLiteral(".csv")), this);
    if (chosen.isEmpty())
        return;
    // From here on, the completed name is used for the refusal check, the replace question and the
    // write.
    const QString path = csvFileName(chosen);
    const QString refusal = csvRefusal(path, {m_state.companyDatabase, m_state.reportDatabase});
    if (!refusal.isEmpty()) {
        m_dialogs.message(refusal, Dialogs::Icon::Warning, attenzione);
        return;
    }
    // The name was completed here, so its replacement was not asked about yet.
    if (path != chosen && QFileInfo::exists(path)
        && !m_dialogs.question(QStringLiteral("Il file %1 esiste già. Sostituirlo?").arg(QDir::toNativeSeparators(path)),
                               attenzione, false, Dialogs::Icon::Question))
        return;
    int lines = 0;
    try {
        const BusyCursor busy;
        // The returned count is used only for the final message.
        lines = writeCsv(*report, path);
    } catch (const ReportError &error) {
        m_dialogs.message(error.message(), Dialogs::Icon::Warning, attenzione);
        return;
    }
    db::Settings().setSavedReportsFolder(QFileInfo(path).absolutePath());
    // The count picks the form of the word: 1 gives "1 riga", and any other count, 0 included,
    // gives "N righe".
    m_dialogs.message(QStringLiteral("Report salvato in %1 (%2)")
                          .arg(QDir::toNativeSeparators(path),
                               lines == 1 ? QStringLiteral("1 riga") : QStringLiteral("%1 righe").arg(lines)),
                      Dialogs::Icon::Information, windowTitle());
}

} // namespace reports
