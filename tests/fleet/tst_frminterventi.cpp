/*
 * Drives the vehicle interventions screen FrmInterventi through ScreenTest, which supplies the
 * fixture, shared state, scripted dialogs, fake opener and helpers to open the screen and reach
 * its widgets. init starts a company with two vehicles and three interventions, and hands vehicle
 * 000001 to the screen through m_state.vehicleText. Each test then opens the screen and clicks
 * commands and types into fields as a clerk would. Results are checked on the widgets, in the
 * dialogs shown and in ZEB_INTERVENTI, while the helper writes through INTERVENTI, so both names
 * must reach the same rows. The last data test repeats this on a file upgraded from an older
 * layout.
 */
#include "db/connections.h"
#include "db/newdatabase.h"
#include "db/query.h"
#include "db/upgrade.h"
#include "fleet/frminterventi.h"
#include "support/companyrows.h"
#include "support/screentest.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QSqlQuery>
#include <QTableView>
#include <QtTest>

class TestFrmInterventi : public QObject, private ScreenTest<FrmInterventi> {
    Q_OBJECT

    void intervention(int number, const QString &vehicle, const QDate &date, const QString &note) const
    {
        // Writes through INTERVENTI; numbers belong to a vehicle, so two vehicles may hold the
        // same number.
        m_fixture->exec("INSERT INTO INTERVENTI (numreg, AUTOMEZZO, datareg, notabreve) VALUES (?, ?, ?, ?)",
                        {number, vehicle, date, note});
    }
    QVariant stored(const QString &column, int number) const
    {
        QSqlQuery query = db::select(db::company(), QStringLiteral("SELECT %1 FROM ZEB_INTERVENTI WHERE numreg = ?").arg(column),
                                     {number});
        return query.next() ? query.value(0) : QVariant(QStringLiteral("<none>"));
    }

private Q_SLOTS:
    void init()
    {
        start();
        // Vehicle 000001 gets numbers 3 and 1, and 000002 gets 9. The screen must show only
        // 000001's two records and number new ones after 3, not after 9.
        rows::vehicle(*m_fixture, "000001", "AUTOGRU 50T");
        rows::vehicle(*m_fixture, "000002", "BETONIERA");
        intervention(3, "000001", QDate(2019, 2, 1), "CAMBIO OLIO");
        intervention(1, "000001", QDate(2018, 11, 5), "TAGLIANDO");
        intervention(9, "000002", QDate(2019, 1, 1), "FRENI");
        // The vehicle the screen works on is handed over through the shared state.
        m_state.vehicleText = QStringLiteral("000001");
    }
    void cleanup() { finish(); }

    // The vehicle's interventions by date; the next number follows its highest.
    void listAndNextNumber()
    {
        open();
        QCOMPARE(m_screen->windowTitle(), QStringLiteral("Interventi Automezzo"));
        QCOMPARE(widget<QLabel>("Label1")->text(), QStringLiteral("AUTOGRU 50T"));
        const QAbstractItemModel *grid = widget<QTableView>("DBGrid1")->model();
        QCOMPARE(grid->rowCount(), 2);
        // The first record shown is TAGLIANDO of 05/11/2018, the earlier of the two dates, though
        // its row was inserted second.
        QCOMPARE(line("txtFields_0")->text(), QStringLiteral("TAGLIANDO"));
        click("cmdadd");
        // The next number is 000001's highest, 3, plus 1; 000002's number 9 does not count.
        QCOMPARE(line("txtid")->text(), QStringLiteral("4"));
    }

