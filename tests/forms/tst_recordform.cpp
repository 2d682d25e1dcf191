/*
 * Drives the shared record screen through four small screens built in this file from Definition
 * values: sites with a padded code and a mandatory name, deadlines keyed by vehicle and type, job
 * orders numbered by the engine with a second table, and work sheets with a list field, a customer
 * lookup, their own layout and their own save check. Tests fill tables through the fixture, open a
 * screen, press its commands and keys, then check the mode, which commands are enabled, the focus,
 * the dialog texts and the rows stored. Most tests use the sites screen held in m_screen; the
 * others build their own screen and keep it in a unique_ptr for the test's length.
 */
#include "forms/program_state.h"
#include "db/connections.h"
#include "db/query.h"
#include "forms/recordscreen.h"
#include "forms/recordtable.h"
#include "support/screentest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

#include <cmath>

namespace {

using Field = RecordScreen::Field;

// The smallest record form: sites with a code, a mandatory name and an address. Sites with no
// name are not shown, like the drivers screen hides nameless drivers.
class SitesScreen final : public RecordScreen {
public:
    // The whole screen comes from one Definition handed to setUp: the table and its query, the
    // fields with their rules, the code field and the list columns.
    SitesScreen(ProgramState &state, Dialogs &dialogs, Opener &opener) : RecordScreen(state, dialogs, opener, nullptr)
    {
        Definition definition;
        definition.name = QStringLiteral("frmprova");
        definition.title = QStringLiteral("Cantieri");
        // The WHERE clause keeps only rows whose name sorts after '0' as text. An empty name or
        // one starting with '-' is written but never listed, which savedRowNotListed and
        // saveRefusals rely on.
        definition.table = {QStringLiteral("CANTIERI"),
                            QStringLiteral("SELECT * FROM CANTIERI WHERE descrizione > '0' ORDER BY Codice"),
                            {},
                            {QStringLiteral("Codice")}};
        // Each field is a widget name, a column and a caption. txtid drops letters as they are
        // typed and is padded to six with zeros on leaving. The OBB tag makes the name mandatory
        // on save.
        definition.fields = {
            Field("txtid", "Codice", "Codice").limit(6).upper().filter(KeyFilter::Digits),
            Field("txtFields_1", "descrizione", "Nome : ").tagged("OBB").limit(50).upper(),
            Field("txtFields_2", "indirizzo", "Indirizzo :").limit(50),
        };
        definition.codeField = QStringLiteral("txtid");
        // find expects the search screen to find 13 in the state's tableKind when it opens.
        definition.findKind = 13;
        // Each list column is a column name, a heading and a format tag; an empty tag applies no
        // format.
        definition.grid = {{"Codice", "Codice", ""}, {"descrizione", "Nome", ""}};
        setUp(definition);
    }
};

// Shaped like a vehicle's deadlines: a row is the vehicle and the type, the vehicle comes from
// the program state, not from a field.
class DeadlinesScreen final : public RecordScreen {
public:
    DeadlinesScreen(ProgramState &state, Dialogs &dialogs, Opener &opener)
        : RecordScreen(state, dialogs, opener, nullptr)
    {
        Definition definition;
        definition.name = QStringLiteral("frmscadenze");
        definition.title = QStringLiteral("Scadenze");
        // The ? is bound to the vehicle held in the state when the screen is built, so the list
        // holds that vehicle's deadlines only. A row's key is the pair of vehicle and type.
        definition.table = {QStringLiteral("AUTOMEZZISCAD"),
                            QStringLiteral("SELECT * FROM AUTOMEZZISCAD WHERE AUTOMEZZO = ? ORDER BY TIPOSCADENZA"),
                            {state.vehicleText},
                            {QStringLiteral("AUTOMEZZO"), QStringLiteral("TIPOSCADENZA")}};
        definition.fields = {
            Field("txtid", "TIPOSCADENZA", "Tipo scadenza : ").tagged("OBB").limit(6).upper(),
            Field("txtFields_1", "datascadenza", "Data scadenza  :").tagged("DAT OBB").limit(10),
            Field("txtFields_2", "importo", "Importo :").tagged("DEC=2").limit(12),
        };
        definition.codeField = QStringLiteral("txtid");
        // The type is taken as typed, with no proposed code and no zero padding, so '01' is stored
        // as '01'.
        definition.proposeCode = false;
        definition.padCode = false;
        // This replaces the mandatory message, icon and title; compositeKey expects this text when
        // the date is left empty.
        definition.mandatory = {QStringLiteral("Dato NON INDICATO"), Dialogs::Icon::Information,
                                QStringLiteral("ATTENZIONE !")};
        definition.options.decodeOnLeave = true;
        definition.grid = {{"TIPOSCADENZA", "Tipo", ""}, {"datascadenza", "Data", "DAT"}, {"importo", "Importo", "DEC=2"}};
        setUp(definition);
    }

protected:
    // No field holds the vehicle, so each write takes it from the state. Otherwise a new row would
    // not carry the vehicle the list selects by.
    void completeValues(QVariantMap &values, Mode) override
    {
        values.insert(QStringLiteral("AUTOMEZZO"), state().vehicleText);
    }
};

// Shaped like the job orders: the engine numbers the rows, a save writes a second table too
// and a delete asks for a word.
class JobsScreen final : public RecordScreen {
public:
    JobsScreen(ProgramState &state, Dialogs &dialogs, Opener &opener) : RecordScreen(state, dialogs, opener, nullptr)
    {
        Definition definition;
        definition.name = QStringLiteral("frmlavori");
        definition.title = QStringLiteral("Lavori");
        definition.table = {QStringLiteral("COMMESSE"), QStringLiteral("SELECT * FROM COMMESSE ORDER BY IDCOMMESSA"), {},
                            {QStringLiteral("IDCOMMESSA")}};
        // No field holds IDCOMMESSA, so a new row's key comes from the engine.
        definition.fields = {Field("txtFields_1", "DESCRIZIONE", "Descrizione :").tagged("OBB").limit(100)};
        setUp(definition);
    }
    // When set, writeAlso inserts into a table that is not there, so the second write of a save
    // fails.
    bool failSecondWrite = false;
    QStringList told; // what the screen was told after a save or a delete landed

protected:
    // This runs for new rows only. writtenKey() already holds the number the engine gave, which
    // links the MovCOMM row. Its failure must undo the main insert too, since the test expects
    // COMMESSE unchanged.
    void writeAlso(const QVariantMap &values, Mode mode) override
    {
        if (mode != Mode::Adding)
            return;
        // The engine's number of the new row is known already.
        db::execute(db::company(),
                    failSecondWrite ? QStringLiteral("INSERT INTO nessuna_tabella VALUES (?, ?)")
                                    : QStringLiteral("INSERT INTO MovCOMM (IDCOMMESSA, DESCRIZIONE) VALUES (?, ?)"),
                    {writtenKey().value(0), values.value(QStringLiteral("DESCRIZIONE"))});
    }
    // This is called only once a save has landed; the failed save leaves told empty.
    void recordSaved(const QVariantList &key, Mode mode) override
    {
        told << QStringLiteral("saved %1 %2").arg(key.value(0).toString()).arg(mode == Mode::Adding ? "adding" : "editing");
    }
    void recordRemoved(const QVariantList &key) override
    {
        told << QStringLiteral("removed %1").arg(key.value(0).toString());
    }
    // Only the exact upper-case word confirms, so 'stralcio' keeps the row.
    bool confirmDelete() override
    {
        return dialogs().input(QStringLiteral("Parola?"), QString()) == QStringLiteral("STRALCO");
    }
    // The second table's rows are matched by the description the list holds at that row, not by
    // the id.
    void removeAlso(int row) override
    {
        db::execute(db::company(), QStringLiteral("DELETE FROM MovCOMM WHERE DESCRIZIONE = ?"),
                    {table().value(row, QStringLiteral("DESCRIZIONE"))});
    }
};


// Shaped like a work report, to show what a screen can ask for besides plain fields: a list
// stored as a position, a customer code with its name beside it and a search button, its own
// arrangement of the fields, a default filled on entry, its own save check, other commands.
class SheetsScreen final : public RecordScreen {
public:
    SheetsScreen(ProgramState &state, Dialogs &dialogs, Opener &opener, bool closeAfterDelete = false)
        : RecordScreen(state, dialogs, opener, nullptr)
    {
        Definition definition;
        definition.name = QStringLiteral("frmfogli");
        definition.title = QStringLiteral("Fogli");
        definition.table = {QStringLiteral("ZEB_FOGLILAV"), QStringLiteral("SELECT * FROM ZEB_FOGLILAV ORDER BY IDFOGLIO"),
                            {}, {QStringLiteral("IDFOGLIO")}};
        // The list is stored as the item's position: TIPOLAVORO 2 shows 'Meccanico int.', and a
        // Null shows the empty first item.
        definition.fields = {
            Field("txtFields_1", "DATREG", "Data  :").tagged("DAT OBB").limit(10),
            Field("Combo1", "TIPOLAVORO", "Tipo Lavoro:").list({"", "Edile", "Meccanico int.", "Meccanico est."}),
            Field("txtFields_2", "CODCONTO", "Cod. cliente :").limit(8)
                .named("Lbltesta_0", [](const QString &code) {
                    QSqlQuery query = db::select(db::company(), QStringLiteral("SELECT RagSoc FROM PIACON WHERE RifConto = ?"),
                                                 {code});
                    return query.next() ? query.value(0).toString() : QString();
                })
                .button("Command2_0", "Cerca cliente"),
            Field("Check1", "FLAG", "Flag").check(),
            Field("txtFields_39", "NOTE", "Descrizione estesa :").notes(),
        };
        definition.grid = {{"IDFOGLIO", "Id", ""}};
        // Renaming the find command leaves no widget called 'cmdfind' on this screen.
        definition.commands.find.name = QStringLiteral("Cmdfind");
        definition.commands.close.caption = QStringLiteral("C&hiudi");
        // The edit command stays hidden in every state.
        definition.commands.edit.shown = false;
        // A save that lands closes the screen with Accepted.
        definition.commands.closeAfterSave = true;
        definition.commands.closeAfterDelete = closeAfterDelete;
        setUp(definition);
        // The search button opens the customer search with this screen as parent. Once open
        // returns, it copies the choice left in state.searchResult into the code and refreshes the
        // name beside it.
        connect(fieldButton("txtFields_2"), &QPushButton::clicked, this, [this] {
            this->opener().open(QStringLiteral("frmfindclifor"), this);
            setText(QStringLiteral("txtFields_2"), this->state().searchResult);
            showName(QStringLiteral("txtFields_2"));
        });
    }

protected:
    // The date and the kind of work side by side, the customer under them, in a frame of the
    // screen's own; the notes below.
    void layOutFields(FieldBlock &block) override
    {
        auto *head = new QGroupBox(QStringLiteral("Testata"), block.frame());
        head->setObjectName(QStringLiteral("FrameTesta"));
        auto *grid = new QGridLayout(head);
        // Every field except the notes moves into the group box, along with its caption, name
        // label and button. A part the field lacks is null and skipped.
        for (const QString &name : block.names()) {
            if (name != QLatin1String("txtFields_39"))
                block.field(name)->setParent(head);
            for (QWidget *part : {static_cast<QWidget *>(block.caption(name)), static_cast<QWidget *>(block.nameLabel(name)),
                                  static_cast<QWidget *>(block.button(name))}) {
                if (part && name != QLatin1String("txtFields_39"))
                    part->setParent(head);
            }
        }
        // place puts the caption in the given column and the field in the next. The date's caption
        // lands at column 0 and its field at 1; the kind's caption lands at 2 and its field at 3.
        block.place(grid, QStringLiteral("txtFields_1"), 0, 0);
        block.place(grid, QStringLiteral("Combo1"), 0, 2);
        // With the extra argument the code field is not an item of this grid itself, yet its name
        // label and button stand on its line.
        block.place(grid, QStringLiteral("txtFields_2"), 1, 0, 3);
        // The check box goes in bare, with no caption, in row 2 under the date field.
        grid->addWidget(block.field(QStringLiteral("Check1")), 2, 1);
        // Passing the frame makes this layout the frame's own: the group box on top, then the
        // notes and their caption in a row beneath.
        auto *layout = new QVBoxLayout(block.frame());
        layout->addWidget(head);
        auto *notes = new QHBoxLayout;
        notes->addWidget(block.caption(QStringLiteral("txtFields_39")));
        notes->addWidget(block.field(QStringLiteral("txtFields_39")));
        layout->addLayout(notes);
    }
    void fieldEntered(QWidget *entered) override
    {
        // Only an empty date field gets the working date, so a typed date is kept when the field
        // is entered again. fieldEnteredHook shows this is not run while browsing.
        if (entered == field(QStringLiteral("txtFields_1")) && text(QStringLiteral("txtFields_1")).isEmpty())
            setText(QStringLiteral("txtFields_1"), state().workingDate);
    }
    bool checkMandatory() override
    {
        // This replaces the mandatory test, so only the customer code is required and a cleared
        // date alone does not stop a save. On refusal the focus goes to the search button, not the
        // code field.
        if (!text(QStringLiteral("txtFields_2")).trimmed().isEmpty())
            return true;
        dialogs().message(QStringLiteral("Dato obbligatorio non inserito o non valido [ 2]"), Dialogs::Icon::Information,
                          QStringLiteral("Attenzione!"));
        fieldButton(QStringLiteral("txtFields_2"))->setFocus();
        return false;
    }
};

} // namespace

