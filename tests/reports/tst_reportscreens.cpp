/*
 * Tests the two rental print screens and the shared print preparation. It covers what each screen
 * shows when it opens, the report code, dates and selection formula handed to the print dialog,
 * which input is refused and where focus then lands, how the search buttons and the F5 and F6 keys
 * open other screens, and how preparePrint reports each kind of failure. init builds a fresh
 * fixture with movement rows, a ProgramState whose working date is 15/01/2019, and new
 * ScriptedDialogs and FakeOpener; open() builds a screen on those three and shows it. The
 * "frmprint" offer records the state's print parameters each time a screen opens the print dialog,
 * so m_printed holds one entry per print that got that far.
 */
#include "reports/frmprintmovimenti.h"
#include "reports/frmprintnoleggi2019.h"
#include "reports/printpreparation.h"
#include "reports/reporterror.h"
#include "reports/rentalreports.h"
#include "db/dberror.h"
#include "forms/printrequest.h"
#include "movementrows.h"
#include "reporttesting.h"
#include "support/controls.h"
#include "support/fakeopener.h"
#include "support/scripteddialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace reports;

namespace {

// The print parameters the print dialog finds when it opens.
QString printed(const ProgramState &state)
{
    // Builds "code|from|to|formula". The code fills %1 through its own arg call, and the three
    // texts fill %2 to %4 in one call.
    return QStringLiteral("%1|%2|%3|%4").arg(state.reportCode).arg(state.fromDateText, state.toDateText, state.selectionFormula);
}

} // namespace

class TestReportScreens : public QObject {
    Q_OBJECT

    std::unique_ptr<CompanyFixture> m_fixture;
    // The state is shared with every screen the test opens, so what a screen writes into it can be
    // checked afterwards.
    ProgramState m_state;
    ScriptedDialogs m_dialogs;
    FakeOpener m_opener;
    // One "code|from|to|formula" entry per opening of the print dialog.
    QStringList m_printed;

    // Every screen is built on the test's shared state, dialogs and opener. If it cannot be shown
    // and made active, the run stops, since the key and focus checks need an active window.
    template <class Screen> std::unique_ptr<Screen> open()
    {
        auto screen = std::make_unique<Screen>(m_state, m_dialogs, m_opener);
        if (!showActive(screen.get()))
            qFatal("screen not shown");
        return screen;
    }
    QLineEdit *line(const QWidget *screen, const QString &name) const { return control<QLineEdit>(screen, name); }
    // Each field N has a label Label1_N beside it that shows the name looked up for its code.
    QString name(const QWidget *screen, int field) const
    {
        return control<QLabel>(screen, QStringLiteral("Label1_%1").arg(field))->text();
    }

private Q_SLOTS:
    void init()
    {
        m_fixture = std::make_unique<CompanyFixture>();
        movementrows::all(*m_fixture);
        m_state = reportState(*m_fixture, 0);
        // Fixing the working date makes the default period January 2019.
        m_state.workingDate = QStringLiteral("15/01/2019");
        m_dialogs = ScriptedDialogs();
        m_opener = FakeOpener();
        m_printed.clear();
        // This offer replaces the print dialog and only records what it would have been given.
        m_opener.offer(QStringLiteral("frmprint"), [this] { m_printed << printed(m_state); });
    }
    void cleanup()
    {
        // Dropping the fixture after each test gives the next test new company files.
        m_fixture.reset();
    }

