/*
 * Drives the movement screen through its widgets, checking what it shows, what it refuses and what
 * it writes to ZEB_MOVIMENTI. Before every test, init calls start() and then seeds m_fixture with
 * two customers with jobs, vehicle 000001 and two drivers, and sets operator "02"; cleanup calls
 * finish(). Each test fills m_state before open(): number 0 with newRecord for a blank movement,
 * or an existing NUMREG to browse one. It then types into fields by object name and presses
 * buttons with click. Message boxes are recorded in m_dialogs, whose queued answers and inputs are
 * used in order, and a closed screen is seen as a hidden one.
 */
#include "forms/fieldbehaviour.h"
#include "support/companyrows.h"
#include "support/screentest.h"
#include "worksheets/frmzeb_movimenti.h"

#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QSqlQuery>
#include <QtTest>

namespace {

// Movement 40 of 12/03/2019: the crane for ALFA SCAVI on job 1, driver ROSSI 8 hours, priced
// as given.
void storedMovement(const CompanyFixture &f, double price)
{
    // NUMREG is fixed at 40, so callers open this row by setting m_state.documentId to 40. The
    // price is the only bound value, and it is what the operator rule and the priced-meanwhile
    // cases vary.
    f.exec(QStringLiteral("INSERT INTO ZEB_MOVIMENTI (NUMREG, datareg, codconto, IDCommessa, automezzo, autista, ORELAV1,"
                          " OreLavorate, OreTrasferta, ImportoOLEuro, importooteuro, Note, DESCRIZIONELAVORO)"
                          " VALUES (40, '2019-03-12', '01040001', 1, '000001', '000012', 8, 8, 1, ?, 20, 'NOTA', 'POSA')"),
           {price});
}

} // namespace

// m_screen, m_state, m_dialogs, m_opener and m_fixture, together with the line, widget and click
// helpers, come from ScreenTest.
class TestFrmZebMovimenti : public QObject, public ScreenTest<FrmZebMovimenti> {
    Q_OBJECT

    void type(const QString &name, const QString &text)
    {
        // Focus, select-all and Return copy a clerk overwriting the whole field and confirming it.
        // The later checks on looked-up names, padded codes and totals depend on the screen
        // reacting to that Return.
        line(name)->setFocus();
        line(name)->selectAll();
        QTest::keyClicks(line(name), text);
        QTest::keyClick(line(name), Qt::Key_Return);
    }
    QString label(const QString &name) const { return widget<QLabel>(name)->text(); }
    bool enabled(const QString &name) const { return widget<QPushButton>(name)->isEnabled(); }
    // A field counts as editable only when the field behaviour allows it and the field is not
    // read-only. Browsed fields stay enabled, so both conditions are needed.
    bool editable(const QString &name) const { return isFieldEditable(line(name)) && !line(name)->isReadOnly(); }
    int movements() const { return m_fixture->count(QStringLiteral("ZEB_MOVIMENTI")); }
    // A closed screen is observed only as one that is no longer visible.
    bool closed() const { return !m_screen->isVisible(); }
    void openNew()
    {
        // Number 0 with newRecord set opens a blank movement, and the screen prefills it with the
        // given vehicle and day.
        m_state.documentId = 0;
        m_state.newRecord = true;
        m_state.vehicleText = QStringLiteral("000001");
        m_state.dayText = QStringLiteral("12/03/2019");
        open();
    }
    void fillComplete()
    {
        // The short codes are typed as a clerk would type them, and the screen pads them. For
        // example, "1040001" becomes rows::alfa, "1" becomes "000001" and "12" becomes "000012".
        // The 8 hours go to the first driver's row, so the total in txtFields_4 reads 8.
        type("txtFields_2", "1040001");
        type("txtFields_5", "1");
        type("txtAutista_0", "12");
        type("txtFields_8", "8");
    }

private Q_SLOTS:
    void init()
    {
        start();
        // "02" is the ordinary operator; operatorRule overrides it before opening.
        m_state.operatorCode = QStringLiteral("02");
        rows::twoCustomersWithJobs(*m_fixture);
        rows::vehicle(*m_fixture, QStringLiteral("000001"), QStringLiteral("GRU 50 T"));
        // 000012 is the driver that fillComplete types. 000003 is the driver reached through the
        // pick list and the second driver row.
        for (const auto &[code, name] : {std::pair{"000012", "ROSSI MARIO"}, std::pair{"000003", "BIANCHI LUCA"}})
            m_fixture->exec("INSERT INTO ZEB_AUTISTI (Codice, nominativo) VALUES (?, ?)",
                            {QString::fromLatin1(code), QString::fromLatin1(name)});
    }
    void cleanup() { finish(); }

