/*
 * Drives FrmScadenzeAut, the screen of one vehicle's typed deadlines, through ScreenTest's
 * fixture, shared state, scripted dialogs and fake opener. init builds two vehicles, three
 * deadline types in Scadenze and one deadline for each vehicle, and hands 000001 to the screen
 * through m_state.vehicleText. Tests type as a clerk would, with type() leaving each field by
 * Return so the screen's checks on leaving run, and then read AUTOMEZZISCAD back with stored().
 * Callbacks given to the opener answer the searches and the deadline types screen; they write into
 * m_state or the database before the screen goes on.
 */
#include "db/connections.h"
#include "db/query.h"
#include "fleet/frmscadenzeaut.h"
#include "support/companyrows.h"
#include "support/screentest.h"

#include <QApplication>
#include <QLabel>
#include <QSqlQuery>
#include <QTableView>
#include <QtTest>

class TestFrmScadenzeAut : public QObject, private ScreenTest<FrmScadenzeAut> {
    Q_OBJECT

    void type(const QString &name, const QString &text) const
    {
        // Focus the field, then select all so the keys replace any text, then press Return to
        // leave it as a user would, which runs the screen's checks on leaving.
        line(name)->setFocus();
        line(name)->selectAll();
        QTest::keyClicks(line(name), text);
        QTest::keyClick(line(name), Qt::Key_Return);
    }
    // "type due amount note" of the vehicle's deadlines.
    QStringList stored(const QString &vehicle) const
    {
        // Rows are sorted by type code. A deadline without amount or note gives two empty parts,
        // as in "000001 2019-06-30  ".
        QSqlQuery query = db::select(db::company(),
                                     QStringLiteral("SELECT TIPOSCADENZA, datascadenza, importo, note FROM AUTOMEZZISCAD "
                                                    "WHERE AUTOMEZZO = ? ORDER BY TIPOSCADENZA"),
                                     {vehicle});
        QStringList rows;
        while (query.next())
            rows << QStringLiteral("%1 %2 %3 %4").arg(db::valueText(query.value(0)), db::valueText(query.value(1)),
                                                      db::valueText(query.value(2)), db::valueText(query.value(3)));
        return rows;
    }
    QString label(const QString &name) const { return widget<QLabel>(name)->text(); }

private Q_SLOTS:
    void init()
    {
        start();
        rows::vehicle(*m_fixture, "000001", "AUTOGRU 50T");
        rows::vehicle(*m_fixture, "000002", "BETONIERA");
        m_fixture->exec("INSERT INTO Scadenze (codice, descrizione) VALUES ('000001', 'TACHIGRAFO'), "
                        "('000002', 'ESTINTORI'), ('000003', 'VERIFICA GRU')");
        // Each vehicle has one deadline: 000001 has type 000001 due 30/06/2019, and 000002 has
        // type 000002 due 01/05/2019.
        rows::deadline(*m_fixture, "000001", "000001", QDate(2019, 6, 30));
        rows::deadline(*m_fixture, "000002", "000002", QDate(2019, 5, 1));
        m_state.vehicleText = QStringLiteral("000001");
    }
    void cleanup() { finish(); }

    // The screen works on the vehicle handed over, shown above the fields.
    void vehicleShown()
    {
        open();
        QCOMPARE(m_screen->windowTitle(), QStringLiteral("Scadenze automezzo"));
        QCOMPARE(line("Text1")->text(), QStringLiteral("000001"));
        // The vehicle comes only from the shared state; its field cannot be typed into.
        QVERIFY(line("Text1")->isReadOnly());
        QCOMPARE(label("Label1"), QStringLiteral("AUTOGRU 50T"));
        QCOMPARE(widget<QTableView>("DBGrid1")->model()->rowCount(), 1);
        QCOMPARE(line("txtid")->text(), QStringLiteral("000001"));
        QCOMPARE(label("Label2"), QStringLiteral("TACHIGRAFO"));
        // The stored date 2019-06-30 is shown as dd/MM/yyyy.
        QCOMPARE(line("txtFields_1")->text(), QStringLiteral("30/06/2019"));
    }

