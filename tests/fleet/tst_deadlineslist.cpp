/*
 * Checks the fleet deadlines list screen, the day-distance wording it uses and the main window's
 * deadlines button, all against one small company database. Before each test, init builds a fresh
 * fixture with two deadline types, two vehicles whose insurance dates are in SCADPOL, and two
 * typed deadlines of the first vehicle, then sets the working date to 15/03/2019. Screens get the
 * shared state, the scripted dialogs and the fake opener. Callbacks offered to the opener stand in
 * for the screens a row or the button opens, and the opener records each name opened. cleanup
 * drops the fixture so no rows outlive a test.
 */
#include "fleet/deadlinesbutton.h"
#include "fleet/frmelencoscadenze.h"
#include "fleet/frmscadenzeaut.h"
#include "forms/frmautomezzi.h"
#include "forms/gridview.h"
#include "forms/program_state.h"
#include "support/companyrows.h"
#include "support/controls.h"
#include "support/fakeopener.h"
#include "support/scripteddialogs.h"
#include "support/workingstate.h"

#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QtTest>

namespace {

// Adds a vehicle whose only due date given is the insurance one (SCADPOL), so it adds one untyped
// deadline to the list.
void vehicle(const CompanyFixture &f, const QString &code, const QString &description, const QDate &insurance)
{
    f.exec(QStringLiteral("INSERT INTO ZEB_AUTOMEZZI (CODICE, DESCRIZIONE, SCADPOL) VALUES (?, ?, ?)"),
           {code, description, insurance});
}

} // namespace

class TestDeadlinesList : public QObject {
    Q_OBJECT

    std::unique_ptr<CompanyFixture> m_fixture;
    // State, dialogs and opener are rebuilt in init; the test reads afterwards what a screen
    // recorded in them.
    ProgramState m_state;
    ScriptedDialogs m_dialogs;
    FakeOpener m_opener;

    // Texts of every column of one grid row, left to right; every cell of the row must hold an
    // item.
    QStringList cells(const QTableWidget *grid, int row) const
    {
        QStringList texts;
        for (int column = 0; column < grid->columnCount(); ++column)
            texts << grid->item(row, column)->text();
        return texts;
    }

private Q_SLOTS:
    void init()
    {
        m_fixture = std::make_unique<CompanyFixture>();
        // Every expected day count, count and colour below is reckoned from this working date.
        m_state = workingState(QStringLiteral("15/03/2019"));
        // Fresh dialogs and opener, so texts shown and screens opened by an earlier test are not
        // counted in this one.
        m_dialogs = ScriptedDialogs();
        m_opener = FakeOpener();
        // With the working date 15/03/2019 these give four deadlines: ESTINTORI 01/01 and
        // insurance 10/03 overdue, VERIFICA GRU due the same day, and insurance 01/04 in 17 days.
        m_fixture->exec("INSERT INTO Scadenze (codice, descrizione) VALUES ('000003', 'VERIFICA GRU'), ('000004', 'ESTINTORI')");
        vehicle(*m_fixture, "000001", "AUTOGRU 50T", QDate(2019, 4, 1));
        vehicle(*m_fixture, "000002", "BETONIERA", QDate(2019, 3, 10));
        rows::deadline(*m_fixture, "000001", "000004", QDate(2019, 1, 1));
        rows::deadline(*m_fixture, "000001", "000003", QDate(2019, 3, 15));
    }
    void cleanup() { m_fixture.reset(); }

    // Negative days are due dates already past; yesterday, today and tomorrow get words of their
    // own, and other distances a count.
    void daysToGo_data()
    {
        QTest::addColumn<int>("days");
        QTest::addColumn<QString>("text");
        QTest::newRow("a week ago") << -7 << "scaduta da 7 giorni";
        QTest::newRow("yesterday") << -1 << "scaduta ieri";
        QTest::newRow("today") << 0 << "oggi";
        QTest::newRow("tomorrow") << 1 << "domani";
        QTest::newRow("in 30 days") << 30 << "tra 30 giorni";
    }
    void daysToGo()
    {
        QFETCH(int, days);
        QFETCH(QString, text);
        const QDate day(2019, 3, 15);
        // The leading :: reaches the free function rather than this slot of the same name; the
        // arguments are the working day, then the due date.
        QCOMPARE(::daysToGo(day, day.addDays(days)), text);
    }

    void listByDueDate()
    {
        FrmElencoScadenze screen(m_state, m_dialogs, m_opener);
        QCOMPARE(screen.windowTitle(), QStringLiteral("Scadenzario automezzi"));
        // 01/01 and 10/03 fall before 15/03 and are overdue; 15/03 itself and 01/04 fall within
        // the next 30 days, so a deadline due today is due soon, not overdue.
        QCOMPARE(control<QLabel>(&screen, "lblriepilogo")->text(),
                 QStringLiteral("Scadute: 2 - entro 30 giorni: 2 (al 15/03/2019)"));
        const auto *grid = control<QTableWidget>(&screen, "Grid1");
        QCOMPARE(grid->rowCount(), 4);
        // From 01/01 to 15/03/2019 is 31 + 28 + 14 = 73 days. Rows run by due date, and the last
        // column names the deadline type, or Assicurazione for a SCADPOL date.
        QCOMPARE(cells(grid, 0), (QStringList{"01/01/2019", "scaduta da 73 giorni", "000001", "AUTOGRU 50T", "ESTINTORI"}));
        QCOMPARE(cells(grid, 1), (QStringList{"10/03/2019", "scaduta da 5 giorni", "000002", "BETONIERA", "Assicurazione"}));
        QCOMPARE(cells(grid, 2), (QStringList{"15/03/2019", "oggi", "000001", "AUTOGRU 50T", "VERIFICA GRU"}));
        // From 15/03 to 01/04 is 16 + 1 = 17 days.
        QCOMPARE(cells(grid, 3), (QStringList{"01/04/2019", "tra 17 giorni", "000001", "AUTOGRU 50T", "Assicurazione"}));
        // the overdue stand out
        QVERIFY(grid->item(1, 0)->foreground().color() != grid->item(2, 0)->foreground().color());
    }

