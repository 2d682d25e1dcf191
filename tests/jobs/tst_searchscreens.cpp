/*
 * Drives the two search screens, FrmFindCliFor and FrmFindTabella, through real key presses, mouse
 * clicks and window closes, then checks what each leaves in the shared ProgramState. Each test
 * builds a CompanyFixture, fills it through searchfixture, and constructs a screen over a
 * ProgramState and a ScriptedDialogs. It then shows the screen and reads its controls by object
 * name. The checks cover searchResult, searchResultName and searchActive, and the `shown` list of
 * ScriptedDialogs, which records any message the screen raised. Some tests build a second screen
 * over the same ProgramState to show that the chosen options persist there but not in a fresh
 * state.
 */
#include "forms/program_state.h"
#include "forms/gridview.h"
#include "app/screens.h"
#include "forms/opener.h"
#include "jobs/frmfindclifor.h"
#include "jobs/frmfindtabella.h"
#include "jobs/tablesearch.h"
#include "searchfixture.h"
#include "support/controls.h"
#include "support/scripteddialogs.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

namespace {

// Looks up a child control of type T by its object name through control<T>, converting the plain C
// string from Latin-1 so the call sites can pass literals like "List1".
template <typename T>
T *child(QWidget &screen, const char *name)
{
    return control<T>(&screen, QString::fromLatin1(name));
}

// Sends the key to whichever widget holds the focus at that moment, so a test follows the focus
// moves the screen itself makes, such as Enter in the text box passing focus to the list.
void pressOnFocus(Qt::Key key)
{
    QTest::keyClick(QApplication::focusWidget(), key);
}

// The three ways a test dismisses a screen without choosing; the cancel tests run every one of
// them and expect the same Rejected result.
enum class Leave { Escape, CancelButton, CloseWindow };

void leave(QDialog &screen, Leave how)
{
    switch (how) {
    case Leave::Escape:
        // Escape goes to the focused widget rather than to the dialog, as a user's key would.
        pressOnFocus(Qt::Key_Escape);
        break;
    case Leave::CancelButton:
        QTest::mouseClick(child<QPushButton>(screen, "cmdCanc"), Qt::LeftButton);
        break;
    case Leave::CloseWindow:
        // QDialog::close() passes through the dialog's close handling, which ends with a Rejected
        // result, just as Escape and the cancel button do.
        screen.close();
        break;
    }
}

} // namespace

// Both declarations let QTest::addColumn and QFETCH carry these enum values as data-driven test
// columns.
Q_DECLARE_METATYPE(Leave)
Q_DECLARE_METATYPE(Qt::Key)

class TestSearchScreens : public QObject {
    Q_OBJECT

    ProgramState customerState(const QString &keyText) const
    {
        // Every customer test starts from this ledger and the key text it is given, as if the
        // caller had just asked for a search.
        ProgramState state;
        state.customerLedger = QStringLiteral("0104");
        state.keyText = keyText;
        // Both results are seeded with "STALE" so that the tests can show that opening the screen
        // clears them instead of leaving a previous answer behind.
        state.searchResult = QStringLiteral("STALE");
        state.searchResultName = QStringLiteral("STALE");
        return state;
    }

private Q_SLOTS:
    void registered()
    {
        // registerScreens must make both screens openable by these lowercase names through the
        // registry.
        ScreenRegistry screens;
        ProgramState state;
        ScriptedDialogs dialogs;
        registerScreens(screens, state, dialogs);
        QVERIFY(screens.canOpen(QStringLiteral("frmfindclifor")));
        QVERIFY(screens.canOpen(QStringLiteral("frmfindtabella")));
    }