    // A new deadline: its type's name shows on leaving the type, the vehicle is the screen's.
    void addADeadline()
    {
        open();
        click("cmdadd");
        QCOMPARE(line("txtid")->text(), QString());
        QCOMPARE(label("Label2"), QString());
        // 3 is completed to 000003, the spelling in Scadenze, and the type's description is filled
        // in on leaving.
        type("txtid", "3");
        QCOMPARE(line("txtid")->text(), QStringLiteral("000003"));
        QCOMPARE(label("Label2"), QStringLiteral("VERIFICA GRU"));
        // The date is typed as bare digits ddMMyyyy and stored as 2019-09-15; the note is stored
        // in upper case and 180.5 as typed.
        type("txtFields_1", "15092019");
        type("txtFields_2", "180.5");
        type("txtFields_4", "officina");
        click("cmdupdate");
        QCOMPARE(m_dialogs.texts(), QStringList());
        QCOMPARE(stored("000001"), (QStringList{"000001 2019-06-30  ", "000003 2019-09-15 180.5 OFFICINA"}));
        // The other vehicle's deadline is untouched.
        QCOMPARE(stored("000002").size(), 1);
        QCOMPARE(line("txtid")->text(), QStringLiteral("000003"));
    }

    // A type is written as the type table spells it, whatever the clerk typed: never padded to
    // "000008" when the table holds "08", and a type of letters can be typed.
    void typeAsTheTableSpellsIt_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");

