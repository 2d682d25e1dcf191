/*
 * Exercises two dialogs over the same company rows: the job overview FrmCommesseZoom and the job
 * picker FrmCommesseTrova. Screens owns the fixture, a state dated 15/03/2019, scripted dialogs
 * and a fake opener. overview() or picker() builds a fresh dialog on each call and replaces the
 * previous one, so offers and state values a dialog reads are set before that call. Results are
 * read from the Grid1 table with column(), and other controls are found by object name.
 */
#include "forms/program_state.h"
#include "forms/gridview.h"
#include "jobs/frmcommesse_trova.h"
#include "jobs/frmcommesse_zoom.h"
#include "support/companyrows.h"
#include "support/controls.h"
#include "support/fakeopener.h"
#include "support/scripteddialogs.h"
#include "support/workingstate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QtTest>

namespace {

using rows::alfa;
using rows::beta;

// Job 1 of ALFA was worked in March 2019 and has a rental invoiced 1234.56.
void fill(const CompanyFixture &f)
{
    rows::twoCustomersWithJobs(f);
    f.exec(QStringLiteral("INSERT INTO ZEB_MOVIMENTI (datareg, IDCommessa, OreLavorate, OreTrasferta) VALUES (?, 1, 8, 0)"),
           {QDate(2019, 3, 5)});
    rows::deliveryNote(f, 50, 1, QDate(2019, 3, 1), alfa, 1);
    // The invoice gives only IDFREDDO and IMPORTO, enough for job 1's invoiced total through note
    // 50.
    f.exec(QStringLiteral("INSERT INTO FREDDO_FATTURE (IDFREDDO, IMPORTO) VALUES (50, 1234.56)"));
}

struct Screens {
    CompanyFixture fixture;
    ProgramState state = workingState(QStringLiteral("15/03/2019"));
    ScriptedDialogs dialogs;
    FakeOpener opener;
    // Declared last, so the dialog is destroyed before the state and fixture it uses.
    std::unique_ptr<QDialog> screen;

    Screens() { fill(fixture); }
    template <typename T> T *find(const char *name) const { return control<T>(screen.get(), QString::fromLatin1(name)); }
    void click(const char *name) const { QTest::mouseClick(find<QPushButton>(name), Qt::LeftButton); }
    // Reads the text of column c in every row, including rows hidden by a filter.
    QStringList column(int c) const
    {
        auto *grid = find<QTableWidget>("Grid1");
        QStringList cells;
        for (int r = 0; r < grid->rowCount(); ++r)
            cells << grid->item(r, c)->text();
        return cells;
    }
    // Assigning a new dialog destroys the one built before.
    void overview() { screen = std::make_unique<FrmCommesseZoom>(state, dialogs, opener); }
    void picker() { screen = std::make_unique<FrmCommesseTrova>(state, dialogs, opener); }
};

} // namespace

