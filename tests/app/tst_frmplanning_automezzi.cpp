/*
 * Tests the vehicle day-planning window. Each test builds a Sheet: a company database with four
 * vehicles and three movements, and a window opened over the working day 12/03/2019. The test then
 * drives the window through buttons, keys and grid rows. ScriptedDialogs records the message boxes
 * shown. FakeOpener records which screens the window opens and runs the callbacks registered with
 * offer, which read and change the shared ProgramState as the opened screen would. Results are
 * checked by reading grid columns back as text, which needs open() to have run first.
 */
#include "app/frmplanning_automezzi.h"
#include "db/connections.h"
#include "db/query.h"
#include "forms/program_state.h"
#include "support/companyrows.h"
#include "support/controls.h"
#include "support/fakeopener.h"
#include "support/scripteddialogs.h"
#include "support/workingstate.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableView>
#include <QtTest>

namespace {

// Screen opened for a movement row; a test offers it to the opener so the window can open it, and
// rentalRowIsRefused offers it yet still expects nothing opened.
const QString movementScreen = QStringLiteral("frmZeb_Movimenti");

// A vehicle with an empty short code gets no planning row, as the trailer shows.
void vehicle(const CompanyFixture &f, const QString &code, const QString &name, const QString &shortCode)
{
    f.exec(QStringLiteral("INSERT INTO ZEB_AUTOMEZZI (CODICE, DESCRIZIONE, SIGLABREVE) VALUES (?, ?, ?)"),
           {code, name, shortCode});
}

// The rental argument defaults to an empty QVariant for ordinary movements; a rental number marks
// a row made from a rental delivery note, which the window refuses to edit.
void movement(const CompanyFixture &f, int number, const QDate &day, const QString &vehicle, double hours,
              const QVariant &rental = QVariant())
{
    // Every movement uses the same account and job 1, which comes from rows::twoCustomersWithJobs.
    f.exec(QStringLiteral("INSERT INTO ZEB_MOVIMENTI (NUMREG, datareg, automezzo, OreLavorate, codconto, IDCommessa,"
                          " IdNoleggioafreddo) VALUES (?, ?, ?, ?, '01040001', 1, ?)"),
           {number, day, vehicle, hours, rental});
}

// Tuesday 12/03/2019: the crane (short code A) worked 8 hours (movement 50) and the excavator
// (short code B) is on rental 7 (movement 51); the truck (short code C) has nothing; the
// trailer has no short code. Wednesday: the crane worked again (movement 60).
struct Sheet {
    // Owns the database folder that the report database path is built from.
    CompanyFixture fixture;
    // The working date shown on opening; moving between days never changes it.
    ProgramState state = workingState(QStringLiteral("12/03/2019"));
    ScriptedDialogs dialogs;
    FakeOpener opener;
    // Declared last so it is destroyed first, while the state, dialogs and opener it was built
    // with still exist.
    std::unique_ptr<FrmPlanningAutomezzi> window;

    Sheet()
    {
        // Printing writes its rows here; printsTheDaySheet reads TMP_PlanningAUT back from this
        // file.
        state.reportDatabase = fixture.folder() + QStringLiteral("/stampe.sqlite");
        rows::twoCustomersWithJobs(fixture);
        vehicle(fixture, "000001", "GRU 50 T", "A");
        vehicle(fixture, "000002", "ESCAVATORE", "B");
        vehicle(fixture, "000003", "AUTOCARRO", "C");
        // The trailer's empty short code keeps it out of every planning grid.
        vehicle(fixture, "000004", "RIMORCHIO", "");
        movement(fixture, 50, QDate(2019, 3, 12), "000001", 8);
        // Movement 51 carries rental 7, so grid row 1 shows 7 under Freddo and cannot be opened.
        movement(fixture, 51, QDate(2019, 3, 12), "000002", 9, 7);
        movement(fixture, 60, QDate(2019, 3, 13), "000001", 4);
    }
    // The window reads the state when it is built, so a test sets values such as pickedDate,
    // selectionFormula or keyText before calling this; calling it again replaces the earlier
    // window.
    FrmPlanningAutomezzi &open()
    {
        window = std::make_unique<FrmPlanningAutomezzi>(state, dialogs, opener);
        return *window;
    }
    // Looks a child control up by object name; every accessor below goes through it and so needs
    // open() first.
    template <typename T = QWidget> T *find(const char *name) const { return control<T>(window.get(), QString::fromLatin1(name)); }
    QTableView *grid() const { return find<QTableView>("Grid2"); }
    QString day() const { return find<QLineEdit>("txtDataSys")->text(); }
    // Reads the display text of column c for each row in model order; on the opening day column(5)
    // gives "  8,0", "  9,0" and "".
    QStringList column(int c) const
    {
        QStringList cells;
        for (int r = 0; r < grid()->model()->rowCount(); ++r)
            cells << grid()->model()->index(r, c).data().toString();
        return cells;
    }
    // Asserting the button is enabled first makes a disabled command fail the test with its name,
    // instead of clicking to no effect.
    void click(const char *name) const
    {
        auto *button = find<QPushButton>(name);
        QVERIFY2(button->isEnabled(), name);
        button->click();
    }
    // Activates the row with Return while the grid has focus, the way a user opens a movement from
    // the keyboard.
    void activateRow(int row) const
    {
        grid()->setFocus();
        grid()->selectRow(row);
        QTest::keyClick(grid(), Qt::Key_Return);
    }
};

} // namespace

