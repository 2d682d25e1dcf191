#include "mainwindowroad.h"
#include "support/companyrows.h"
#include "support/controls.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QtTest>

// The roads through the work reports and the vehicle day sheet as the program runs them: the
// real screens of registerScreens, each opened modally by the one before, handing over through
// the program state.

namespace {

using rows::alfa;

struct Program : MainWindowRoad {
    // 15/03/2019: the crane (short code A) worked for ALFA SCAVI, priced 300 (movement 70);
    // the truck (short code B) has nothing yet.
    Program()
    {
        state.operatorCode = QStringLiteral("02");
        rows::twoCustomersWithJobs(fixture);
        fixture.exec("INSERT INTO ZEB_AUTOMEZZI (CODICE, DESCRIZIONE, SIGLABREVE) VALUES ('000001', 'GRU 50 T', 'A'),"
                     " ('000002', 'AUTOCARRO', 'B')");
        fixture.exec("INSERT INTO ZEB_AUTISTI (Codice, nominativo) VALUES ('000012', 'ROSSI MARIO')");
        fixture.exec("INSERT INTO ZEB_MOVIMENTI (NUMREG, datareg, codconto, IDCommessa, automezzo, autista, ORELAV1,"
                     " OreLavorate, ImportoOLEuro) VALUES (70, '2019-03-15', ?, 1, '000001', '000012', 8, 8, 300)",
                     {alfa});
    }
};

void type(QDialog *screen, const char *name, const QString &text)
{
    auto *field = in<QLineEdit>(screen, name);
    field->setFocus();
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
}

} // namespace

class TestWorksheetRoads : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // "Rapportino" starts a new report of the day shown; saved, it is listed there, and a
    // double-click on its row opens it again.
    void workReportFromTheMainWindow()
    {
        Program p;
        p.script.then(QStringLiteral("FrmRapportino"), [&](QDialog *report) {
            QCOMPARE(in<QLineEdit>(report, "txtFields_1")->text(), QStringLiteral("15/03/2019"));
            QCOMPARE(in<QLineEdit>(report, "txtid")->text(), QStringLiteral("1"));
            type(report, "txtFields_2", alfa);
            type(report, "txtFields_5", "1");
            type(report, "txtautom_0", "1");
            type(report, "txtFields_7", "900");
            press(report, "cmdupdate");
        });
        p.script.then(QStringLiteral("FrmRapportino"), [&](QDialog *report) {
            QCOMPARE(in<QLineEdit>(report, "txtFields_7")->text(), QStringLiteral("900,00"));
            QCOMPARE(in<QLabel>(report, "lblautomezzo_0")->text(), QStringLiteral("GRU 50 T"));
            press(report, "cmdclose");
        });
        p.start();
        p.click("cmdRapportino");
        auto *grid = control<QTableWidget>(p.window.get(), QStringLiteral("Grid2"));
        QCOMPARE(column(grid, 1), QStringList{"Rapporto"});
        QCOMPARE(column(grid, 3), QStringList{"ALFA SCAVI"});
        grid->setFocus();
        grid->setCurrentCell(0, 0);
        QTest::keyClick(grid, Qt::Key_Return);
        p.verifyRoadEnded();
    }

    // "NUOVO!" opens the day sheet; a new movement for the truck's row is entered and saved,
    // and the sheet shows it in place of the truck's placeholder.
    void newMovementFromTheDaySheet()
    {
        Program p;
        p.script.then(QStringLiteral("frmplanning_Automezzi"), [&](QDialog *sheet) {
            auto *grid = in<QTableView>(sheet, "Grid2");
            QCOMPARE(column(grid, 1), (QStringList{"A - GRU 50 T", "B - AUTOCARRO"}));
            QCOMPARE(column(grid, 5), (QStringList{"  8,0", ""}));
            grid->selectRow(1);
            press(sheet, "cmdRapportino");
            QCOMPARE(column(grid, 1), (QStringList{"A - GRU 50 T", "B - AUTOCARRO"}));
            QCOMPARE(column(grid, 5), (QStringList{"  8,0", "  4,0"}));
            QCOMPARE(column(grid, 3), (QStringList{"ALFA SCAVI", "BETA EDILE"}));
            press(sheet, "cmdclose");
        });
        p.script.then(QStringLiteral("frmZeb_Movimenti"), [&](QDialog *movement) {
            QCOMPARE(in<QLineEdit>(movement, "txtFields_0")->text(), QStringLiteral("000002"));
            QCOMPARE(in<QLabel>(movement, "lblautomezzo")->text(), QStringLiteral("AUTOCARRO"));
            QCOMPARE(in<QLabel>(movement, "lblID")->text(), QStringLiteral("0"));
            type(movement, "txtFields_2", rows::beta);
            type(movement, "txtFields_5", "4");
            type(movement, "txtAutista_0", "12");
            type(movement, "txtFields_8", "4");
            press(movement, "cmdupdate");
        });
        p.start();
        p.click("Command1");
        p.verifyRoadEnded();
        // the placeholder gave way to the movement
        QCOMPARE(p.fixture.count("ZEB_MOVIMENTI", "automezzo = '000002'"), 1);
    }

    // The movement search recalls a movement into the movement record; operator 02 may look at
    // a priced movement but not change it.
    void searchAndRecall()
    {
        Program p;
        p.script.then(QStringLiteral("frmplanning_Automezzi"), [&](QDialog *sheet) {
            press(sheet, "cmdTrovaNoleggi");
            press(sheet, "cmdclose");
        });
        p.script.then(QStringLiteral("frmfindMOVIMENTO"), [&](QDialog *search) {
            press(search, "cmdTrovaNoleggi");
            auto *grid = in<QTableWidget>(search, "Grid1");
            QCOMPARE(column(grid, 0), QStringList{"70"});
            QCOMPARE(column(grid, 2), QStringList{"ALFA SCAVI"});
            press(search, "cmdrichiama");
            press(search, "Command2");
        });
        p.script.then(QStringLiteral("frmZeb_Movimenti"), [&](QDialog *movement) {
            QCOMPARE(in<QLabel>(movement, "lblID")->text(), QStringLiteral("70"));
            QCOMPARE(in<QLabel>(movement, "lblautista_0")->text(), QStringLiteral("ROSSI MARIO"));
            QVERIFY(!in<QPushButton>(movement, "cmdedit")->isEnabled());
            QVERIFY(!in<QPushButton>(movement, "cmddelete")->isEnabled());
            press(movement, "cmdclose");
        });
        p.start();
        p.click("Command1");
        p.verifyRoadEnded();
    }
};

QTEST_MAIN(TestWorksheetRoads)
#include "tst_worksheetroads.moc"