class TestRecordForm : public QObject, private ScreenTest<SitesScreen> {
    Q_OBJECT

private:
    void addSite(const QString &code, const QString &name, const QString &address = QString())
    {
        m_fixture->exec(QStringLiteral("INSERT INTO CANTIERI (Codice, descrizione, indirizzo) VALUES (?, ?, ?)"),
                        {code, name, address});
    }
    // The date defaults to 1 March 2019. The kind and the date are QVariants so a row can hold
    // Null.
    void addSheet(int id, const QVariant &kind, const QString &account, const QVariant &date = QDate(2019, 3, 1))
    {
        m_fixture->exec(QStringLiteral("INSERT INTO ZEB_FOGLILAV (IDFOGLIO, DATREG, TIPOLAVORO, CODCONTO) VALUES (?, ?, ?, ?)"),
                        {id, date, kind, account});
    }
    void addCustomer(const QString &account, const QString &name)
    {
        // The account splits into Mastro, its first four characters, and Codice, the rest:
        // '01040001' gives '0104' and '0001'.
        m_fixture->exec(QStringLiteral("INSERT INTO PIACON (Mastro, Codice, RifConto, RagSoc) VALUES (?, ?, ?, ?)"),
                        {account.left(4), account.mid(4), account, name});
    }
    std::unique_ptr<SheetsScreen> sheets(bool closeAfterDelete = false)
    {
        // The working date is set before the screen is built, so fieldEntered fills 15/03/2019. A
        // screen that is not active stops the run here, before any focus check.
        m_state.workingDate = QStringLiteral("15/03/2019");
        auto screen = std::make_unique<SheetsScreen>(m_state, m_dialogs, m_opener, closeAfterDelete);
        if (!showActive(screen.get()))
            qFatal("screen not active");
        return screen;
    }
    // The contrast of two colours as accessibility guidelines measure it (1 to 21).
    static double contrast(const QColor &a, const QColor &b)
    {
        // Each channel is made linear and then weighted. Black gives luminance 0 and white gives
        // 1, so black on white is (1 + 0.05) / (0 + 0.05) = 21.
        const auto luminance = [](const QColor &colour) {
            const auto channel = [](double value) {
                return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
            };
            return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
        };
        const double lighter = std::max(luminance(a), luminance(b));
        const double darker = std::min(luminance(a), luminance(b));
        return (lighter + 0.05) / (darker + 0.05);
    }
    // Row and column of a widget or layout in a grid.
    static QPoint cellOf(QGridLayout *grid, QLayoutItem *item)
    {
        // The column is returned as x and the row as y, or (-1, -1) when the item is not in the
        // grid.
        for (int i = 0; i < grid->count(); ++i) {
            if (grid->itemAt(i) == item) {
                int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
                grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
                return QPoint(column, row);
            }
        }
        return QPoint(-1, -1);
    }
    // indexOf gives -1 for a widget outside the grid. itemAt(-1) then gives null, which matches no
    // item, so the result is (-1, -1).
    static QPoint cellOf(QGridLayout *grid, QWidget *widget) { return cellOf(grid, grid->itemAt(grid->indexOf(widget))); }