class TestJobScreens : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void overviewOpensOnTheWorkingMonth()
    {
        Screens s;
        s.overview();
        QCOMPARE(s.screen->windowTitle(), QStringLiteral("Vista riepilogativa commesse"));
        // The month combo opens on the working date's month, Marzo, with both date fields empty.
        QCOMPARE(s.find<QComboBox>("CmbMese")->currentText(), QStringLiteral("Marzo"));
        QCOMPARE(s.find<QLineEdit>("txtdata_0")->text(), QString());
        QCOMPARE(s.find<QLineEdit>("txtdata_1")->text(), QString());
        QCOMPARE(s.find<QComboBox>("cmbStato")->itemText(0), QStringLiteral(" Qualsiasi"));
        // as it opens, "Estrai" lists the jobs worked in the month, whenever they were entered
        s.click("cmdestrai");
        // Ids show padded to six digits; only job 1 has March work, on 05/03.
        QCOMPARE(s.column(0), QStringList{"000001"});
        QCOMPARE(s.column(4), QStringList{"05/03/2019"});
        // the note is printed from the movement lists, not part of this build
        QVERIFY(!s.find<QPushButton>("cmdGeneraNota")->isEnabled());

        // choosing a month sets the two dates to its first and last day in the working year
        QTest::keyClick(s.find<QComboBox>("CmbMese"), Qt::Key_Up);
        QCOMPARE(s.find<QLineEdit>("txtdata_0")->text(), QStringLiteral("01/02/2019"));
        QCOMPARE(s.find<QLineEdit>("txtdata_1")->text(), QStringLiteral("28/02/2019"));

        // a typed date is completed on leaving, as in every date field
        QVERIFY(showActive(s.screen.get()));
        QLineEdit *from = s.find<QLineEdit>("txtdata_0");
        from->setFocus();
        from->selectAll();
        QTest::keyClicks(from, QStringLiteral("05/02"));
        QTest::keyClick(from, Qt::Key_Tab);
        QCOMPARE(from->text(), QStringLiteral("05/02/2019"));
    }

    void overviewExtracts()
    {
        Screens s;
        s.overview();
        s.find<QLineEdit>("txtdata_0")->clear();
        s.find<QLineEdit>("txtdata_1")->clear();
        s.click("cmdestrai");
        auto *grid = s.find<QTableWidget>("Grid1");
        QStringList headers;
        for (int c = 0; c < grid->columnCount(); ++c)
            headers << grid->horizontalHeaderItem(c)->text();
        QCOMPARE(headers, (QStringList{"Id", "Data", "Cliente", "Commessa", "Dt 1° Rapp.", "Dt Ul Rapp.", "Dt 1° Fr.",
                                       "Dt Ul Fr.", "Prevent.", "Fatturato", "Stato", "Conto", "Id_Commessa"}));
        QCOMPARE(s.column(0), QStringList{"000001"});
        // Amounts use dot thousands and comma decimals: 15000 shows 15.000,00 and 1234.56 shows
        // 1.234,56.
        QCOMPARE(s.column(8), QStringList{"15.000,00"});
        QCOMPARE(s.column(9), QStringList{"1.234,56"});

        s.find<QCheckBox>("chknonmov")->setChecked(true);
        s.click("cmdestrai");
        // With chknonmov ticked, the unworked jobs 3 and 4 join after the worked ones.
        QCOMPARE(s.column(0), (QStringList{"000002", "000001", "000003", "000004"}));
        QCOMPARE(s.column(10), (QStringList{"Chiusa", "", "", ""}));
        QCOMPARE(s.column(8), (QStringList{"800,50", "15.000,00", "0,00", "0,00"}));
        // Jobs without invoices show an empty cell, not 0,00.
        QCOMPARE(s.column(9), (QStringList{"", "1.234,56", "", ""}));

        // the month's dates also bound the entry date
        QTest::keyClick(s.find<QComboBox>("CmbMese"), Qt::Key_Up);
        s.click("cmdestrai");
        // February's dates, 01/02 to 28/02, leave only jobs 3 and 4; job 3, entered 01/02/2019,
        // sits on the first day.
        QCOMPARE(s.column(0), (QStringList{"000003", "000004"}));
        // No placeholder text shows while the list has rows.
        QCOMPARE(emptyTextShown(grid), QString());

        // nothing found is said in the list
        s.find<QLineEdit>("txtdata_0")->setText(QStringLiteral("01/01/2000"));
        s.find<QLineEdit>("txtdata_1")->setText(QStringLiteral("31/01/2000"));
        s.click("cmdestrai");
        QCOMPARE(grid->rowCount(), 0);
        QCOMPARE(emptyTextShown(grid), QStringLiteral("Nessuna commessa corrisponde ai filtri indicati"));
    }

    void overviewCustomerFilterAndNewJob()
    {
        Screens s;
        // The customer finder answers with BETA, which the overview then shows and filters by.
        s.opener.offer(QStringLiteral("frmfindclifor"), [&] { s.state.searchResult = beta; });
        // The job form must receive BETA as customer; its callback inserts job 5 in place of a
        // saved entry.
        s.opener.offer(QStringLiteral("frmcommesse"), [&] {
            QCOMPARE(s.state.customerAccount, beta);
            rows::job(s.fixture, 5, beta, QStringLiteral("NUOVA"), QDate(2019, 3, 15));
        });
        s.overview();
        // Unworked jobs are included, since BETA's jobs have no March work.
        s.find<QCheckBox>("chknonmov")->setChecked(true);
        s.click("cmdtrova");
        QCOMPARE(s.find<QLabel>("lblcodconto")->text(), beta);
        QCOMPARE(s.find<QLabel>("lblragsoc")->text(), QStringLiteral("BETA EDILE"));
        s.click("cmdAdd");
        QCOMPARE(s.opener.opened, (QStringList{"frmfindclifor", "frmcommesse"}));
        QCOMPARE(s.column(0), (QStringList{"000005", "000004"})); // listed again after the new job, with BETA's other job
    }

    void overviewNewJobNeedsACustomer()
    {
        Screens s;
        s.opener.offer(QStringLiteral("frmcommesse"));
        s.overview();
        // With no customer chosen, Add warns and opens nothing.
        s.click("cmdAdd");
        QCOMPARE(s.dialogs.lastText(), QStringLiteral("Non è indicato il cliente al quale riferire le commesse"));
        QVERIFY(s.opener.opened.isEmpty());
    }

    void movementsOfTheSelectedJob()
    {
        Screens s;
        s.overview();
        // With no screens offered, these three commands start disabled; building the overview
        // again after offering FrmprintMovimenti makes Movimenti usable.
        QVERIFY(!s.find<QPushButton>("CmdStampe")->isEnabled());
        QVERIFY(!s.find<QPushButton>("cmdAdd")->isEnabled());
        QVERIFY(!s.find<QPushButton>("cmdtrova")->isEnabled());

        s.opener.offer(QStringLiteral("FrmprintMovimenti"));
        s.overview();
        QCOMPARE(s.find<QPushButton>("CmdStampe")->text(), QStringLiteral("Movimenti"));
        s.click("CmdStampe");
        // Before any extraction no row is current, so the command asks for a job.
        QCOMPARE(s.dialogs.lastText(), QStringLiteral("Selezionare una commessa"));
        s.find<QLineEdit>("txtdata_0")->clear();
        s.click("cmdestrai");
        // Any cell of row 0, here column 3, picks job 1.
        s.find<QTableWidget>("Grid1")->setCurrentCell(0, 3);
        s.click("CmdStampe");
        QCOMPARE(s.opener.opened, QStringList{"FrmprintMovimenti"});
        // The movement list gets March's first and last day, ALFA's account and job id 1, with the
        // third filter left empty.
        QCOMPARE(s.state.fromDateText, QStringLiteral("01/03/2019"));
        QCOMPARE(s.state.toDateText, QStringLiteral("31/03/2019"));
        QCOMPARE(s.state.filterTexts[0], alfa);
        QCOMPARE(s.state.filterTexts[1], QStringLiteral("1"));
        QCOMPARE(s.state.filterTexts[2], QString());
        // the month's note: the same lists, the month's number handed over too
        s.state.filterTexts[2] = QStringLiteral("stale");
        s.click("cmdGeneraNota");
        QCOMPARE(s.opener.opened, (QStringList{"FrmprintMovimenti", "FrmprintMovimenti"}));
        QCOMPARE(s.state.fromDateText, QStringLiteral("01/03/2019"));
        QCOMPARE(s.state.filterTexts[0], alfa);
        QCOMPARE(s.state.filterTexts[1], QStringLiteral("1"));
        QCOMPARE(s.state.filterTexts[2], QStringLiteral("3"));
    }

    // A failing read is said in the error box, as every command says its errors; the screen
    // stays with an empty list.
    void databaseFailuresShown_data()
    {
        QTest::addColumn<bool>("overview");
        QTest::addColumn<QString>("source");
        QTest::newRow("overview") << true << "frmcommesse_zoom.cmdestrai";
        QTest::newRow("picker") << false << "frmcommesse_trova.Grid1";
    }
    void databaseFailuresShown()
    {
        QFETCH(bool, overview);
        QFETCH(QString, source);
        Screens s;
        // Without COMMESSE, every job query fails.
        s.fixture.exec(QStringLiteral("DROP TABLE COMMESSE"));
        s.state.keyText = alfa;
        if (overview) {
            s.overview();
            s.click("cmdestrai");
        } else {
            s.picker();
        }
        QCOMPARE(s.dialogs.shown.size(), 1);
        QCOMPARE(s.dialogs.shown.last().title, QStringLiteral("Errore"));
        // The error text names its source as form.control, followed by a newline.
        QVERIFY(s.dialogs.lastText().contains(QStringLiteral(" generato da ") + source + QLatin1Char('\n')));
        QCOMPARE(s.find<QTableWidget>("Grid1")->rowCount(), 0);
    }

    void pickerListsOpenOrClosedJobs()
    {
        Screens s;
        // The picker takes its customer from keyText when it is built.
        s.state.keyText = alfa;
        s.picker();
        QCOMPARE(s.find<QLabel>("lblcodconto")->text(), alfa);
        QCOMPARE(s.find<QLabel>("lblragsoc")->text(), QStringLiteral("ALFA SCAVI"));
        // Open jobs list by default, newest first; Option1_1 switches to closed ones.
        QCOMPARE(s.column(0), (QStringList{"000003", "000001"}));
        QCOMPARE(s.column(1), (QStringList{"01/02/2019", "05/11/2018"}));
        s.find<QRadioButton>("Option1_1")->click();
        QCOMPARE(s.column(0), QStringList{"000002"});

        s.state.keyText = beta;
        s.picker();
        s.find<QRadioButton>("Option1_1")->click();
        QCOMPARE(s.column(0), QStringList());
        // BETA has no closed job, so the placeholder mentions closed jobs.
        QCOMPARE(emptyTextShown(s.find<QTableWidget>("Grid1")), QStringLiteral("Nessuna commessa chiusa per questo cliente"));
    }

    // The box over the jobs narrows them as the clerk types; a job hidden by it is not chosen.
    void pickerFilterNarrows()
    {
        Screens s;
        s.state.keyText = alfa;
        s.picker();
        QVERIFY(showActive(s.screen.get()));
        auto *grid = s.find<QTableWidget>("Grid1");
        // Filtering ignores case: pon matches PONTE and hides SCUOLA.
        QTest::keyClicks(s.find<QLineEdit>("txtFiltro"), QStringLiteral("pon"));
        QCOMPARE(grid->isRowHidden(0), true);  // 000003 SCUOLA
        QCOMPARE(grid->isRowHidden(1), false); // 000001 PONTE
        // Return in the filter moves focus to the grid, and Return there confirms job 1, the only
        // visible row.
        QTest::keyClick(s.find<QLineEdit>("txtFiltro"), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), grid);
        QTest::keyClick(grid, Qt::Key_Return);
        QCOMPARE(s.state.searchResult, QStringLiteral("1"));
    }

    void pickerAnswers_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("result");
        QTest::newRow("Conferma") << "Command1" << "1";
        QTest::newRow("Enter") << "enter" << "1";
        QTest::newRow("Annulla") << "Command2" << "";
        QTest::newRow("Escape") << "escape" << "";
    }
    void pickerAnswers()
    {
        QFETCH(QString, how);
        QFETCH(QString, result);
        Screens s;
        s.state.keyText = alfa;
        // The preset 99 shows that cancelling clears searchResult rather than leaving it.
        s.state.searchResult = QStringLiteral("99");
        s.picker();
        s.screen->show();
        // Row 1 holds job 1, since row 0 is job 3.
        s.find<QTableWidget>("Grid1")->setCurrentCell(1, 0);
        if (how == QLatin1String("enter"))
            QTest::keyClick(s.find<QTableWidget>("Grid1"), Qt::Key_Return);
        else if (how == QLatin1String("escape"))
            QTest::keyClick(s.find<QTableWidget>("Grid1"), Qt::Key_Escape);
        else
            s.click(how.toLatin1().constData());
        QCOMPARE(s.state.searchResult, result);
        QVERIFY(!s.screen->isVisible());
    }

    void pickerAddsAJob()
    {
        Screens s;
        s.opener.offer(QStringLiteral("frmcommesse"), [&] {
            QCOMPARE(s.state.customerAccount, beta);
            rows::job(s.fixture, 6, beta, QStringLiteral("PIAZZA"), QDate(2019, 3, 15));
        });
        s.state.keyText = beta;
        s.picker();
        // Add opens the job form for BETA and then lists again, so the inserted job 6 comes first.
        s.click("cmdadd");
        QCOMPARE(s.column(0), (QStringList{"000006", "000004"}));

        // With keyText cleared there is no customer, so Add only warns, and the opener still holds
        // the single earlier opening.
        s.state.keyText.clear();
        s.picker();
        s.click("cmdadd");
        QCOMPARE(s.dialogs.lastText(), QStringLiteral("Non è indicato il cliente al quale riferire le commesse"));
        QCOMPARE(s.dialogs.shown.last().title, QStringLiteral("Attenzione!"));
        QCOMPARE(s.opener.opened.size(), 1);
    }
};

QTEST_MAIN(TestJobScreens)
#include "tst_jobscreens.moc"
