#include "mainwindowroad.h"
#include "db/query.h"
#include "support/companyrows.h"
#include "support/controls.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

// A clerk's day from the main window, typed as a clerk types it: a delivery note whose customer
// is picked from the search, then a work report first saved empty, abandoned and typed again.
// Every screen is the real one of registerScreens.

namespace {

using rows::alfa;

struct Day : MainWindowRoad {
    Day()
    {
        rows::twoCustomersWithJobs(fixture);
        rows::vehicle(fixture, QStringLiteral("000001"), QStringLiteral("GRU 50 T"));
        fixture.exec("INSERT INTO ZEB_AUTISTI (Codice, nominativo) VALUES ('000012', 'ROSSI MARIO'), ('000013', 'NERI ANNA')");
        state.companyDatabase = fixture.path();
        state.reportDatabase = fixture.folder() + QStringLiteral("/report.sqlite");
    }
};

// Types into the field that has the focus and moves on with Enter, as the clerk does.
void typeHere(const QString &text)
{
    QWidget *field = QApplication::focusWidget();
    QVERIFY(field);
    if (!text.isEmpty())
        QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
}

QString focused()
{
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QStringLiteral("<none>");
}

// The fields of a screen painted yellow: only the one being typed in may be.
QStringList yellowFields(const QDialog *screen)
{
    QStringList yellow;
    for (const QLineEdit *line : screen->findChildren<QLineEdit *>()) {
        if (line->palette().color(QPalette::Active, QPalette::Base) == QColor(Qt::yellow))
            yellow << line->objectName();
    }
    return yellow;
}

} // namespace

class TestClerkDay : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void deliveryNoteThenWorkReport()
    {
        Day d;
        d.script.then(QStringLiteral("frmnoleggiafreddo"), [&](QDialog *note) {
            press(note, "cmdadd");
            QCOMPARE(focused(), QStringLiteral("txtFields_49"));
            typeHere(QString()); // no series
            typeHere(QString()); // the number proposed
            QCOMPARE(in<QLineEdit>(note, "txtFields_19")->text(), QStringLiteral("1"));
            typeHere(QString()); // the working date
            QCOMPARE(focused(), QStringLiteral("txtFields_3"));
            // the customer from the search: the focus goes on to the job
            press(note, "Command2_0");
            QCOMPARE(in<QLabel>(note, "lblragsoc")->text(), QStringLiteral("ALFA SCAVI"));
            QTRY_COMPARE(focused(), QStringLiteral("txtFields_5")); // once the note's window is back
            QCOMPARE(yellowFields(note), QStringList{"txtFields_5"});
            typeHere(QStringLiteral("1"));
            QCOMPARE(in<QLineEdit>(note, "txtFields_5")->text(), QStringLiteral("000001"));
            in<QLineEdit>(note, "txtFields_29")->setFocus();
            typeHere(QString()); // hand-over on the note's date
            QCOMPARE(focused(), QStringLiteral("txtFields_2"));
            typeHere(QStringLiteral("0730"));
            QCOMPARE(in<QLineEdit>(note, "txtFields_2")->text(), QStringLiteral("07:30"));
            in<QLineEdit>(note, "txtFields_4")->setFocus();
            typeHere(QStringLiteral("1"));
            in<QLineEdit>(note, "txtFields_16")->setFocus();
            typeHere(QStringLiteral("8"));
            // the save points at the field missing, by its caption
            press(note, "cmdupdate");
            QCOMPARE(d.dialogs.texts(),
                     QStringList{"Dato obbligatorio non inserito o non valido [ 24]\nOre Noleggio addebitate 1° giorno"});
            QCOMPARE(focused(), QStringLiteral("txtFields_24"));
            QCOMPARE(yellowFields(note), QStringList{"txtFields_24"});
            d.dialogs.shown.clear();
            typeHere(QStringLiteral("8"));
            press(note, "cmdupdate");
            // saved and browsing: Esc leaves as the exit command does
            QTest::keyClick(note, Qt::Key_Escape);
        });
        d.script.then(QStringLiteral("frmfindclifor"), [&](QDialog *search) {
            QCOMPARE(focused(), QStringLiteral("txtfind"));
            typeHere(QStringLiteral("alfa"));
            auto *list = in<QTableWidget>(search, "List1");
            QCOMPARE(focused(), QStringLiteral("List1"));
            QCOMPARE(list->horizontalHeaderItem(0)->text(), QStringLiteral("Ragione sociale"));
            QCOMPARE(list->item(0, 0)->text(), QStringLiteral("ALFA SCAVI"));
            typeHere(QString());
        });
        d.script.then(QStringLiteral("frmvistamovddt"), [&](QDialog *movements) {
            QCOMPARE(in<QLabel>(movements, "lblID")->text(), QStringLiteral("Movimenti del noleggio DDT 1 del 15/03/2019"));
            QTest::keyClick(movements, Qt::Key_Escape);
        });

        d.script.then(QStringLiteral("FrmRapportino"), [&](QDialog *report) {
            // saved empty: the box says why the focus is where it goes
            press(report, "cmdupdate");
            QCOMPARE(d.dialogs.texts(), QStringList{"IdCommessa non valido"});
            QCOMPARE(focused(), QStringLiteral("txtFields_5"));
            QCOMPARE(yellowFields(report), QStringList{"txtFields_5"});
            d.dialogs.shown.clear();
            // abandoned: no report to browse, nothing to delete; a new one is typed
            press(report, "cmddelete");
            QVERIFY(!in<QPushButton>(report, "cmddelete")->isEnabled());
            QVERIFY(in<QPushButton>(report, "cmdadd")->isEnabled());
            QVERIFY(yellowFields(report).isEmpty());
            press(report, "cmdadd");
            QCOMPARE(focused(), QStringLiteral("txtFields_2"));
            typeHere(alfa);
            typeHere(QStringLiteral("1"));
            in<QLineEdit>(report, "txtAutista_0")->setFocus();
            typeHere(QStringLiteral("12"));
            QCOMPARE(in<QLabel>(report, "lblautista_0")->text(), QStringLiteral("ROSSI MARIO"));
            typeHere(QStringLiteral("8"));
            typeHere(QString());
            typeHere(QStringLiteral("1500"));
            QCOMPARE(in<QLineEdit>(report, "txtFields_7")->text(), QStringLiteral("1.500,00"));
            // an amount not typed shows none
            QCOMPARE(in<QLineEdit>(report, "txtFields_13")->text(), QString());
            QCOMPARE(in<QLineEdit>(report, "txtFields_40")->text(), QStringLiteral("1.500,00"));
            press(report, "cmdupdate");
        });
        d.start();
        auto *grid = control<QTableWidget>(d.window.get(), QStringLiteral("Grid2"));
        d.click("cmdFreddo");
        // the note is listed as soon as its screen closes
        QCOMPARE(column(grid, 1), QStringList{"Freddo"});
        QCOMPARE(db::CercaValore(QString(), QStringLiteral("SELECT orapresa FROM NOLEGGIFREDDO")), QStringLiteral("07:30"));
        d.click("cmdRapportino");
        QCOMPARE(column(grid, 1), (QStringList{"Rapporto", "Freddo"}));
        QCOMPARE(column(grid, 3), (QStringList{"ALFA SCAVI", "ALFA SCAVI"}));
        d.verifyRoadEnded();
    }
};

QTEST_MAIN(TestClerkDay)
#include "tst_clerkday.moc"
