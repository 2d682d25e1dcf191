/*
 * Tests the planning window FrmPianificazione on a fixture company file: its grid of one day's
 * documents, moving between days, its keyboard letters and the screens its commands open. Window
 * holds the fixture, a ProgramState on the working day, scripted message boxes and a FakeOpener.
 * The opener records which screens are opened and can run a callback standing in for what that
 * screen does. open() builds the window and comes after any change to the state or the opener.
 * Tests press or key controls found by object name, then check the grid, the state and the
 * opener's record.
 */
#include "app/frmpianificazione.h"
#include "forms/gridview.h"
#include "forms/program_state.h"
#include "support/companyrows.h"
#include "support/controls.h"
#include "support/fakeopener.h"
#include "support/scripteddialogs.h"
#include "support/workingstate.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QtTest>

namespace {

// These are the account codes of the two customers, shared by fillDays and by the tests that add
// rows or rename a customer.
const QString account1 = QStringLiteral("01040001");
const QString account2 = QStringLiteral("01040002");

// Wednesday 09/01/2019: reports 10 (ZETA) and 11 (ALFA), delivery note 7; Thursday: report 14.
void fillDays(const CompanyFixture &f)
{
    rows::customer(f, account1, QStringLiteral("ZETA COSTRUZIONI"));
    rows::customer(f, account2, QStringLiteral("ALFA SCAVI"));
    rows::job(f, 1, account1, QStringLiteral("PONTE"));
    rows::job(f, 2, account2, QStringLiteral("CAPANNONE"));
    rows::workReport(f, 10, QDate(2019, 1, 9), account1, 1);
    rows::workReport(f, 11, QDate(2019, 1, 9), account2, 2);
    rows::deliveryNote(f, 100, 7, QDate(2019, 1, 9), account2, 2);
    rows::workReport(f, 14, QDate(2019, 1, 10), account2, 2);
}

// Reads a column cell by cell, with an empty text for a cell that has no item, so rows are
// compared as whole lists.
QStringList column(const QTableWidget *grid, int c)
{
    QStringList cells;
    for (int r = 0; r < grid->rowCount(); ++r)
        cells << (grid->item(r, c) ? grid->item(r, c)->text() : QString());
    return cells;
}

// Every screen the main window opens, registered in the fake.
void registerAll(FakeOpener &opener)
{
    // A screen that is not offered leaves its command disabled (see commandsFollowTheirScreens),
    // so tests that press commands register every screen first.
    for (const char *name : {"FrmRapportino", "frmCalendario", "frmfindclifor", "frmcommesse", "frmnoleggiafreddo",
                             "frmfreddogeneramov", "frmfindnoleggio", "frmcommesse_zoom", "frmautisti", "frmautomezzi",
                             "Frmprintnoleggi2019", "frmplanning_Automezzi", "frmdatiazienda"})
        opener.offer(QString::fromLatin1(name));
}

struct Window {
    CompanyFixture fixture;
    // The window starts on this working date, and the tests check that it stays the same while the
    // shown day moves.
    ProgramState state = workingState(QStringLiteral("09/01/2019"));
    ScriptedDialogs dialogs;
    FakeOpener opener;
    std::unique_ptr<FrmPianificazione> window;

    // Each Window fills its own fixture. open() is a separate step so a test can change the state
    // and the opener first.
    Window() { fillDays(fixture); }
    FrmPianificazione &open()
    {
        window = std::make_unique<FrmPianificazione>(state, dialogs, opener);
        return *window;
    }
    template <typename T> T *find(const char *name) const { return control<T>(window.get(), QString::fromLatin1(name)); }
    QTableWidget *grid() const { return find<QTableWidget>("Grid2"); }
    void click(const char *name) const { QTest::mouseClick(find<QPushButton>(name), Qt::LeftButton); }
    void activateRow(int row) const
    {
        // Making the row current before Return makes the key act on that row, as a keyboard user
        // would.
        grid()->setCurrentCell(row, 0);
        QTest::keyClick(grid(), Qt::Key_Return);
    }
};

} // namespace