    QString stored(const QString &column, const QString &code) const
    {
        QSqlQuery query = db::select(db::company(),
                                     QStringLiteral("SELECT ") + column + QStringLiteral(" FROM CANTIERI WHERE Codice = ?"),
                                     {code});
        return query.next() ? query.value(0).toString() : QStringLiteral("<none>");
    }
    // The state of the commands as the enabling table gives it; the field block and the code
    // field count as open when they can be typed in.
    QString commands() const
    {
        const auto open = [this](const QString &name) {
            // The field block counts as open only when both of its text fields can be typed in.
            // The code must also be enabled.
            if (name == QLatin1String("Frame1"))
                return isFieldEditable(widget("txtFields_1")) && isFieldEditable(widget("txtFields_2"));
            if (name == QLatin1String("txtid"))
                return isFieldEditable(widget(name)) && widget(name)->isEnabled();
            return widget(name)->isEnabled();
        };
        QString text;
        // This gives one character per widget, in this order. Browsing gives 11011100111: add,
        // edit, find, delete, close, the list, the navigator and the toolbar are on, while update,
        // the field block and the code are off.
        for (const char *name : {"cmdadd", "cmdedit", "cmdupdate", "cmdfind", "cmddelete", "cmdclose", "Frame1",
                                 "txtid", "DBGrid1", "Data1", "FrmToolbar"})
            text += open(QString::fromLatin1(name)) ? QLatin1Char('1') : QLatin1Char('0');
        return text;
    }

private Q_SLOTS:
    // Qt runs init and cleanup around every test function, so each test runs between start and
    // finish.
    void init() { start(); }
    void cleanup() { finish(); }

    void states()
    {
        addSite("000001", "ROMA");
        open();
        QCOMPARE(m_screen->mode(), RecordScreen::Mode::Browse);
        QCOMPARE(commands(), QStringLiteral("11011100111"));
        QCOMPARE(widget<QPushButton>("cmddelete")->text(), QStringLiteral("&Elimina"));
        QCOMPARE(m_screen->recordCaption(), QStringLiteral("Record: 1"));
        // While browsing, the window shows no close button of its own.
        QVERIFY(!(m_screen->windowFlags() & Qt::WindowCloseButtonHint));

        click("cmdadd");
        QCOMPARE(m_screen->mode(), RecordScreen::Mode::Adding);
        // Adding gives 00101011000: update, delete (now cancel), the field block and the code are
        // on, and nothing else.
        QCOMPARE(commands(), QStringLiteral("00101011000"));
        QCOMPARE(widget<QPushButton>("cmddelete")->text(), QStringLiteral("&Annulla"));
        // The shared state reports adding while the screen is adding.
        QVERIFY(m_state.adding);
        QCOMPARE(QApplication::focusWidget(), widget("txtid"));
        click("cmddelete");

        click("cmdedit");
        QCOMPARE(m_screen->mode(), RecordScreen::Mode::Editing);
        // Editing gives 00101010000, like adding but with the code closed.
        QCOMPARE(commands(), QStringLiteral("00101010000"));
        QVERIFY(widget<QCheckBox>("chkModifica")->isChecked());
        QCOMPARE(QApplication::focusWidget(), widget("txtFields_1"));
        click("cmddelete");
        QCOMPARE(widget<QPushButton>("cmddelete")->text(), QStringLiteral("&Cancella"));
        // Cancelling restores the delete caption and clears the edit check box.
        QVERIFY(!widget<QCheckBox>("chkModifica")->isChecked());
    }

    void findNeedsTheSearchScreen()
    {
        // With no screens available to the opener, the find command stays off.
        m_opener.available.clear();
        open();
        QVERIFY(!widget("cmdfind")->isEnabled());
    }

    void leftOnlyThroughExit()
    {
        open();
        // Escape and close() are both refused; only the close command hides the screen.
        QTest::keyClick(m_screen.get(), Qt::Key_Escape);
        QVERIFY(m_screen->isVisible());
        QVERIFY(!m_screen->close());
        QVERIFY(m_screen->isVisible());
        click("cmdclose");
        QVERIFY(!m_screen->isVisible());
    }