    void newMovementIsWrittenAndCloses()
    {
        openNew();
        QCOMPARE(m_screen->windowTitle(), QStringLiteral("Gestione movimenti"));
        // An unsaved movement shows number 0. It opens already in editing, so cmdedit is off,
        // cmdupdate is on and cmddelete reads Annulla.
        QCOMPARE(label("lblID"), QStringLiteral("0"));
        QCOMPARE(line("txtFields_0")->text(), QStringLiteral("000001"));
        QCOMPARE(label("lblautomezzo"), QStringLiteral("GRU 50 T"));
        QVERIFY(editable("txtFields_1"));
        QVERIFY(enabled("Command2_0"));
        QCOMPARE(widget<QPushButton>("cmddelete")->text(), QStringLiteral("&Annulla"));
        QVERIFY(!enabled("cmdedit"));
        QVERIFY(enabled("cmdupdate"));
        // the date shows its digits while typed in, and the date again once left
        QCOMPARE(line("txtFields_1")->text(), QStringLiteral("12032019"));
        fillComplete();
        // Once fillComplete has moved the focus on, the date is shown again with slashes.
        QCOMPARE(line("txtFields_1")->text(), QStringLiteral("12/03/2019"));
        QCOMPARE(line("txtFields_2")->text(), rows::alfa);
        QCOMPARE(label("Lbltesta_0"), QStringLiteral("ALFA SCAVI"));
        QCOMPARE(line("txtFields_5")->text(), QStringLiteral("000001"));
        QCOMPARE(label("Lbltesta_1"), QStringLiteral("PONTE"));
        QCOMPARE(line("txtAutista_0")->text(), QStringLiteral("000012"));
        QCOMPARE(label("lblautista_0"), QStringLiteral("ROSSI MARIO"));
        QCOMPARE(line("txtFields_4")->text(), QStringLiteral("8"));
        type("txtFields_7", "150.5");
        type("txtFields_6", "scavo");
        click("cmdupdate");
        // Seeing no dialog at all means every check passed; the save then closes the screen.
        QVERIFY(m_dialogs.shown.isEmpty());
        QVERIFY(closed());
        // The note typed in lower case as "scavo" is found upper-cased as 'SCAVO' in Note, and the
        // price 150.5 is found in ImportoOLEuro.
        QCOMPARE(m_fixture->count("ZEB_MOVIMENTI", "datareg = '2019-03-12' AND automezzo = '000001' AND codconto = ?"
                                  " AND IDCommessa = 1 AND autista = '000012' AND OreLavorate = 8 AND ImportoOLEuro = 150.5"
                                  " AND Note = 'SCAVO'", {rows::alfa}),
                 1);
    }

    // Missing values, in the checks' order: only the last failing check is told.
    // Figures pasted into the movement mean what the clerk meant: a price "1500.50" is fifteen
    // hundred and a half, hours "7.5" seven and a half; a text that is no number is refused
    // naming its field, and never saved as 0.
    void pastedFigures_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("column");
        QTest::addColumn<double>("stored"); // -1: refused

