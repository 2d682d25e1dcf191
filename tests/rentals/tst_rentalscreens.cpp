/*
 * Drives the rental screens through RentalScreenTest. It holds a company fixture, a ProgramState,
 * scripted dialogs and an opener. Each test clicks buttons and types into named fields as a user
 * would, then checks the company tables, the grids and the dialogs shown. Answers and input texts
 * are queued on the dialogs before the click that asks for them, and the results are read from
 * dialogs.shown or lastText after it. The tests cover the four satellite tables on one record
 * form, the generation screen with its day list, the note finder, the movements view with its
 * guarded delete, and the work-sheet search.
 */
#include "db/query.h"
#include "notescreen.h"
#include "rentals/frmfindnoleggio.h"
#include "rentals/frmfreddofinddoc.h"
#include "rentals/frmfreddogeneramov.h"
#include "rentals/frmsatellitefreddo.h"
#include "rentals/frmvistamovddt.h"
#include "rentals/satelliteprint.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSqlQuery>
#include <QTableView>
#include <QTableWidget>
#include <QtTest>

namespace {

// An absent item becomes an empty string, so the list keeps one entry per row and blank cells
// compare equal to "".
QStringList column(const QTableWidget *grid, int index)
{
    QStringList cells;
    for (int row = 0; row < grid->rowCount(); ++row)
        cells << (grid->item(row, index) ? grid->item(row, index)->text() : QString());
    return cells;
}

using Satellite = rentals::Satellite;

} // namespace