    // Everything the screen writes, with the screen's vehicle.
    void saveAnIntervention()
    {
        open();
        click("cmdadd");
        // Dates are typed as dd/MM/yyyy and decimals with a comma, as an Italian clerk writes
        // them.
        const QList<QPair<const char *, const char *>> typed = {
            {"txtFields_1", "10/03/2019"}, {"txtFields_0", "sostituzione fune"}, {"txtFields_3", "21500"},
            {"txtFields_5", "640"},        {"txtFields_2", "1250,5"},           {"txtFields_4", "fune da 22 mm"},
            {"txtFields_6", "lorenzi"},    {"txtFields_7", "3,5"},              {"txtFields_8", "bassi"},
            {"txtFields_9", "2"},          {"txtFields_10", "officina fenotti"}, {"txtFields_11", "6"}};
        for (const auto &[field, text] : typed)
            line(field)->setText(text);
        widget<QCheckBox>("Check1_0")->setChecked(true);
        widget<QCheckBox>("Check1_9")->setChecked(true);
        QCOMPARE(widget<QCheckBox>("Check1_9")->text(), QStringLiteral("Ingrass."));
        click("cmdupdate");
        QCOMPARE(m_dialogs.texts(), QStringList());
        // What must be stored: the date as ISO, texts in upper case, the comma decimals read as
        // 1250.5 and 3.5, the ticked boxes as 1 and the unticked CHKFILOLIO as 0. Values are
        // compared as text, so 1250.5 matches whatever type the driver returns.
        const QList<QPair<const char *, QVariant>> expected = {
            {"AUTOMEZZO", "000001"},        {"datareg", "2019-03-10"},   {"notabreve", "SOSTITUZIONE FUNE"},
            {"km", 21500},                  {"OREGRU", 640},             {"importo", 1250.5},
            {"note", "FUNE DA 22 MM"},      {"PERSONALETORVA", "LORENZI"}, {"PERSONALETORVAORE", 3.5},
            {"PERSONALEGRUPPO", "BASSI"},   {"PERSONALEGRUPPOORE", 2},   {"PERSONALEESTERNO", "OFFICINA FENOTTI"},
            {"PERSONALEESTERNOORE", 6},     {"CHKOLIO", 1},              {"CHKFILOLIO", 0},
            {"CHKINGRAS", 1}};
        for (const auto &[column, value] : expected)
            QVERIFY2(stored(QLatin1String(column), 4).toString() == value.toString(), column);
        QCOMPARE(line("txtid")->text(), QStringLiteral("4"));
        // The vehicle holds three interventions after the save.
        QCOMPARE(m_screen->recordCaption(), QStringLiteral("Record: 3"));
    }

    // Saving a new record without a date shows a titled warning, puts the cursor on the date field
    // and inserts nothing, so the table still holds init's three rows.
    void missingDate()
    {
        open();
        click("cmdadd");
        line("txtFields_0")->setText("SENZA DATA");
        click("cmdupdate");
        QCOMPARE(m_dialogs.texts(), QStringList{"Dato NON INDICATO"});
        QCOMPARE(m_dialogs.shown.last().title, QStringLiteral("ATTENZIONE !"));
        QCOMPARE(QApplication::focusWidget(), widget("txtFields_1"));
        QCOMPARE(m_fixture->count("ZEB_INTERVENTI"), 3);
    }

    // A number the vehicle has is refused; another vehicle's number is free.
    void numberTaken()
    {
        open();
        click("cmdadd");
        line("txtid")->setFocus();
        line("txtid")->setText("3");
        // Return leaves the number field, which is when the screen checks the number against this
        // vehicle's own numbers.
        QTest::keyClick(line("txtid"), Qt::Key_Return);
        QCOMPARE(m_dialogs.texts(), QStringList{"Codice indicato già esistente"});
        line("txtid")->setText("9");
        line("txtFields_1")->setText("01/03/2019");
        click("cmdupdate");
        // Only the earlier refusal was shown: 9 belongs to 000002 and is free for 000001, so the
        // save adds a second row numbered 9.
        QCOMPARE(m_dialogs.shown.size(), 1);
        QCOMPARE(m_fixture->count("ZEB_INTERVENTI", "numreg = 9"), 2);
    }

    // Editing keeps the row's vehicle and number; deleting removes that row only.
    void editAndDelete()
    {
        open();
        // Edit works on the record shown, number 1 (TAGLIANDO), the first one listed.
        click("cmdedit");
        line("txtFields_0")->setText("TAGLIANDO 500 ORE");
        click("cmdupdate");
        QCOMPARE(stored("notabreve", 1).toString(), QStringLiteral("TAGLIANDO 500 ORE"));
        QCOMPARE(stored("AUTOMEZZO", 1).toString(), QStringLiteral("000001"));
        // The scripted dialogs answer the confirmation from this queue, so the yes must be queued
        // before the click.
        m_dialogs.answers.enqueue(true);
        click("cmddelete");
        QCOMPARE(m_dialogs.shown.last().text, QStringLiteral("Vuoi proprio cancellare questo record ?"));
        // Only number 1 is gone; numbers 3 and 9 remain.
        QCOMPARE(m_fixture->count("ZEB_INTERVENTI"), 2);
        QCOMPARE(m_fixture->count("ZEB_INTERVENTI", "numreg = 1"), 0);
    }