    // Whatever stops a print is told once, in its kind of box; a refusal puts the focus on the
    // field of its parameter.
    void preparationOutcomes_data()
    {
        // Failure 0 throws nothing, 1 a PrintRequestError for the parameter "adata", 2 a
        // ReportError, and 3 a db::DbError with code 5. An icon of -1 means no box is expected.
        QTest::addColumn<int>("failure");
        QTest::addColumn<bool>("prepared");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("icon");
        QTest::addColumn<bool>("focused");
        QTest::newRow("prepared") << 0 << true << QString() << -1 << false;
        QTest::newRow("refused request") << 1 << false << QStringLiteral("Data non valida: 310226") << int(Dialogs::Icon::Information) << true;
        QTest::newRow("report fault") << 2 << false << QStringLiteral("Nessun dato da stampare") << int(Dialogs::Icon::Warning) << false;
        // The database error box shows the code, the caller name passed to preparePrint, then the
        // driver's message.
        QTest::newRow("database error")
            << 3 << false << QStringLiteral("Errore #  5 generato da frmprova.Command1\ndatabase is locked")
            << int(Dialogs::Icon::Information) << false;
    }
    void preparationOutcomes()
    {
        QFETCH(int, failure);
        QFETCH(bool, prepared);
        QFETCH(QString, shown);
        QFETCH(int, icon);
        QFETCH(bool, focused);
        // Focus starts on first, so a refusal that moves it to date can be seen.
        QWidget window;
        auto *first = new QLineEdit(&window);
        auto *date = new QLineEdit(&window);
        QVERIFY(showActive(&window));
        first->setFocus();
        const auto prepare = [failure] {
            switch (failure) {
            case 1:
                throw PrintRequestError(QStringLiteral("Data non valida: 310226"), QStringLiteral("adata"));
            case 2:
                throw ReportError(QStringLiteral("Nessun dato da stampare"));
            case 3:
                throw db::DbError(QStringLiteral("database is locked"), 5);
            }
        };
        // The last argument maps a parameter name to its field; only "adata" maps to date, so only
        // the refused request can move the focus.
        QCOMPARE(preparePrint(m_dialogs, QStringLiteral("frmprova.Command1"), prepare,
                              [date](const QString &parameter) { return parameter == QLatin1String("adata") ? date : nullptr; }),
                 prepared);
        QCOMPARE(m_dialogs.texts(), shown.isEmpty() ? QStringList() : QStringList{shown});
        // The icon is checked only for rows that expect a box.
        if (icon >= 0)
            QCOMPARE(int(m_dialogs.shown.first().icon), icon);
        QCOMPARE(date->hasFocus(), focused);
        // No outcome may leave an override cursor set.
        QVERIFY(!QApplication::overrideCursor());
    }

    void rentalScreenAsOpened()
    {
        auto screen = open<FrmPrintNoleggi2019>();
        QCOMPARE(screen->objectName(), QStringLiteral("Frmprintnoleggi2019"));
        QCOMPARE(screen->windowTitle(), QStringLiteral("Stampa noleggi automezzi"));
        auto *combo1 = control<QComboBox>(screen.get(), "Combo1");
        // Ten lists in the first combo, with entry 4 selected at opening.
        QCOMPARE(combo1->count(), 10);
        QCOMPARE(combo1->itemText(0), QStringLiteral("0-Lista  scadenze automezzi"));
        QCOMPARE(combo1->currentText(), QStringLiteral("4-Lista movimenti noleggi raggr. per automezzo"));
        QCOMPARE(control<QComboBox>(screen.get(), "Combo2")->itemText(0), QStringLiteral("--Qualsiasi--"));
        QCOMPARE(control<QComboBox>(screen.get(), "Combo3")->itemText(2), QStringLiteral("Solo imbracatore"));
        for (const auto &[box, caption] : {std::pair{"Check1", "Solo non fatturati"}, {"chknoleggiafreddo", "Solo noleggi a freddo"},
                                           {"chkriepDDT", "Riepilogativa per DDT"}, {"chknosaltopagina", "Stampa continua"}})
            QCOMPARE(control<QCheckBox>(screen.get(), box)->text(), QString::fromUtf8(caption));
        QCOMPARE(control<QPushButton>(screen.get(), "Command1")->text(), QStringLiteral("&OK"));
        QCOMPARE(control<QPushButton>(screen.get(), "Command2")->text(), QStringLiteral("Ann&ulla"));
        // the working month
        QCOMPARE(line(screen.get(), "txtFields_0")->text(), QStringLiteral("01/01/2019"));
        QCOMPARE(line(screen.get(), "txtFields_1")->text(), QStringLiteral("31/01/2019"));
    }

    void rentalScreenPrints()
    {
        auto screen = open<FrmPrintNoleggi2019>();
        // Typing 3 and pressing Return pads the code to six digits and looks up the driver's name.
        line(screen.get(), "txtFields_4")->setText("3");
        line(screen.get(), "txtFields_4")->setFocus();
        QTest::keyClick(line(screen.get(), "txtFields_4"), Qt::Key_Return);
        QCOMPARE(line(screen.get(), "txtFields_4")->text(), QStringLiteral("000003"));
        QCOMPARE(name(screen.get(), 4), QStringLiteral("VERDI GINO"));
        control<QCheckBox>(screen.get(), "Check1")->setChecked(true);
        control<QPushButton>(screen.get(), "Command1")->click();
        QCOMPARE(m_dialogs.texts(), QStringList());
        // Report 134: the January range from the two date fields, the driver 000003, and the
        // numerofattura clause added because Check1 is ticked.
        QCOMPARE(m_printed, QStringList{"134|01/01/2019|31/01/2019|({movimenti.datareg} >= DATE(2019,1,1) and "
                                        "{movimenti.datareg} <= DATE(2019,1,31))and {movimenti.AUTISTA}='000003' And "
                                        "{movimenti.numerofattura}='0'"});
        // The filter text keeps its labels with empty values, since no customer, site or vehicle
        // was chosen.
        QCOMPARE(m_state.filterTexts[0], QStringLiteral("Cliente :  Cantiere :  Automezzo : "));
    }