    // Long before any deadline the list says so in place of its rows.
    void nothingDue()
    {
        // In 2000 the nearest deadline, 01/01/2019, is years away, so nothing is overdue or due
        // within 30 days.
        m_state = workingState(QStringLiteral("15/03/2000"));
        FrmElencoScadenze screen(m_state, m_dialogs, m_opener);
        const auto *grid = control<QTableWidget>(&screen, "Grid1");
        QCOMPARE(grid->rowCount(), 0);
        QCOMPARE(emptyTextShown(grid), QStringLiteral("Nessuna scadenza entro 30 giorni"));
        QCOMPARE(control<QLabel>(&screen, "lblriepilogo")->text(),
                 QStringLiteral("Nessuna scadenza entro 30 giorni (al 15/03/2000)"));
    }

    // A row opens its vehicle on that vehicle, or the vehicle's deadlines on that deadline.
    void rowOpens_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("shown"); // the code of the row the opened screen shows
        QTest::newRow("typed deadline") << 2 << "frmscadenzeaut" << "000003";
        QTest::newRow("vehicle's insurance") << 1 << "frmautomezzi" << "000002";
    }
    void rowOpens()
    {
        QFETCH(int, row);
        QFETCH(QString, screen);
        QFETCH(QString, shown);
        QString opened;
        // Each offered screen is built, its txtid is read and the screen is deleted at once, so
        // only the code it opened on is kept.
        const auto look = [&](RecordScreen *s) {
            opened = control<QLineEdit>(s, "txtid")->text();
            delete s;
        };
        // offer sets what the opener runs for a screen name, so Enter on a row builds these and
        // not real windows.
        m_opener.offer("frmscadenzeaut", [&] { look(new FrmScadenzeAut(m_state, m_dialogs, m_opener)); });
        m_opener.offer("frmautomezzi", [&] { look(new FrmAutomezzi(m_state, m_dialogs, m_opener)); });
        FrmElencoScadenze list(m_state, m_dialogs, m_opener);
        auto *grid = control<QTableWidget>(&list, "Grid1");
        // The list must be shown and active so that the Return press reaches the grid as a user's
        // would.
        QVERIFY(showActive(&list));
        grid->selectRow(row);
        QTest::keyClick(grid, Qt::Key_Return);
        QCOMPARE(m_opener.opened, QStringList{screen});
        QCOMPARE(opened, shown);
        // openAtKey must be empty again once the row's screen has been built.
        QCOMPARE(m_state.openAtKey, QString());
        QCOMPARE(m_dialogs.texts(), QStringList());
    }

    // The main window's button: its counts and colour, and the list it opens.
    void button()
    {
        // Runs while the list is open: every typed deadline moves to 01/05/2019, 47 days out, and
        // every insurance moves to 01/04/2019, 17 days out. The button's counts after the click
        // can therefore only come from reading the database again.
        m_opener.offer("frmelencoscadenze", [this] {
            m_fixture->exec("UPDATE AUTOMEZZISCAD SET datascadenza = ?", {QDate(2019, 5, 1)});
            m_fixture->exec("UPDATE ZEB_AUTOMEZZI SET SCADPOL = ?", {QDate(2019, 4, 1)});
        });
        DeadlinesButton button(m_state, m_opener);
        // Before the click the counts match listByDueDate: 2 overdue and 2 within 30 days; any
        // overdue deadline gives the Overdue alert.
        QCOMPARE(button.text(), QStringLiteral("Scadenze &flotta - Scadute: 2 - entro 30 giorni: 2"));
        QCOMPARE(button.alert(), DeadlinesButton::Alert::Overdue);
        button.click();
        QCOMPARE(m_opener.opened, QStringList{"frmelencoscadenze"});
        // After the list returns, nothing is overdue and both insurances are due in 17 days, hence
        // DueSoon.
        QCOMPARE(button.text(), QStringLiteral("Scadenze &flotta - Scadute: 0 - entro 30 giorni: 2"));
        QCOMPARE(button.alert(), DeadlinesButton::Alert::DueSoon);
        // Disabling 000002 and clearing 000001's insurance leaves only the typed deadlines of
        // 01/05, outside 30 days; refresh must read them again without a click.
        m_fixture->exec("UPDATE ZEB_AUTOMEZZI SET DISABILITATO = 1 WHERE CODICE = '000002'");
        m_fixture->exec("UPDATE ZEB_AUTOMEZZI SET SCADPOL = NULL WHERE CODICE = '000001'");
        button.refresh();
        QCOMPARE(button.text(), QStringLiteral("Scadenze &flotta - Nessuna scadenza entro 30 giorni"));
        QCOMPARE(button.alert(), DeadlinesButton::Alert::None);
    }
};

QTEST_MAIN(TestDeadlinesList)
#include "tst_deadlineslist.moc"