        // 8 matches 08 in the table and is stored that way, not padded; 3 matches 000003; x9
        // matches nothing and is stored as typed, in upper case.
        QTest::newRow("as the table") << "08" << "08";
        QTest::newRow("without its zero") << "8" << "08";
        QTest::newRow("letters, lower case") << "atp" << "ATP";
        QTest::newRow("padded in the table") << "3" << "000003";
        QTest::newRow("not in the table: as typed") << "x9" << "X9";
    }
    void typeAsTheTableSpellsIt()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        // Added in every row, so the table holds these spellings next to the padded codes from
        // init.
        m_fixture->exec("INSERT INTO Scadenze (codice, descrizione) VALUES ('08', 'REVISIONE'), ('ATP', 'ATP FRIGO')");
        open();
        click("cmdadd");
        type("txtid", typed);
        QCOMPARE(line("txtid")->text(), stored);
        type("txtFields_1", "15092019");
        click("cmdupdate");
        QCOMPARE(m_dialogs.texts(), QStringList());
        // A bound parameter, so the stored spelling is compared exactly.
        QCOMPARE(m_fixture->count("AUTOMEZZISCAD", "AUTOMEZZO = '000001' AND TIPOSCADENZA = ?", {stored}), 1);
    }

    // The type's ".." opens the search from an empty type, without a word about the code.
    void typeSearchFromAnEmptyType()
    {
        // This search callback goes straight into the opener's answers map; it sets the chosen
        // code, which the screen reads after the search returns.
        m_opener.answers.insert(QStringLiteral("frmfindtabella"), [this] { m_state.searchResult = QStringLiteral("000003"); });
        open();
        click("cmdadd");
        QCOMPARE(QApplication::focusWidget(), widget("txtid"));
        // A mouse click takes focus from the empty type field; leaving it empty this way must not
        // raise a message about the code before the search opens.
        QTest::mouseClick(widget<QPushButton>("cmdtrova"), Qt::LeftButton);
        QCOMPARE(m_dialogs.texts(), QStringList());
        QCOMPARE(m_opener.opened, QStringList{"frmfindtabella"});
        QCOMPARE(line("txtid")->text(), QStringLiteral("000003"));
        QCOMPARE(label("Label2"), QStringLiteral("VERIFICA GRU"));
    }

    // A type the vehicle has already is refused; another vehicle's type is not.
    void typeTaken()
    {
        open();
        click("cmdadd");
        // 1 is completed to 000001, which this vehicle already has, so it is refused and focus
        // returns to the type.
        type("txtid", "1");
        QCOMPARE(m_dialogs.texts(), QStringList{"Codice indicato già esistente"});
        QCOMPARE(QApplication::focusWidget(), widget("txtid"));
        // 000002 exists only for the other vehicle, so no further message appears.
        type("txtid", "2");
        QCOMPARE(m_dialogs.shown.size(), 1);
    }

    // Saving without a type or a due date says so and writes nothing.
    void missing_data()
    {
        QTest::addColumn<QString>("typeCode");
        QTest::addColumn<QString>("due");
        QTest::addColumn<QString>("focus");
        // Each case leaves one required field empty and expects focus on that field, while
        // AUTOMEZZISCAD keeps init's two rows.
        QTest::newRow("no due date") << "000003" << "" << "txtFields_1";
        QTest::newRow("no type") << "" << "01/01/2020" << "txtid";
    }
    void missing()
    {
        QFETCH(QString, typeCode);
        QFETCH(QString, due);
        QFETCH(QString, focus);
        open();
        click("cmdadd");
        // setText does not leave the field, so only the save's own checks run.
        line("txtid")->setText(typeCode);
        line("txtFields_1")->setText(due);
        click("cmdupdate");
        QCOMPARE(m_dialogs.texts(), QStringList{"Dato NON INDICATO"});
        QCOMPARE(m_dialogs.shown.last().title, QStringLiteral("ATTENZIONE !"));
        QCOMPARE(QApplication::focusWidget(), widget(focus));
        QCOMPARE(m_fixture->count("AUTOMEZZISCAD"), 2);
    }

    // The type is chosen from the deadline types; Find lists the deadlines of this vehicle.
    void searches()
    {
        m_opener.offer("frmfindtabella", [this] {
            // The answer depends on the table kind: kind 2, the deadline types, gives 000002, and
            // any other kind gives 000001.
            m_state.searchResult = m_state.tableKind == 2 ? QStringLiteral("000002") : QStringLiteral("000001");
            // Every search must run with the screen's vehicle in vehicleCode, whatever was left
            // there.
            QCOMPARE(m_state.vehicleCode, QStringLiteral("000001"));
        });
        m_state.vehicleCode = QStringLiteral("000002"); // left by a lookup elsewhere
        // Due 01/01/2019, earlier than 000001's 30/06, so this deadline is shown first.
        rows::deadline(*m_fixture, "000001", "000003", QDate(2019, 1, 1));
        open();
        QCOMPARE(line("txtid")->text(), QStringLiteral("000003")); // earliest first
        click("cmdfind");
        // Find asks for kind 3 and moves to the chosen deadline, type 000001.
        QCOMPARE(m_state.tableKind, 3);
        QCOMPARE(line("txtid")->text(), QStringLiteral("000001"));
        click("cmdadd");
        click("cmdtrova");
        // In add mode the type search asks for kind 2 and fills in both the type and its
        // description.
        QCOMPARE(m_state.tableKind, 2);
        QCOMPARE(line("txtid")->text(), QStringLiteral("000002"));
        QCOMPARE(label("Label2"), QStringLiteral("ESTINTORI"));
    }

    // The deadline types are kept on their own screen, reached from here.
    void deadlineTypesScreen()
    {
        open();
        // When the screen opens while the opener offers no frmscadenze, the button is disabled;
        // the screen is opened again once that screen is offered.
        QVERIFY(!widget("cmdtipi")->isEnabled());
        // While open, the types screen renames type 000001; Label2 must show the new name once it
        // returns.
        m_opener.offer("frmscadenze", [this] {
            m_fixture->exec("UPDATE Scadenze SET descrizione = 'CRONOTACHIGRAFO' WHERE codice = '000001'");
        });
        open();
        click("cmdtipi");
        QCOMPARE(m_opener.opened, QStringList{"frmscadenze"});
        QCOMPARE(label("Label2"), QStringLiteral("CRONOTACHIGRAFO"));
    }

    void noVehicleNoSave()
    {
        // With no vehicle handed over, nothing is listed and a save is refused with its own
        // message, writing nothing.
        m_state.vehicleText.clear();
        open();
        QCOMPARE(widget<QTableView>("DBGrid1")->model()->rowCount(), 0);
        click("cmdadd");
        line("txtid")->setText("000001");
        line("txtFields_1")->setText("01/01/2020");
        click("cmdupdate");
        QCOMPARE(m_dialogs.texts(), QStringList{"Automezzo non indicato"});
        QCOMPARE(m_fixture->count("AUTOMEZZISCAD"), 2);
    }
};

QTEST_MAIN(TestFrmScadenzeAut)
#include "tst_frmscadenzeaut.moc"