    void addOnEmptyTable()
    {
        open();
        QCOMPARE(m_screen->recordCaption(), QStringLiteral("Record: 0"));
        click("cmdadd");
        // On an empty table the proposed code is 000001.
        QCOMPARE(line("txtid")->text(), QStringLiteral("000001"));
        QTest::keyClick(line("txtid"), Qt::Key_Return);
        QTest::keyClicks(line("txtFields_1"), "piazza");
        QTest::keyClick(line("txtFields_1"), Qt::Key_Return);
        click("cmdupdate");
        QCOMPARE(m_dialogs.texts(), QStringList());
        // The name typed in lower case is stored upper case.
        QCOMPARE(stored("descrizione", "000001"), QStringLiteral("PIAZZA"));
        QCOMPARE(m_screen->mode(), RecordScreen::Mode::Browse);
        QCOMPARE(QApplication::focusWidget(), widget("cmdadd"));
        QCOMPARE(widget<QPushButton>("cmddelete")->text(), QStringLiteral("&Cancella"));
        QCOMPARE(m_screen->recordCaption(), QStringLiteral("Record: 1"));
        // A save that lands sets validated and clears adding.
        QVERIFY(m_state.validated);
        QVERIFY(!m_state.adding);
    }

    void codeTyped()
    {
        addSite("000003", "ROMA");
        open();
        click("cmdadd");
        // The proposed code is the highest plus one, padded: 000003 gives 000004.
        QCOMPARE(line("txtid")->text(), QStringLiteral("000004"));
        // a code is padded on leaving, letters are not typed
        line("txtid")->clear();
        // The 'a' is not typed, and Enter pads the '7' to 000007 and walks on to the name.
        QTest::keyClicks(line("txtid"), "7a");
        QTest::keyClick(line("txtid"), Qt::Key_Return);
        QCOMPARE(line("txtid")->text(), QStringLiteral("000007"));
        QCOMPARE(QApplication::focusWidget(), widget("txtFields_1"));
        // a code another row has
        QTest::keyClick(line("txtFields_1"), Qt::Key_Up);
        // '3' pads to 000003, which exists, so it is refused and the focus stays on the code.
        line("txtid")->setText("3");
        QTest::keyClick(line("txtid"), Qt::Key_Return);
        QCOMPARE(m_dialogs.lastText(), QStringLiteral("Codice indicato già esistente"));
        QCOMPARE(QApplication::focusWidget(), widget("txtid"));
        // no code at all
        line("txtid")->clear();
        QTest::keyClick(line("txtid"), Qt::Key_Return);
        QCOMPARE(m_dialogs.lastText(), QStringLiteral("Il codice deve essere indicato..."));
        QCOMPARE(QApplication::focusWidget(), widget("txtid"));
    }

    void nextCodeIsTheHighestNumber()
    {
        // codes of mixed widths: text order would give "9"
        addSite("9", "A");
        addSite("000010", "B");
        addSite("12X", "C");
        addSite("", "D");
        // Codes are read as numbers: '9' is 9, '000010' is 10, '12X' counts as 12, and the empty
        // code adds nothing. The highest is 12, so the form proposes 000013.
        QCOMPARE(ProssimoCodice("CANTIERI"), 12);
        open();
        click("cmdadd");
        QCOMPARE(line("txtid")->text(), QStringLiteral("000013"));
    }

    void saveRefusals_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");