    void rentalScreenRefuses_data()
    {
        QTest::addColumn<int>("choice");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        // Choice 5 is refused and focus returns to the list; choice 8 with no start date is
        // refused with focus on txtFields_0.
        QTest::newRow("a list that is not active") << 5 << "01/01/2019" << "Questa stampa non è attiva" << "Combo1";
        QTest::newRow("no start of the period") << 8 << "" << "Indicare anche la data iniziale (\"dalla Data :\")"
                                                << "txtFields_0";
    }
    void rentalScreenRefuses()
    {
        QFETCH(int, choice);
        QFETCH(QString, from);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        auto screen = open<FrmPrintNoleggi2019>();
        control<QComboBox>(screen.get(), "Combo1")->setCurrentIndex(choice);
        line(screen.get(), "txtFields_0")->setText(from);
        control<QPushButton>(screen.get(), "Command1")->click();
        QCOMPARE(m_dialogs.texts(), QStringList{message});
        // Every refusal uses the same box title.
        QCOMPARE(m_dialogs.shown.last().title, QStringLiteral("Attenzione!"));
        QVERIFY(m_printed.isEmpty());
        QCOMPARE(QApplication::focusWidget()->objectName(), focus);
    }

    // The delivery note's "Foglio" leaves its customer and job for the next opening only.
    void sheetPresetAppliedOnce()
    {
        // The preset carries a rental id of 1, the customer alfa and the job "1". After one
        // opening the id is back to 0, so a second opening shows an empty customer field.
        m_state.sheetPreset = {1, movementrows::alfa, QStringLiteral("1")};
        auto screen = open<FrmPrintNoleggi2019>();
        QCOMPARE(line(screen.get(), "txtFields_3")->text(), movementrows::alfa);
        QCOMPARE(name(screen.get(), 3), QStringLiteral("ALFA SCAVI"));
        QCOMPARE(line(screen.get(), "txtFields_5")->text(), QStringLiteral("1"));
        QCOMPARE(name(screen.get(), 5), QStringLiteral("PONTE"));
        QCOMPARE(m_state.sheetPreset.rentalId, 0L);
        screen.reset();
        screen = open<FrmPrintNoleggi2019>();
        QCOMPARE(line(screen.get(), "txtFields_3")->text(), QString());
    }

    // The search buttons: a job is chosen among its customer's, so without a customer the
    // customer search comes first; vehicles and drivers come from the table search.
    void searches()
    {
        // The fake searches answer through searchResult. The job search asserts it was given the
        // customer just chosen, and the table search answers 000002 when tableKind is 1 and 000001
        // otherwise.
        m_opener.offer("frmfindclifor", [this] { m_state.searchResult = movementrows::beta; });
        m_opener.offer("frmcommesse_trova", [this] {
            QCOMPARE(m_state.keyText, movementrows::beta);
            m_state.searchResult = QStringLiteral("4");
        });
        m_opener.offer("frmfindtabella", [this] { m_state.searchResult = m_state.tableKind == 1 ? "000002" : "000001"; });
        auto screen = open<FrmPrintNoleggi2019>();
        // With no customer entered, the job search button opens the customer search first, then
        // the job search, and leaves focus on the job field.
        control<QPushButton>(screen.get(), "cmdtrova_5")->click();
        QCOMPARE(m_opener.opened.mid(0, 2), (QStringList{"frmfindclifor", "frmcommesse_trova"}));
        QCOMPARE(name(screen.get(), 3), QStringLiteral("BETA EDILE"));
        QCOMPARE(line(screen.get(), "txtFields_5")->text(), QStringLiteral("4"));
        QCOMPARE(name(screen.get(), 5), QStringLiteral("STRADA"));
        QCOMPARE(QApplication::focusWidget(), line(screen.get(), "txtFields_5"));
        line(screen.get(), "txtFields_2")->setFocus();
        // F6 on the vehicle field opens the table search, whose answer 000002 is named BETONIERA.
        QTest::keyClick(line(screen.get(), "txtFields_2"), Qt::Key_F6);
        QCOMPARE(name(screen.get(), 2), QStringLiteral("BETONIERA"));
        control<QPushButton>(screen.get(), "cmdtrova_4")->click();
        QCOMPARE(name(screen.get(), 4), QStringLiteral("ROSSI MARIO"));
    }

