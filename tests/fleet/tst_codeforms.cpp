/*
 * Tests three record screens that pair a code with a name: drivers, sites and deadline types, each
 * against a fresh company database. form() ties a screen name to its constructor, table, name
 * column and expected search kind. Each test sets m_form, seeds rows through the fixture, and then
 * calls open() to build and show the screen. The helpers find controls by object name, type
 * keystrokes and read stored values back. ScriptedDialogs records the messages shown and supplies
 * queued answers, while FakeOpener stands in for opening other screens and can run a callback in
 * their place.
 */
#include "db/connections.h"
#include "db/query.h"
#include "fleet/frmautisti.h"
#include "fleet/frmcantieri.h"
#include "fleet/frmscadenze.h"
#include "forms/fieldbehaviour.h"
#include "forms/program_state.h"
#include "support/controls.h"
#include "support/fakeopener.h"
#include "support/scripteddialogs.h"
#include "support/companyfixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableView>
#include <QtTest>

#include <functional>
#include <memory>

// The three forms of a code and a name: drivers and slingers, sites, deadline types.

namespace {

// Describes one screen under test; findKind is the value the screen must put in
// ProgramState::tableKind before opening the table search.
struct Form {
    std::function<RecordScreen *(ProgramState &, Dialogs &, Opener &)> make;
    QString table;
    QString nameColumn;
    int findKind;
};

// Any name other than the first two yields the deadline types, so a misspelled screen name tests
// FrmScadenze.
Form form(const QString &screen)
{
    if (screen == QLatin1String("frmautisti"))
        return {[](ProgramState &s, Dialogs &d, Opener &o) { return new FrmAutisti(s, d, o); }, "ZEB_AUTISTI",
                "nominativo", 11};
    if (screen == QLatin1String("frmcantieri"))
        return {[](ProgramState &s, Dialogs &d, Opener &o) { return new FrmCantieri(s, d, o); }, "CANTIERI",
                "descrizione", 13};
    return {[](ProgramState &s, Dialogs &d, Opener &o) { return new FrmScadenze(s, d, o); }, "Scadenze", "descrizione", 2};
}

// Returns the text of the first label whose buddy is field, or a marker text, so a missing caption
// shows up as a readable mismatch.
QString caption(const QWidget *screen, const QWidget *field)
{
    for (const QLabel *label : screen->findChildren<QLabel *>()) {
        if (label->buddy() == field)
            return label->text();
    }
    return QStringLiteral("<no caption>");
}

} // namespace

class TestCodeForms : public QObject {
    Q_OBJECT

    std::unique_ptr<CompanyFixture> m_fixture;
    // The state, dialogs and opener are passed by reference to each screen. m_screen is declared
    // after them, so it is destroyed before the objects it uses.
    ProgramState m_state;
    ScriptedDialogs m_dialogs;
    FakeOpener m_opener;
    std::unique_ptr<RecordScreen> m_screen;
    Form m_form;

    // Builds the screen only when called, after the test has seeded its rows, so the screen loads
    // them on opening.
    void open(const QString &screen)
    {
        m_form = form(screen);
        m_screen.reset(m_form.make(m_state, m_dialogs, m_opener));
        QVERIFY(showActive(m_screen.get()));
    }
    QLineEdit *line(const QString &name) const { return control<QLineEdit>(m_screen.get(), name); }
    void click(const QString &name) const { control<QPushButton>(m_screen.get(), name)->click(); }
    // Selecting all first makes the typed text replace the field's content; Return confirms the
    // field, which is when e.g. "7" becomes "000007".
    void type(const QString &name, const QString &text) const
    {
        line(name)->setFocus();
        line(name)->selectAll();
        QTest::keyClicks(line(name), text);
        QTest::keyClick(line(name), Qt::Key_Return);
    }
    // Uses m_form's table and name column, so tests set m_form before seeding and before open().
    void addRow(const QString &code, const QString &name) const
    {
        m_fixture->exec(QStringLiteral("INSERT INTO %1 (codice, %2) VALUES (?, ?)").arg(m_form.table, m_form.nameColumn),
                        {code, name});
    }
    QString stored(const QString &column, const QString &code) const
    {
        QSqlQuery query = db::select(db::company(), QStringLiteral("SELECT %1 FROM %2 WHERE codice = ?").arg(column, m_form.table),
                                     {code});
        return query.next() ? db::valueText(query.value(0)) : QStringLiteral("<none>");
    }

private Q_SLOTS:
    // Every test starts with a new database, working year 2019, no recorded dialogs, and
    // "frmfindtabella" as the only screen the opener can open.
    void init()
    {
        m_fixture = std::make_unique<CompanyFixture>();
        m_state = ProgramState();
        m_state.workingYear = QStringLiteral("2019");
        m_dialogs = ScriptedDialogs();
        m_opener = FakeOpener();
        m_opener.available = {QStringLiteral("frmfindtabella")};
    }
    // The screen is destroyed before the fixture, so it never outlives its database.
    void cleanup()
    {
        m_screen.reset();
        m_fixture.reset();
    }

