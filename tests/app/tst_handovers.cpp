#include "mainwindowroad.h"
#include "support/companyrows.h"
#include "support/controls.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QtTest>

// The roads between screens as the program runs them: the real screens of registerScreens,
// each opened modally by the one before, handing over through the program state.

namespace {

using rows::alfa;
using rows::beta;

// What a screen stands in for when its own screen is not part of this build: it notes the
// hand-over values it finds and runs what the test gives it.
const QString probeScreen = QStringLiteral("frmscadenzeaut");

struct Program : MainWindowRoad {
    // Two customers and their jobs; two vehicles, the crane with two deadlines.
    Program()
    {
        rows::twoCustomersWithJobs(fixture);
        rows::vehicle(fixture, QStringLiteral("000001"), QStringLiteral("GRU 50 T"));
        rows::vehicle(fixture, QStringLiteral("000002"), QStringLiteral("AUTOCARRO IVECO"));
        rows::deadline(fixture, QStringLiteral("000001"), QStringLiteral("02"), QDate(2019, 6, 30));
        rows::deadline(fixture, QStringLiteral("000001"), QStringLiteral("01"), QDate(2019, 3, 31));
        rows::deadline(fixture, QStringLiteral("000002"), QStringLiteral("03"), QDate(2019, 1, 15));
    }
};

} // namespace