    // A file of an older version: its interventions, without the columns the upgrade adds,
    // are read, changed and added to through INTERVENTI as on a new file, whatever the file
    // held under that name (nothing, the view of a converted file, a table of its own).
    void upgradedOlderFile_data()
    {
        QTest::addColumn<QString>("older");
        QTest::newRow("nothing") << "";
        QTest::newRow("a converted file's view") << "CREATE VIEW INTERVENTI AS SELECT * FROM ZEB_INTERVENTI";
        QTest::newRow("a table of its own")
            << "CREATE TABLE INTERVENTI (numreg INTEGER, datareg DATE, AUTOMEZZO VARCHAR(6), notabreve VARCHAR(50))";
    }
    void upgradedOlderFile()
    {
        QFETCH(QString, older);
        // Switches to a new company file in the fixture's folder, created here with only the base
        // tables, so that the upgrade below has an older layout to work on.
        db::openCompany(m_fixture->folder() + QStringLiteral("/vecchio.az"), QString(), db::IfMissing::Create);
        db::createBaseTables(db::company());
        rows::vehicle(*m_fixture, "000001", "AUTOGRU 50T");
        // When older is empty, nothing is defined under the name INTERVENTI before the upgrade.
        if (!older.isEmpty())
            m_fixture->exec(older);
        // A table of its own has only four columns, so its row goes there by position; in the
        // other cases the row goes straight to ZEB_INTERVENTI, with km and importo.
        if (older.contains(QLatin1String("TABLE")))
            m_fixture->exec("INSERT INTO INTERVENTI VALUES (7, '2018-06-01', '000001', 'FRIZIONE')");
        else
            m_fixture->exec("INSERT INTO ZEB_INTERVENTI (numreg, datareg, AUTOMEZZO, notabreve, km, importo) "
                            "VALUES (7, '2018-06-01', '000001', 'FRIZIONE', 18000, 900)");
        // The upgrade must report a positive result before the screen opens on the file.
        QVERIFY(db::upgradeSchema(db::company()) > 0);
        open();
        QCOMPARE(line("txtFields_0")->text(), QStringLiteral("FRIZIONE"));
        // The check-box columns come from the upgrade, so the old row reads unticked.
        QVERIFY(!widget<QCheckBox>("Check1_0")->isChecked());
        click("cmdedit");
        widget<QCheckBox>("Check1_0")->setChecked(true);
        line("txtFields_6")->setText("LORENZI");
        click("cmdupdate");
        click("cmdadd");
        // 7 was the only number of 000001, so the next one is 8.
        QCOMPARE(line("txtid")->text(), QStringLiteral("8"));
        line("txtFields_1")->setText("01/03/2019");
        click("cmdupdate");
        QCOMPARE(m_dialogs.texts(), QStringList());
        // In every case, record 7 must be found and changed in ZEB_INTERVENTI, even when it was
        // first stored in a table named INTERVENTI.
        QCOMPARE(stored("CHKOLIO", 7).toInt(), 1);
        QCOMPARE(stored("PERSONALETORVA", 7).toString(), QStringLiteral("LORENZI"));
        QCOMPARE(stored("AUTOMEZZO", 8).toString(), QStringLiteral("000001"));
        QCOMPARE(stored("CHKINGRAS", 8).toInt(), 0);
        m_dialogs.answers.enqueue(true);
        click("cmddelete");
        // After the confirmed delete, one of the two records remains.
        QCOMPARE(m_fixture->count("ZEB_INTERVENTI"), 1);
    }

    void find()
    {
        // A code left by an earlier lookup; the search must see the screen's vehicle 000001
        // instead.
        m_state.vehicleCode = QStringLiteral("000002");
        // The fake search checks that it was asked for table kind 4 on 000001 and answers number
        // 3, which the screen must then show: CAMBIO OLIO.
        m_opener.offer("frmfindtabella", [this] {
            QCOMPARE(m_state.tableKind, 4);
            QCOMPARE(m_state.vehicleCode, QStringLiteral("000001"));
            m_state.searchResult = QStringLiteral("3");
        });
        open();
        click("cmdfind");
        QCOMPARE(line("txtFields_0")->text(), QStringLiteral("CAMBIO OLIO"));
    }
};

QTEST_MAIN(TestFrmInterventi)
#include "tst_frminterventi.moc"
