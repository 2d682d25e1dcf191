/*
 * Tests the vehicle schedule prints at three levels. The first is schedulePrint, which turns a
 * menu choice and two dd/MM/yyyy dates into a report code, a selection formula and completed
 * period dates. The second is a full report preparation, whose PDF text is searched for the
 * expected vehicles and their order. The third is the FrmStampeAutomezzi screen, driven through
 * its named child widgets, with ScriptedDialogs collecting the messages it shows and FakeOpener
 * recording what it would open. prepareSchedule, the request path, must leave the same
 * ProgramState fields as the screen and must refuse a bad request before changing anything. Each
 * test that touches data builds its own CompanyFixture.
 */
#include "db/connections.h"
#include "db/query.h"
#include "forms/opener.h"
#include "forms/printrequest.h"
#include "reports/frmstampeautomezzi.h"
#include "reports/preparedreport.h"
#include "reports/printjob.h"
#include "reports/reportdatabase.h"
#include "reports/reportoutput.h"
#include "reports/schedules.h"
#include "reporttesting.h"
#include "support/scripteddialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace reports;

namespace {

// Remembers the print parameters the print dialog would have found.
class FakeOpener final : public Opener {
public:
    // Holds a reference to the ProgramState, not a copy, so open() reports the values the screen
    // wrote into that state just before opening; the state must outlive the opener.
    explicit FakeOpener(const ProgramState &state) : m_state(state) {}
    // Answers true for any screen name, so this opener never refuses.
    bool canOpen(const QString &) const override { return true; }
    void open(const QString &screen, QWidget *) override
    {
        // Each call appends one entry joining screen, report code, from date, to date and
        // selection formula with '|', e.g. "frmprint|101|01/01/1900|31/12/2999| (...)"; the
        // formula's own leading blank shows right after the last bar. Tests compare the whole
        // list, so a second open() shows up as an extra entry.
        opened << QStringLiteral("%1|%2|%3|%4|%5")
                      .arg(screen)
                      .arg(m_state.reportCode)
                      .arg(m_state.fromDateText, m_state.toDateText, m_state.selectionFormula);
    }
    // One string per open() call, in call order; empty means nothing was opened.
    QStringList opened;

private:
    const ProgramState &m_state;
};

// Due-date columns of ZEB_AUTOMEZZI in choice order: dueColumns[choice - 1] is the column for
// choices 1 to 4, the same columns the expected formulas name in lower case (choice 1 → scadpol, 4
// → scadenpi). The names also serve as row names.
const char *const dueColumns[] = {"SCADPOL", "SCADBOLLO", "SCADREVISIONE", "SCADENPI"};

} // namespace