    // A name handed over is searched at once; Enter on the list hands back the first line.
    void customerKeyTextListedAtOnce()
    {
        CompanyFixture fixture;
        searchfixture::addAccounts(fixture);
        // The trailing spaces in the key text are trimmed before the search, so the text box shows
        // just "rossi".
        ProgramState state = customerState(QStringLiteral("rossi  "));
        ScriptedDialogs dialogs;
        FrmFindCliFor screen(state, dialogs);
        // Constructing the screen already marks the search active and clears the stale result,
        // before the screen is ever shown.
        QVERIFY(state.searchActive);
        QVERIFY(state.searchResult.isEmpty());
        QVERIFY(showActive(&screen));
        QCOMPARE(screen.windowTitle(), QStringLiteral("Ricerca Cliente"));
        QCOMPARE(child<QLineEdit>(screen, "txtfind")->text(), QStringLiteral("rossi"));
        auto *list = child<QTableWidget>(screen, "List1");
        // Because the handed-over name was searched at once, the focus starts on the list, and the
        // single matching row is ready to choose.
        QCOMPARE(QApplication::focusWidget(), list);
        QCOMPARE(list->rowCount(), 1);

        // Enter on the list accepts with its current first row: the account code and name go into
        // the state, searchActive drops, and the list is emptied.
        pressOnFocus(Qt::Key_Return);
        QCOMPARE(screen.result(), int(QDialog::Accepted));
        QVERIFY(!screen.isVisible());
        QCOMPARE(state.searchResult, QStringLiteral("01040001"));
        QCOMPARE(state.searchResultName, QStringLiteral("ROSSI MARIO SRL"));
        QVERIFY(!state.searchActive);
        QCOMPARE(list->rowCount(), 0);
        // An empty `shown` list means no message box appeared during the whole exchange.
        QVERIFY(dialogs.shown.isEmpty());
    }

