/*
 * Tests the print dialog. Each test builds a company fixture and a program state naming a print
 * code and a selection formula, opens FrmPrint with scripted dialogs and FakeOutputs, clicks its
 * buttons, and checks what reached the outputs, the messages shown and the files written.
 * FakeOutputs takes the place of the platform windows: it logs previews, prints, page layouts,
 * suggested file names and mail subjects, and answers with the paths and flags a test sets.
 * previewWindowOpensLarge and previewIgnoresPagesTheReportLacks drive WidgetPrintOutputs' real
 * preview window instead, closing it from a zero timer.
 */
#include "db/connections.h"
#include "db/query.h"
#include "reports/frmprint.h"
#include "reports/preparedreport.h"
#include "reports/printjob.h"
#include "reports/printoutputs.h"
#include "reports/reportdatabase.h"
#include "reporttesting.h"
#include "support/scripteddialogs.h"

#include <QApplication>
#include <QLabel>
#include <QPrintPreviewWidget>
#include <QScreen>
#include <QTimer>
#include <QPageLayout>
#include <QPrinter>
#include <QPushButton>
#include <QFile>
#include <QtTest>

#include <optional>

using namespace reports;

namespace {

// Records what the dialog asks of the platform windows.
class FakeOutputs final : public PrintOutputs {
public:
    void preview(const PreparedReport &report, const QString &title, QPrinter &printer, QWidget *) override
    {
        // Logs "title|rows" together with the page layout the printer carries at that moment, to
        // compare with what the set-up returned.
        previews << QStringLiteral("%1|%2").arg(title).arg(report.rows.count());
        pages << printer.pageLayout();
    }
    bool print(const PreparedReport &report, QPrinter &printer, QWidget *) override
    {
        // Logs "rows|printer copies" and the report's own copy labels. It returns hasPrinter, so
        // false plays a machine with no printer.
        prints << QStringLiteral("%1|%2").arg(report.rows.count()).arg(printer.copyCount());
        copies << report.copies;
        pages << printer.pageLayout();
        return hasPrinter;
    }
    // The set-up as it opens; the user may turn the page.
    bool setUpPrinter(QPrinter &printer, QWidget *) override
    {
        // Records the layout before turnTo is applied, which is the page the set-up opens on.
        setUps << printer.pageLayout();
        if (turnTo)
            printer.setPageOrientation(*turnTo);
        return true;
    }
    QString pdfPath(const QString &suggested, QWidget *) override
    {
        // Both file choosers write into suggestions, so the list follows the order of the saves.
        // An empty chosen path plays a cancelled chooser.
        suggestions << suggested;
        return chosenPath;
    }
    QString csvPath(const QString &suggested, QWidget *) override
    {
        suggestions << suggested;
        return chosenCsvPath;
    }
    bool newMail(const QString &subject) override
    {
        // Logs the subject; hasMail set to false plays a machine with no mail program.
        mails << subject;
        return hasMail;
    }

    QStringList previews, prints, suggestions, copies, mails;
    QList<QPageLayout> pages, setUps;
    bool hasPrinter = true;
    bool hasMail = true;
    QString chosenPath;
    QString chosenCsvPath;
    // Left unset, the user keeps the orientation the set-up shows.
    std::optional<QPageLayout::Orientation> turnTo;
};

// Fails the test if the button is missing or disabled, so a test cannot pass by clicking nothing.
void click(QDialog &dialog, const char *name)
{
    auto *button = dialog.findChild<QPushButton *>(QLatin1String(name));
    QVERIFY2(button, name);
    QVERIFY2(button->isEnabled(), name);
    button->click();
}

void fillVehicles(const CompanyFixture &fixture)
{
    // Vehicle 000001 has its policy due 2019-06-30 and 000002 on 2019-02-15. The formulas below
    // pick one of them by codice.
    fixture.exec("INSERT INTO ZEB_AUTOMEZZI (CODICE, DESCRIZIONE, TARGA, SCADPOL, DISABILITATO) VALUES "
                 "('000001', 'GRU 30 T', 'AB123CD', '2019-06-30', 0), ('000002', 'ESCAVATORE', 'EF456GH', '2019-02-15', 0)");
}

} // namespace