    // Each field of the drivers and sites with its caption and column.
    void fields_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("shown");

        // value is written into column and shown is the field's expected text, e.g. QDate(2010, 4,
        // 1) appears as "01/04/2010".
        const struct {
            const char *screen, *field, *caption, *column;
            QVariant value;
            const char *shown;
        } rows[] = {
            {"frmautisti", "txtid", "Codice", "Codice", "000009", "000009"},
            {"frmautisti", "txtFields_1", "Nome : ", "nominativo", "ROSSI MARIO", "ROSSI MARIO"},
            {"frmautisti", "txtFields_2", "Indirizzo :", "indirizzo", "VIA ROMA 1", "VIA ROMA 1"},
            {"frmautisti", "txtFields_4", "Città :", "citta", "FORLÌ", "FORLÌ"},
            {"frmautisti", "txtFields_7", "Telefoni  :", "telefoni", "030 123", "030 123"},
            {"frmautisti", "txtFields_0", "Matricola  :", "MATRICOLA", "M-7", "M-7"},
            {"frmautisti", "txtFields_3", "Data Assunz.:", "DATAASSUNZIONE", QDate(2010, 4, 1), "01/04/2010"},
            {"frmautisti", "txtFields_5", "Qualifica:", "QUALIFICA", "GRUISTA", "GRUISTA"},
            {"frmautisti", "txtFields_6", "Patente num.:", "NUMPATENTE", "BS123", "BS123"},
            {"frmautisti", "txtFields_8", "Rilasciata da :", "RILPATENTE", "MCTC-BS", "MCTC-BS"},
            {"frmcantieri", "txtFields_1", "Nome : ", "descrizione", "CANTIERE PONTE", "CANTIERE PONTE"},
            {"frmcantieri", "txtFields_2", "Indirizzo :", "indirizzo", "VIA PO 2", "VIA PO 2"},
            {"frmcantieri", "txtFields_4", "Città :", "Citta", "BRESCIA", "BRESCIA"},
            {"frmscadenze", "txtFields_1", "Descrizione :", "descrizione", "REVISIONE GRU", "REVISIONE GRU"},
        };
        // Row names join screen and column, e.g. "frmautisti nominativo".
        for (const auto &row : rows)
            QTest::addRow("%s %s", row.screen, row.column) << row.screen << row.field << row.caption << row.column
                                                           << row.value << row.shown;
    }
    void fields()
    {
        QFETCH(QString, screen);
        QFETCH(QString, field);
        QFETCH(QString, caption);
        QFETCH(QString, column);
        QFETCH(QVariant, value);
        QFETCH(QString, shown);
        m_form = form(screen);
        addRow("000009", "ROW");
        // The UPDATE has no WHERE, which is exact here because the table holds only the one seeded
        // row.
        m_fixture->exec(QStringLiteral("UPDATE %1 SET %2 = ?").arg(m_form.table, column), {value});
        open(screen);
        // The screen's object name must equal the name used to pick it.
        QCOMPARE(m_screen->objectName(), screen);
        QCOMPARE(::caption(m_screen.get(), line(field)), caption);
        QCOMPARE(line(field)->text(), shown);
    }

    // A code typed as 7 is stored as 000007, the name upper-cased; the row is listed by name.
    void addARow_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::newRow("drivers") << "frmautisti";
        QTest::newRow("sites") << "frmcantieri";
        QTest::newRow("deadline types") << "frmscadenze";
    }
    // With 000003 the only row, Add proposes 000004. Typing 7 pads it to six digits, and the name
    // is stored upper-cased with no dialog. The screen then stays on the new code in Browse mode.
    void addARow()
    {
        QFETCH(QString, screen);
        m_form = form(screen);
        addRow("000003", "ZETA");
        open(screen);
        click("cmdadd");
        QCOMPARE(line("txtid")->text(), QStringLiteral("000004"));
        type("txtid", "7");
        QCOMPARE(line("txtid")->text(), QStringLiteral("000007"));
        type("txtFields_1", "alfa");
        click("cmdupdate");
        QCOMPARE(m_dialogs.texts(), QStringList());
        QCOMPARE(stored(m_form.nameColumn, "000007"), QStringLiteral("ALFA"));
        QCOMPARE(line("txtid")->text(), QStringLiteral("000007"));
        QCOMPARE(m_screen->mode(), RecordScreen::Mode::Browse);
    }

    // The code's checks: one that another row has, on leaving and on saving.
    void codeTaken_data() { addARow_data(); }
    // Typing 3 pads it to 000003, which is taken: the message appears on leaving and focus returns
    // to the code field. Saving anyway shows a second message with its own title, and the table
    // still holds one row.
    void codeTaken()
    {
        QFETCH(QString, screen);
        m_form = form(screen);
        addRow("000003", "ZETA");
        open(screen);
        click("cmdadd");
        type("txtid", "3");
        QCOMPARE(m_dialogs.texts(), QStringList{"Codice indicato già esistente"});
        QCOMPARE(QApplication::focusWidget(), line("txtid"));
        line("txtFields_1")->setText("ALTRO");
        click("cmdupdate");
        QCOMPARE(m_dialogs.lastText(), QStringLiteral("Codice già esistente"));
        QCOMPARE(m_dialogs.shown.last().title, QStringLiteral("Attenzione !"));
        QCOMPARE(m_fixture->count(m_form.table), 1);
    }

    // Drivers: a name is mandatory, and a driver without one is not listed.
    void driverName()
    {
        m_form = form("frmautisti");
        addRow("000001", "BIANCHI");
        addRow("000002", "");
        addRow("000003", "ANDREOLI");
        open("frmautisti");
        // Three rows are seeded but the grid shows two, with the nameless one left out; the first
        // is ANDREOLI, ahead of BIANCHI.
        const QAbstractItemModel *grid = control<QTableView>(m_screen.get(), "DBGrid1")->model();
        QCOMPARE(grid->rowCount(), 2);
        QCOMPARE(grid->index(0, 1).data().toString(), QStringLiteral("ANDREOLI"));
        // Saving a new driver with no name shows the message, puts focus on the name, and inserts
        // nothing.
        click("cmdadd");
        click("cmdupdate");
        QCOMPARE(m_dialogs.texts(), QStringList{"Dato obbligatorio"});
        QCOMPARE(QApplication::focusWidget(), line("txtFields_1"));
        QCOMPARE(m_fixture->count("ZEB_AUTISTI"), 3);

        line("txtFields_1")->setText("CORTI");
        control<QCheckBox>(m_screen.get(), "Check1")->setChecked(true);
        click("cmdupdate");
        // After the name is given, the save goes through as code 000004 with Check1 stored as
        // DISABILITATO 1.
        QCOMPARE(stored("DISABILITATO", "000004"), QStringLiteral("1"));
    }

    // Find opens the table search of the screen's kind.
    void find_data() { addARow_data(); }
    void find()
    {
        QFETCH(QString, screen);
        m_form = form(screen);
        addRow("000001", "ALFA");
        addRow("000002", "BETA");
        int kind = 0;
        // The callback runs where the search screen would open. It records the kind the screen set
        // and answers with 000002, which the screen must then load, showing BETA.
        m_opener.answers.insert(QStringLiteral("frmfindtabella"), [&] {
            kind = m_state.tableKind;
            m_state.searchResult = QStringLiteral("000002");
        });
        open(screen);
        click("cmdfind");
        QCOMPARE(kind, m_form.findKind);
        QCOMPARE(line("txtFields_1")->text(), QStringLiteral("BETA"));
    }

    // A driver or a site that movements, work reports or delivery notes use is not deleted: the
    // message says what holds it (and, for a driver, to tick "Disabilitato"). The question names
    // the row.
    void deleteHeld_data()
    {
        QTest::addColumn<QString>("screen");
        // Statements are split on "; ", so one row can seed several tables.
        QTest::addColumn<QString>("insert"); // the rows holding code 000002; none when empty
        QTest::addColumn<QString>("message");

        QTest::newRow("driver, free") << "frmautisti" << "" << "";
        // Two movement rows, one naming the driver as autista and one as Autista3, are counted as
        // 2 movements.
        QTest::newRow("driver of a movement, third driver of another")
            << "frmautisti" << "INSERT INTO ZEB_MOVIMENTI (autista, Autista3) VALUES ('000002', ''), ('', '000002')"
            << "Impossibile eliminare l'autista BELLERI MAURO: è usato da 2 movimenti.\n"
               "Per non proporlo più, spuntare \"Disabilitato\".";
        QTest::newRow("slinger of a work report")
            << "frmautisti" << "INSERT INTO ZEB_FOGLILAV (IMBRAC6) VALUES ('000002')"
            << "Impossibile eliminare l'autista BELLERI MAURO: è usato da 1 rapportino.\n"
               "Per non proporlo più, spuntare \"Disabilitato\".";
        QTest::newRow("driver of a delivery note and a rental day")
            << "frmautisti"
            << "INSERT INTO NOLEGGIFREDDO (autistaacc) VALUES ('000002'); "
               "INSERT INTO FREDDO_MOVIMENTI (autista) VALUES ('000002')"
            << "Impossibile eliminare l'autista BELLERI MAURO: è usato da 1 movimento di noleggio e 1 DDT.\n"
               "Per non proporlo più, spuntare \"Disabilitato\".";
        QTest::newRow("site, free") << "frmcantieri" << "" << "";
        QTest::newRow("site of an older work sheet")
            << "frmcantieri" << "INSERT INTO FOGLILAV (CANTIERE) VALUES ('000002')"
            << "Impossibile eliminare il cantiere BELLERI MAURO: è usato da 1 foglio di lavoro.";
    }
    void deleteHeld()
    {
        QFETCH(QString, screen);
        QFETCH(QString, insert);
        QFETCH(QString, message);
        m_form = form(screen);
        addRow("000002", "BELLERI MAURO");
        for (const QString &statement : insert.split(QStringLiteral("; "), Qt::SkipEmptyParts))
            m_fixture->exec(statement);
        open(screen);
        // Answers yes to the confirmation question, if it is asked.
        m_dialogs.answers.enqueue(true);
        click("cmddelete");
        // With nothing holding the row, the first dialog is the question naming the row
        // ("l'autista" or "il cantiere"), and the row is deleted.
        if (message.isEmpty()) {
            QCOMPARE(m_dialogs.shown.first().text,
                     screen == QLatin1String("frmautisti") ? QStringLiteral("Vuoi proprio cancellare l'autista BELLERI MAURO ?")
                                                           : QStringLiteral("Vuoi proprio cancellare il cantiere BELLERI MAURO ?"));
            QCOMPARE(m_fixture->count(m_form.table), 0);
            return;
        }
        // When the row is held, the recorded texts are only the refusal, and the row stays.
        QCOMPARE(m_dialogs.texts(), QStringList{message});
        QCOMPARE(m_dialogs.shown.last().title, QStringLiteral("Attenzione!"));
        QCOMPARE(m_fixture->count(m_form.table), 1);
    }

    // A deadline type kept by some vehicle's deadline is not deleted.
    void deadlineTypeInUse()
    {
        m_form = form("frmscadenze");
        addRow("000001", "BOLLO");
        // One vehicle deadline of type 000001 blocks its deletion; once that row is removed, a
        // second delete with a new yes succeeds.
        m_fixture->exec("INSERT INTO AUTOMEZZISCAD (AUTOMEZZO, TIPOSCADENZA) VALUES ('000005', '000001')");
        open("frmscadenze");
        m_dialogs.answers.enqueue(true);
        click("cmddelete");
        QCOMPARE(m_dialogs.texts(),
                 QStringList{"Impossibile eliminare questo tipo di scadenza: esistono scadenze di automezzi di questo tipo"});
        QCOMPARE(m_fixture->count("Scadenze"), 1);
        m_fixture->exec("DELETE FROM AUTOMEZZISCAD");
        m_dialogs.answers.enqueue(true);
        click("cmddelete");
        QCOMPARE(m_fixture->count("Scadenze"), 0);
        // Deleting the only row leaves the table empty, and the last message says so.
        QCOMPARE(m_dialogs.lastText(), QStringLiteral("Tabella vuota.Aggiungete un record o uscire"));
    }
};

QTEST_MAIN(TestCodeForms)
#include "tst_codeforms.moc"