// The rental screens besides the delivery note, each worked as a user works it.
class TestRentalScreens : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // One record form, four tables: each writes its rows for the rental it was opened for.
    void satellites_data()
    {
        QTest::addColumn<int>("satellite");
        QTest::addColumn<QStringList>("typed"); // field name, text, ...
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("stored");    // columns checked, as "column=value" joined by ", "
        // Dates are typed as day and month only. "1103" is expected back as 2019-03-11 in the
        // table.
        QTest::newRow("rates") << int(Satellite::Rates)
                               << QStringList{"txtFields_1", "1103", "txtFields_0", "2003", "txtFields_2", "90",
                                              "txtFields_3", "6"}
                               << "FREDDO_TARIFFE" << "DADATA=2019-03-11, ADATA=2019-03-20, TARIFFA=90, ORE=6";
        QTest::newRow("stops") << int(Satellite::Stops) << QStringList{"txtFields_1", "1203", "txtFields_2", "pioggia"}
                               << "FREDDO_FERMATE" << "DATA=2019-03-12, NOTE=PIOGGIA";
        // Typed text is stored in upper case, so "lotto b" becomes "LOTTO B".
        QTest::newRow("notes") << int(Satellite::Notes) << QStringList{"txtFields_1", "1303", "txtFields_2", "lotto b"}
                               << "FREDDO_NOTE" << "DATA=2019-03-13, NOTE=LOTTO B";
        // The amount is typed with a decimal comma and read back as 1250.5. The lowercase "a" is
        // stored as "A".
        QTest::newRow("invoices") << int(Satellite::Invoices)
                                  << QStringList{"txtFields_1", "3103", "txtFields_0", "15", "txtFields_3", "a",
                                                 "txtFields_2", "1250,5"}
                                  << "FREDDO_FATTURE" << "DATA=2019-03-31, NUMERO=15, ALFA=A, IMPORTO=1250.5";
    }
    void satellites()
    {
        QFETCH(int, satellite);
        QFETCH(QStringList, typed);
        QFETCH(QString, table);
        QFETCH(QString, stored);
        RentalScreenTest<FrmSatelliteFreddo> t;
        rentalrows::note(t.fixture, {.id = 5});
        // Rental 6 exists so that rows written for rental 5 can be told apart from rows of another
        // rental.
        rentalrows::note(t.fixture, {.id = 6, .number = 2});
        t.state.documentId = 5;
        t.open(Satellite(satellite));
        QCOMPARE(t.screen->windowTitle(), rentals::satelliteDefinition(Satellite(satellite)).title);
        QCOMPARE(t.screen->objectName(), rentals::satelliteDefinition(Satellite(satellite)).name);
        t.click(QStringLiteral("cmdadd"));
        for (int i = 0; i + 1 < typed.size(); i += 2)
            t.type(typed.at(i), typed.at(i + 1));
        t.click(QStringLiteral("cmdupdate"));
        // No dialog after the update means it was accepted, and the form is back in Browse mode.
        QCOMPARE(t.dialogs.texts(), QStringList());
        QCOMPARE(t.screen->mode(), RecordScreen::Mode::Browse);

        QStringList columns, expected;
        // Splits the stored expectation into column names and values, in the same order, for the
        // query below.
        for (const QString &pair : stored.split(QStringLiteral(", "))) {
            columns << pair.section(u'=', 0, 0);
            expected << pair.section(u'=', 1);
        }
        // Exactly one row must exist, and it must belong to rental 5, the documentId the form was
        // opened with.
        QSqlQuery row = db::select(db::company(), QStringLiteral("SELECT IDFREDDO, %1 FROM %2").arg(columns.join(u','), table));
        QVERIFY(row.next());
        QCOMPARE(row.value(0).toInt(), 5);
        for (int i = 0; i < columns.size(); ++i)
            QCOMPARE(row.value(i + 1).toString(), expected.at(i));
        QVERIFY(!row.next());

        // the list shows this rental's rows only; Find goes to a row by its id
        t.fixture.exec(QStringLiteral("INSERT INTO %1 (IDFREDDO) VALUES (6)").arg(table));
        // The id is queued before the click that prompts for it. No row has id 99, so Find reports
        // it.
        t.dialogs.inputs.enqueue(QStringLiteral("99"));
        t.click(QStringLiteral("cmdfind"));
        QCOMPARE(t.dialogs.lastText(), QStringLiteral("Non riesco a leggere record 99"));
        QCOMPARE(t.widget<QTableView>(QStringLiteral("DBGrid1"))->model()->rowCount(), 1);

        // the delete question warns and defaults to No
        t.click(QStringLiteral("cmddelete"));
        QCOMPARE(t.dialogs.shown.last().kind, QStringLiteral("question"));
        QCOMPARE(int(t.dialogs.shown.last().icon), int(Dialogs::Icon::Warning));
        QVERIFY(!t.dialogs.shown.last().defaultYes);
        QCOMPARE(t.fixture.count(table), 2);
        // With Yes queued, rental 5's only row goes. That leaves rental 6's row in the table and
        // the form's list empty, which gives the empty-table message.
        t.dialogs.answers.enqueue(true);
        t.click(QStringLiteral("cmddelete"));
        QCOMPARE(t.fixture.count(table), 1);
        QCOMPARE(t.dialogs.lastText(), QStringLiteral("Tabella vuota.Aggiungete un record o uscire"));
    }

    // A day before the hand-over and a rate range ending before it starts are refused.
    void satelliteRefusals_data()
    {
        QTest::addColumn<int>("satellite");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        // 09/03 is the day before the fixture's hand-over of 10/03. The stop is refused with the
        // generic missing-data message, and focus returns to the date field.
        QTest::newRow("stop before the hand-over") << int(Satellite::Stops) << QStringList{"txtFields_1", "0903"}
                                                   << "Dato obbligatorio non inserito" << "txtFields_1";
        // For a reversed rate range, focus goes to the end-date field txtFields_0 rather than the
        // start.
        QTest::newRow("rate range reversed")
            << int(Satellite::Rates) << QStringList{"txtFields_1", "2003", "txtFields_0", "1103", "txtFields_2", "90"}
            << "La data finale della tariffa (\"Alla data:\") è precedente a quella iniziale (\"Dalla data:\"): il "
               "periodo non comprende alcun giorno."
            << "txtFields_0";
        QTest::newRow("note without text") << int(Satellite::Notes) << QStringList{"txtFields_1", "1203"}
                                           << "Dato obbligatorio non inserito" << "txtFields_2";
    }
    void satelliteRefusals()
    {
        QFETCH(int, satellite);
        QFETCH(QStringList, typed);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        RentalScreenTest<FrmSatelliteFreddo> t;
        rentalrows::note(t.fixture, {.id = 5}); // taken on 10/03/2019
        t.state.documentId = 5;
        t.open(Satellite(satellite));
        t.click(QStringLiteral("cmdadd"));
        for (int i = 0; i + 1 < typed.size(); i += 2)
            t.type(typed.at(i), typed.at(i + 1));
        t.click(QStringLiteral("cmdupdate"));
        QCOMPARE(t.dialogs.texts(), QStringList{message});
        QCOMPARE(t.dialogs.shown.last().title, QStringLiteral("Attenzione !"));
        QCOMPARE(t.focused(), focus);
        // Nothing reaches the satellite's table when the check fails.
        QCOMPARE(t.fixture.count(rentals::satelliteDefinition(Satellite(satellite)).table), 0);
    }

    // "&Stampe" lists the rental's rows in the columns of the screen's list.
    void satelliteList()
    {
        CompanyFixture f;
        rentalrows::rate(f, 5, QDate(2019, 3, 11), QDate(2019, 3, 20), 90, 6.0);
        rentalrows::rate(f, 5, QDate(2019, 3, 1), QDate(2019, 3, 10), 100);
        // The third rate belongs to rental 6, so the report for rental 5 holds two rows.
        rentalrows::rate(f, 6, QDate(2019, 3, 1), QDate(2019, 3, 10), 100);
        const reports::PreparedReport report = rentals::satelliteReport(Satellite::Rates, 5, f.path());
        QCOMPARE(report.title, QStringLiteral("TARIFFE NOLEGGIO A FREDDO"));
        QCOMPARE(report.rows.count(), 2);
        QCOMPARE(report.columns.size(), 6);
        // The 01/03 range comes first even though it was inserted after the 11/03 range.
        QCOMPARE(report.columns.at(2).cell(report.rows.row(0)), QStringLiteral("01/03/2019"));
        QCOMPARE(report.columns.at(4).cell(report.rows.row(1)), QStringLiteral("90,00"));
    }

    // The list holds every rental at first, the box saying so; unticked, the open ones only.
    // A run fills "Righe gen." and tells what it did, naming a rental it could not generate.
    void generation()
    {
        RentalScreenTest<FrmFreddoGeneraMov> t;
        rentalrows::note(t.fixture, {.id = 1, .number = 1});
        // Note 2 has an end date and note 3 has job 0, so one closed rental and one rental with a
        // bad job sit beside an open one.
        rentalrows::note(t.fixture, {.id = 2, .number = 2, .end = QDate(2019, 3, 13)});
        rentalrows::note(t.fixture, {.id = 3, .number = 3, .job = 0});
        t.open();
        auto *grid = t.widget<QTableWidget>(QStringLiteral("Grid1"));
        // The box starts ticked, so all three rentals are listed. Column 8 shows "7 / PONTE" for
        // the fixture's default job and a bare "0" for note 3.
        QVERIFY(t.widget<QCheckBox>(QStringLiteral("chkanchechiusi"))->isChecked());
        QCOMPARE(column(grid, 0), (QStringList{"1", "2", "3"}));
        QCOMPARE(column(grid, 8), (QStringList{"7 / PONTE", "7 / PONTE", "0"}));
        // Unticking hides note 2, the only closed rental.
        t.widget<QCheckBox>(QStringLiteral("chkanchechiusi"))->click();
        QCOMPARE(column(grid, 0), (QStringList{"1", "3"}));
        // Ticked again so the run below works on all three rentals.
        t.widget<QCheckBox>(QStringLiteral("chkanchechiusi"))->click();
        // The day-list button stays disabled until a generation has run.
        QVERIFY(!t.widget<QPushButton>(QStringLiteral("Command1"))->isEnabled());

        // With this box clicked, the run also writes to ZEB_MOVIMENTI, which counts the seven
        // generated rows afterwards.
        t.widget<QCheckBox>(QStringLiteral("chkGenerainZebMov"))->click();
        t.click(QStringLiteral("CMDGENERA"));
        // The 5 and 2 rows of the two generated rentals add up to the 7 in the message. Note 3 is
        // marked as not generated.
        QCOMPARE(column(grid, 12), (QStringList{"5", "2", "NON GENERATO"}));
        // The refused rental still counts among the 3 processed and is named with its id, note
        // number, customer and job.
        QCOMPARE(t.dialogs.texts(),
                 QStringList{"Noleggi elaborati: 3 di 3. Righe generate: 7.\n\nNoleggi NON generati:\nId 3, DDT 3: "
                             "Anomalia in cliente o commessa (cliente \"01040001\", commessa 0): movimenti lasciati "
                             "invariati"});
        QCOMPARE(int(t.dialogs.shown.last().icon), int(Dialogs::Icon::Warning));
        QCOMPARE(t.fixture.count(QStringLiteral("ZEB_MOVIMENTI")), 7);

        // the day's list
        QVERIFY(t.widget<QPushButton>(QStringLiteral("Command1"))->isEnabled());
        // The day is typed short. 12/03 has movements from the run, so the print screen opens with
        // code 370 and the full date.
        t.type(QStringLiteral("txtfields_1"), QStringLiteral("1203"));
        t.click(QStringLiteral("Command1"));
        QCOMPARE(t.opener.opened, QStringList{"frmprint"});
        QCOMPARE(t.state.reportCode, 370);
        QCOMPARE(t.state.fromDateText, QStringLiteral("12/03/2019"));
        t.type(QStringLiteral("txtfields_1"), QStringLiteral("0103"));
        // 01/03 has no movements, so a message is shown and no second print screen opens.
        t.click(QStringLiteral("Command1"));
        QCOMPARE(t.dialogs.lastText(), QStringLiteral("Non ci sono record da stampare"));
        QCOMPARE(t.opener.opened, QStringList{"frmprint"});
    }

    // A file that takes no writes stops the run at once, with one message that says why.
    void generationRefusedByTheFile()
    {
        RentalScreenTest<FrmFreddoGeneraMov> t;
        rentalrows::note(t.fixture, {.id = 1, .number = 1});
        rentalrows::note(t.fixture, {.id = 2, .number = 2});
        t.open();
        t.fixture.exec(QStringLiteral("PRAGMA query_only = 1"));
        t.click(QStringLiteral("CMDGENERA"));
        t.fixture.exec(QStringLiteral("PRAGMA query_only = 0"));
        QCOMPARE(t.dialogs.texts(),
                 QStringList{"Noleggi elaborati: 0 di 2. Righe generate: 0.\nGenerazione interrotta (il database è di sola "
                             "lettura): i noleggi non elaborati hanno i movimenti di prima."});
        QCOMPARE(int(t.dialogs.shown.last().icon), int(Dialogs::Icon::Warning));
        // The run stops before the first rental, so no row gets a count in "Righe gen.".
        QCOMPARE(column(t.widget<QTableWidget>(QStringLiteral("Grid1")), 12), (QStringList{"", ""}));
    }

    // The finder lists the year's notes by its fields and hands back the chosen one.
    void noteFinder()
    {
        RentalScreenTest<FrmFreddoFindDoc> t;
        rentalrows::note(t.fixture, {.id = 1, .number = 1});
        rentalrows::note(t.fixture, {.id = 2, .number = 2, .series = "A"});
        // Note 3 belongs to 2018, so it must not appear among this year's notes.
        rentalrows::note(t.fixture, {.id = 3, .year = 2018, .number = 3, .issued = QDate(2018, 5, 1)});
        // A stale result must be cleared when the finder opens, or a cancelled search could hand
        // back an old id.
        t.state.searchResult = QStringLiteral("vecchio");
        t.open();
        QCOMPARE(t.state.searchResult, QString());
        // OK with nothing selected only shows a message.
        t.click(QStringLiteral("CMDOK"));
        QCOMPARE(t.dialogs.lastText(), QStringLiteral("Nessuna riga selezionata..."));

        t.type(QStringLiteral("txtFields_1"), QString()); // entered empty: the year's first day
        QCOMPARE(t.text(QStringLiteral("txtFields_1")), QString());
        // The empty field gets the year's first day only once it takes focus.
        t.line(QStringLiteral("txtFields_1"))->setFocus();
        QCOMPARE(t.text(QStringLiteral("txtFields_1")), QStringLiteral("01/01/2019"));
        // The short code is expected back as the full customer code, and the label shows that
        // customer's name.
        t.type(QStringLiteral("txtFields_3"), QStringLiteral("1040001"));
        QCOMPARE(t.text(QStringLiteral("txtFields_3")), rentalrows::alfa);
        QCOMPARE(t.widget<QLabel>(QStringLiteral("lblragsoc"))->text(), QStringLiteral("ALFA SCAVI"));
        t.click(QStringLiteral("CmdEstrai"));
        auto *grid = t.widget<QTableWidget>(QStringLiteral("Grid1"));
        // The 2018 note is left out and the listing comes in descending order. Column 1 joins the
        // number and series with spaces.
        QCOMPARE(column(grid, 0), (QStringList{"2", "1"}));
        QCOMPARE(column(grid, 1), (QStringList{" 2 A", " 1 "}));
        // Choosing the combo's third entry narrows the listing to note 2.
        t.widget<QComboBox>(QStringLiteral("Combo1"))->setCurrentIndex(2);
        t.click(QStringLiteral("CmdEstrai"));
        QCOMPARE(column(grid, 0), QStringList{"2"});
        grid->selectRow(0);
        t.click(QStringLiteral("CMDOK"));
        QCOMPARE(t.state.searchResult, QStringLiteral("2"));
        // OK writes the chosen note's id to searchResult and hides the finder.
        QVERIFY(!t.screen->isVisible());
    }

    // Deleting a movement asks for the word with the movement's day as title, records the
    // day as cancelled and lists the rest.
    void movementsView()
    {
        RentalScreenTest<FrmVistaMovDdt> t;
        rentalrows::note(t.fixture, {.id = 5});
        for (const char *day : {"2019-03-10", "2019-03-11", "2019-03-12"})
            t.fixture.exec(QStringLiteral("INSERT INTO FREDDO_MOVIMENTI (datareg, automezzo, OreLavorate, importoollire, "
                                          "FlagNoleggioaFreddo, IdNoleggioafreddo) VALUES (?, '000003', 8, 100, ?, 5)"),
                           {QString::fromLatin1(day), QString::fromLatin1(day) == QLatin1String("2019-03-10")});
        t.state.documentId = 5;
        t.screen = std::make_unique<FrmVistaMovDdt>(t.state, t.dialogs);
        QVERIFY(showActive(t.screen.get()));
        auto *grid = t.widget<QTableWidget>(QStringLiteral("DBGrid1"));
        QCOMPARE(column(grid, 1), (QStringList{"10/03/2019", "11/03/2019", "12/03/2019"}));
        QCOMPARE(column(grid, 2), (QStringList{"Trasporto", "Giornaliero", "Giornaliero"}));

        grid->selectRow(2);
        // A wrong word cancels the delete. The prompt's title is the selected day, and the grid
        // and FREDDO_FERMATE are unchanged.
        t.dialogs.inputs.enqueue(QStringLiteral("si"));
        t.click(QStringLiteral("cmddelete"));
        QCOMPARE(t.dialogs.shown.last().title, QStringLiteral("12/03/2019"));
        QVERIFY(t.dialogs.lastText().endsWith(QStringLiteral("Per procedere digitare la password che è STRALCO")));
        QCOMPARE(grid->rowCount(), 3);
        QCOMPARE(t.fixture.count(QStringLiteral("FREDDO_FERMATE")), 0);

        // The right word deletes the row, records its day in FREDDO_FERMATE as cancelled, and
        // moves the selection to the new last row.
        t.dialogs.inputs.enqueue(QStringLiteral("STRALCO"));
        t.click(QStringLiteral("cmddelete"));
        QCOMPARE(column(grid, 1), (QStringList{"10/03/2019", "11/03/2019"}));
        QCOMPARE(t.fixture.count(QStringLiteral("FREDDO_FERMATE"), QStringLiteral("NOTE = 'CANCELLATO' AND DATA = '2019-03-12'")), 1);
        QCOMPARE(grid->currentRow(), 1);

        // Two more deletes empty the grid, and the last one gives the empty-table message.
        for (int left = 2; left > 0; --left) {
            t.dialogs.inputs.enqueue(QStringLiteral("STRALCO"));
            t.click(QStringLiteral("cmddelete"));
        }
        QCOMPARE(grid->rowCount(), 0);
        QCOMPARE(t.dialogs.lastText(), QStringLiteral("Tabella vuota.Aggiungete un record o uscire"));
    }

    // The work-sheet search finds by its fields and opens the chosen sheet in the work report,
    // when the program has that screen.
    void workSheetSearch()
    {
        RentalScreenTest<FrmFindNoleggio> t;
        rows::workReport(t.fixture, 10, QDate(2019, 3, 1), rentalrows::alfa, 7);
        // The two sheets have jobs 7 and 8, so the job filter below can keep one of them.
        rows::workReport(t.fixture, 11, QDate(2019, 3, 5), rentalrows::alfa, 8);
        t.open();
        QCOMPARE(t.screen->windowTitle(), QStringLiteral("Ricerca noleggi"));
        // Recall is disabled while the opener offers no FrmRapportino.
        QVERIFY(!t.widget<QPushButton>(QStringLiteral("cmdrichiama"))->isEnabled());
        QCOMPARE(t.widget<QLabel>(QStringLiteral("lblcommessa"))->text(), QStringLiteral("Qualsiasi"));
        // Typing job 7 names it in the label and limits the search to sheet 10.
        t.type(QStringLiteral("txtFields_0"), QStringLiteral("7"));
        QCOMPARE(t.widget<QLabel>(QStringLiteral("lblcommessa"))->text(), QStringLiteral("PONTE"));
        t.click(QStringLiteral("cmdTrovaNoleggi"));
        auto *grid = t.widget<QTableWidget>(QStringLiteral("Grid1"));
        QCOMPARE(column(grid, 0), QStringList{"10"});
        QCOMPARE(column(grid, 3), QStringList{"7 / PONTE"});

        // The offer is made before the screen is rebuilt, so the new screen sees FrmRapportino
        // when it opens.
        t.opener.offer(QStringLiteral("FrmRapportino"));
        t.screen.reset();
        t.open();
        // The rebuilt screen starts without the job filter, so both sheets are found.
        t.click(QStringLiteral("cmdTrovaNoleggi"));
        grid = t.widget<QTableWidget>(QStringLiteral("Grid1"));
        QCOMPARE(grid->rowCount(), 2);
        grid->selectRow(1);
        t.click(QStringLiteral("cmdrichiama"));
        QCOMPARE(t.opener.opened, QStringList{"FrmRapportino"});
        // Row 1 is sheet 11. The recall opens it as an existing record from another screen.
        QCOMPARE(t.state.documentId, 11L);
        QVERIFY(t.state.openedFromOtherScreen);
        QVERIFY(!t.state.newRecord);

        // Sheet 10 is deleted after it was listed, so the grid still shows it and the recall must
        // report it as missing without opening anything.
        t.fixture.exec(QStringLiteral("DELETE FROM ZEB_FOGLILAV WHERE IDFOGLIO = 10"));
        grid->selectRow(0);
        t.click(QStringLiteral("cmdrichiama"));
        QCOMPARE(t.dialogs.lastText(), QStringLiteral("Il rapoortino non esiste.  "));
        QCOMPARE(t.opener.opened, QStringList{"FrmRapportino"});
    }
};

QTEST_MAIN(TestRentalScreens)
#include "tst_rentalscreens.moc"