class TestFrmPrint : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void showsReportAndFormula_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("caption");
        // Each row gives a print code, the report file expected for it, and the caption. Code 77
        // has no report and keeps the default caption.
        QTest::newRow("schedule") << 101 << "zeb-scadpolizze.rpt" << "Scadenzario polizze";
        QTest::newRow("caption left unchanged") << 138 << "noleggi8.rpt" << "Stampa";
        QTest::newRow("unknown code") << 77 << "" << "Stampa";
    }
    void showsReportAndFormula()
    {
        QFETCH(int, code);
        QFETCH(QString, file);
        QFETCH(QString, caption);

        CompanyFixture fixture;
        ProgramState state = reportState(fixture, code, "{automezzi.codice}='000001'");
        ScriptedDialogs dialogs;
        FakeOutputs outputs;
        FrmPrint dialog(state, dialogs, outputs);
        QCOMPARE(dialog.objectName(), QStringLiteral("frmprint"));
        QCOMPARE(dialog.windowTitle(), caption);
        // The formula is shown exactly as it was set in the state.
        QCOMPARE(dialog.findChild<QLabel *>("Label1")->text(), QStringLiteral("{automezzi.codice}='000001'"));
        // Assistive tools read the formula itself, not a fixed name in its place.
        QVERIFY(dialog.findChild<QLabel *>("Label1")->accessibleName().isEmpty());
        // Label4 joins the state's report folder and the file; with no report it shows only the
        // prefix.
        QCOMPARE(dialog.findChild<QLabel *>("Label4")->text(),
                 QStringLiteral("Nome Report : ") + (file.isEmpty() ? QString() : state.reportFolder + file));
        QCOMPARE(dialog.findChild<QPushButton *>("Command2_0")->text(), QStringLiteral("Anteprima a &Video"));
        QCOMPARE(dialog.findChild<QPushButton *>("Command2_1")->text(), QStringLiteral("&Stampa"));
        QCOMPARE(dialog.findChild<QPushButton *>("Command2_2")->text(), QStringLiteral("&Uscita"));
        QCOMPARE(dialog.findChild<QPushButton *>("Command1")->text(), QStringLiteral("&Imposta stampante"));
        QCOMPARE(dialog.findChild<QPushButton *>("Command2_3")->text(), QStringLiteral("&E-Mail"));
        QVERIFY(dialog.findChild<QPushButton *>("Command2_3")->isEnabled());
        // Building the dialog shows no message, even for an unknown code. The errors test shows
        // the message comes with a command.
        QVERIFY(dialogs.shown.isEmpty());
    }

    void closingClearsTheFormula()
    {
        CompanyFixture fixture;
        ProgramState state = reportState(fixture, 101, "{automezzi.codice}='000001'");
        ScriptedDialogs dialogs;
        FakeOutputs outputs;
        {
            FrmPrint dialog(state, dialogs, outputs);
            dialog.show();
            click(dialog, "Command2_2");
            QVERIFY(!dialog.isVisible());
        }
        // Checked after the dialog is destroyed: the exit button cleared the formula in the
        // caller's own state.
        QVERIFY(state.selectionFormula.isEmpty());

        // A second formula, to check that close() clears it too.
        state.selectionFormula = QStringLiteral("{automezzi.codice}='000002'");
        FrmPrint dialog(state, dialogs, outputs);
        dialog.show();
        dialog.close();
        QVERIFY(state.selectionFormula.isEmpty());
    }

    void previewAndPrint()
    {
        CompanyFixture fixture;
        fillVehicles(fixture);
        ProgramState state = reportState(fixture, 101, "{automezzi.codice}='000001'");
        ScriptedDialogs dialogs;
        FakeOutputs outputs;
        FrmPrint dialog(state, dialogs, outputs);
        click(dialog, "Command2_0");
        click(dialog, "Command2_0"); // as many times as wanted while the dialog is open
        // The formula codice='000001' leaves one row, so each preview logs one.
        QCOMPARE(outputs.previews, QStringList(2, QStringLiteral("Scadenzario polizze|1")));
        click(dialog, "Command2_1");
        // One row and a printer copy count of 1.
        QCOMPARE(outputs.prints, QStringList{"1|1"});
        QVERIFY(dialogs.shown.isEmpty());

        outputs.hasPrinter = false;
        click(dialog, "Command2_1");
        // With no printer, printing ends in a message pointing to PDF instead.
        QCOMPARE(dialogs.lastText(), QStringLiteral("Nessuna stampante disponibile: salvare il report in PDF."));
    }

    // The delivery note prints its three copies itself, each labelled: the printer prints the
    // document once.
    void deliveryNoteInThreeCopies()
    {
        CompanyFixture fixture;
        ProgramState state = reportState(fixture, 100, "{Noleggifreddo.id}=7");
        // Written straight into the report database: the delivery note reads NoleggiFreddo row 7.
        db::execute(openReportDatabase(state.reportDatabase), "INSERT INTO NoleggiFreddo (ID, numdoc) VALUES (7, 12)");
        ScriptedDialogs dialogs;
        FakeOutputs outputs;
        FrmPrint dialog(state, dialogs, outputs);
        click(dialog, "Command2_1");
        // The printer still gets a copy count of 1, while the report carries the three copy
        // labels.
        QCOMPARE(outputs.prints, QStringList{"1|1"});
        QCOMPARE(outputs.copies, (QStringList{"Copia mittente", "Copia vettore", "Copia destinatario"}));
    }

    // The set-up opens on the report's page; what it returns is what prints.
    void setUpKeepsTheReportsPage_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("shown");   // the orientation the set-up opens with
        QTest::addColumn<int>("turnTo");  // what the user chooses there; -1: nothing
        QTest::addColumn<int>("printed");
        // Orientations as ints, so they fit the test's int columns.
        const int portrait = QPageLayout::Portrait, landscape = QPageLayout::Landscape;
        // Code 237 opens in landscape and 101 in portrait.
        QTest::newRow("landscape list stays landscape") << 237 << landscape << -1 << landscape;
        QTest::newRow("portrait schedule") << 101 << portrait << -1 << portrait;
        QTest::newRow("the user's turn stands") << 237 << landscape << portrait << portrait;
    }
    void setUpKeepsTheReportsPage()
    {
        QFETCH(int, code);
        QFETCH(int, shown);
        QFETCH(int, turnTo);
        QFETCH(int, printed);

        CompanyFixture fixture;
        fillVehicles(fixture);
        ProgramState state = reportState(fixture, code);
        // One movement row, so code 237 has data to print.
        db::execute(openReportDatabase(state.reportDatabase), "INSERT INTO movimenti (NUMREG, automezzo) VALUES (1, '000001')");
        ScriptedDialogs dialogs;
        FakeOutputs outputs;
        // -1 leaves turnTo unset.
        if (turnTo >= 0)
            outputs.turnTo = QPageLayout::Orientation(turnTo);
        FrmPrint dialog(state, dialogs, outputs);
        click(dialog, "Command1");
        QCOMPARE(int(outputs.setUps.first().orientation()), shown);
        // 12 mm left and right and 10 mm top and bottom, in the left, top, right, bottom order
        // QMarginsF takes.
        QCOMPARE(outputs.setUps.first().margins(QPageLayout::Millimeter), QMarginsF(12, 10, 12, 10));
        click(dialog, "Command2_1");
        click(dialog, "Command2_0");
        // The print and the preview each log one page, and each must keep the set-up's orientation
        // and margins.
        QCOMPARE(outputs.pages.size(), 2);
        for (const QPageLayout &page : std::as_const(outputs.pages)) {
            QCOMPARE(int(page.orientation()), printed);
            QCOMPARE(page.margins(QPageLayout::Millimeter), QMarginsF(12, 10, 12, 10));
        }
    }

    // The preview is titled with the report's caption (the definition's title when the code
    // leaves the caption alone); a PDF is offered under a name saying what it holds.
    void previewTitleAndPdfName_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("pdfName"); // "%1": today as dd-mm-yyyy
        QTest::newRow("schedule") << 101 << "{automezzi.codice}='000001'" << "Scadenzario polizze"
                                  << "Scadenzario polizze %1.pdf";
        // The slash in the caption becomes " - " in the file name, since a slash would split the
        // path.
        QTest::newRow("caption left unchanged") << 138 << "" << "Movimenti autista / imbracatore"
                                                << "Movimenti autista - imbracatore %1.pdf";
        // The caption's final dot is dropped before the date is added.
        QTest::newRow("caption ending in a dot") << 600 << "" << "Stampa riepligo noleggi freddo da DDT."
                                                 << "Stampa riepligo noleggi freddo da DDT %1.pdf";
        // Delivery note names join year, series and number from NoleggiFreddo: row 7 has 2026, A
        // and 12. Row 8 has an empty series, and no blank is left for it.
        QTest::newRow("delivery note") << 100 << "{Noleggifreddo.id}=7" << "DOCUMENTO DI TRASPORTO" << "DDT 2026 A 12.pdf";
        QTest::newRow("delivery note without series") << 100 << "{Noleggifreddo.id}=8" << "DOCUMENTO DI TRASPORTO"
                                                      << "DDT 2026 13.pdf";
    }
    void previewTitleAndPdfName()
    {
        QFETCH(int, code);
        QFETCH(QString, formula);
        QFETCH(QString, title);
        QFETCH(QString, pdfName);

        CompanyFixture fixture;
        fillVehicles(fixture);
        ProgramState state = reportState(fixture, code, formula);
        // One movement row and two delivery notes in the report database feed the cases above.
        const QSqlDatabase report = openReportDatabase(state.reportDatabase);
        db::execute(report, "INSERT INTO movimenti (NUMREG, automezzo, autista) VALUES (1, '000001', '000001')");
        db::execute(report, "INSERT INTO NoleggiFreddo (ID, anndoc, ALFADOC, numdoc) VALUES (7, 2026, 'A', 12), (8, 2026, '', 13)");
        ScriptedDialogs dialogs;
        FakeOutputs outputs;
        FrmPrint dialog(state, dialogs, outputs);
        click(dialog, "Command2_0");
        QCOMPARE(outputs.previews, QStringList{title + QStringLiteral("|1")});
        click(dialog, "cmdpdf");
        QCOMPARE(QFileInfo(outputs.suggestions.value(0)).fileName(),
                 pdfName.replace(QStringLiteral("%1"), QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy"))));
        QVERIFY(dialogs.shown.isEmpty());
    }

    // The preview window itself: most of the screen, a page as wide as the window, the
    // report's caption as its title.
    void previewWindowOpensLarge()
    {
        CompanyFixture fixture;
        fillVehicles(fixture);
        const PreparedReport report = prepareReport(makePrintJob(reportState(fixture, 101)));
        QPrinter printer;
        QString title;
        QSize size;
        QPrintPreviewWidget::ZoomMode zoom = QPrintPreviewWidget::CustomZoom;
        // preview blocks in the modal window's event loop. The zero timer runs inside that loop,
        // reads the window and closes it so that preview returns.
        QTimer::singleShot(0, [&] {
            QWidget *window = QApplication::activeModalWidget();
            QVERIFY(window);
            title = window->windowTitle();
            size = window->size();
            zoom = window->findChild<QPrintPreviewWidget *>()->zoomMode();
            window->close();
        });
        WidgetPrintOutputs().preview(report, QStringLiteral("Scadenzario polizze"), printer, nullptr);
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QCOMPARE(title, QStringLiteral("Scadenzario polizze"));
        // At least 80 per cent of the screen's available width and height, in integer arithmetic.
        QVERIFY(size.width() >= screen.width() * 8 / 10 && size.height() >= screen.height() * 8 / 10);
        QCOMPARE(zoom, QPrintPreviewWidget::FitToWidth);
    }

    // Pages chosen for the printer that the report does not have: the preview shows it whole.
    void previewIgnoresPagesTheReportLacks()
    {
        CompanyFixture fixture;
        fillVehicles(fixture);
        const PreparedReport report = prepareReport(makePrintJob(reportState(fixture, 101)));
        QPrinter printer;
        printer.setPrintRange(QPrinter::PageRange);
        // A 5-6 page range chosen for a report of one page.
        printer.setPageRanges(QPageRanges::fromString(QStringLiteral("5-6")));
        int pages = -1;
        QTimer::singleShot(0, [&] {
            QWidget *window = QApplication::activeModalWidget();
            QVERIFY(window);
            pages = window->findChild<QPrintPreviewWidget *>()->pageCount();
            window->close();
        });
        WidgetPrintOutputs().preview(report, QStringLiteral("Scadenzario polizze"), printer, nullptr);
        // The preview ignores the range and shows the report's single page.
        QCOMPARE(pages, 1);
    }

    void errors_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("message"); // the start of the message
        QTest::addColumn<int>("icon");

        // Icons as ints, so they fit the test's int column.
        const int info = int(Dialogs::Icon::Information);
        const int warning = int(Dialogs::Icon::Warning);
        // No vehicle has code 999999, so this is an information message rather than a warning.
        QTest::newRow("no data") << 101 << "{automezzi.codice}='999999'" << "Non ci sono dati che soddisfano la richiesta"
                                 << info;
        QTest::newRow("unknown code") << 77 << "" << "Nessun report è associato al codice di stampa 77." << warning;
        QTest::newRow("bad formula") << 101 << "{automezzi.codice}=='1'" << "Formula di selezione non valida:" << warning;
    }
    void errors()
    {
        QFETCH(int, code);
        QFETCH(QString, formula);
        QFETCH(QString, message);
        QFETCH(int, icon);

        CompanyFixture fixture;
        fillVehicles(fixture);
        ProgramState state = reportState(fixture, code, formula);
        // Each command gets fresh dialogs and outputs, so each one must raise the same single
        // message on its own.
        for (const char *command : {"Command2_0", "Command2_1", "cmdpdf", "Command2_3"}) {
            ScriptedDialogs dialogs;
            FakeOutputs outputs;
            // A PDF path is set in advance, so a missing file shows the error came before any
            // writing.
            outputs.chosenPath = fixture.folder() + QStringLiteral("/uscita.pdf");
            FrmPrint dialog(state, dialogs, outputs);
            click(dialog, command);
            QCOMPARE(dialogs.shown.size(), 1);
            QVERIFY2(dialogs.shown.first().text.startsWith(message), qPrintable(dialogs.shown.first().text));
            QCOMPARE(int(dialogs.shown.first().icon), icon);
            QCOMPARE(dialogs.shown.first().title, QStringLiteral("Attenzione!"));
            QVERIFY(outputs.previews.isEmpty() && outputs.prints.isEmpty());
            QVERIFY(!QFileInfo::exists(outputs.chosenPath));
        }
    }

    void savesPdf()
    {
        CompanyFixture fixture;
        fillVehicles(fixture);
        ProgramState state = reportState(fixture, 101, "{automezzi.codice}='000002'");
        ScriptedDialogs dialogs;
        FakeOutputs outputs;
        FrmPrint dialog(state, dialogs, outputs);

        click(dialog, "cmdpdf"); // the file chooser cancelled: nothing happens
        QCOMPARE(outputs.suggestions.size(), 1);
        QVERIFY(dialogs.shown.isEmpty());

        outputs.chosenPath = fixture.folder() + QStringLiteral("/polizze.pdf");
        click(dialog, "cmdpdf");
        // The path is shown with native separators, and the message carries the dialog's own
        // title.
        QCOMPARE(dialogs.lastText(), QStringLiteral("Report salvato in ") + QDir::toNativeSeparators(outputs.chosenPath));
        QCOMPARE(dialogs.shown.last().title, dialog.windowTitle());
        // pdfText reads the text back from the written file. Only vehicle 000002 is in it, with
        // its date as 15/02/2019.
        const QString text = pdfText(outputs.chosenPath);
        QVERIFY2(text.contains("ESCAVATORE") && text.contains("15/02/2019"), qPrintable(text));
        QVERIFY(!text.contains("GRU 30 T"));
    }

    // E-Mail saves the PDF, then opens a message named after it for the user to attach it to;
    // without a mail program the user is told where the file is.
    void mailSavesThenOpensAMessage_data()
    {
        QTest::addColumn<bool>("hasMail");
        QTest::addColumn<QString>("after");
        QTest::newRow("mail program") << true << "Allegarlo al messaggio di posta.";
        QTest::newRow("no mail program") << false << "Nessun programma di posta disponibile: inviarlo da quello in uso.";
    }
    void mailSavesThenOpensAMessage()
    {
        QFETCH(bool, hasMail);
        QFETCH(QString, after);
        CompanyFixture fixture;
        fillVehicles(fixture);
        ProgramState state = reportState(fixture, 101, "{automezzi.codice}='000002'");
        ScriptedDialogs dialogs;
        FakeOutputs outputs;
        outputs.hasMail = hasMail;
        FrmPrint dialog(state, dialogs, outputs);

        click(dialog, "Command2_3"); // the file chooser cancelled: no file, no message
        QVERIFY(outputs.mails.isEmpty());
        QVERIFY(dialogs.shown.isEmpty());

        outputs.chosenPath = fixture.folder() + QStringLiteral("/polizze.pdf");
        click(dialog, "Command2_3");
        QVERIFY(pdfText(outputs.chosenPath).contains("ESCAVATORE"));
        // The subject is the file's name without folder or suffix: polizze.
        QCOMPARE(outputs.mails, QStringList{"polizze"});
        // One message in all: where the file went, then what to do with it.
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Report salvato in %1\n%2").arg(QDir::toNativeSeparators(outputs.chosenPath), after)});
    }

    // The PDF save never writes over a database or a file that is not a PDF document.
    void pdfNeverReplacesAFileNotOurs_data()
    {
        QTest::addColumn<QString>("target"); // "company", "report" or a name in the fixture's folder
        QTest::addColumn<QString>("message");

        QTest::newRow("company database") << "company" << "Il report non può essere salvato sul database";
        QTest::newRow("report database") << "report" << "Il report non può essere salvato sul database";
        // %1 is filled with the chosen path in native form. The database messages have no %1 and
        // are matched as they are.
        QTest::newRow("a text file") << "note.txt" << "Il file %1 esiste e non è un documento PDF";
        QTest::newRow("a folder") << "cartella" << "%1 è una cartella";
    }
    void pdfNeverReplacesAFileNotOurs()
    {
        QFETCH(QString, target);
        QFETCH(QString, message);
        CompanyFixture fixture;
        fillVehicles(fixture);
        ProgramState state = reportState(fixture, 101, "{automezzi.codice}='000002'");
        // Opened so the report database file exists to be chosen.
        openReportDatabase(state.reportDatabase);
        QDir(fixture.folder()).mkdir(QStringLiteral("cartella"));
        QFile note(fixture.folder() + QStringLiteral("/note.txt"));
        // A 7-byte text file, to be refused as not a PDF.
        QVERIFY(note.open(QIODevice::WriteOnly) && note.write("appunti") == 7);
        note.close();

        FakeOutputs outputs;
        outputs.chosenPath = target == QLatin1String("company") ? state.companyDatabase
                           : target == QLatin1String("report")  ? state.reportDatabase
                                                                : fixture.folder() + QLatin1Char('/') + target;
        QFile chosen(outputs.chosenPath);
        // Only a file has contents to compare; the folder case skips that.
        const bool file = QFileInfo(outputs.chosenPath).isFile();
        QByteArray before;
        if (file) {
            QVERIFY(chosen.open(QIODevice::ReadOnly));
            before = chosen.readAll();
            chosen.close();
        }
        // The listing taken before the save must match the one after it, so no file is left beside
        // the target.
        const QStringList files = QDir(fixture.folder()).entryList(QDir::Files);
        ScriptedDialogs dialogs;
        FrmPrint dialog(state, dialogs, outputs);
        click(dialog, "cmdpdf");
        QCOMPARE(dialogs.shown.size(), 1);
        QVERIFY2(dialogs.lastText().startsWith(message.arg(QDir::toNativeSeparators(outputs.chosenPath))),
                 qPrintable(dialogs.lastText()));
        if (file) {
            QVERIFY(chosen.open(QIODevice::ReadOnly));
            QCOMPARE(chosen.readAll(), before);
        }
        QCOMPARE(QDir(fixture.folder()).entryList(QDir::Files), files); // nothing written beside
        // The company database still answers with both vehicles, so it was not written over.
        QCOMPARE(db::CercaValore(QString(), "SELECT COUNT(*) FROM ZEB_AUTOMEZZI"), QStringLiteral("2"));
    }

    // Both saves open in the folder the last one went to, also after the dialog is reopened;
    // a cancelled choice moves nothing.
    void savesOpenInTheLastFolder()
    {
        CompanyFixture fixture;
        fillVehicles(fixture);
        // A folder other than the fixture's own, so a suggestion there can only come from the last
        // save.
        const QString folder = fixture.folder() + QStringLiteral("/uscite");
        QVERIFY(QDir().mkpath(folder));
        ProgramState state = reportState(fixture, 101, "{automezzi.codice}='000002'");
        ScriptedDialogs dialogs;
        FakeOutputs outputs;
        {
            FrmPrint dialog(state, dialogs, outputs);
            outputs.chosenPath = folder + QStringLiteral("/polizze.pdf");
            click(dialog, "cmdpdf");
            QVERIFY(QFileInfo::exists(outputs.chosenPath));
        }
        FrmPrint dialog(state, dialogs, outputs);
        click(dialog, "cmdcsv"); // cancelled: no name chosen
        outputs.chosenCsvPath = folder + QStringLiteral("/polizze.csv");
        click(dialog, "cmdcsv");
        // One PDF suggestion and two CSV ones. Both CSV suggestions point to the PDF's folder: the
        // first after the dialog was reopened, the second after the cancelled choice.
        QCOMPARE(outputs.suggestions.size(), 3);
        for (int i = 1; i < 3; ++i)
            QCOMPARE(QFileInfo(outputs.suggestions.at(i)).absolutePath(), folder);
    }

    // The rows in a CSV file the user chooses, ".csv" added to a bare name; a file that is not
    // a CSV is never written over, and one that only the added suffix names is asked about.
    void savesCsv()
    {
        CompanyFixture fixture;
        fillVehicles(fixture);
        ProgramState state = reportState(fixture, 101, "{automezzi.codice}='000002'");
        ScriptedDialogs dialogs;
        FakeOutputs outputs;
        FrmPrint dialog(state, dialogs, outputs);

        // A name with no suffix; .csv is added to it.
        outputs.chosenCsvPath = fixture.folder() + QStringLiteral("/polizze");
        click(dialog, "cmdcsv");
        QCOMPARE(QFileInfo(outputs.suggestions.first()).fileName(),
                 QStringLiteral("Scadenzario polizze %1.csv").arg(QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy"))));
        const QString written = outputs.chosenCsvPath + QStringLiteral(".csv");
        // The message counts the rows written: here one.
        QCOMPARE(dialogs.lastText(), QStringLiteral("Report salvato in %1 (1 riga)").arg(QDir::toNativeSeparators(written)));
        QFile file(written);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray content = file.readAll();
        // The file begins with the UTF-8 byte-order mark before the data.
        QVERIFY(content.startsWith("\xEF\xBB\xBF"));
        // Semicolon-separated fields in the order date, code, description, plate, with the date as
        // dd/MM/yyyy.
        QVERIFY2(content.contains("15/02/2019;000002;ESCAVATORE;EF456GH;"), content.constData());
        QVERIFY(!content.contains("GRU 30 T"));
        file.close();

        // the same bare name again: replacing the file is asked, No keeps it
        QVERIFY(QFile::remove(written));
        // The company file copied under the CSV name is not a CSV, so it is refused without a
        // question.
        QVERIFY(QFile::copy(fixture.path(), written));
        click(dialog, "cmdcsv");
        QCOMPARE(dialogs.shown.last().text,
                 QStringLiteral("Il file %1 non è un file CSV: scegliere un altro nome").arg(QDir::toNativeSeparators(written)));
        QVERIFY(QFile::remove(written));
        QFile earlier(written);
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        // A file that looks like a CSV, so replacing it is asked about.
        earlier.write("Data;Note\r\n");
        earlier.close();
        // Messages shown so far, to find the question that follows.
        const int shown = int(dialogs.shown.size());
        click(dialog, "cmdcsv");
        QCOMPARE(dialogs.shown.at(shown).kind, QStringLiteral("question"));
        QCOMPARE(dialogs.shown.size(), shown + 1);
        QVERIFY(earlier.open(QIODevice::ReadOnly));
        // No answer is queued, so the question is answered No and the earlier content stays.
        QCOMPARE(earlier.readAll(), QByteArray("Data;Note\r\n"));
    }
};

QTEST_MAIN(TestFrmPrint)
#include "tst_frmprint.moc"