class TestSchedules : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void selectionFormula_data()
    {
        // choice is the schedule number passed to schedulePrint; code is the report code it must
        // return, 101 to 105 for choices 1 to 5.
        QTest::addColumn<int>("choice");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("formula");
        QTest::addColumn<int>("code");

        // An empty period bound is replaced by 01/01/1900 or 31/12/2999, and each dd/MM/yyyy date
        // becomes DATE(yyyy,MM,dd) in the formula: "05/03/2019" → DATE(2019,03,05). Every valid
        // choice adds the enabled-vehicles condition.
        QTest::newRow("policies, no dates")
            << 1 << "" << ""
            << " ({automezzi.scadpol} >= DATE(1900,01,01) and {automezzi.scadpol} <= DATE(2999,12,31)) AND "
               "{automezzi.disabilitato}=False"
            << 101;
        QTest::newRow("road tax, from only")
            << 2 << "05/03/2019" << ""
            << " ({automezzi.scadbollo} >= DATE(2019,03,05) and {automezzi.scadbollo} <= DATE(2999,12,31)) AND "
               "{automezzi.disabilitato}=False"
            << 102;
        QTest::newRow("inspections, to only")
            << 3 << "" << "30/06/2019"
            << " ({automezzi.scadrevisione} >= DATE(1900,01,01) and {automezzi.scadrevisione} <= DATE(2019,06,30)) AND "
               "{automezzi.disabilitato}=False"
            << 103;
        // The ENPI formula starts with two blanks where the others start with one; this row pins
        // the exact text, so trimming or rebuilding the formula would fail it.
        QTest::newRow("ENPI begins with two blanks")
            << 4 << "01/01/2019" << "31/12/2019"
            << "  ({automezzi.scadenpi} >= DATE(2019,01,01) and {automezzi.scadenpi} <= DATE(2019,12,31)) AND "
               "{automezzi.disabilitato}=False"
            << 104;
        // Choice 5 tests a date of automezziscad rather than a column of automezzi, while the
        // disabled-vehicle condition still reads automezzi.
        QTest::newRow("other deadlines")
            << 5 << "01/01/2019" << ""
            << " ({automezziscad.datascadenza} >= DATE(2019,01,01) and {automezziscad.datascadenza} <= DATE(2999,12,31)) "
               "AND {automezzi.disabilitato}=False"
            << 105;
        // An unknown choice yields an empty formula and code 0, yet the test body still expects
        // the default period dates for it.
        QTest::newRow("no such choice") << 6 << "" << "" << "" << 0;
    }
    void selectionFormula()
    {
        QFETCH(int, choice);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, formula);
        QFETCH(int, code);

        const SchedulePrint print = schedulePrint(choice, from, to);
        QCOMPARE(print.selectionFormula, formula);
        QCOMPARE(print.reportCode, code);
        // A non-empty date comes back as given, e.g. "05/03/2019"; only an empty one is replaced
        // by its default.
        QCOMPARE(print.fromDate, from.isEmpty() ? QStringLiteral("01/01/1900") : from);
        QCOMPARE(print.toDate, to.isEmpty() ? QStringLiteral("31/12/2999") : to);
    }

    // Each schedule lists the enabled vehicles due in the period, by due date, and no other.
    void printedRows_data()
    {
        QTest::addColumn<int>("choice");
        // Only choices 1 to 4, since choice 5 reads another table and dueColumns has four entries.
        for (int choice = 1; choice <= 4; ++choice)
            QTest::newRow(dueColumns[choice - 1]) << choice;
    }
    void printedRows()
    {
        QFETCH(int, choice);
        CompanyFixture fixture;
        // The column name goes into the statement text through arg, because a ? placeholder binds
        // values, not column names; the four values are bound per row.
        QSqlQuery insert = db::prepare(fixture.base(), QStringLiteral("INSERT INTO ZEB_AUTOMEZZI (CODICE, DESCRIZIONE, %1, "
                                                                      "DISABILITATO) VALUES (?, ?, ?, ?)")
                                                           .arg(QLatin1String(dueColumns[choice - 1])));
        // Six vehicles tested against the whole of 2019: two inside it, inserted June before March
        // to show the output is sorted, one disabled inside it, one after it, one with no date,
        // and one on the first day of the period.
        db::run(insert, {"000001", "DOVUTO A GIUGNO", QDate(2019, 6, 30), false});
        db::run(insert, {"000002", "DOVUTO A MARZO", QDate(2019, 3, 1), false});
        db::run(insert, {"000003", "DISABILITATO A MAGGIO", QDate(2019, 5, 1), true});
        db::run(insert, {"000004", "DOVUTO NEL 2020", QDate(2020, 1, 1), false});
        db::run(insert, {"000005", "SENZA SCADENZA", QVariant(), false});
        // Due exactly on 01/01/2019, this row checks that the lower bound is inclusive (>=).
        db::run(insert, {"000006", "PRIMO GIORNO", QDate(2019, 1, 1), false});

        const SchedulePrint schedule = schedulePrint(choice, QStringLiteral("01/01/2019"), QStringLiteral("31/12/2019"));
        // The report code and formula come from schedulePrint; the completed dates are copied in
        // separately because the page heading that states the period is checked below.
        ProgramState state = reportState(fixture, schedule.reportCode, schedule.selectionFormula);
        state.fromDateText = schedule.fromDate;
        state.toDateText = schedule.toDate;
        const QString path = fixture.folder() + QStringLiteral("/scadenze.pdf");
        // The full path runs: build the print job, prepare the report, write it as a PDF, then
        // read its text back; all checks below work on that text.
        writePdf(prepareReport(makePrintJob(state)), path);
        const QString text = pdfText(path);

        const int first = int(text.indexOf("PRIMO GIORNO"));
        const int march = int(text.indexOf("DOVUTO A MARZO"));
        const int june = int(text.indexOf("DOVUTO A GIUGNO"));
        // Positions in the text prove the order by due date, 01/01 then 01/03 then 30/06, not
        // insertion order; on failure the whole text is printed.
        QVERIFY2(first >= 0 && march > first && june > march, qPrintable(text));
        QVERIFY(text.contains("Scadenze: dal 01/01/2019 al 31/12/2019"));
        // Excluded in turn: the disabled vehicle, the one due in 2020 and the one with a null
        // date.
        QVERIFY(!text.contains("DISABILITATO A MAGGIO"));
        QVERIFY(!text.contains("DOVUTO NEL 2020"));
        QVERIFY(!text.contains("SENZA SCADENZA"));
    }

    void screenPrintsTheChosenSchedule_data()
    {
        // item is the combo index 0 to 3, one below the schedule choice: index 0 gives code 101,
        // index 3 gives 104.
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("from"); // as typed
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("opened");
        QTest::addColumn<QString>("shownFrom");
        QTest::addColumn<QString>("shownTo");

        // With empty fields the screen opens the print with the default period and writes that
        // period back into both fields.
        QTest::newRow("policies, empty dates")
            << 0 << "" << ""
            << "frmprint|101|01/01/1900|31/12/2999| ({automezzi.scadpol} >= DATE(1900,01,01) and {automezzi.scadpol} <= "
               "DATE(2999,12,31)) AND {automezzi.disabilitato}=False"
            << "01/01/1900" << "31/12/2999";
        // The typed forms are completed before printing: "0103" becomes 01/03/2019 and "31122019"
        // becomes 31/12/2019, and the formula uses the completed dates.
        QTest::newRow("ENPI, typed dates")
            << 3 << "0103" << "31122019"
            << "frmprint|104|01/03/2019|31/12/2019|  ({automezzi.scadenpi} >= DATE(2019,03,01) and {automezzi.scadenpi} <= "
               "DATE(2019,12,31)) AND {automezzi.disabilitato}=False"
            << "01/03/2019" << "31/12/2019";
    }
    void screenPrintsTheChosenSchedule()
    {
        QFETCH(int, item);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, opened);
        QFETCH(QString, shownFrom);
        QFETCH(QString, shownTo);

        CompanyFixture fixture;
        // Both vehicles have a plate, so the report database check at the end can count exactly 2.
        fixture.exec("INSERT INTO ZEB_AUTOMEZZI (CODICE, DESCRIZIONE, TARGA) VALUES ('000001', 'GRU', 'AB123CD'), "
                     "('000002', 'PALA', 'EF456GH')");
        // The state starts at report code 0, so the code seen by the opener must have been set by
        // the screen.
        ProgramState state = reportState(fixture, 0);
        ScriptedDialogs dialogs;
        FakeOpener opener(state);
        FrmStampeAutomezzi screen(state, dialogs, opener);
        QCOMPARE(screen.objectName(), QStringLiteral("Frmstampeautomezzi"));
        QCOMPARE(screen.windowTitle(), QStringLiteral("Stampe automezzi"));
        auto *combo = screen.findChild<QComboBox *>("Combo1");
        // The combo offers four schedules, one per due-date column.
        QCOMPARE(combo->count(), 4);
        combo->setCurrentIndex(item);
        // setText fills the fields without the typing and leaving rules checked in
        // periodFieldsFollowTheDateRule.
        screen.findChild<QLineEdit *>("txtFields_0")->setText(from);
        screen.findChild<QLineEdit *>("txtFields_1")->setText(to);
        screen.findChild<QPushButton *>("Command1")->click();

        // Exactly one open, with every print parameter as expected.
        QCOMPARE(opener.opened, QStringList{opened});
        // After printing, the fields show the completed period, including the defaults put in for
        // empty fields.
        QCOMPARE(screen.findChild<QLineEdit *>("txtFields_0")->text(), shownFrom);
        QCOMPARE(screen.findChild<QLineEdit *>("txtFields_1")->text(), shownTo);
        // A valid request shows no dialog at all.
        QVERIFY(dialogs.shown.isEmpty());
        // the vehicles export refreshed the report database
        QSqlQuery query = db::select(openReportDatabase(state.reportDatabase),
                                     QStringLiteral("SELECT COUNT(*) FROM Automezzi WHERE TARGA IS NOT NULL"));
        QVERIFY(query.next());
        // Both plated vehicles reached the report database, so the print also refreshed its
        // vehicle data.
        QCOMPARE(query.value(0).toInt(), 2);
    }

    // The period fields follow the date rule of every data-entry field: digits only while
    // typing, yellow while typed in, completed on leaving.
    void periodFieldsFollowTheDateRule_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("whileTyping");
        QTest::addColumn<QString>("afterLeaving");

        // Slashes are dropped while typing and put back on leaving: "01/03/2019" → "01032019" →
        // "01/03/2019".
        QTest::newRow("slashes refused") << "txtFields_0" << "01/03/2019" << "01032019" << "01/03/2019";
        // Only the digits of "3a1x12" are kept, "3112", which leaving completes to 31/12/2019.
        QTest::newRow("letters refused") << "txtFields_1" << "3a1x12" << "3112" << "31/12/2019";
        // 31022019 has the right form but there is no 31 February, so the text is kept unchanged
        // and the field keeps the focus.
        QTest::newRow("invalid date kept, the focus stays") << "txtFields_0" << "31022019" << "31022019" << "31022019";
    }
    void periodFieldsFollowTheDateRule()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, whileTyping);
        QFETCH(QString, afterLeaving);

        CompanyFixture fixture;
        ProgramState state = reportState(fixture, 0);
        ScriptedDialogs dialogs;
        FakeOpener opener(state);
        FrmStampeAutomezzi screen(state, dialogs, opener);
        // The window must be shown and active for setFocus and the simulated keys to reach the
        // line edit.
        screen.show();
        QApplication::setActiveWindow(&screen);
        QVERIFY(QTest::qWaitForWindowActive(&screen));
        auto *line = screen.findChild<QLineEdit *>(field);
        line->setFocus();
        QTest::keyClicks(line, typed);
        QCOMPARE(line->text(), whileTyping);
        QCOMPARE(line->palette().color(QPalette::Active, QPalette::Base), QColor(Qt::yellow));
        // Return acts as leaving the field.
        QTest::keyClick(line, Qt::Key_Return);
        QCOMPARE(line->text(), afterLeaving);
        // The case is chosen by comparing the expected texts: a valid row must change on leaving
        // ("01032019" → "01/03/2019"), while an invalid one keeps its text, shows "Data non
        // valida" and stays yellow with the focus.
        if (afterLeaving == whileTyping) {
            QCOMPARE(dialogs.texts(), QStringList{"Data non valida"});
            QCOMPARE(QApplication::focusWidget(), line);
            QCOMPARE(line->palette().color(QPalette::Active, QPalette::Base), QColor(Qt::yellow));
        } else {
            QVERIFY(dialogs.shown.isEmpty());
            QVERIFY(QApplication::focusWidget() != line);
            // A field that is left with a valid date goes back to white.
            QCOMPARE(line->palette().color(QPalette::Active, QPalette::Base), QColor(Qt::white));
        }
    }

    // The screen and `zebadmin stampa` run one preparation: the same fields give the same
    // print parameters, and a stale parameter of an earlier print is cleared.
    void screenAndRequestAgree_data()
    {
        QTest::addColumn<int>("item");
        // from and to are passed unchanged both to the screen fields and to the request options.
        QTest::addColumn<QString>("from"); // as the field holds it, or as the option gives it
        QTest::addColumn<QString>("to");

        QTest::newRow("policies, empty dates") << 0 << "" << "";
        // Short forms of both lengths, "0103" (day and month) and "300619" (two-digit year), must
        // be completed the same way on both paths.
        QTest::newRow("road tax, short dates") << 1 << "0103" << "300619";
        QTest::newRow("inspections, full dates") << 2 << "01/01/2019" << "31122019";
        QTest::newRow("ENPI, to only") << 3 << "" << "3112";
    }
    void screenAndRequestAgree()
    {
        QFETCH(int, item);
        QFETCH(QString, from);
        QFETCH(QString, to);

        CompanyFixture fixture;
        ProgramState screenState = reportState(fixture, 0);
        // Leftovers of an earlier print, which the screen's print must clear.
        screenState.filterTexts[0] = QStringLiteral("STALE");
        screenState.ddtKey = QStringLiteral("01040001|1|000001");
        ScriptedDialogs dialogs;
        FakeOpener opener(screenState);
        FrmStampeAutomezzi screen(screenState, dialogs, opener);
        // The request below uses code 101 + item, matching the combo index: index 1 → code 102.
        screen.findChild<QComboBox *>("Combo1")->setCurrentIndex(item);
        screen.findChild<QLineEdit *>("txtFields_0")->setText(from);
        screen.findChild<QLineEdit *>("txtFields_1")->setText(to);
        screen.findChild<QPushButton *>("Command1")->click();
        QCOMPARE(opener.opened.size(), 1);

        ProgramState requestState = reportState(fixture, 0);
        // The request carries the same raw texts as options dadata and adata, e.g. item 1, "0103",
        // "300619" → code 102 with those two values.
        prepareSchedule(requestState, {101 + item, {{"dadata", from}, {"adata", to}}});
        // Code, formula and both completed dates must match field for field.
        QCOMPARE(screenState.reportCode, requestState.reportCode);
        QCOMPARE(screenState.selectionFormula, requestState.selectionFormula);
        QCOMPARE(screenState.fromDateText, requestState.fromDateText);
        QCOMPARE(screenState.toDateText, requestState.toDateText);
        // The screen's print emptied the stale filter text and delivery-note key.
        QVERIFY(screenState.filterTexts[0].isEmpty() && screenState.ddtKey.isEmpty());
    }

    // A request is checked before anything is refilled or printed.
    void requestRefused_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message");
        // parameter is the option the error points to, or empty when the error concerns the
        // request as a whole.
        QTest::addColumn<QString>("parameter");

        // Eight digits but no 31 February, so the date is refused and the error names dadata.
        QTest::newRow("not a date") << 102 << "dadata" << "31022019" << "Data non valida: 31022019" << "dadata";
        // Three digits can't form any date.
        QTest::newRow("too short for a date") << 103 << "adata" << "123" << "Data non valida: 123" << "adata";
        // automezzo belongs to other codes; the message lists the options code 101 does accept.
        QTest::newRow("a parameter of another code")
            << 101 << "automezzo" << "000001"
            << "Il codice di stampa 101 non prevede il parametro --automezzo (parametri previsti: --dadata, --adata)."
            << "";
        // 106 is refused as not a schedule, while 101 to 105 are the codes schedulePrint returns
        // above.
        QTest::newRow("not a schedule") << 106 << "dadata" << "01/01/2019" << "Il codice di stampa 106 non è uno scadenzario."
                                        << "";
    }
    void requestRefused()
    {
        QFETCH(int, code);
        QFETCH(QString, name);
        QFETCH(QString, value);
        QFETCH(QString, message);
        QFETCH(QString, parameter);

        CompanyFixture fixture;
        fixture.exec("INSERT INTO ZEB_AUTOMEZZI (CODICE, DESCRIZIONE) VALUES ('000001', 'GRU')");
        // The state starts at code 7 with an earlier formula, so the checks after the refusal can
        // see whether anything was changed.
        ProgramState state = reportState(fixture, 7, QStringLiteral("{x.y}='earlier'"));
        try {
            prepareSchedule(state, {code, {{name, value}}});
            // Reached only if prepareSchedule returned instead of throwing.
            QFAIL("the request was accepted");
        } catch (const PrintRequestError &error) {
            QCOMPARE(error.message(), message);
            QCOMPARE(error.parameter(), parameter);
        }
        // The refused request left the report code alone and created no report database file.
        QCOMPARE(state.reportCode, 7);
        QVERIFY(!QFileInfo::exists(state.reportDatabase));
    }

    // The screen says why a period typed without leaving its field is refused, and stays.
    void screenRefusesAnInvalidPeriod()
    {
        CompanyFixture fixture;
        ProgramState state = reportState(fixture, 0);
        ScriptedDialogs dialogs;
        FakeOpener opener(state);
        FrmStampeAutomezzi screen(state, dialogs, opener);
        screen.show();
        QApplication::setActiveWindow(&screen);
        QVERIFY(QTest::qWaitForWindowActive(&screen));
        // setText bypasses the check made on leaving the field, so the invalid date (no 30
        // February) is first met when the print is asked for.
        screen.findChild<QLineEdit *>("txtFields_1")->setText(QStringLiteral("30022019"));
        screen.findChild<QPushButton *>("Command1")->click();
        QCOMPARE(dialogs.lastText(), QStringLiteral("Data non valida: 30022019"));
        QVERIFY(opener.opened.isEmpty());
        // The refusal names the value, opens nothing and moves the focus to the field at fault.
        QCOMPARE(QApplication::focusWidget(), screen.findChild<QLineEdit *>("txtFields_1"));
    }

    void cancelPrintsNothing()
    {
        CompanyFixture fixture;
        ProgramState state = reportState(fixture, 0);
        ScriptedDialogs dialogs;
        FakeOpener opener(state);
        FrmStampeAutomezzi screen(state, dialogs, opener);
        screen.show();
        // The & marks the keyboard mnemonic of the label.
        QCOMPARE(screen.findChild<QPushButton *>("Command2")->text(), QStringLiteral("Ann&ulla"));
        // Cancel hides the screen and opens nothing.
        screen.findChild<QPushButton *>("Command2")->click();
        QVERIFY(!screen.isVisible());
        QVERIFY(opener.opened.isEmpty());
    }

    void noReportDatabaseIsReported()
    {
        CompanyFixture fixture;
        ProgramState state = reportState(fixture, 0);
        // With no report database path the click shows the message and opens nothing.
        state.reportDatabase.clear();
        ScriptedDialogs dialogs;
        FakeOpener opener(state);
        FrmStampeAutomezzi screen(state, dialogs, opener);
        screen.findChild<QPushButton *>("Command1")->click();
        QCOMPARE(dialogs.lastText(), QStringLiteral("Il percorso del database dei report non è impostato."));
        QVERIFY(opener.opened.isEmpty());
    }
};

// QTEST_MAIN supplies the application object the widget tests need, unlike the GUI-less variant
// used for the command-line tests.
QTEST_MAIN(TestSchedules)
#include "tst_schedules.moc"