    // An account code handed over is not searched; the user types a name with an apostrophe.
    void customerTypeSearchPick()
    {
        CompanyFixture fixture;
        searchfixture::addAccounts(fixture);
        // An eight-digit key text is not used as a search: the text box stays empty, focus starts
        // there, and state.keyText is cleared.
        ProgramState state = customerState(QStringLiteral("01041655"));
        ScriptedDialogs dialogs;
        FrmFindCliFor screen(state, dialogs);
        QVERIFY(showActive(&screen));
        auto *text = child<QLineEdit>(screen, "txtfind");
        auto *list = child<QTableWidget>(screen, "List1");
        QCOMPARE(QApplication::focusWidget(), text);
        QVERIFY(text->text().isEmpty());
        QCOMPARE(list->rowCount(), 0);
        // Before any search the list shows no empty-result text; compare the message in
        // customerDisabledWhenAsked once a search has found nothing.
        QCOMPARE(emptyTextShown(list), QString()); // nothing searched yet
        QVERIFY(state.keyText.isEmpty());

        QTest::keyClicks(text, QStringLiteral("sconto 50"));
        pressOnFocus(Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), list);
        // Two accounts match; Down moves to the second row, so Enter returns 01040005 and its
        // name.
        QCOMPARE(list->rowCount(), 2);
        pressOnFocus(Qt::Key_Down);
        pressOnFocus(Qt::Key_Return);
        QCOMPARE(state.searchResult, QStringLiteral("01040005"));
        QCOMPARE(state.searchResultName, QStringLiteral("SCONTO 500 SRL"));
    }

    // The company's FINDCLIXDES row ticks the "containing" box; a second name then matches.
    void customerContainingByDefault_data()
    {
        // "configured" decides whether the company has the FINDCLIXDES row; "found" is how many
        // accounts "ILROS" then matches.
        QTest::addColumn<bool>("configured");
        QTest::addColumn<int>("found");
        QTest::newRow("absent") << false << 0;
        QTest::newRow("present") << true << 1;
    }
    void customerContainingByDefault()
    {
        QFETCH(bool, configured);
        QFETCH(int, found);
        CompanyFixture fixture;
        searchfixture::addAccounts(fixture);
        if (configured)
            fixture.exec(QStringLiteral("INSERT INTO CONFIGURAZIONE (COMANDO) VALUES ('FINDCLIXDES')"));
        // "ILROS" matches nothing as a starting text; with the containing box ticked from the
        // configuration, it matches one account.
        ProgramState state = customerState(QStringLiteral("ILROS"));
        ScriptedDialogs dialogs;
        FrmFindCliFor screen(state, dialogs);
        QCOMPARE(child<QCheckBox>(screen, "Check1")->isChecked(), configured);
        QCOMPARE(child<QTableWidget>(screen, "List1")->rowCount(), found);
    }

    // The options chosen in one opening are there at the next one in the run, whichever way
    // the screen was left; the company's FINDCLIXDES row still ticks "contains" each time.
    void customerOptionsKept_data()
    {
        // Each row sets whether the company has FINDCLIXDES and whether the first screen is left
        // by OK (true) or reject() (false).
        QTest::addColumn<bool>("configured");
        QTest::addColumn<bool>("confirmed");
        QTest::newRow("confirmed") << false << true;
        QTest::newRow("cancelled") << false << false;
        QTest::newRow("company default") << true << false;
    }
    void customerOptionsKept()
    {
        QFETCH(bool, configured);
        QFETCH(bool, confirmed);
        CompanyFixture fixture;
        searchfixture::addAccounts(fixture);
        if (configured)
            fixture.exec(QStringLiteral("INSERT INTO CONFIGURAZIONE (COMANDO) VALUES ('FINDCLIXDES')"));
        ProgramState state = customerState(QString());
        ScriptedDialogs dialogs;
        {
            // The first screen lives in its own block, so it is destroyed before the second is
            // built; whatever survives must have been kept through the shared state.
            FrmFindCliFor first(state, dialogs);
            child<QRadioButton>(first, "Option1_2")->setChecked(true);
            child<QCheckBox>(first, "Check1")->setChecked(false);
            child<QCheckBox>(first, "chkdisattivati")->setChecked(true);
            child<QCheckBox>(first, "chknocodicefisc")->setChecked(true);
            // OK and reject() are both covered, because the options must be kept either way.
            if (confirmed)
                QTest::mouseClick(child<QPushButton>(first, "cmdOK"), Qt::LeftButton);
            else
                first.reject();
        }
        FrmFindCliFor second(state, dialogs);
        QVERIFY(child<QRadioButton>(second, "Option1_2")->isChecked());
        // Check1 was unticked on the first screen, yet it follows the company configuration on
        // each opening instead of the kept choice.
        QCOMPARE(child<QCheckBox>(second, "Check1")->isChecked(), configured);
        QVERIFY(child<QCheckBox>(second, "chkdisattivati")->isChecked());
        QVERIFY(child<QCheckBox>(second, "chknocodicefisc")->isChecked());
        // the search runs with them: by town, disabled accounts too
        child<QLineEdit>(second, "txtfind")->setText(QStringLiteral("z"));
        // Searching with the kept options must run without raising any message box.
        QTest::mouseClick(child<QPushButton>(second, "CmdEstrai"), Qt::LeftButton);
        QVERIFY(dialogs.shown.isEmpty());

        // a new run starts from the plain options
        ProgramState next = customerState(QString());
        FrmFindCliFor fresh(next, dialogs);
        QVERIFY(child<QRadioButton>(fresh, "Option1_0")->isChecked());
        QVERIFY(!child<QCheckBox>(fresh, "chkdisattivati")->isChecked());
    }

    // The same keeping rule for the table screen: a ticked "disabled" box survives a rejected
    // first screen.
    void tableOptionsKept()
    {
        CompanyFixture fixture;
        searchfixture::addTables(fixture);
        ProgramState state;
        state.tableKind = int(jobs::TableKind::Drivers);
        ScriptedDialogs dialogs;
        {
            FrmFindTabella first(state, dialogs);
            child<QCheckBox>(first, "chkdisabilitati")->setChecked(true);
            first.reject();
        }
        FrmFindTabella second(state, dialogs);
        QVERIFY(child<QCheckBox>(second, "chkdisabilitati")->isChecked());
        // With the kept tick, both drivers are listed; tableDisabledWhenAsked shows that only one
        // appears without it.
        QCOMPARE(child<QTableWidget>(second, "List1")->rowCount(), 2); // the disabled driver too
    }

    // By account code the code starts the line; Estrai lists, a double-click chooses.
    void customerByAccountCode()
    {
        CompanyFixture fixture;
        searchfixture::addAccounts(fixture);
        ProgramState state = customerState(QString());
        ScriptedDialogs dialogs;
        FrmFindCliFor screen(state, dialogs);
        QVERIFY(showActive(&screen));
        // Option1_1 switches the search to account code, so "0201" matches codes that start with
        // it rather than names.
        QTest::mouseClick(child<QRadioButton>(screen, "Option1_1"), Qt::LeftButton);
        QTest::keyClicks(child<QLineEdit>(screen, "txtfind"), QStringLiteral("0201"));
        QTest::mouseClick(child<QPushButton>(screen, "CmdEstrai"), Qt::LeftButton);
        auto *list = child<QTableWidget>(screen, "List1");
        QCOMPARE(list->rowCount(), 1);
        // headed columns, the whole name
        QCOMPARE(list->horizontalHeaderItem(0)->text(), QStringLiteral("Conto"));
        // The first column holds the code and the second holds the full name, under the "Conto"
        // header.
        QCOMPARE(list->item(0, 0)->text(), QStringLiteral("02010001"));
        QCOMPARE(list->item(0, 1)->text(), QStringLiteral("ROSSI FORNITURE"));

        // Centre of the first cell in viewport coordinates, where the clicks must land for the
        // table to see them on that item.
        const QPoint where = list->visualItemRect(list->item(0, 0)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, where);
        // A double-click on a row accepts the screen with that row, just as Enter does.
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, where);
        QCOMPARE(screen.result(), int(QDialog::Accepted));
        QCOMPARE(state.searchResult, QStringLiteral("02010001"));
        QCOMPARE(state.searchResultName, QStringLiteral("ROSSI FORNITURE"));
    }

    // Nothing found leaves the user in the text; ticking "disabled" refills the list when it
    // gets the focus.
    void customerDisabledWhenAsked()
    {
        CompanyFixture fixture;
        searchfixture::addAccounts(fixture);
        ProgramState state = customerState(QString());
        ScriptedDialogs dialogs;
        FrmFindCliFor screen(state, dialogs);
        QVERIFY(showActive(&screen));
        auto *text = child<QLineEdit>(screen, "txtfind");
        auto *list = child<QTableWidget>(screen, "List1");
        QTest::keyClicks(text, QStringLiteral("BIANCHI"));
        pressOnFocus(Qt::Key_Return);
        QCOMPARE(list->rowCount(), 0);
        // With no match, the list shows this message in place of rows, and the focus goes back to
        // the text box.
        QCOMPARE(emptyTextShown(list), QStringLiteral("Nessun risultato per la ricerca indicata"));
        QCOMPARE(QApplication::focusWidget(), text);
        // The typed text is left selected, so the next typing replaces it at once.
        QCOMPARE(text->selectedText(), QStringLiteral("BIANCHI"));

        // Alt+D is the accelerator of the "disabled" box; QTRY_VERIFY keeps polling because the
        // tick arrives only after the event loop runs.
        QTest::keyClick(&screen, Qt::Key_D, Qt::AltModifier);
        // an accelerator clicks its box once the button's press has been shown
        QTRY_VERIFY(child<QCheckBox>(screen, "chkdisattivati")->isChecked());
        // Giving the list the focus reruns the search with disabled accounts included, so BIANCHI
        // SPA now appears and the empty-result text is gone.
        list->setFocus(Qt::TabFocusReason);
        QCOMPARE(list->rowCount(), 1);
        QCOMPARE(emptyTextShown(list), QString());
        QCOMPARE(list->item(0, 0)->text(), QStringLiteral("BIANCHI SPA"));
    }

    // Confirming an empty list closes with no choice.
    void customerConfirmNothing()
    {
        CompanyFixture fixture;
        searchfixture::addAccounts(fixture);
        // "ZZZ" matches nothing, so the list is empty when OK is pressed.
        ProgramState state = customerState(QStringLiteral("ZZZ"));
        ScriptedDialogs dialogs;
        FrmFindCliFor screen(state, dialogs);
        QVERIFY(showActive(&screen));
        QCOMPARE(child<QTableWidget>(screen, "List1")->rowCount(), 0);
        QTest::mouseClick(child<QPushButton>(screen, "cmdOK"), Qt::LeftButton);
        // OK on an empty list still accepts, but leaves the result empty and ends the active
        // search.
        QCOMPARE(screen.result(), int(QDialog::Accepted));
        QVERIFY(state.searchResult.isEmpty());
        QVERIFY(!state.searchActive);
    }

    // One row for each Leave value; tableCancel reuses these rows.
    void customerCancel_data()
    {
        QTest::addColumn<Leave>("how");
        QTest::newRow("Escape") << Leave::Escape;
        QTest::newRow("cancel button") << Leave::CancelButton;
        QTest::newRow("window closed") << Leave::CloseWindow;
    }
    void customerCancel()
    {
        QFETCH(Leave, how);
        CompanyFixture fixture;
        searchfixture::addAccounts(fixture);
        ProgramState state = customerState(QStringLiteral("ROSSI"));
        ScriptedDialogs dialogs;
        FrmFindCliFor screen(state, dialogs);
        QVERIFY(showActive(&screen));
        leave(screen, how);
        // Every way out is a rejection that clears the stale result and name and ends the active
        // search.
        QCOMPARE(screen.result(), int(QDialog::Rejected));
        QVERIFY(state.searchResult.isEmpty());
        QVERIFY(state.searchResultName.isEmpty());
        QVERIFY(!state.searchActive);
    }

    // A database failure is shown, not thrown out of the screen.
    void customerDatabaseError()
    {
        CompanyFixture fixture;
        // Dropping the accounts table makes the search run in the constructor fail.
        fixture.exec(QStringLiteral("DROP TABLE PIACON"));
        ProgramState state = customerState(QStringLiteral("ROSSI"));
        ScriptedDialogs dialogs;
        FrmFindCliFor screen(state, dialogs);
        // The failure is reported as exactly one message titled "Errore", whose text starts with
        // "Errore # " and names frmfindclifor on its own line.
        QCOMPARE(dialogs.shown.size(), 1);
        QVERIFY(dialogs.lastText().startsWith(QStringLiteral("Errore # ")));
        QVERIFY(dialogs.lastText().contains(QStringLiteral(" generato da frmfindclifor\n")));
        QCOMPARE(dialogs.shown.last().title, QStringLiteral("Errore"));
        // Once the error has been shown, the constructor still returns a usable screen with an
        // empty list.
        QCOMPARE(child<QTableWidget>(screen, "List1")->rowCount(), 0);
    }

    void tableControls_data()
    {
        // For each tableKind value: whether the Text1 box and the "disabled" box are visible, and
        // the window title expected.
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("text");
        QTest::addColumn<bool>("disabled");
        QTest::addColumn<QString>("title");
        QTest::newRow("vehicles") << 1 << false << true << "Ricerca automezzi";
        QTest::newRow("deadline types") << 2 << false << false << "Ricerca tipi scadenza";
        QTest::newRow("deadlines") << 3 << false << false << "Ricerca scadenze automezzo";
        QTest::newRow("interventions") << 4 << false << false << "Ricerca interventi automezzo";
        QTest::newRow("drivers") << 11 << false << true << "Ricerca autisti";
        QTest::newRow("local customers") << 12 << true << true << "Ricerca clienti";
        QTest::newRow("sites") << 13 << true << false << "Ricerca cantieri";
    }
    void tableControls()
    {
        QFETCH(int, kind);
        QFETCH(bool, text);
        QFETCH(bool, disabled);
        QFETCH(QString, title);
        CompanyFixture fixture;
        ProgramState state;
        state.tableKind = kind;
        ScriptedDialogs dialogs;
        FrmFindTabella screen(state, dialogs);
        QVERIFY(showActive(&screen));
        QCOMPARE(screen.windowTitle(), title);
        QCOMPARE(child<QLineEdit>(screen, "Text1")->isVisible(), text);
        QCOMPARE(child<QCheckBox>(screen, "chkdisabilitati")->isVisible(), disabled);
        // The focus starts on Text1 when that box is shown, and on the list otherwise.
        QCOMPARE(QApplication::focusWidget(),
                 text ? static_cast<QWidget *>(child<QLineEdit>(screen, "Text1")) : child<QTableWidget>(screen, "List1"));
    }

    // A table without text is listed at once; Down and Enter choose the second line.
    void tableListedAtOnce()
    {
        CompanyFixture fixture;
        searchfixture::addTables(fixture);
        ProgramState state;
        // Vehicles take no text, so they are listed during construction; three rows exist in the
        // fixture.
        state.tableKind = int(jobs::TableKind::Vehicles);
        state.searchResult = QStringLiteral("STALE");
        ScriptedDialogs dialogs;
        FrmFindTabella screen(state, dialogs);
        QVERIFY(state.searchResult.isEmpty());
        QVERIFY(state.searchActive);
        QVERIFY(showActive(&screen));
        QCOMPARE(child<QTableWidget>(screen, "List1")->rowCount(), 3);
        // Down moves from the first row to the second, so the result is 000005 with its
        // description as the name.
        pressOnFocus(Qt::Key_Down);
        pressOnFocus(Qt::Key_Return);
        QCOMPARE(screen.result(), int(QDialog::Accepted));
        QCOMPARE(state.searchResult, QStringLiteral("000005"));
        QCOMPARE(state.searchResultName, QStringLiteral("BETONIERA = VECCHIA"));
        QVERIFY(!state.searchActive);
    }

    void tableConfirmKeys_data()
    {
        // Each of these keys confirms the current line; with no movement that is the first
        // deadline type.
        QTest::addColumn<Qt::Key>("key");
        QTest::newRow("Enter") << Qt::Key_Return;
        QTest::newRow("F6") << Qt::Key_F6;
        QTest::newRow("F12") << Qt::Key_F12;
    }
    void tableConfirmKeys()
    {
        QFETCH(Qt::Key, key);
        CompanyFixture fixture;
        searchfixture::addTables(fixture);
        ProgramState state;
        state.tableKind = int(jobs::TableKind::DeadlineTypes);
        ScriptedDialogs dialogs;
        FrmFindTabella screen(state, dialogs);
        QVERIFY(showActive(&screen));
        pressOnFocus(key);
        QCOMPARE(screen.result(), int(QDialog::Accepted));
        // The code "01" becomes the result and the description "ASSICURAZIONE" becomes the name.
        QCOMPARE(state.searchResult, QStringLiteral("01"));
        QCOMPARE(state.searchResultName, QStringLiteral("ASSICURAZIONE"));
    }

    // Sites: the text first, Enter lists and moves to the list, Enter chooses.
    void tableByText()
    {
        CompanyFixture fixture;
        searchfixture::addTables(fixture);
        ProgramState state;
        // Sites need text: nothing is listed until the user types and presses Enter in the box
        // that has the focus.
        state.tableKind = int(jobs::TableKind::Sites);
        ScriptedDialogs dialogs;
        FrmFindTabella screen(state, dialogs);
        QVERIFY(showActive(&screen));
        auto *list = child<QTableWidget>(screen, "List1");
        QCOMPARE(list->rowCount(), 0);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("viale"));
        // The first Enter searches and moves the focus to the list; the second chooses its only
        // row.
        pressOnFocus(Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), list);
        QCOMPARE(list->rowCount(), 1);
        pressOnFocus(Qt::Key_Return);
        QCOMPARE(state.searchResult, QStringLiteral("000002"));
        QCOMPARE(state.searchResultName, QStringLiteral("VIALE MONZA"));
    }

    // Drivers: the disabled ones appear once the box is ticked and the list gets the focus.
    void tableDisabledWhenAsked()
    {
        CompanyFixture fixture;
        searchfixture::addTables(fixture);
        ProgramState state;
        state.tableKind = int(jobs::TableKind::Drivers);
        ScriptedDialogs dialogs;
        FrmFindTabella screen(state, dialogs);
        QVERIFY(showActive(&screen));
        auto *list = child<QTableWidget>(screen, "List1");
        // Only the enabled driver is listed until the "disabled" box is ticked.
        QCOMPARE(list->rowCount(), 1);
        QTest::keyClick(&screen, Qt::Key_D, Qt::AltModifier);
        QTRY_VERIFY(child<QCheckBox>(screen, "chkdisabilitati")->isChecked());
        // Focusing the list reruns the search, so the disabled driver joins; the description comes
        // first and the code second.
        list->setFocus(Qt::TabFocusReason);
        QCOMPARE(list->rowCount(), 2);
        QCOMPARE(list->item(0, 0)->text(), QStringLiteral("NERI ANNA"));
        QCOMPARE(list->item(0, 1)->text(), QStringLiteral("000002"));
    }

    // The list reads at a glance: headed columns in the program's own font, whole names; the
    // filter box narrows it as the clerk types, there or in the list itself, and Enter chooses
    // among the lines left.
    void filterNarrowsTheList_data()
    {
        // Each row is typed either into the txtFiltro box or directly into the list.
        QTest::addColumn<bool>("inTheList"); // typed in the list rather than in the box
        QTest::newRow("typed in the filter box") << false;
        QTest::newRow("typed in the list") << true;
    }
    void filterNarrowsTheList()
    {
        QFETCH(bool, inTheList);
        CompanyFixture fixture;
        searchfixture::addTables(fixture);
        ProgramState state;
        state.tableKind = int(jobs::TableKind::Vehicles);
        ScriptedDialogs dialogs;
        FrmFindTabella screen(state, dialogs);
        QVERIFY(showActive(&screen));
        auto *list = child<QTableWidget>(screen, "List1");
        // The list must use the application's font for its own widget class, not a font set on it
        // separately.
        QCOMPARE(list->font(), QApplication::font(list));
        QCOMPARE(list->horizontalHeaderItem(0)->text(), QStringLiteral("Descrizione"));
        QCOMPARE(list->horizontalHeaderItem(1)->text(), QStringLiteral("Codice"));
        QCOMPARE(list->rowCount(), 3);
        QCOMPARE(list->item(1, 0)->text(), QStringLiteral("BETONIERA = VECCHIA"));
        // Collects the first-column text of each row the filter has not hidden, in list order.
        const auto shown = [list] {
            QStringList names;
            for (int row = 0; row < list->rowCount(); ++row) {
                if (!list->isRowHidden(row))
                    names << list->item(row, 0)->text();
            }
            return names;
        };
        QWidget *typedIn = inTheList ? static_cast<QWidget *>(list) : child<QLineEdit>(screen, "txtFiltro");
        typedIn->setFocus();
        // Typing in the list also fills txtFiltro, so both rows check the same box text; "ca"
        // leaves only AUTOCARRO IVECO.
        QTest::keyClicks(typedIn, QStringLiteral("ca"));
        QCOMPARE(child<QLineEdit>(screen, "txtFiltro")->text(), QStringLiteral("ca"));
        QCOMPARE(shown(), QStringList{"AUTOCARRO IVECO"});
        // "caz" hides every row; Backspace returns to "ca" and its single line.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("z"));
        QCOMPARE(shown(), QStringList());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
        // After the first Enter the focus is on the list; the second Enter chooses the one visible
        // line, 000002.
        pressOnFocus(Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), list);
        pressOnFocus(Qt::Key_Return);
        QCOMPARE(state.searchResult, QStringLiteral("000002"));
        QCOMPARE(state.searchResultName, QStringLiteral("AUTOCARRO IVECO"));
    }

    // A vehicle's interventions: the number before the tab, date and text after it.
    void tableVehicleInterventions()
    {
        CompanyFixture fixture;
        searchfixture::addTables(fixture);
        ProgramState state;
        state.tableKind = int(jobs::TableKind::VehicleInterventions);
        // Interventions are listed for the vehicle code held in the state; that vehicle has two of
        // them.
        state.vehicleCode = QStringLiteral("000001");
        ScriptedDialogs dialogs;
        FrmFindTabella screen(state, dialogs);
        QVERIFY(showActive(&screen));
        QCOMPARE(child<QTableWidget>(screen, "List1")->rowCount(), 2);
        pressOnFocus(Qt::Key_Return);
        // Enter on the first row gives the intervention number as the result, and the date and
        // text as the name.
        QCOMPARE(state.searchResult, QStringLiteral("3"));
        QCOMPARE(state.searchResultName, QStringLiteral("05/01/2019 FILTRI"));
    }

    void tableCancel_data()
    {
        // The same three ways out as the customer screen, so the rows are shared.
        customerCancel_data();
    }
    void tableCancel()
    {
        QFETCH(Leave, how);
        CompanyFixture fixture;
        searchfixture::addTables(fixture);
        ProgramState state;
        state.tableKind = int(jobs::TableKind::Vehicles);
        // The stale result is set again here, so the test can show the table screen clears it on
        // rejection too.
        state.searchResult = QStringLiteral("STALE");
        ScriptedDialogs dialogs;
        FrmFindTabella screen(state, dialogs);
        QVERIFY(showActive(&screen));
        leave(screen, how);
        QCOMPARE(screen.result(), int(QDialog::Rejected));
        QVERIFY(state.searchResult.isEmpty());
        QVERIFY(!state.searchActive);
    }
};

// QTEST_MAIN creates the application object and runs every private slot. The moc include is needed
// because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TestSearchScreens)
#include "tst_searchscreens.moc"