    // F5 opens the screen that keeps the codes of the field.
    void f5OpensTheKeeper_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("screen");
        // Each field maps to the screen that keeps its codes: drivers, jobs and vehicles.
        QTest::newRow("driver") << "txtFields_4" << "frmautisti";
        QTest::newRow("job") << "txtFields_5" << "frmcantieri";
        QTest::newRow("vehicle") << "txtFields_2" << "frmautomezzi";
    }
    void f5OpensTheKeeper()
    {
        QFETCH(QString, field);
        QFETCH(QString, screen);
        // An offer with no action only records that the screen was opened.
        m_opener.offer(screen);
        auto print = open<FrmPrintMovimenti>();
        line(print.get(), field)->setFocus();
        QTest::keyClick(line(print.get(), field), Qt::Key_F5);
        // Exactly one screen, the field's own, was opened.
        QCOMPARE(m_opener.opened, QStringList{screen});
    }

    // Opened from the job overview: its month, account and job; from elsewhere the working
    // month, whatever an earlier print left in the print parameters.
    void movementScreenHandOver_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("job");
        QTest::addColumn<QStringList>("shown"); // from, to, customer, its name, job, its description
        // From the job overview: February's dates, the account beta and job 4, with their names
        // looked up.
        QTest::newRow("job overview") << "01/02/2019" << movementrows::beta << "4"
                                      << QStringList{"01/02/2019", "28/02/2019", movementrows::beta, "BETA EDILE", "4", "STRADA"};
        // After an earlier print the state holds 01/01/1900 to 31/12/2999 and names instead of
        // codes. The screen shows the working month and leaves the customer and job fields empty.
        QTest::newRow("names of an earlier print") << "01/01/1900" << "ALFA SCAVI" << "PONTE"
                                                   << QStringList{"01/01/2019", "31/01/2019", "", "", "", ""};
    }
    void movementScreenHandOver()
    {
        QFETCH(QString, from);
        QFETCH(QString, account);
        QFETCH(QString, job);
        QFETCH(QStringList, shown);
        m_state.fromDateText = from;
        // Only the job-overview row gets a real month end; the other gets the open-ended range.
        m_state.toDateText = from == QLatin1String("01/02/2019") ? QStringLiteral("28/02/2019") : QStringLiteral("31/12/2999");
        m_state.filterTexts[0] = account;
        m_state.filterTexts[1] = job;
        auto screen = open<FrmPrintMovimenti>();
        QCOMPARE(screen->objectName(), QStringLiteral("FrmprintMovimenti"));
        QCOMPARE(screen->windowTitle(), QStringLiteral("Stampa noleggi automezzi"));
        QCOMPARE((QStringList{line(screen.get(), "txtFields_0")->text(), line(screen.get(), "txtFields_1")->text(),
                              line(screen.get(), "txtFields_3")->text(), name(screen.get(), 3),
                              line(screen.get(), "txtFields_5")->text(), name(screen.get(), 5)}),
                 shown);
    }

    void movementScreenPrints()
    {
        auto screen = open<FrmPrintMovimenti>();
        auto *selection = control<QComboBox>(screen.get(), "cmbselezione");
        QCOMPARE(selection->itemText(0), QStringLiteral(" Qualsiasi "));
        // With the third selection and no other filter, report 237 is printed with an empty
        // formula.
        selection->setCurrentIndex(2);
        control<QPushButton>(screen.get(), "Command1")->click();
        QCOMPARE(m_dialogs.texts(), QStringList());
        QCOMPARE(m_printed, QStringList{"237|01/01/2019|31/01/2019|"});
        // With the end date cleared the print is refused, focus goes to that field, and m_printed
        // keeps its single entry.
        line(screen.get(), "txtFields_1")->clear();
        control<QPushButton>(screen.get(), "Command1")->click();
        QCOMPARE(m_dialogs.texts(), QStringList{"Indicare anche la data finale (\"Alla Data :\")"});
        QCOMPARE(QApplication::focusWidget(), line(screen.get(), "txtFields_1"));
        QCOMPARE(m_printed.size(), 1);
    }
};

// QTEST_MAIN creates a QApplication, which the widget screens need.
QTEST_MAIN(TestReportScreens)
#include "tst_reportscreens.moc"