        // the mandatory name is tested before the code is looked up
        QTest::newRow("no name") << "000005" << "  " << "Dato obbligatorio" << "txtFields_1";
        // a row the screen does not list still holds its code
        QTest::newRow("hidden duplicate") << "000005" << "NUOVO" << "Codice già esistente" << "txtid";
        // An empty code is refused on save with the same message as when left on Enter.
        QTest::newRow("no code") << "" << "NUOVO" << "Il codice deve essere indicato..." << "txtid";
    }
    void saveRefusals()
    {
        QFETCH(QString, code);
        QFETCH(QString, name);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        // This row has no name, so the list hides it, yet its code still refuses a duplicate. The
        // name is checked first, so a blank name with that code reports the name.
        addSite("000005", "");
        open();
        click("cmdadd");
        line("txtid")->setText(code);
        line("txtFields_1")->setText(name);
        click("cmdupdate");
        QCOMPARE(m_dialogs.lastText(), message);
        QCOMPARE(m_screen->mode(), RecordScreen::Mode::Adding);
        QCOMPARE(QApplication::focusWidget(), widget(focus));
        // No refusal writes anything.
        QCOMPARE(m_fixture->count("CANTIERI"), 1);
    }

    void cancelAdding()
    {
        addSite("000001", "ROMA");
        addSite("000002", "MILANO");
        open();
        // The second row is shown first, so cancelling is seen to return to the row shown before
        // adding, not to the first.
        widget<QToolButton>("Data1_next")->click();
        click("cmdadd");
        line("txtFields_1")->setText("NUOVO");
        click("cmddelete");
        QCOMPARE(m_fixture->count("CANTIERI"), 2);
        QCOMPARE(line("txtid")->text(), QStringLiteral("000002"));
        QCOMPARE(m_screen->recordCaption(), QStringLiteral("Record: 2"));
        // A cancelled add leaves validated unset.
        QVERIFY(!m_state.validated);
    }

    void cancelEditing()
    {
        addSite("000001", "ROMA", "VIA APPIA");
        open();
        click("cmdedit");
        line("txtFields_1")->setText("NAPOLI");
        line("txtFields_2")->clear();
        click("cmddelete");
        // Cancelling an edit reloads the fields from the stored row.
        QCOMPARE(line("txtFields_1")->text(), QStringLiteral("ROMA"));
        QCOMPARE(line("txtFields_2")->text(), QStringLiteral("VIA APPIA"));
        QCOMPARE(stored("descrizione", "000001"), QStringLiteral("ROMA"));
    }

    void editAndSave()
    {
        addSite("000001", "ROMA", "VIA APPIA");
        addSite("000002", "MILANO");
        open();
        click("cmdedit");
        line("txtFields_2")->clear();
        line("txtFields_1")->setText("TORINO");
        click("cmdupdate");
        QCOMPARE(stored("descrizione", "000001"), QStringLiteral("TORINO"));
        QCOMPARE(stored("indirizzo", "000001"), QString()); // emptied: Null
        // The other row is untouched, and the screen stays on the edited row.
        QCOMPARE(stored("descrizione", "000002"), QStringLiteral("MILANO"));
        QCOMPARE(line("txtid")->text(), QStringLiteral("000001"));
    }

    void emptyTableCommandsDoNothing()
    {
        open();
        // On an empty table, edit keeps browsing and delete asks nothing.
        click("cmdedit");
        QCOMPARE(m_screen->mode(), RecordScreen::Mode::Browse);
        click("cmddelete");
        QCOMPARE(m_dialogs.shown.size(), 0);
    }

    void remove()
    {
        addSite("000001", "ROMA");
        addSite("000002", "MILANO");
        open();
        // No keeps the row
        click("cmddelete");
        // No answer is queued for this question, and the row stays; the question does not default
        // to yes.
        QCOMPARE(m_dialogs.shown.last().kind, QStringLiteral("question"));
        QCOMPARE(m_dialogs.lastText(), QStringLiteral("Vuoi proprio cancellare questo record ?"));
        QCOMPARE(m_dialogs.shown.last().title, QStringLiteral("Attenzione"));
        QCOMPARE(m_dialogs.shown.last().icon, Dialogs::Icon::Question);
        QVERIFY(!m_dialogs.shown.last().defaultYes);
        QCOMPARE(m_fixture->count("CANTIERI"), 2);
        // Yes deletes it and shows the next
        m_dialogs.answers.enqueue(true);
        click("cmddelete");
        QCOMPARE(m_fixture->count("CANTIERI", "Codice = '000001'"), 0);
        QCOMPARE(line("txtid")->text(), QStringLiteral("000002"));
        QCOMPARE(widget<QPushButton>("cmddelete")->text(), QStringLiteral("&Cancella"));
        // the last row leaves an empty table
        m_dialogs.answers.enqueue(true);
        click("cmddelete");
        QCOMPARE(m_fixture->count("CANTIERI"), 0);
        // Deleting the last row tells that the table is empty and blanks the fields.
        QCOMPARE(m_dialogs.lastText(), QStringLiteral("Tabella vuota.Aggiungete un record o uscire"));
        QCOMPARE(m_dialogs.shown.last().title, QStringLiteral("Attenzione!"));
        QCOMPARE(line("txtid")->text(), QString());
        QCOMPARE(m_screen->recordCaption(), QStringLiteral("Record: 0"));
    }

    void find_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("message");

        QTest::newRow("found") << "000002" << "000002" << "";
        QTest::newRow("nothing chosen") << "" << "000001" << "";
        // A chosen code that the list does not hold keeps the current row and says so.
        QTest::newRow("not listed") << "000009" << "000001" << "Non riesco a leggere record 000009";
    }
    void find()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, shown);
        QFETCH(QString, message);
        addSite("000001", "ROMA");
        addSite("000002", "MILANO");
        m_state.searchResult = QStringLiteral("left over");
        int kind = -1;
        bool clearedBefore = false;
        // The offered search screen records what it sees on opening: the table kind, whether the
        // old result was cleared, and that add is off while it searches. Then it leaves the row's
        // choice.
        m_opener.answers.insert(QStringLiteral("frmfindtabella"), [&] {
            kind = m_state.tableKind;
            clearedBefore = m_state.searchResult.isEmpty();
            QVERIFY(!widget("cmdadd")->isEnabled());
            m_state.searchResult = chosen;
        });
        open();
        click("cmdfind");
        QCOMPARE(kind, 13);
        QVERIFY(clearedBefore);
        QCOMPARE(line("txtid")->text(), shown);
        QCOMPARE(m_dialogs.lastText(), message);
        // After the search the commands are back to the browsing pattern.
        QCOMPARE(commands(), QStringLiteral("11011100111"));
    }

    // A row the screen's list leaves out is written all the same, and the message names the
    // code written, not the one of the row shown afterwards.
    void savedRowNotListed()
    {
        addSite("000001", "ROMA");
        open();
        click("cmdadd");
        QCOMPARE(line("txtid")->text(), QStringLiteral("000002"));
        line("txtFields_1")->setText(QStringLiteral("-ROMA NORD")); // before "0": not listed here
        click("cmdupdate");
        QCOMPARE(stored("descrizione", "000002"), QStringLiteral("-ROMA NORD"));
        // The one message names 000002, the code written, though the screen then shows 000001.
        QCOMPARE(m_dialogs.texts(), QStringList{"Non riesco a leggere record 000002"});
        QCOMPARE(line("txtid")->text(), QStringLiteral("000001"));
    }

    void failedWriteKeepsTheRecord()
    {
        open();
        click("cmdadd");
        line("txtFields_1")->setText("ROMA");
        // The trigger aborts every insert into CANTIERI, so the save fails in the engine with the
        // text 'rifiutato'.
        m_fixture->exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON CANTIERI "
                                       "BEGIN SELECT RAISE(ABORT, 'rifiutato'); END"));
        click("cmdupdate");
        // The error text carries the screen and command names and the engine's text. The screen
        // stays adding with the typed name kept.
        QVERIFY(m_dialogs.lastText().startsWith(QStringLiteral("Errore #  ")));
        QVERIFY(m_dialogs.lastText().contains(QStringLiteral(" generato da frmprova.cmdupdate\n")));
        QVERIFY(m_dialogs.lastText().contains(QStringLiteral("rifiutato")));
        QCOMPARE(m_dialogs.shown.last().title, QStringLiteral("Errore"));
        QCOMPARE(m_screen->mode(), RecordScreen::Mode::Adding);
        QCOMPARE(line("txtFields_1")->text(), QStringLiteral("ROMA"));
    }

    // The list shows a date and an amount as the fields do, the amount grouped and aligned
    // to the right.
    void listCells_data()
    {
        QTest::addColumn<QVariant>("importo");
        QTest::addColumn<QString>("shown");
        // DEC=2 prints two decimals and groups thousands with '.'. A Null amount shows nothing
        // rather than 0,00.
        QTest::newRow("whole") << QVariant(825) << "825,00";
        QTest::newRow("thousands") << QVariant(1250.5) << "1.250,50";
        QTest::newRow("millions") << QVariant(1234567.891) << "1.234.567,89";
        QTest::newRow("negative") << QVariant(-3) << "-3,00";
        QTest::newRow("zero") << QVariant(0) << "0,00";
        QTest::newRow("empty") << QVariant() << "";
    }
    void listCells()
    {
        QFETCH(QVariant, importo);
        QFETCH(QString, shown);
        m_state.vehicleText = QStringLiteral("000001");
        m_fixture->exec(QStringLiteral("INSERT INTO AUTOMEZZISCAD (AUTOMEZZO, TIPOSCADENZA, datascadenza, importo) "
                                       "VALUES ('000001', '01', '2019-05-31', ?)"),
                        {importo});
        // The screen is never shown; its list already holds the row right after construction.
        auto screen = std::make_unique<DeadlinesScreen>(m_state, m_dialogs, m_opener);
        const QAbstractItemModel *list = screen->findChild<QTableView *>("DBGrid1")->model();
        // The DAT column shows the stored date as day/month/year.
        QCOMPARE(list->index(0, 1).data().toString(), QStringLiteral("31/05/2019"));
        QCOMPARE(list->index(0, 2).data().toString(), shown);
        QCOMPARE(list->index(0, 2).data(Qt::TextAlignmentRole).value<Qt::Alignment>(), Qt::AlignRight | Qt::AlignVCenter);
        // Only a column with a format tag reports an alignment; the plain type column returns
        // none.
        QCOMPARE(list->index(0, 0).data(Qt::TextAlignmentRole).isValid(), false);
    }

    // A row is its vehicle and type: another vehicle's row of the same type is neither a
    // duplicate nor touched by a save.
    void compositeKey()
    {
        // The vehicle is set before the screen is built, since the list's query is bound then.
        m_state.vehicleText = QStringLiteral("000001");
        m_fixture->exec(QStringLiteral("INSERT INTO AUTOMEZZISCAD (AUTOMEZZO, TIPOSCADENZA, datascadenza) "
                                       "VALUES ('000002', '01', '2019-05-31')"));
        auto screen = std::make_unique<DeadlinesScreen>(m_state, m_dialogs, m_opener);
        screen->findChild<QPushButton *>("cmdadd")->click();
        // Type '01' is already taken by vehicle 000002, and that does not make it a duplicate
        // here.
        screen->findChild<QLineEdit *>("txtid")->setText("01");
        screen->findChild<QPushButton *>("cmdupdate")->click();
        QCOMPARE(m_dialogs.lastText(), QStringLiteral("Dato NON INDICATO"));
        QCOMPARE(m_dialogs.shown.last().title, QStringLiteral("ATTENZIONE !"));
        screen->findChild<QLineEdit *>("txtFields_1")->setText("30/06/2019");
        screen->findChild<QPushButton *>("cmdupdate")->click();
        // The second save shows nothing, so the mandatory message stays the only dialog.
        QCOMPARE(m_dialogs.shown.size(), 1);
        QCOMPARE(m_fixture->count("AUTOMEZZISCAD", "AUTOMEZZO = '000001' AND TIPOSCADENZA = '01'"), 1);
        // The amount left empty shows 0,00 once saved.
        QCOMPARE(screen->findChild<QLineEdit *>("txtFields_2")->text(), QStringLiteral("0,00"));

        screen->findChild<QPushButton *>("cmdedit")->click();
        screen->findChild<QLineEdit *>("txtFields_1")->setText("31/07/2019");
        screen->findChild<QPushButton *>("cmdupdate")->click();
        QCOMPARE(m_fixture->count("AUTOMEZZISCAD", "datascadenza = '2019-07-31'"), 1);
        // The edit leaves the other vehicle's row of the same type as it was.
        QCOMPARE(m_fixture->count("AUTOMEZZISCAD", "AUTOMEZZO = '000002' AND datascadenza = '2019-05-31'"), 1);

        screen->findChild<QPushButton *>("cmdadd")->click();
        screen->findChild<QLineEdit *>("txtid")->setText("01");
        screen->findChild<QLineEdit *>("txtFields_1")->setText("31/12/2019");
        screen->findChild<QPushButton *>("cmdupdate")->click();
        // Adding type 01 again for this vehicle is refused: the pair is taken.
        QCOMPARE(m_dialogs.lastText(), QStringLiteral("Codice già esistente"));
        QCOMPARE(m_fixture->count("AUTOMEZZISCAD"), 2);
    }

    // The new row is found again by the number the engine gave it; a save and its second
    // table land together or not at all.
    void counterKeyAndSecondTable()
    {
        // After these two rows, the checks below expect the engine to number the new one 3.
        m_fixture->exec(QStringLiteral("INSERT INTO COMMESSE (DESCRIZIONE) VALUES ('PRIMA'), ('SECONDA')"));
        auto screen = std::make_unique<JobsScreen>(m_state, m_dialogs, m_opener);
        screen->findChild<QPushButton *>("cmdadd")->click();
        screen->findChild<QLineEdit *>("txtFields_1")->setText("TERZA");
        screen->failSecondWrite = true;
        // The failing second write shows an error, keeps the screen adding and leaves COMMESSE
        // with two rows. No hook hears of a save.
        screen->findChild<QPushButton *>("cmdupdate")->click();
        QVERIFY(m_dialogs.lastText().startsWith(QStringLiteral("Errore # ")));
        QCOMPARE(screen->mode(), RecordScreen::Mode::Adding);
        QCOMPARE(m_fixture->count("COMMESSE"), 2);
        QCOMPARE(screen->told, QStringList{});

        screen->failSecondWrite = false;
        // The same input saves once the second write works; the only dialog remains the earlier
        // error.
        screen->findChild<QPushButton *>("cmdupdate")->click();
        QCOMPARE(m_dialogs.shown.size(), 1);
        QCOMPARE(m_fixture->count("COMMESSE"), 3);
        // The MovCOMM row carries the number the engine gave the new COMMESSE row.
        QCOMPARE(m_fixture->count("MovCOMM", "DESCRIZIONE = 'TERZA' AND IDCOMMESSA = 3"), 1);
        QCOMPARE(screen->recordCaption(), QStringLiteral("Record: 3"));
        QCOMPARE(screen->told, QStringList{"saved 3 adding"});

        // the delete asks for its word; the second table's rows go with the row
        m_dialogs.inputs.enqueue(QStringLiteral("stralcio"));
        // The wrong word refuses the delete and keeps all three rows.
        screen->findChild<QPushButton *>("cmddelete")->click();
        QCOMPARE(m_fixture->count("COMMESSE"), 3);
        m_dialogs.inputs.enqueue(QStringLiteral("STRALCO"));
        screen->findChild<QPushButton *>("cmddelete")->click();
        QCOMPARE(m_fixture->count("COMMESSE"), 2);
        // The second table's row goes with the deleted one, and the caption moves to the row shown
        // next.
        QCOMPARE(m_fixture->count("MovCOMM"), 0);
        QCOMPARE(screen->recordCaption(), QStringLiteral("Record: 2"));
        QCOMPARE(screen->told, (QStringList{"saved 3 adding", "removed 3"}));
    }

    // Fields that may not be edited are read-only, not switched off: their text keeps a
    // contrast a reader can take in, Tab passes them by, a click reaches them to copy.
    void readOnlyLook()
    {
        addSite("000001", "ROMA", "VIA APPIA");
        open();
        for (const char *name : {"txtid", "txtFields_1", "txtFields_2"}) {
            QLineEdit *field = line(QString::fromLatin1(name));
            // The field is enabled but read-only and takes focus only by click, so Tab passes it
            // and a click can still select text to copy.
            QVERIFY2(field->isEnabled() && field->isReadOnly(), name);
            QCOMPARE(field->focusPolicy(), Qt::ClickFocus);
            const QPalette palette = field->palette();
            // The text must keep at least 4.5 to 1 against its base, and that base must differ
            // from the white of an editable field.
            QVERIFY2(contrast(palette.color(QPalette::Active, QPalette::Text),
                              palette.color(QPalette::Active, QPalette::Base)) >= 4.5, name);
            QVERIFY2(palette.color(QPalette::Active, QPalette::Base) != QColor(Qt::white), name);
        }
        click("cmdedit");
        QVERIFY(!line("txtFields_1")->isReadOnly());
        QCOMPARE(line("txtFields_2")->palette().color(QPalette::Active, QPalette::Base), QColor(Qt::white));
        // The code stays read-only while editing.
        QVERIFY(line("txtid")->isReadOnly());
        // the code is passed by: Up from the first field goes back to no field of the block
        QTest::keyClick(line("txtFields_1"), Qt::Key_Up);
        QVERIFY(QApplication::focusWidget() != widget("txtid"));
    }

    void remembersItsPlace()
    {
        open();
        // The size and place set before closing come back when the screen opens again.
        m_screen->setGeometry(QRect(20, 30, 700, 450));
        click("cmdclose");
        open();
        QCOMPARE(m_screen->geometry(), QRect(20, 30, 700, 450));
    }

    // A taller window gives its room to the list of rows; the fields keep theirs.
    void listTakesTheRoom()
    {
        open();
        m_screen->resize(700, 450);
        // activate() applies the layout at once, so the heights read match the new size.
        m_screen->layout()->activate();
        const int list = widget("DBGrid1")->height();
        const int fields = widget("Frame1")->height();
        m_screen->resize(700, 600);
        m_screen->layout()->activate();
        // All 150 extra pixels go to the list.
        QCOMPARE(widget("DBGrid1")->height(), list + 150);
        QCOMPARE(widget("Frame1")->height(), fields);
    }

    // A list field shows and stores the position of its item, walks with Enter like the other
    // fields and is held while browsing.
    void listField()
    {
        addSheet(1, 2, QString());
        addSheet(2, QVariant(), QString());
        auto screen = sheets();
        auto *kind = control<QComboBox>(screen.get(), "Combo1");
        // Position 2 shows the third item.
        QCOMPARE(kind->currentText(), QStringLiteral("Meccanico int."));
        QCOMPARE(kind->focusPolicy(), Qt::NoFocus);
        // While browsing the list takes no focus, and neither a key nor a click changes it.
        QTest::keyClick(kind, Qt::Key_Down);
        QTest::mouseClick(kind, Qt::LeftButton);
        QCOMPARE(kind->currentIndex(), 2);
        control<QToolButton>(screen.get(), "Data1_next")->click();
        // The second row holds Null, shown as position 0, the empty item.
        QCOMPARE(kind->currentIndex(), 0);

        control<QPushButton>(screen.get(), "cmdadd")->click();
        QCOMPARE(kind->currentIndex(), 0);
        // Enter from the date field walks to the list, which is yellow while it has focus and
        // white once left.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), kind);
        QCOMPARE(kind->palette().color(QPalette::Active, QPalette::Button), QColor(Qt::yellow));
        // Down picks position 1, and Return walks on to the customer code.
        QTest::keyClick(kind, Qt::Key_Down);
        QTest::keyClick(kind, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), control<QWidget>(screen.get(), "txtFields_2"));
        QCOMPARE(kind->palette().color(QPalette::Active, QPalette::Button), QColor(Qt::white));
        control<QLineEdit>(screen.get(), "txtFields_2")->setText("01040001");
        control<QPushButton>(screen.get(), "cmdupdate")->click();
        // The position chosen, 1, is what is stored.
        QCOMPARE(m_fixture->count("ZEB_FOGLILAV", "TIPOLAVORO = 1 AND CODCONTO = '01040001'"), 1);
    }

    // The screen arranges its fields; the record screen still makes them with their captions
    // and rules and switches them with the state.
    void screenLaysOutItsFields()
    {
        auto screen = sheets();
        auto *head = control<QGroupBox>(screen.get(), "FrameTesta");
        auto *grid = qobject_cast<QGridLayout *>(head->layout());
        QVERIFY(grid);
        auto *date = control<QLineEdit>(screen.get(), "txtFields_1");
        auto *kind = control<QComboBox>(screen.get(), "Combo1");
        // A field's caption is the label whose buddy it is, or null when no label points to it.
        const auto captionOf = [&](QWidget *field) {
            for (QLabel *label : screen->findChildren<QLabel *>()) {
                if (label->buddy() == field)
                    return label;
            }
            return static_cast<QLabel *>(nullptr);
        };
        // The caption and the field of each placed field sit side by side on row 0 of the screen's
        // own grid.
        QCOMPARE(cellOf(grid, captionOf(date)), QPoint(0, 0));
        QCOMPARE(cellOf(grid, date), QPoint(1, 0));
        QCOMPARE(cellOf(grid, captionOf(kind)), QPoint(2, 0));
        QCOMPARE(cellOf(grid, kind), QPoint(3, 0));
        QCOMPARE(captionOf(kind)->text(), QStringLiteral("Tipo Lavoro:"));
        QVERIFY(head->isAncestorOf(control<QWidget>(screen.get(), "Lbltesta_0")));
        QCOMPARE(fieldTag(date), QStringLiteral("DAT OBB"));
        // Though placed by the screen, the fields still turn editable when adding starts.
        QVERIFY(!isFieldEditable(date) && !isFieldEditable(kind));
        control<QPushButton>(screen.get(), "cmdadd")->click();
        QVERIFY(isFieldEditable(date) && isFieldEditable(kind));
    }

    // A default filled when a field is entered while adding or editing; never while browsing.
    void fieldEnteredHook()
    {
        // The stored date is Null, so the field starts empty.
        addSheet(1, 0, QString(), QVariant(QMetaType(QMetaType::QDate)));
        auto screen = sheets();
        auto *date = control<QLineEdit>(screen.get(), "txtFields_1");
        // A click while browsing does not fill the default.
        QTest::mouseClick(date, Qt::LeftButton);
        QCOMPARE(date->text(), QString());
        control<QPushButton>(screen.get(), "cmdadd")->click();
        QCOMPARE(QApplication::focusWidget(), date);
        QCOMPARE(date->text(), QStringLiteral("15/03/2019"));
        // Adding enters the date field, which is filled and selected, so typing replaces it.
        QCOMPARE(date->selectedText(), QStringLiteral("15/03/2019"));
        // a date typed stays when the field is entered again
        date->setText("01/03/2019");
        QTest::keyClick(date, Qt::Key_Return);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QCOMPARE(date->text(), QStringLiteral("01/03/2019"));
    }

    // The screen's own save check replaces the mandatory test: its message, its focus, nothing
    // written.
    void ownSaveCheck()
    {
        auto screen = sheets();
        control<QPushButton>(screen.get(), "cmdadd")->click();
        // This clears the date filled on entry; the screen's own check ignores it and asks only
        // for the customer code.
        control<QLineEdit>(screen.get(), "txtFields_1")->clear();
        control<QPushButton>(screen.get(), "cmdupdate")->click();
        QCOMPARE(m_dialogs.texts(), QStringList{"Dato obbligatorio non inserito o non valido [ 2]"});
        QCOMPARE(m_dialogs.shown.last().title, QStringLiteral("Attenzione!"));
        // The focus goes to the search button, as checkMandatory sets it.
        QCOMPARE(QApplication::focusWidget(), control<QWidget>(screen.get(), "Command2_0"));
        QCOMPARE(screen->mode(), RecordScreen::Mode::Adding);
        QCOMPARE(m_fixture->count("ZEB_FOGLILAV"), 0);
    }

    void commandOptions()
    {
        auto screen = sheets();
        QCOMPARE(control<QPushButton>(screen.get(), "cmdclose")->text(), QStringLiteral("C&hiudi"));
        // The renamed find command is shown under its new name.
        QVERIFY(control<QPushButton>(screen.get(), "Cmdfind")->isVisible());
        QVERIFY(!screen->findChild<QPushButton *>("cmdfind"));
        // a hidden command stays hidden in every state
        auto *edit = control<QPushButton>(screen.get(), "cmdedit");
        QVERIFY(!edit->isVisible());
        control<QPushButton>(screen.get(), "cmdadd")->click();
        QVERIFY(!edit->isVisible());
        control<QLineEdit>(screen.get(), "txtFields_2")->setText("01040001");
        // a successful save closes this screen
        control<QPushButton>(screen.get(), "cmdupdate")->click();
        QCOMPARE(m_fixture->count("ZEB_FOGLILAV"), 1);
        QVERIFY(!screen->isVisible());
        // Closing after the save accepts the dialog.
        QCOMPARE(screen->result(), int(QDialog::Accepted));
    }

    // A screen that closes after a deletion closes without telling that its list is empty.
    void closeAfterDelete()
    {
        addSheet(1, 0, "01040001");
        auto screen = sheets(true);
        m_dialogs.answers.enqueue(true);
        control<QPushButton>(screen.get(), "cmddelete")->click();
        QCOMPARE(m_fixture->count("ZEB_FOGLILAV"), 0);
        // Only the question is shown; the empty-table notice is skipped because the screen closes.
        QCOMPARE(m_dialogs.texts(), QStringList{"Vuoi proprio cancellare questo record ?"});
        QVERIFY(!screen->isVisible());
    }

    // Beside a code, the name it stands for and a button to search it.
    void nameAndButtonBesideAField()
    {
        addCustomer("01040001", "ALFA SCAVI");
        addCustomer("01040002", "BETA EDILE");
        addSheet(1, 0, "01040001");
        // The offered search screen leaves 01040002 as its choice.
        m_opener.offer(QStringLiteral("frmfindclifor"), [this] { m_state.searchResult = QStringLiteral("01040002"); });
        auto screen = sheets();
        auto *name = control<QLabel>(screen.get(), "Lbltesta_0");
        auto *search = control<QPushButton>(screen.get(), "Command2_0");
        auto *code = control<QLineEdit>(screen.get(), "txtFields_2");
        QCOMPARE(name->text(), QStringLiteral("ALFA SCAVI"));
        // what assistive tools read is the name itself
        QCOMPARE(name->accessibleName(), QString());
        QCOMPARE(name->accessibleDescription(), QStringLiteral("Cod. cliente"));
        QCOMPARE(search->accessibleName(), QStringLiteral("Cerca cliente"));
        // The search button works only while adding or editing.
        QVERIFY(!search->isEnabled());

        control<QPushButton>(screen.get(), "cmdadd")->click();
        // Starting an add blanks the name with the fields.
        QCOMPARE(name->text(), QString());
        QVERIFY(search->isEnabled());
        code->setFocus();
        QTest::keyClicks(code, "01040001");
        // Enter after typing a code looks its name up.
        QTest::keyClick(code, Qt::Key_Return);
        QCOMPARE(name->text(), QStringLiteral("ALFA SCAVI"));
        search->click();
        QCOMPARE(code->text(), QStringLiteral("01040002"));
        QCOMPARE(name->text(), QStringLiteral("BETA EDILE"));
        // name and button stand on the field's line
        auto *grid = qobject_cast<QGridLayout *>(control<QGroupBox>(screen.get(), "FrameTesta")->layout());
        // The name label and the button line up on the code field's line.
        QCOMPARE(name->geometry().center().y(), code->geometry().center().y());
        QCOMPARE(search->geometry().center().y(), code->geometry().center().y());
        QVERIFY(grid->indexOf(code) < 0);
    }

    // A heading sorts the list, a second click reverses it; the navigator walks the rows as
    // listed and the order stays after a save.
    void listSortedByAHeading()
    {
        addSite("000001", "ROMA");
        addSite("000002", "ÈLITE");
        addSite("000003", "MILANO");
        open();
        auto *grid = widget<QTableView>("DBGrid1");
        const auto clickHeading = [grid](int c) {
            QHeaderView *header = grid->horizontalHeader();
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                              QPoint(header->sectionViewportPosition(c) + header->sectionSize(c) / 2, header->height() / 2));
        };
        const auto listed = [grid] {
            QStringList names;
            for (int row = 0; row < grid->model()->rowCount(); ++row)
                names << grid->model()->index(row, 1).data().toString();
            return names;
        };
        // Sorting by name puts ÈLITE first. By raw code point 'È' would follow every plain
        // capital, so the order is not a raw comparison. The current row stays ROMA, now third.
        clickHeading(1);
        QCOMPARE(listed(), (QStringList{"ÈLITE", "MILANO", "ROMA"}));
        QCOMPARE(line("txtFields_1")->text(), QStringLiteral("ROMA"));
        QCOMPARE(m_screen->recordCaption(), QStringLiteral("Record: 3"));
        widget<QToolButton>("Data1_first")->click();
        QCOMPARE(line("txtFields_1")->text(), QStringLiteral("ÈLITE"));
        widget<QToolButton>("Data1_next")->click();
        QCOMPARE(line("txtFields_1")->text(), QStringLiteral("MILANO"));
        QCOMPARE(m_screen->recordCaption(), QStringLiteral("Record: 2"));
        QCOMPARE(grid->currentIndex().row(), 1);
        // A second click on the same heading reverses the order.
        clickHeading(1);
        QCOMPARE(listed(), (QStringList{"ROMA", "MILANO", "ÈLITE"}));
        click("cmdedit");
        line("txtFields_1")->setText("ZARA");
        click("cmdupdate");
        // The list stays descending after the save, so ZARA moves to the top and the caption
        // follows it to 1.
        QCOMPARE(listed(), (QStringList{"ZARA", "ROMA", "ÈLITE"}));
        QCOMPARE(line("txtFields_1")->text(), QStringLiteral("ZARA"));
        QCOMPARE(m_screen->recordCaption(), QStringLiteral("Record: 1"));
    }

    void gridFollowsTheRecord()
    {
        addSite("000001", "ROMA");
        addSite("000002", "MILANO");
        open();
        auto *grid = widget<QTableView>("DBGrid1");
        QCOMPARE(grid->model()->rowCount(), 2);
        QCOMPARE(grid->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Nome"));
        // Picking a list row shows that record, and the navigator moves the list's current row
        // back in turn.
        grid->setCurrentIndex(grid->model()->index(1, 0));
        QCOMPARE(line("txtFields_1")->text(), QStringLiteral("MILANO"));
        QCOMPARE(m_screen->recordCaption(), QStringLiteral("Record: 2"));
        widget<QToolButton>("Data1_first")->click();
        QCOMPARE(grid->currentIndex().row(), 0);
    }
};

// Runs with a full application object, since the screens are widgets.
QTEST_MAIN(TestRecordForm)
#include "tst_recordform.moc"