        // A dot alone is read as the decimal point, so "1500.50" is 1500.5. The next row shows
        // that with both separators present, "1.250,50" is read as dot thousands and comma
        // decimals, giving 1250.5.
        QTest::newRow("work price") << "txtFields_7" << "1500.50" << "ImportoOLEuro" << 1500.5;
        QTest::newRow("travel price grouped") << "txtFields_12" << "1.250,50" << "importooteuro" << 1250.5;
        QTest::newRow("driver's hours") << "txtFields_8" << "7.5" << "OreLavorate" << 7.5;
        QTest::newRow("travel hours") << "txtFields_3" << "2.25" << "OreTrasferta" << 2.25;
        // This is the only refused row, which is why the refusal branch below expects the message
        // naming "Prezzo totale lavoro".
        QTest::newRow("no price") << "txtFields_7" << "150 euro" << "ImportoOLEuro" << -1.0;
    }
    void pastedFigures()
    {
        QFETCH(QString, field);
        QFETCH(QString, pasted);
        QFETCH(QString, column);
        QFETCH(double, stored);
        openNew();
        fillComplete();
        line(field)->setFocus();
        line(field)->selectAll();
        // Pasting through the clipboard sends no Return. The figure therefore reaches the save
        // exactly as pasted, and only the save's own parsing judges it.
        QApplication::clipboard()->setText(pasted);
        line(field)->paste();
        click("cmdupdate");
        if (stored < 0) {
            QCOMPARE(m_dialogs.texts(), QStringList{"Numero non valido nel campo \"Prezzo totale lavoro\": 150 euro"});
            // After the refusal, the focus returns to the field holding the bad figure.
            QCOMPARE(QApplication::focusWidget(), line(field));
            QCOMPARE(movements(), 0);
            return;
        }
        QCOMPARE(m_dialogs.texts(), QStringList());
        // Exactly one row must hold the expected number in the column named by the data row.
        QCOMPARE(m_fixture->count("ZEB_MOVIMENTI", column + QStringLiteral(" = ?"), {stored}), 1);
    }

    void checks_data()
    {
        QTest::addColumn<QStringList>("skipped");
        QTest::addColumn<QString>("hours");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        // A tenth of an hour is accepted for an idle vehicle, while 0 is refused.
        QTest::newRow("idle vehicle, 0,1 hours") << QStringList() << "0,1" << "" << "";
        QTest::newRow("0 hours") << QStringList() << "0" << "Ora lavorate non indicate" << "txtFields_8";
        QTest::newRow("no customer") << QStringList{"txtFields_2"} << "8" << "Cliente non inserito" << "txtFields_2";
        // The customer check comes before the job check, so with both missing the job message is
        // the one shown.
        QTest::newRow("no customer, no job") << QStringList{"txtFields_2", "txtFields_5"} << "8" << "Cantiere non inserito"
                                             << "txtFields_5";
        // Without a driver, the 8 hours in row 1 drop out of the total. The hours refusal then
        // wins over any missing-driver one.
        QTest::newRow("no driver: hours not counted") << QStringList{"txtAutista_0"} << "8" << "Ora lavorate non indicate"
                                                      << "txtFields_8";
        // Empty hours with everything else missing still end on the hours message.
        QTest::newRow("everything missing") << QStringList{"txtFields_2", "txtFields_5", "txtAutista_0"} << "" << "Ora lavorate non indicate"
                                            << "txtFields_8";
    }
    void checks()
    {
        QFETCH(QStringList, skipped);
        QFETCH(QString, hours);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        openNew();
        const QList<std::pair<QString, QString>> values = {
            {"txtFields_2", "1040001"}, {"txtFields_5", "1"}, {"txtAutista_0", "12"}, {"txtFields_8", hours}};
        for (const auto &[name, value] : values) {
            // Skipped fields are never touched, so they stay empty on the new movement.
            if (!skipped.contains(name))
                type(name, value);
        }
        click("cmdupdate");
        if (message.isEmpty()) {
            QVERIFY(closed());
            QCOMPARE(movements(), 1);
            return;
        }
        QCOMPARE(m_dialogs.texts(), QStringList{message});
        // Every refusal is shown under the title "Attenzione!".
        QCOMPARE(m_dialogs.shown.last().title, QStringLiteral("Attenzione!"));
        QCOMPARE(QApplication::focusWidget(), line(focus));
        QVERIFY(!closed());
        QCOMPARE(movements(), 0);
    }

    // Hours typed into row 2 while its driver code is empty are cleared, and the total stays 8.
    // Once driver 3 is set, "2,5" counts: 8 + 2,5 shows as "10,5".
    void driverWithoutCodeLosesItsHours()
    {
        openNew();
        type("txtAutista_0", "12");
        type("txtFields_8", "8");
        type("txtFields_9", "3");
        QCOMPARE(line("txtFields_9")->text(), QString());
        QCOMPARE(line("txtFields_4")->text(), QStringLiteral("8"));
        type("txtAutista_1", "3");
        type("txtFields_9", "2,5");
        QCOMPARE(label("lblautista_1"), QStringLiteral("BIANCHI LUCA"));
        QCOMPARE(line("txtFields_4")->text(), QStringLiteral("10,5"));
    }

    void existingMovementIsShown()
    {
        // The row is stored with price 0, so operator "02" may edit it.
        storedMovement(*m_fixture, 0);
        m_state.documentId = 40;
        open();
        QCOMPARE(label("lblID"), QStringLiteral("40"));
        QCOMPARE(line("txtFields_1")->text(), QStringLiteral("12/03/2019"));
        QCOMPARE(label("Lbltesta_0"), QStringLiteral("ALFA SCAVI"));
        QCOMPARE(label("lblautista_0"), QStringLiteral("ROSSI MARIO"));
        QCOMPARE(line("txtFields_4")->text(), QStringLiteral("8"));
        QCOMPARE(line("txtFields_12")->text(), QStringLiteral("20"));
        QCOMPARE(line("txtFields_13")->text(), QStringLiteral("POSA"));
        // browsing: every field read-only but legible, the searches off
        for (const char *name : {"txtFields_1", "txtFields_2", "txtFields_8", "txtFields_13"}) {
            QVERIFY2(!editable(name), name);
            QVERIFY2(line(name)->isEnabled(), name);
        }
        QVERIFY(!enabled("Command2_0"));
        QCOMPARE(widget<QPushButton>("cmddelete")->text(), QStringLiteral("&Cancella"));
        QVERIFY(!enabled("cmdupdate"));
        // Editing ticks chkModifica, turns the searches on and relabels cmddelete as Annulla.
        click("cmdedit");
        QVERIFY(editable("txtFields_1"));
        QVERIFY(editable("txtFields_13"));
        QVERIFY(!editable("txtFields_4")); // the total is read, never typed
        QVERIFY(enabled("Command2_0"));
        QVERIFY(widget<QCheckBox>("chkModifica")->isChecked());
        QCOMPARE(widget<QPushButton>("cmddelete")->text(), QStringLiteral("&Annulla"));
        type("txtFields_8", "6");
        // The save updates row 40 in place, changing its hours from 8 to 6.
        click("cmdupdate");
        QVERIFY(closed());
        QCOMPARE(m_fixture->count("ZEB_MOVIMENTI", "NUMREG = 40 AND OreLavorate = 6"), 1);
    }

    void unknownNumberCloses()
    {
        // No row 99 exists.
        m_state.documentId = 99;
        // The screen closes as soon as it has started: it never stays to become active.
        m_screen = std::make_unique<FrmZebMovimenti>(m_state, m_dialogs, m_opener);
        m_screen->show();
        QCOMPARE(m_dialogs.texts(), QStringList{"Impossibile leggere registrazione numero 99"});
        QCOMPARE(m_dialogs.shown.last().title, QStringLiteral("Attenzione!"));
        // QTRY_VERIFY keeps processing events until the screen is hidden or the timeout passes.
        QTRY_VERIFY(closed());
    }

    // The commands an operator gets on a stored movement.
    void operatorRule_data()
    {
        QTest::addColumn<QString>("operatorCode");
        QTest::addColumn<double>("price");
        QTest::addColumn<bool>("allowed");
        // Operator "02" on a priced movement gets neither edit nor delete. Close stays enabled in
        // every row.
        QTest::newRow("02, price 150") << "02" << 150.0 << false;
        QTest::newRow("02, price 0") << "02" << 0.0 << true;
        QTest::newRow("01, price 150") << "01" << 150.0 << true;
    }
    void operatorRule()
    {
        QFETCH(QString, operatorCode);
        QFETCH(double, price);
        QFETCH(bool, allowed);
        m_state.operatorCode = operatorCode;
        storedMovement(*m_fixture, price);
        m_state.documentId = 40;
        open();
        QCOMPARE(enabled("cmdedit"), allowed);
        QCOMPARE(enabled("cmddelete"), allowed);
        QVERIFY(enabled("cmdclose"));
    }

    // A movement priced by someone else while it was open: the save refuses it all the same.
    void pricedMeanwhileIsNotWritten()
    {
        storedMovement(*m_fixture, 0);
        m_state.documentId = 40;
        open();
        click("cmdedit");
        type("txtFields_8", "6");
        // The price is changed straight in the database after the screen loaded the row at 0. Only
        // a check of the stored row at save time can then refuse.
        m_fixture->exec("UPDATE ZEB_MOVIMENTI SET ImportoOLEuro = 150 WHERE NUMREG = 40");
        click("cmdupdate");
        QCOMPARE(m_dialogs.texts().size(), 1);
        QVERIFY(m_dialogs.lastText().startsWith(QStringLiteral("Solo l'operatore 01")));
        QVERIFY(!closed());
        // The row keeps its original 8 hours.
        QCOMPARE(m_fixture->count("ZEB_MOVIMENTI", "NUMREG = 40 AND OreLavorate = 8"), 1);
    }

    void deletion_data()
    {
        QTest::addColumn<QVariant>("typed"); // null: the box is cancelled
        QTest::addColumn<bool>("deleted");
        QTest::newRow("STRALCO") << QVariant("STRALCO") << true;
        QTest::newRow("lower case") << QVariant("stralco") << true;
        QTest::newRow("other word") << QVariant("CANCELLA") << false;
        QTest::newRow("cancelled") << QVariant() << false;
    }
    void deletion()
    {
        QFETCH(QVariant, typed);
        QFETCH(bool, deleted);
        storedMovement(*m_fixture, 0);
        m_state.documentId = 40;
        open();
        // The queued input answers the box that cmddelete opens, and nullopt answers it as
        // cancelled.
        m_dialogs.inputs.enqueue(typed.isNull() ? std::nullopt : std::optional<QString>(typed.toString()));
        click("cmddelete");
        // The prompt itself shows the word to type.
        QCOMPARE(m_dialogs.texts(), QStringList{"Per eliminare la registrazione digita la password che è : STRALCO"});
        QCOMPARE(m_dialogs.shown.last().title, QStringLiteral("Attenzione!"));
        QCOMPARE(movements(), deleted ? 0 : 1);
        // Only an accepted word deletes the row, and only then does the screen close.
        QCOMPARE(closed(), deleted);
    }

    void cancelAsks()
    {
        openNew();
        fillComplete();
        // The first "no" keeps the screen open, and the box does not default to yes.
        m_dialogs.answers.enqueue(false);
        click("cmddelete");
        QCOMPARE(m_dialogs.texts(), QStringList{"Confermi annullamento modifiche apportate?"});
        QVERIFY(!m_dialogs.shown.last().defaultYes);
        QVERIFY(!closed());
        m_dialogs.answers.enqueue(true);
        // The second answer, yes, closes the screen without writing anything.
        click("cmddelete");
        QVERIFY(closed());
        QCOMPARE(movements(), 0);
    }

    void pickListsFillTheCodes()
    {
        // Each offer runs when the screen opens the search form of that name, and it sets
        // searchResult as a real pick would.
        m_opener.offer(QStringLiteral("frmfindtabella"), [&] {
            QCOMPARE(m_state.tableKind, 11);
            m_state.searchResult = QStringLiteral("000003");
        });
        m_opener.offer(QStringLiteral("frmfindclifor"), [&] { m_state.searchResult = rows::beta; });
        m_opener.offer(QStringLiteral("frmcommesse_trova"), [&] {
            // The job search receives the chosen customer in keyText, so the customer has to be
            // picked first.
            QCOMPARE(m_state.keyText, rows::beta);
            m_state.searchResult = QStringLiteral("4");
        });
        openNew();
        click("cmdfindautista_1");
        QCOMPARE(line("txtAutista_1")->text(), QStringLiteral("000003"));
        QCOMPARE(label("lblautista_1"), QStringLiteral("BIANCHI LUCA"));
        line("txtFields_2")->setFocus();
        // F6 in the customer field opens the customer search.
        QTest::keyClick(line("txtFields_2"), Qt::Key_F6);
        QCOMPARE(label("Lbltesta_0"), QStringLiteral("BETA EDILE"));
        click("Command2_1");
        // The picked job "4" is padded to "000004".
        QCOMPARE(line("txtFields_5")->text(), QStringLiteral("000004"));
        QCOMPARE(label("Lbltesta_1"), QStringLiteral("STRADA"));
    }
};

QTEST_MAIN(TestFrmZebMovimenti)
#include "tst_frmzeb_movimenti.moc"