class TestFrmPlanningAutomezzi : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Opening the window prepares the day: each vehicle with a short code but no movement gets a
    // zero-hour placeholder movement, and rows are ordered by short code.
    void loadsThePreparedWorkingDay()
    {
        Sheet s;
        FrmPlanningAutomezzi &window = s.open();
        QCOMPARE(window.objectName(), QStringLiteral("frmplanning_Automezzi"));
        QCOMPARE(window.windowTitle(), QStringLiteral("Rapportini del giorno : 12/03/2019 - Martedi'"));
        QCOMPARE(s.day(), QStringLiteral("12/03/2019"));
        QCOMPARE(s.find<QLineEdit>("txtvaiAllaData")->text(), QStringLiteral("12/03/2019"));
        QVERIFY(s.find<QLabel>("lblrevision")->text().startsWith(QStringLiteral("Rev. ")));
        QStringList headers;
        for (int c = 0; c < s.grid()->model()->columnCount(); ++c)
            headers << s.grid()->model()->headerData(c, Qt::Horizontal).toString();
        QCOMPARE(headers, (QStringList{"Id", "Automezzo", "Autom.", "Cliente", "Cantiere", "Ore", "Autista", "Note",
                                       "Prezzo", "Trasferta", "Freddo"}));
        // Columns 0 (movement number) and 2 (short code) are hidden, leaving the combined "code -
        // name" text visible.
        QVERIFY(s.grid()->isColumnHidden(0));
        QVERIFY(s.grid()->isColumnHidden(2));
        QVERIFY(!s.grid()->isColumnHidden(1));
        // the truck got its placeholder; the trailer without short code none
        QCOMPARE(s.column(1), (QStringList{"A - GRU 50 T", "B - ESCAVATORE", "C - AUTOCARRO"}));
        // Hours show one decimal with a comma and leading padding; the truck's zero-hour
        // placeholder shows an empty cell.
        QCOMPARE(s.column(5), (QStringList{"  8,0", "  9,0", ""}));
        QCOMPARE(s.column(10), (QStringList{"", "7", ""}));
        // Exactly one placeholder was written for the truck, so opening twice on a day would be
        // caught as a duplicate here.
        QCOMPARE(s.fixture.count("ZEB_MOVIMENTI", "automezzo = '000003' AND OreLavorate = 0"), 1);
        QVERIFY(s.dialogs.shown.isEmpty());
        // the command bar's tooltips
        const QList<std::pair<const char *, const char *>> tooltips = {
            {"CmdVaiAllaData", "Seleziona una data"},
            {"cmdAggiorna", "Aggiorna"},
            {"cmdRapportino", "Aggiungi una riga di prestazione per l'automezzo"},
            {"CmdStampaFoglio", "Stampa Foglio Corrente"},
            {"CmdStampe", "Stampe Rapportini"},
            {"cmdTrovaNoleggi", "Trova rapportini di noleggio"},
            {"cmdFreddo", "DDT Noleggi a freddo"},
            {"cmdFreddoGeneraMOV", "Genera i movimenti delle macchine a freddo"},
            {"cmdZoomCommesse", "Situazione commesse"},
            {"cmdPrenotazioni", "Commesse"},
            {"cmdOspiti", "Automezzi"},
            {"CmdAutisti", "Autisti"}};
        for (const auto &[command, tooltip] : tooltips)
            QCOMPARE(s.find<QPushButton>(command)->toolTip(), QString::fromUtf8(tooltip));
    }

    // Two vehicles of one long name are told apart by their short codes, the whole text in the
    // tooltip of a cell too narrow for it.
    void sameNamesToldApart()
    {
        Sheet s;
        // Long enough that at 800 pixels the vehicle column cannot show it whole.
        const QString name = QStringLiteral("PIATTAFORMA SEMOVENTE A PANTOGRAFO ELETTRICA 12 METRI");
        vehicle(s.fixture, "000005", name, "P1");
        vehicle(s.fixture, "000006", name, "P2");
        FrmPlanningAutomezzi &window = s.open();
        window.resize(800, 500);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // mid(3) skips rows A, B and C; P1 and P2 sort after them by short code.
        QCOMPARE(s.column(1).mid(3), (QStringList{"P1 - " + name, "P2 - " + name}));
        QTableView *grid = s.grid();
        // Row 4 is the P2 vehicle: rows A, B, C, P1, P2.
        const QModelIndex cell = grid->model()->index(4, 1);
        QVERIFY(grid->columnWidth(1) < grid->fontMetrics().horizontalAdvance(cell.data().toString()));
        QCOMPARE(cell.data(Qt::ToolTipRole).toString(), "P2 - " + name);
    }

    // Days move by the forward and back buttons and by Alt+Right or Alt+Left, whether the window
    // or the grid has the key.
    void daysMoveByButtonsAndKeys()
    {
        Sheet s;
        FrmPlanningAutomezzi &window = s.open();
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        s.click("CMDAVANTI");
        QCOMPARE(s.day(), QStringLiteral("13/03/2019"));
        QCOMPARE(window.windowTitle(), QStringLiteral("Rapportini del giorno : 13/03/2019 - Mercoledi'"));
        QCOMPARE(s.column(0).first(), QStringLiteral("60"));
        // the next day is prepared too: the excavator and the truck have their placeholders
        QCOMPARE(s.column(1), (QStringList{"A - GRU 50 T", "B - ESCAVATORE", "C - AUTOCARRO"}));
        QTest::keyClick(&window, Qt::Key_Right, Qt::AltModifier);
        QCOMPARE(s.day(), QStringLiteral("14/03/2019"));
        QTest::keyClick(s.grid(), Qt::Key_Left, Qt::AltModifier);
        // Three steps back from 14/03 land on 11/03; the working date and the go-to box keep
        // 12/03.
        QTest::keyClick(s.grid(), Qt::Key_Left, Qt::AltModifier);
        QTest::keyClick(s.grid(), Qt::Key_Left, Qt::AltModifier);
        QCOMPARE(s.day(), QStringLiteral("11/03/2019"));
        QCOMPARE(s.state.workingDate, QStringLiteral("12/03/2019"));
        QCOMPARE(s.find<QLineEdit>("txtvaiAllaData")->text(), QStringLiteral("12/03/2019"));
        QCOMPARE(s.find<QPushButton>("CMDINDIETRO")->accessibleName(), QStringLiteral("Giorno precedente"));
        QCOMPARE(s.find<QPushButton>("CMDINDIETRO")->toolTip(), QStringLiteral("Giorno precedente (Alt+Freccia sinistra)"));
    }

    // Refresh and F5 reload the rows, as the new note shows, but add no placeholders; only a day
    // switch prepares.
    void refreshDoesNotPrepare()
    {
        Sheet s;
        s.open();
        vehicle(s.fixture, "000005", "PALA", "D");
        s.fixture.exec("UPDATE ZEB_MOVIMENTI SET Note = 'IN OFFICINA' WHERE NUMREG = 50");
        s.click("cmdAggiorna");
        QCOMPARE(s.column(7).first(), QStringLiteral("IN OFFICINA"));
        QCOMPARE(s.column(1).size(), 3);
        QTest::keyClick(s.grid(), Qt::Key_F5);
        QCOMPARE(s.column(1).size(), 3);
        // a day switch prepares: the new vehicle appears
        s.click("CMDAVANTI");
        s.click("CMDINDIETRO");
        // Going forward and back again prepares 12/03 anew, so the vehicle added after opening now
        // gets its row.
        QCOMPARE(s.column(1), (QStringList{"A - GRU 50 T", "B - ESCAVATORE", "C - AUTOCARRO", "D - PALA"}));
    }

    // picked is what the calendar leaves in pickedDate, goTo the expected go-to box text, and
    // gridDate the day the grid should show afterwards.
    void calendar_data()
    {
        QTest::addColumn<QString>("picked");
        QTest::addColumn<QString>("goTo");
        QTest::addColumn<QString>("gridDate");
        QTest::newRow("day picked") << "13/03/2019" << "13/03/2019" << "13/03/2019";
        QTest::newRow("closed with Chiudi") << "" << "" << "11/03/2019";
        // A short date form is copied into the go-to box, but the grid stays on 11/03.
        QTest::newRow("short date form") << "1/3/2019" << "1/3/2019" << "11/03/2019";
    }
    void calendar()
    {
        QFETCH(QString, picked);
        QFETCH(QString, goTo);
        QFETCH(QString, gridDate);
        Sheet s;
        // The check shows the window cleared pickedDate before the calendar ran, so the 01/01/2019
        // preset below never reaches the go-to box.
        s.opener.offer(QStringLiteral("frmCalendario"), [&] {
            QCOMPARE(s.state.pickedDate, QString());
            s.state.pickedDate = picked;
        });
        s.state.pickedDate = QStringLiteral("01/01/2019");
        s.open();
        // Stepping back to 11/03 first means a refused or cancelled date leaves the grid visibly
        // on 11/03 rather than on the working day.
        s.click("CMDINDIETRO");
        s.click("CmdVaiAllaData");
        QCOMPARE(s.find<QLineEdit>("txtvaiAllaData")->text(), goTo);
        QCOMPARE(s.day(), gridDate);
        if (gridDate == QLatin1String("13/03/2019"))
            QCOMPARE(s.column(0).first(), QStringLiteral("60"));
    }

    // Row 1 is the excavator's rental movement: the window shows an information box and opens
    // nothing, even though the movement screen is offered.
    void rentalRowIsRefused()
    {
        Sheet s;
        s.opener.offer(movementScreen);
        s.open();
        s.activateRow(1);
        QCOMPARE(s.dialogs.texts(), QStringList{"Impossibile modificare questa riga. E' generata da un Ddt freddo"});
        QCOMPARE(s.dialogs.shown.last().title, QStringLiteral("Attenzione!"));
        QCOMPARE(s.dialogs.shown.last().icon, Dialogs::Icon::Information);
        QVERIFY(s.opener.opened.isEmpty());
    }

    // A row opens its movement for the day shown; back from it the day is prepared and shown
    // again, whatever the go-to box holds.
    void rowOpensItsMovement()
    {
        Sheet s;
        // The hand-over names the existing movement 60 for the crane on the day shown; the
        // callback then changes its hours and adds a vehicle, as work done on that screen might.
        s.opener.offer(movementScreen, [&] {
            QCOMPARE(s.state.documentId, 60L);
            QVERIFY(!s.state.newRecord);
            QVERIFY(s.state.openedFromOtherScreen);
            QCOMPARE(s.state.vehicleText, QStringLiteral("000001"));
            QCOMPARE(s.state.dayText, QStringLiteral("13/03/2019"));
            s.fixture.exec("UPDATE ZEB_MOVIMENTI SET OreLavorate = 0.3 WHERE NUMREG = 60");
            vehicle(s.fixture, "000005", "PALA", "D");
        });
        s.open();
        s.click("CMDAVANTI");
        s.activateRow(0);
        QCOMPARE(s.opener.opened, QStringList{movementScreen});
        QCOMPARE(s.day(), QStringLiteral("13/03/2019"));
        // Back from the movement screen the day is reloaded (hours 0,3) and prepared again (the
        // new vehicle D appears).
        QCOMPARE(s.column(5).first(), QStringLiteral("  0,3"));
        QCOMPARE(s.column(1).last(), QStringLiteral("D - PALA"));
        QVERIFY(s.dialogs.shown.isEmpty());
    }

    void newMovementForTheSelectedVehicle()
    {
        Sheet s;
        // A new movement is handed over with document id 0 and newRecord set, for the selected
        // row's vehicle and the day shown.
        s.opener.offer(movementScreen, [&] {
            QCOMPARE(s.state.documentId, 0L);
            QVERIFY(s.state.newRecord);
            QVERIFY(s.state.openedFromOtherScreen);
            QCOMPARE(s.state.vehicleText, QStringLiteral("000003"));
            QCOMPARE(s.state.dayText, QStringLiteral("12/03/2019"));
        });
        s.open();
        // Row 2 is the truck's placeholder, so vehicleText must be 000003.
        s.grid()->selectRow(2);
        s.click("cmdRapportino");
        QCOMPARE(s.opener.opened, QStringList{movementScreen});
    }

    // With no row selected the command shows a message and opens nothing.
    void newMovementWithoutARow()
    {
        Sheet s;
        s.opener.offer(movementScreen);
        s.open();
        s.grid()->clearSelection();
        s.click("cmdRapportino");
        QCOMPARE(s.dialogs.texts(), QStringList{"Nessuna riga selezionata..."});
        QVERIFY(s.opener.opened.isEmpty());
    }

    void printsTheDaySheet()
    {
        Sheet s;
        // The print screen must receive report 2000 with the selection formula cleared, even
        // though one was left in the state before opening.
        s.opener.offer(QStringLiteral("frmprint"), [&] {
            QCOMPARE(s.state.reportCode, 2000);
            QCOMPARE(s.state.selectionFormula, QString());
        });
        s.state.selectionFormula = QStringLiteral("{x.y}=1");
        s.open();
        s.click("CmdStampaFoglio");
        QCOMPARE(s.opener.opened, QStringList{"frmprint"});
        QSqlQuery printed = db::select(db::forPath(s.state.reportDatabase),
                                       QStringLiteral("SELECT Automezzo FROM TMP_PlanningAUT ORDER BY rowid"));
        QStringList vehicles;
        while (printed.next())
            vehicles << printed.value(0).toString();
        // The printed table holds the day's vehicles in grid order.
        QCOMPARE(vehicles, (QStringList{"000001", "000002", "000003"}));
    }

    void emptyDayPrintsNothing()
    {
        Sheet s;
        s.opener.offer(QStringLiteral("frmprint"));
        // With no short codes no vehicle is prepared, so 11/03, which has no movements, yields an
        // empty grid.
        s.fixture.exec("UPDATE ZEB_AUTOMEZZI SET SIGLABREVE = NULL");
        s.open();
        s.click("CMDINDIETRO");
        QCOMPARE(s.grid()->model()->rowCount(), 0);
        s.click("CmdStampaFoglio");
        // An empty day refuses to print with a warning and opens no print screen.
        QCOMPARE(s.dialogs.texts(), QStringList{"Non ci sono dati che soddisfano la richiesta"});
        QCOMPARE(s.dialogs.shown.last().title, QStringLiteral("Attenzione!"));
        QVERIFY(s.opener.opened.isEmpty());
    }

    // Each command opens its screen, and is switched off while that screen is not built.
    void commands_data()
    {
        // Each row pairs a command button with the screen it opens.
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("screen");
        QTest::newRow("movement reports") << "CmdStampe" << "FrmprintMovimenti";
        QTest::newRow("movement search") << "cmdTrovaNoleggi" << "frmfindMOVIMENTO";
        QTest::newRow("delivery note") << "cmdFreddo" << "frmnoleggiafreddo";
        QTest::newRow("generation") << "cmdFreddoGeneraMOV" << "frmfreddogeneramov";
        QTest::newRow("job overview") << "cmdZoomCommesse" << "frmcommesse_zoom";
        QTest::newRow("vehicles") << "cmdOspiti" << "frmautomezzi";
        QTest::newRow("drivers") << "CmdAutisti" << "frmautisti";
    }
    void commands()
    {
        QFETCH(QString, command);
        QFETCH(QString, screen);
        {
            // The inner scope destroys the first Sheet, window and database alike, before the
            // second one is built.
            Sheet s;
            s.open();
            // Without its screen offered the command is disabled, which is why click() is not used
            // here.
            QVERIFY(!control<QPushButton>(s.window.get(), command)->isEnabled());
        }
        Sheet s;
        s.opener.offer(screen);
        s.open();
        control<QPushButton>(s.window.get(), command)->click();
        QCOMPARE(s.opener.opened, QStringList{screen});
        // the grid stays as it was
        QCOMPARE(s.column(1).size(), 3);
    }

    void jobOrdersOfAChosenCustomer()
    {
        Sheet s;
        // The customer search callback leaves beta as its result, and the job orders must then
        // receive beta as the customer account.
        s.opener.offer(QStringLiteral("frmfindclifor"), [&] { s.state.searchResult = rows::beta; });
        s.opener.offer(QStringLiteral("frmcommesse"), [&] { QCOMPARE(s.state.customerAccount, rows::beta); });
        s.state.keyText = QStringLiteral("VECCHIO");
        s.open();
        s.click("cmdPrenotazioni");
        QCOMPARE(s.opener.opened, (QStringList{"frmfindclifor", "frmcommesse"}));
    }
};

// Runs each private slot as a test, feeding the _data rows to the matching test function.
QTEST_MAIN(TestFrmPlanningAutomezzi)
#include "tst_frmplanning_automezzi.moc"