class TestFrmPianificazione : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void loadsTheWorkingDay()
    {
        Window w;
        FrmPianificazione &window = w.open();
        QCOMPARE(window.windowTitle(), QStringLiteral("Rapportini del giorno : 09/01/2019 - Mercoledi'"));
        QCOMPARE(w.find<QLineEdit>("txtDataSys")->text(), QStringLiteral("09/01/2019"));
        QCOMPARE(w.find<QLineEdit>("txtvaiAllaData")->text(), QStringLiteral("09/01/2019"));
        QVERIFY(w.find<QLabel>("lblrevision")->text().startsWith(QStringLiteral("Rev. ")));

        QTableWidget *grid = w.grid();
        QStringList headers;
        for (int c = 0; c < grid->columnCount(); ++c)
            headers << grid->horizontalHeaderItem(c)->text();
        QCOMPARE(headers, (QStringList{"Id", "Tipo", "Data", "Cliente", "Commessa", "Riferimento",
                                       "Attività da svolgere"}));
        // Columns sized to their content and the room: a date, a customer and a job whole, and
        // the empty columns pushing nothing out of sight.
        QVERIFY(showActive(&window));
        // Pending events are processed so that the column sizing done on showing has run before
        // the widths are measured.
        QCoreApplication::processEvents();
        QVERIFY(grid->columnWidth(2) > grid->fontMetrics().horizontalAdvance(QStringLiteral("09/01/2019")));
        int total = 0;
        for (int c = 0; c < grid->columnCount(); ++c) {
            // Each column must be at least as wide as its contents and all columns together must
            // fit in the viewport, which together keep the horizontal scroll bar hidden.
            QVERIFY2(grid->columnWidth(c) >= static_cast<const QAbstractItemView *>(grid)->sizeHintForColumn(c),
                     qPrintable(grid->horizontalHeaderItem(c)->text()));
            total += grid->columnWidth(c);
        }
        QVERIFY(total <= grid->viewport()->width());
        QVERIFY(!grid->horizontalScrollBar()->isVisible());
        // In the default order, reports come before the note and newer reports come first.
        QCOMPARE(column(grid, 0), (QStringList{"11", "10", "7"}));
        QCOMPARE(column(grid, 1), (QStringList{"Rapporto", "Rapporto", "Freddo"}));
        QCOMPARE(column(grid, 3), (QStringList{"ALFA SCAVI", "ZETA COSTRUZIONI", "ALFA SCAVI"}));
    }

    void navigationKeepsTheWorkingDate()
    {
        Window w;
        FrmPianificazione &window = w.open();
        w.click("CMDAVANTI");
        QCOMPARE(w.find<QLineEdit>("txtDataSys")->text(), QStringLiteral("10/01/2019"));
        QCOMPARE(window.windowTitle(), QStringLiteral("Rapportini del giorno : 10/01/2019 - Giovedi'"));
        QCOMPARE(column(w.grid(), 0), QStringList{"14"});
        w.click("CMDAVANTI");
        QCOMPARE(w.grid()->rowCount(), 0); // a day without documents: the header only
        QCOMPARE(w.grid()->columnCount(), 7);
        // Three steps back from two days after the working day land on the day before it.
        w.click("CMDINDIETRO");
        w.click("CMDINDIETRO");
        w.click("CMDINDIETRO");
        QCOMPARE(w.find<QLineEdit>("txtDataSys")->text(), QStringLiteral("08/01/2019"));
        QCOMPARE(w.state.workingDate, QStringLiteral("09/01/2019"));
        QCOMPARE(w.find<QPushButton>("CMDINDIETRO")->accessibleName(), QStringLiteral("Giorno precedente"));
        QCOMPARE(w.find<QPushButton>("CMDAVANTI")->toolTip(), QStringLiteral("Giorno successivo (Alt+Freccia destra)"));
    }

    // The day moves from the keyboard wherever the focus is; a day without documents says so.
    void dayKeys()
    {
        Window w;
        FrmPianificazione &window = w.open();
        QVERIFY(showActive(&window));
        // Alt+Right on the grid moves one day forward. QTRY_COMPARE polls until the text changes
        // or times out.
        QTest::keyClick(w.grid(), Qt::Key_Right, Qt::AltModifier);
        QTRY_COMPARE(w.find<QLineEdit>("txtDataSys")->text(), QStringLiteral("10/01/2019"));
        // The same key on the order checkbox shows that the shortcut works from another focused
        // control. It reaches a day with no documents.
        QTest::keyClick(w.find<QCheckBox>("chkordxcli"), Qt::Key_Right, Qt::AltModifier);
        QTRY_COMPARE(w.grid()->rowCount(), 0);
        QCOMPARE(emptyTextShown(w.grid()), QStringLiteral("Nessun documento in questo giorno"));
        // Going back to a day with a document clears the empty-grid text.
        QTest::keyClick(w.grid(), Qt::Key_Left, Qt::AltModifier);
        QTRY_COMPARE(w.find<QLineEdit>("txtDataSys")->text(), QStringLiteral("10/01/2019"));
        QCOMPARE(emptyTextShown(w.grid()), QString());
        QCOMPARE(w.find<QPushButton>("CMDINDIETRO")->toolTip(), QStringLiteral("Giorno precedente (Alt+Freccia sinistra)"));
    }

    // Every command and field of the window has its own Alt letter; Enter presses the command
    // that has the focus.
    void keyboardCommands()
    {
        Window w;
        registerAll(w.opener);
        FrmPianificazione &window = w.open();
        QVERIFY(showActive(&window));
        QMap<QChar, QString> letters;
        // Every button with a caption must carry an '&' mark, and no two buttons may share a
        // letter, compared without case.
        for (QAbstractButton *button : window.findChildren<QAbstractButton *>()) {
            if (button->text().isEmpty())
                continue;
            const qsizetype mark = button->text().indexOf(QLatin1Char('&'));
            QVERIFY2(mark >= 0, qPrintable(button->objectName()));
            const QChar letter = button->text().at(mark + 1).toLower();
            QVERIFY2(!letters.contains(letter), qPrintable(button->objectName() + QLatin1Char(' ') + letters.value(letter)));
            letters.insert(letter, button->objectName());
        }
        // A label's letter must not reuse a button's letter. Labels are not recorded, so they are
        // only checked against buttons.
        for (QLabel *label : window.findChildren<QLabel *>()) {
            const qsizetype mark = label->text().indexOf(QLatin1Char('&'));
            if (mark >= 0)
                QVERIFY2(!letters.contains(label->text().at(mark + 1).toLower()), qPrintable(label->text()));
        }
        // Return on a focused command presses it, and the press goes through the opener.
        w.find<QPushButton>("cmdZoomCommesse")->setFocus();
        QTest::keyClick(w.find<QPushButton>("cmdZoomCommesse"), Qt::Key_Return);
        QCOMPARE(w.opener.opened, QStringList{"frmcommesse_zoom"});
    }

    // The order switch applies at once, either way.
    void orderSwitchAppliesAtOnce()
    {
        Window w;
        // The first customer is renamed so that its name sorts first, which makes the customer
        // order differ from the default one.
        w.fixture.exec(QStringLiteral("UPDATE PIACON SET RagSoc = ? WHERE RifConto = ?"),
                       {QStringLiteral("AAA EDILE"), account1});
        w.open();
        QCOMPARE(column(w.grid(), 0), (QStringList{"11", "10", "7"}));
        // Toggling the box re-sorts the grid at once, without any refresh command.
        w.find<QCheckBox>("chkordxcli")->setChecked(true);
        QCOMPARE(column(w.grid(), 0), (QStringList{"10", "11", "7"}));
        w.find<QCheckBox>("chkordxcli")->setChecked(false);
        QCOMPARE(column(w.grid(), 0), (QStringList{"11", "10", "7"}));
    }

    // Whatever a screen opened from the window saved or deleted shows in the day's documents
    // as soon as it closes, without "Aggiorna".
    void documentsFollowTheScreens_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QStringList>("ids");
        QTest::newRow("a delivery note added") << "cmdFreddo" << QStringList{"11", "10", "7", "8"};
        QTest::newRow("a report added from the day sheet") << "Command1" << QStringList{"15", "11", "10", "7"};
        QTest::newRow("a report deleted from the search") << "cmdTrovaNoleggi" << QStringList{"10", "7"};
    }
    void documentsFollowTheScreens()
    {
        QFETCH(QString, command);
        QFETCH(QStringList, ids);
        Window w;
        // Each offered callback stands in for its screen. It adds or deletes a row while the
        // screen is open, and the grid must show that change once the click returns.
        w.opener.offer(QStringLiteral("frmnoleggiafreddo"),
                       [&] { rows::deliveryNote(w.fixture, 101, 8, QDate(2019, 1, 9), account1, 1); });
        w.opener.offer(QStringLiteral("frmplanning_Automezzi"),
                       [&] { rows::workReport(w.fixture, 15, QDate(2019, 1, 9), account1, 1); });
        w.opener.offer(QStringLiteral("frmfindnoleggio"),
                       [&] { w.fixture.exec(QStringLiteral("DELETE FROM ZEB_FOGLILAV WHERE IDFOGLIO = 11")); });
        w.open();
        QCOMPARE(column(w.grid(), 0), (QStringList{"11", "10", "7"}));
        w.click(command.toLatin1().constData());
        QCOMPARE(column(w.grid(), 0), ids);
    }

    void calendarOutcomes_data()
    {
        QTest::addColumn<QString>("picked");  // what the calendar leaves in the picked date
        QTest::addColumn<QString>("goTo");
        QTest::addColumn<QString>("gridDate");
        QTest::newRow("day picked") << "10/01/2019" << "10/01/2019" << "10/01/2019";
        // the go-to box follows the day shown
        QTest::newRow("closed with Chiudi") << "" << "08/01/2019" << "08/01/2019";
        // A picked text that is not in dd/MM/yyyy form is ignored like an empty one, so the window
        // stays on the day it was showing.
        QTest::newRow("short date form") << "1/2/2019" << "08/01/2019" << "08/01/2019";
    }
    void calendarOutcomes()
    {
        QFETCH(QString, picked);
        QFETCH(QString, goTo);
        QFETCH(QString, gridDate);
        Window w;
        // The text "unset" tells a screen that was never opened apart from the empty value the
        // window must leave before opening the calendar.
        QString pickedWhenOpened = QStringLiteral("unset");
        w.opener.offer(QStringLiteral("frmCalendario"), [&] {
            pickedWhenOpened = w.state.pickedDate;
            w.state.pickedDate = picked;
        });
        // A stale picked date is set first, so the check at the calendar shows that the window
        // clears it.
        w.state.pickedDate = QStringLiteral("01/01/2019");
        w.open();
        // The window first moves one day back, so a calendar that picks nothing leaves the day
        // before the working day, not the working day itself.
        w.click("CMDINDIETRO");
        w.click("CmdVaiAllaData");
        QCOMPARE(pickedWhenOpened, QString());
        QCOMPARE(w.find<QLineEdit>("txtvaiAllaData")->text(), goTo);
        QCOMPARE(w.find<QLineEdit>("txtDataSys")->text(), gridDate);
        QCOMPARE(w.state.workingDate, QStringLiteral("09/01/2019"));
    }

    void deliveryNoteIsRefused()
    {
        Window w;
        registerAll(w.opener);
        w.open();
        w.activateRow(2);
        // Activating the third row, which is the delivery note, shows exactly one information box
        // and opens nothing.
        QCOMPARE(w.dialogs.shown.size(), 1);
        QCOMPARE(w.dialogs.lastText(), QStringLiteral("Non è possibile da qui aprire documenti con non siano rapportini"));
        QCOMPARE(w.dialogs.shown.last().title, QStringLiteral("Attenzione!"));
        QCOMPARE(w.dialogs.shown.last().icon, Dialogs::Icon::Information);
        QVERIFY(w.opener.opened.isEmpty());
    }

    void workReportOpensAndTheGridIsRebuilt()
    {
        Window w;
        w.opener.offer(QStringLiteral("FrmRapportino"), [&] {
            // An existing report is opened with the hand-over flag set, no new record and the id
            // of the double-clicked row, which is the second row, report 10.
            QVERIFY(w.state.openedFromOtherScreen);
            QVERIFY(!w.state.newRecord);
            QCOMPARE(w.state.documentId, 10L);
            // Deleting the report inside the callback proves that the grid is rebuilt after the
            // screen closes.
            w.fixture.exec(QStringLiteral("DELETE FROM ZEB_FOGLILAV WHERE IDFOGLIO = 10"));
        });
        w.open().show();
        QVERIFY(QTest::qWaitForWindowExposed(w.window.get()));
        const QRect cell = w.grid()->visualItemRect(w.grid()->item(1, 1));
        // a double-click as the platform delivers it: a click, then the second press
        QTest::mouseClick(w.grid()->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(w.grid()->viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(w.opener.opened, QStringList{"FrmRapportino"});
        QCOMPARE(column(w.grid(), 0), (QStringList{"11", "7"}));
        QVERIFY(w.dialogs.shown.isEmpty());
    }

    void newWorkReportForTheDayShown()
    {
        Window w;
        w.opener.offer(QStringLiteral("FrmRapportino"), [&] {
            QVERIFY(w.state.openedFromOtherScreen);
            QVERIFY(w.state.newRecord);
            // A new report starts with id 0 although the state held 11 before. It gets the day
            // shown, not the working day.
            QCOMPARE(w.state.documentId, 0L);
            QCOMPARE(w.state.dayText, QStringLiteral("10/01/2019"));
            rows::workReport(w.fixture, 15, QDate(2019, 1, 10), account1, 1);
        });
        w.state.documentId = 11;
        w.open();
        w.click("CMDAVANTI");
        w.click("cmdRapportino");
        QCOMPARE(column(w.grid(), 0), (QStringList{"15", "14"}));
    }

    void jobOrdersOfTheChosenCustomer_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QStringList>("opened");
        QTest::newRow("customer chosen") << account2 << QStringList{"frmfindclifor", "frmcommesse"};
        QTest::newRow("search cancelled") << "" << QStringList{"frmfindclifor"};
    }
    void jobOrdersOfTheChosenCustomer()
    {
        QFETCH(QString, chosen);
        QFETCH(QStringList, opened);
        Window w;
        w.opener.offer(QStringLiteral("frmfindclifor"), [&] {
            QCOMPARE(w.state.keyText, QString()); // nothing left over pre-fills the search
            QCOMPARE(w.state.dayText, QStringLiteral("10/01/2019"));
            // An empty result stands for a cancelled search, and then the job screen is not
            // opened.
            w.state.searchResult = chosen;
        });
        w.opener.offer(QStringLiteral("frmcommesse"), [&] { QCOMPARE(w.state.customerAccount, account2); });
        // The leftover key and search result check that the search starts with no key and that the
        // job screen gets the new account, not the old one.
        w.state.keyText = QStringLiteral("COM_000001");
        w.state.searchResult = account1;
        w.open();
        w.click("CMDAVANTI");
        w.click("cmdPrenotazioni");
        QCOMPARE(w.opener.opened, opened);
    }

    void commandsFollowTheirScreens_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("screen");
        QTest::newRow("freddo") << "cmdFreddo" << "&DDT Noleggi a freddo" << "frmnoleggiafreddo";
        QTest::newRow("genera") << "cmdFreddoGeneraMOV" << "G&enera i movimenti delle macchine a freddo"
                                << "frmfreddogeneramov";
        QTest::newRow("trova") << "cmdTrovaNoleggi" << "&Trova rapportini di noleggio" << "frmfindnoleggio";
        QTest::newRow("situazione") << "cmdZoomCommesse" << "&Situazione commesse" << "frmcommesse_zoom";
        QTest::newRow("autisti") << "CmdAutisti" << "&Autisti" << "frmautisti";
        QTest::newRow("automezzi") << "cmdOspiti" << "Auto&mezzi" << "frmautomezzi";
        QTest::newRow("stampe") << "CmdStampe" << "Stam&pe Rapportini" << "Frmprintnoleggi2019";
        QTest::newRow("planning") << "Command1" << "&NUOVO!" << "frmplanning_Automezzi";
        QTest::newRow("azienda") << "cmdDatiAzienda" << "Dati a&zienda" << "frmdatiazienda";
    }
    void commandsFollowTheirScreens()
    {
        QFETCH(QString, button);
        QFETCH(QString, caption);
        QFETCH(QString, screen);
        {
            Window w;
            w.open();
            auto *command = w.find<QPushButton>(button.toLatin1().constData());
            QCOMPARE(command->text(), caption);
            QVERIFY(!command->isEnabled());
        }
        Window w;
        registerAll(w.opener);
        w.open();
        auto *command = w.find<QPushButton>(button.toLatin1().constData());
        QVERIFY(command->isEnabled());
        QTest::mouseClick(command, Qt::LeftButton);
        QCOMPARE(w.opener.opened, QStringList{screen});
    }

    // A day that cannot be read is said in the error box; the window stays, its grid empty.
    void unreadableDayIsShown()
    {
        Window w;
        // Dropping the notes table makes reading the day fail.
        w.fixture.exec(QStringLiteral("DROP TABLE NOLEGGIFREDDO"));
        w.open();
        QCOMPARE(w.dialogs.shown.size(), 1);
        QCOMPARE(w.dialogs.shown.last().title, QStringLiteral("Errore"));
        QVERIFY(w.dialogs.lastText().startsWith(QStringLiteral("Errore # ")));
        // The error text names the window and its grid as the source of the error.
        QVERIFY(w.dialogs.lastText().contains(QStringLiteral(" generato da frmpianificazione.Grid2\n")));
        QCOMPARE(w.grid()->rowCount(), 0);
    }

    void jobOrdersNeedBothScreens()
    {
        Window w;
        // Only the search screen is offered, so the commands whose other screens are missing stay
        // disabled.
        w.opener.offer(QStringLiteral("frmfindclifor"));
        w.open();
        QVERIFY(!w.find<QPushButton>("cmdPrenotazioni")->isEnabled());
        QVERIFY(!w.find<QPushButton>("CmdVaiAllaData")->isEnabled());
        QVERIFY(!w.find<QPushButton>("cmdRapportino")->isEnabled());
    }

    void closingClearsTheHandOverFlag()
    {
        Window w;
        // The flag is set before opening, so its reset can only come from closing the window.
        w.state.openedFromOtherScreen = true;
        w.open().show();
        QVERIFY(w.window->close());
        QVERIFY(!w.state.openedFromOtherScreen);
    }
};

QTEST_MAIN(TestFrmPianificazione)
#include "tst_frmpianificazione.moc"
