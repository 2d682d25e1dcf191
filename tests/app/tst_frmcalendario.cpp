/*
 * Drives the date-picking dialog FrmCalendario against a ProgramState. The dialog must open on the
 * working date. It leaves the chosen day in pickedDate as dd/MM/yyyy, whether the day is clicked
 * or accepted with Return, or leaves an empty text when it is closed with its button. Calendar
 * builds and shows a fresh dialog for each test, with its settings sent to a temporary folder.
 */
#include "app/frmcalendario.h"
#include "forms/program_state.h"

#include <QCalendarWidget>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

namespace {

struct Calendar {
    QTemporaryDir settingsFolder; // where the screen's place is remembered
    ProgramState state;
    std::unique_ptr<FrmCalendario> screen;

    Calendar()
    {
        // The variable is set before the screen is created, so the place it remembers goes to a
        // temporary file and not to the real settings.
        qputenv("ZEB2019_SETTINGS", settingsFolder.filePath(QStringLiteral("zeb2019.ini")).toLocal8Bit());
        state.workingDate = QStringLiteral("09/01/2019");
        // A leftover value shows that the screen replaces pickedDate: closing without a pick
        // expects an empty text.
        state.pickedDate = QStringLiteral("leftover");
        screen = std::make_unique<FrmCalendario>(state);
        screen->show();
        QVERIFY(QTest::qWaitForWindowExposed(screen.get()));
    }
    QCalendarWidget *calendar() const { return screen->findChild<QCalendarWidget *>(QStringLiteral("Calendar1")); }
    // The calendar's day grid is its inner QTableView, so clicks and keys go where a user's would.
    QTableView *days() const { return calendar()->findChild<QTableView *>(); }
};

} // namespace

class TestFrmCalendario : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void opensOnTheWorkingDate()
    {
        Calendar c;
        QCOMPARE(c.screen->windowTitle(), QStringLiteral("Seleziona Giorno"));
        QCOMPARE(c.calendar()->selectedDate(), QDate(2019, 1, 9));
    }

    void clickingADayPicksIt()
    {
        Calendar c;
        c.calendar()->setSelectedDate(QDate(2019, 1, 3));
        // Selecting the day first makes it the current cell, and the click aims at the middle of
        // that cell's rectangle.
        const QRect cell = c.days()->visualRect(c.days()->currentIndex());
        QTest::mouseClick(c.days()->viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(c.state.pickedDate, QStringLiteral("03/01/2019"));
        QCOMPARE(c.screen->result(), int(QDialog::Accepted));
        QVERIFY(!c.screen->isVisible());
    }

    void enterPicksTheChosenDay()
    {
        Calendar c;
        // Right moves from the working day to the next day, and Return then accepts that day.
        QTest::keyClick(c.days(), Qt::Key_Right);
        QTest::keyClick(c.days(), Qt::Key_Return);
        QCOMPARE(c.state.pickedDate, QStringLiteral("10/01/2019"));
        QVERIFY(!c.screen->isVisible());
    }

    void chiudiPicksNothing()
    {
        Calendar c;
        auto *close = c.screen->findChild<QPushButton *>(QStringLiteral("Command1"));
        QCOMPARE(close->text(), QStringLiteral("Chiudi"));
        QTest::mouseClick(close, Qt::LeftButton);
        QCOMPARE(c.state.pickedDate, QString());
        QVERIFY(!c.screen->isVisible());
    }
};

QTEST_MAIN(TestFrmCalendario)
#include "tst_frmcalendario.moc"