class TestHandOvers : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // "Commesse": the customer search starts clean, the chosen account reaches the job orders,
    // which list that customer's jobs; a cancelled search opens nothing more.
    void jobOrdersOfTheCustomerFound_data()
    {
        QTest::addColumn<bool>("chosen");
        QTest::newRow("customer chosen") << true;
        QTest::newRow("search cancelled") << false;
    }
    void jobOrdersOfTheCustomerFound()
    {
        QFETCH(bool, chosen);
        Program p;
        p.state.keyText = QStringLiteral("COM_000001"); // left by another screen
        p.state.searchResult = alfa;
        p.script.then(QStringLiteral("frmfindclifor"), [&](QDialog *search) {
            QCOMPARE(in<QLineEdit>(search, "txtfind")->text(), QString());
            if (!chosen) {
                press(search, "cmdCanc");
                return;
            }
            in<QLineEdit>(search, "txtfind")->setText(QStringLiteral("beta"));
            press(search, "CmdEstrai");
            auto *list = in<QTableWidget>(search, "List1");
            QCOMPARE(list->rowCount(), 1);
            QTest::keyClick(list, Qt::Key_Return);
        });
        if (chosen) {
            p.script.then(QStringLiteral("frmcommesse"), [&](QDialog *jobs) {
                QCOMPARE(in<QLabel>(jobs, "lblcodconto")->text(), beta);
                QCOMPARE(in<QLabel>(jobs, "lblragsoc")->text(), QStringLiteral("BETA EDILE"));
                QCOMPARE(column(in<QTableView>(jobs, "DBGrid1"), 0), QStringList{"4"});
                press(jobs, "cmdclose");
            });
        }
        p.start();
        p.click("cmdPrenotazioni");
        p.verifyRoadEnded();
        QCOMPARE(p.state.searchResult, chosen ? beta : QString());
    }

    // "Automezzi": Find goes through the table search of vehicles; a toolbar command hands the
    // shown vehicle to the screen it opens, whose table search lists that vehicle's deadlines.
    void vehiclesFindAndToolbar()
    {
        Program p;
        QString handedCode, handedDescription, deadlineChosen;
        p.screens.add(probeScreen, [&](QWidget *parent) {
            auto *probe = new QDialog(parent);
            probe->setObjectName(probeScreen);
            return probe;
        });
        p.script.then(QStringLiteral("frmautomezzi"), [&](QDialog *vehicles) {
            QCOMPARE(vehicles->windowTitle(), QStringLiteral("Automezzi"));
            QCOMPARE(column(in<QTableView>(vehicles, "DBGrid1"), 0), (QStringList{"000002", "000001"}));
            press(vehicles, "cmdfind");
            QCOMPARE(in<QLineEdit>(vehicles, "txtid")->text(), QStringLiteral("000001"));
            press(vehicles, "cmdtoolbar_0");
            press(vehicles, "cmdclose");
        });
        p.script.then(QStringLiteral("frmfindtabella"), [&](QDialog *search) {
            QCOMPARE(search->windowTitle(), QStringLiteral("Ricerca automezzi"));
            auto *list = in<QTableWidget>(search, "List1");
            QCOMPARE(list->rowCount(), 2);
            list->selectRow(1);
            QTest::keyClick(list, Qt::Key_Return);
        });
        p.script.then(probeScreen, [&](QDialog *probe) {
            handedCode = p.state.vehicleCode;
            handedDescription = p.state.vehicleDescription;
            p.state.tableKind = 3;
            p.screens.open(QStringLiteral("frmfindtabella"), probe);
            deadlineChosen = p.state.searchResult;
            probe->accept();
        });
        p.script.then(QStringLiteral("frmfindtabella"), [&](QDialog *search) {
            auto *list = in<QTableWidget>(search, "List1");
            QCOMPARE(list->rowCount(), 2);
            QTest::keyClick(list, Qt::Key_Return);
        });
        p.start();
        p.click("cmdOspiti");
        p.verifyRoadEnded();
        QCOMPARE(handedCode, QStringLiteral("000001"));
        QCOMPARE(handedDescription, QStringLiteral("GRU 50 T"));
        QCOMPARE(deadlineChosen, QStringLiteral("01"));
    }

    // "Situazione commesse": "&Nuova" opens the job orders of the selected job's customer; there
    // "&Trova" picks among that customer's jobs, whose own "&Nuova" opens the job orders again.
    void overviewAndJobPicker()
    {
        Program p;
        p.script.then(QStringLiteral("frmcommesse_zoom"), [&](QDialog *overview) {
            in<QLineEdit>(overview, "txtdata_0")->clear();
            in<QLineEdit>(overview, "txtdata_1")->clear();
            in<QCheckBox>(overview, "chknonmov")->setChecked(true);
            press(overview, "cmdestrai");
            auto *grid = in<QTableWidget>(overview, "Grid1");
            // the job numbers as every screen shows them, once
            QCOMPARE(column(grid, 0), (QStringList{"000002", "000001", "000003", "000004"}));
            QVERIFY(grid->isColumnHidden(12));
            grid->setCurrentCell(3, 0);
            press(overview, "cmdAdd");
            press(overview, "cmdclose");
        });
        p.script.then(QStringLiteral("frmcommesse"), [&](QDialog *jobs) {
            QCOMPARE(in<QLabel>(jobs, "lblcodconto")->text(), beta);
            press(jobs, "cmdfind");
            QCOMPARE(in<QLabel>(jobs, "lblid")->text(), QStringLiteral("000004"));
            press(jobs, "cmdclose");
        });
        p.script.then(QStringLiteral("frmcommesse_trova"), [&](QDialog *picker) {
            QCOMPARE(in<QLabel>(picker, "lblcodconto")->text(), beta);
            QCOMPARE(in<QLabel>(picker, "lblragsoc")->text(), QStringLiteral("BETA EDILE"));
            QCOMPARE(column(in<QTableWidget>(picker, "Grid1"), 0), QStringList{"000004"});
            press(picker, "cmdadd");
            press(picker, "Command1");
        });
        p.script.then(QStringLiteral("frmcommesse"), [&](QDialog *jobs) {
            QCOMPARE(in<QLabel>(jobs, "lblcodconto")->text(), beta);
            press(jobs, "cmdclose");
        });
        p.start();
        p.click("cmdZoomCommesse");
        p.verifyRoadEnded();
        QCOMPARE(p.state.customerAccount, beta);
    }
};

QTEST_MAIN(TestHandOvers)
#include "tst_handovers.moc"
