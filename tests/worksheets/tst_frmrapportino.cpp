/*
 * Drives the work-report screen through ScreenTest. The tests open new reports as if from another
 * screen and a stored report 7, then exercise saving, the checks, deletion and code lookups. Each
 * test starts from a fixture with two customers and their jobs, two vehicles, two drivers and some
 * existing report numbers. Tests type codes and figures ending with Enter, then read the screen's
 * fields and labels or the ZEB_FOGLILAV row stored. The scripted dialogs record every message and
 * answer the delete question. The opener records the screens that F5, F6 and the find buttons
 * open.
 */
#include "db/connections.h"
#include "db/query.h"
#include "support/companyrows.h"
#include "support/screentest.h"
#include "worksheets/frmrapportino.h"

#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

namespace {

// Report 7 of 2019, number 57, on 12/03/2019 for ALFA SCAVI's job 1: the crane and ROSSI in row
// 1 (8,5 hours, 1500 + 200), BIANCHI as slinger in row 2.
void storedReport(const CompanyFixture &f)
{
    f.exec(QStringLiteral("INSERT INTO ZEB_FOGLILAV (IDFOGLIO, ANNREG, NUMREG, DATREG, CODCONTO, IDCOMMESSA, TIPOLAVORO,"
                          " AUTOM1, AUTISTA1, ORELAV1, ORETRA1, IMPLAV1, IMPTRA1, IMBRAC2, OREIMB2, IMPIMB2, GRUPPO1, TOTIMP,"
                          " NUMFAT, NOTE) VALUES (7, 2019, 57, '2019-03-12', ?, 1, 4, '000001', '000012', 8.5, 1, 1500, 200,"
                          " '000003', 2, 1250.5, 'A', 1700, '0', 'POSA TRAVI')"),
           {rows::alfa});
}

QVariantMap storedRow(const CompanyFixture &f, const QString &where)
{
    // Field names are upper-cased, so checks read the same whatever case the driver reports. With
    // no matching row the map is empty, and each value() is invalid.
    QSqlQuery query = db::select(f.base(), QStringLiteral("SELECT * FROM ZEB_FOGLILAV WHERE ") + where);
    QVariantMap row;
    if (query.next()) {
        const QSqlRecord record = query.record();
        for (int i = 0; i < record.count(); ++i)
            row.insert(record.fieldName(i).toUpper(), record.value(i));
    }
    return row;
}

} // namespace

class TestFrmRapportino : public QObject, public ScreenTest<FrmRapportino> {
    Q_OBJECT

    void type(const QString &name, const QString &text)
    {
        line(name)->setFocus();
        // Selecting first makes the typing replace a value already there, as in an edited stored
        // report.
        line(name)->selectAll();
        QTest::keyClicks(line(name), text);
        QTest::keyClick(line(name), Qt::Key_Return);
    }
    QString label(const QString &name) const { return widget<QLabel>(name)->text(); }
    // isVisibleTo tells whether the button would show with the screen, whatever the screen's own
    // visibility.
    bool shown(const QString &name) const { return widget<QPushButton>(name)->isVisibleTo(m_screen.get()); }
    // A save or a confirmed deletion is expected to close the screen. A hidden screen counts as
    // closed here.
    bool closed() const { return !m_screen->isVisible(); }
    void openNew(const QString &day = QStringLiteral("15/03/2019"))
    {
        // Document id 0 with newRecord set asks for a new report. dayText is the day the main
        // window passes.
        m_state.documentId = 0;
        m_state.newRecord = true;
        m_state.openedFromOtherScreen = true;
        m_state.dayText = day;
        open();
    }
    void openStored()
    {
        // The report row is inserted before opening, so the screen loads it as record 7.
        storedReport(*m_fixture);
        m_state.documentId = 7;
        m_state.newRecord = false;
        m_state.openedFromOtherScreen = true;
        open();
    }

private Q_SLOTS:
    void init()
    {
        start();
        rows::twoCustomersWithJobs(*m_fixture);
        rows::vehicle(*m_fixture, QStringLiteral("000001"), QStringLiteral("GRU 50 T"));
        rows::vehicle(*m_fixture, QStringLiteral("000002"), QStringLiteral("AUTOCARRO"));
        for (const auto &[code, name] : {std::pair{"000012", "ROSSI MARIO"}, std::pair{"000003", "BIANCHI LUCA"}})
            m_fixture->exec("INSERT INTO ZEB_AUTISTI (Codice, nominativo) VALUES (?, ?)",
                            {QString::fromLatin1(code), QString::fromLatin1(name)});
        // 2019 has reports up to number 57 (with gaps), 2018 up to 90.
        m_fixture->exec("INSERT INTO ZEB_FOGLILAV (ANNREG, NUMREG) VALUES (2019, 9), (2019, 57), (2019, 12), (2018, 90)");
    }
    void cleanup() { finish(); }

    // "Rapportino" of the main window: the screen starts adding the next report of the year on
    // the day shown there, the date locked, the focus on the customer.
    void newReportIsNumberedAndDated()
    {
        openNew();
        QCOMPARE(m_screen->windowTitle(), QStringLiteral("Rapporto di lavoro"));
        QCOMPARE(m_screen->mode(), RecordScreen::Mode::Adding);
        // 58 is one past 57, the highest number of 2019, whatever the gaps and the 2018 number 90.
        QCOMPARE(line("txtid")->text(), QStringLiteral("58"));
        QCOMPARE(line("Lbltesta_4")->text(), QStringLiteral("2019"));
        QCOMPARE(line("txtFields_1")->text(), QStringLiteral("15/03/2019"));
        QVERIFY(line("txtFields_1")->isReadOnly());
        QCOMPARE(QApplication::focusWidget(), line("txtFields_2"));
        QVERIFY(shown("cmdadd"));
        QVERIFY(!shown("cmdedit"));
        QVERIFY(!shown("cmdfind"));
        // A new report's IDCOMMISSIONE is 0, as stored after the save below. A stored report shows
        // its own id, 7.
        QCOMPARE(label("lblIDCommissione"), QStringLiteral("0"));
        auto *kinds = widget<QComboBox>("Combo1");
        QCOMPARE(kinds->count(), 7);
        QCOMPARE(kinds->itemText(6), QStringLiteral("Soccorso"));
    }

    void newReportIsSavedAndTheScreenCloses()
    {
        openNew();
        // 1040001 is padded to rows::alfa.
        type("txtFields_2", "1040001");
        QCOMPARE(line("txtFields_2")->text(), rows::alfa);
        QCOMPARE(label("Lbltesta_0"), QStringLiteral("ALFA SCAVI"));
        type("txtFields_5", "1");
        QCOMPARE(line("txtFields_5")->text(), QStringLiteral("000001"));
        QCOMPARE(label("Lbltesta_1"), QStringLiteral("PONTE"));
        // Index 4 is stored as TIPOLAVORO 4.
        widget<QComboBox>("Combo1")->setCurrentIndex(4);
        type("txtautom_0", "1");
        // txtAutista_2 is the third driver field, hence AUTISTA3 is set and AUTISTA1 stays null
        // below.
        type("txtAutista_2", "12");
        QCOMPARE(line("txtautom_0")->text(), QStringLiteral("000001"));
        QCOMPARE(label("lblautomezzo_0"), QStringLiteral("GRU 50 T"));
        QCOMPARE(line("txtAutista_2")->text(), QStringLiteral("000012"));
        QCOMPARE(label("lblautista_2"), QStringLiteral("ROSSI MARIO"));
        type("txtFields_4", "8.5");
        type("txtFields_7", "1500");
        type("txtFields_8", "200");
        // txtFields_34 and txtFields_28 are the first slinger's hours and amount, OREIMB1 and
        // IMPIMB1.
        type("txtFields_34", "2");
        type("txtFields_28", "75");
        // The group is stored upper-cased, "b" as B.
        type("txtgruppo_0", "b");
        QCOMPARE(line("txtFields_7")->text(), QStringLiteral("1.500,00"));
        // The total is the work amount plus the transfer, 1500 + 200 = 1700. The slinger's 75 is
        // not part of it.
        QCOMPARE(line("txtFields_40")->text(), QStringLiteral("1.700,00"));
        QCOMPARE(line("txtFields_28")->text(), QStringLiteral("75,00"));
        click("cmdupdate");
        // No message at all: the save passed every check.
        QCOMPARE(m_dialogs.texts(), QStringList());
        QVERIFY(closed());
        const QVariantMap row = storedRow(*m_fixture, QStringLiteral("ANNREG = 2019 AND NUMREG = 58"));
        QCOMPARE(row.value("DATREG").toString(), QStringLiteral("2019-03-15"));
        QCOMPARE(row.value("CODCONTO").toString(), rows::alfa);
        QCOMPARE(row.value("IDCOMMESSA").toLongLong(), 1);
        QCOMPARE(row.value("IDCOMMISSIONE").toLongLong(), 0);
        QCOMPARE(row.value("TIPOLAVORO").toInt(), 4);
        QCOMPARE(row.value("AUTOM1").toString(), QStringLiteral("000001"));
        QCOMPARE(row.value("AUTISTA3").toString(), QStringLiteral("000012"));
        QVERIFY(row.value("AUTISTA1").isNull());
        QCOMPARE(row.value("ORELAV1").toDouble(), 8.5);
        QCOMPARE(row.value("ORELAV2").toDouble(), 0.0);
        QCOMPARE(row.value("IMPLAV1").toDouble(), 1500.0);
        QCOMPARE(row.value("IMPTRA1").toDouble(), 200.0);
        QCOMPARE(row.value("OREIMB1").toDouble(), 2.0);
        QCOMPARE(row.value("IMPIMB1").toDouble(), 75.0);
        QCOMPARE(row.value("GRUPPO1").toString(), QStringLiteral("B"));
        QCOMPARE(row.value("TOTIMP").toDouble(), 1700.0);
        QCOMPARE(row.value("NUMFAT").toString(), QStringLiteral("0"));
        // the names beside the codes are the master tables' own: the report does not copy them
        QVERIFY(row.value("DESCRAUTOMEZZO1").isNull());
    }

    // A figure pasted or typed is stored as the clerk meant it: a pasted "7.5" is seven and a
    // half hours, a pasted "1500.50" fifteen hundred and a half, an amount of millions is shown
    // and stored whole. A text that is no number is refused naming its field.
    void figuresAsTheClerkMeantThem_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("pasted"); // empty: typed instead
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<double>("stored");

        // Hours show only the decimals they have, so 7.5 shows as 7,5. Amounts always show two
        // decimals with point grouping, so 90.5 shows as 90,50.
        QTest::newRow("hours pasted with a point") << "txtFields_4" << "ORELAV1" << "7.5" << "" << "7,5" << 7.5;
        QTest::newRow("hours with two decimals") << "txtFields_6" << "ORETRA1" << "" << "7,25" << "7,25" << 7.25;
        // A pasted point followed by two digits is a decimal point, so 1500.50 is 1500.5, not
        // 150050.
        QTest::newRow("amount pasted with a point") << "txtFields_7" << "IMPLAV1" << "1500.50" << "" << "1.500,50" << 1500.5;
        // Already in the Italian form, the grouping point is dropped and the comma is the decimal
        // separator.
        QTest::newRow("amount pasted grouped") << "txtFields_8" << "IMPTRA1" << "1.250,50" << "" << "1.250,50" << 1250.5;
        QTest::newRow("millions typed") << "txtFields_7" << "IMPLAV1" << "" << "1234567,89" << "1.234.567,89" << 1234567.89;
        QTest::newRow("slinger's amount pasted") << "txtFields_28" << "IMPIMB1" << "90.5" << "" << "90,50" << 90.5;
    }
    void figuresAsTheClerkMeantThem()
    {
        QFETCH(QString, field);
        QFETCH(QString, column);
        QFETCH(QString, pasted);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(double, stored);
        openNew();
        type("txtFields_2", "1040001");
        type("txtFields_5", "1");
        if (pasted.isEmpty()) {
            type(field, typed);
        } else {
            // Pasting puts the whole text in the field in one edit, unlike typing key by key.
            line(field)->setFocus();
            line(field)->selectAll();
            QApplication::clipboard()->setText(pasted);
            line(field)->paste();
            QTest::keyClick(line(field), Qt::Key_Return);
        }
        QCOMPARE(line(field)->text(), shown);
        click("cmdupdate");
        QCOMPARE(m_dialogs.texts(), QStringList());
        const QVariantMap row = storedRow(*m_fixture, QStringLiteral("ANNREG = 2019 AND NUMREG = 58"));
        QCOMPARE(row.value(column).toDouble(), stored);
    }

    void notANumber()
    {
        openNew();
        type("txtFields_2", "1040001");
        type("txtFields_5", "1");
        line("txtFields_4")->setFocus();
        QApplication::clipboard()->setText(QStringLiteral("8 ore"));
        line("txtFields_4")->paste();
        QTest::keyClick(line("txtFields_4"), Qt::Key_Return);
        // The message names the field's caption and quotes the refused text. The focus stays on
        // the field.
        QCOMPARE(m_dialogs.texts(), QStringList{"Numero non valido nel campo \"Ore lavorate 1\": 8 ore"});
        QCOMPARE(QApplication::focusWidget(), line("txtFields_4"));
        click("cmdupdate");
        // Saving shows the same message again and writes nothing.
        QCOMPARE(m_dialogs.texts().size(), 2);
        QCOMPARE(m_dialogs.texts().last(), m_dialogs.texts().first());
        QCOMPARE(m_fixture->count(QStringLiteral("ZEB_FOGLILAV"), QStringLiteral("NUMREG = 58")), 0);
    }

    // The checks of a save, in their order; nothing is written when one fails.
    void checks_data()
    {
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("customer");
        QTest::addColumn<QString>("job");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        QTest::newRow("no job") << "15/03/2019" << "1040001" << "" << "IdCommessa non valido" << "txtFields_5";
        // An unknown job code is emptied on Enter, so it fails like a missing job.
        QTest::newRow("unknown job emptied") << "15/03/2019" << "1040001" << "77" << "IdCommessa non valido" << "txtFields_5";
        QTest::newRow("no customer") << "15/03/2019" << "" << "1" << "Cliente non indicato" << "txtFields_2";
        // The same holds for a customer code with no customer behind it.
        QTest::newRow("unknown customer emptied") << "15/03/2019" << "1049999" << "1" << "Cliente non indicato" << "txtFields_2";
        // the date of another year is emptied and opened for a date of this year
        QTest::newRow("day of another year") << "31/12/2018" << "1040001" << "1"
                                             << "DATA REGISTRAZIONE NON APPARTENENTE ALL'ESERCIZIO" << "txtFields_1";
        // An empty focus column skips the focus check.
        QTest::newRow("no day") << "" << "1040001" << "1" << "Data registrazione non indicata" << "";
    }
    void checks()
    {
        QFETCH(QString, day);
        QFETCH(QString, customer);
        QFETCH(QString, job);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        openNew(day);
        if (!customer.isEmpty())
            type("txtFields_2", customer);
        if (!job.isEmpty())
            type("txtFields_5", job);
        // The count before the click lets the test prove the failed save added no row.
        const int before = m_fixture->count(QStringLiteral("ZEB_FOGLILAV"));
        click("cmdupdate");
        QCOMPARE(m_dialogs.texts(), QStringList{message});
        QCOMPARE(m_dialogs.shown.last().title, QStringLiteral("Attenzione!"));
        QCOMPARE(m_dialogs.shown.last().icon, Dialogs::Icon::Information);
        if (!focus.isEmpty())
            QCOMPARE(QApplication::focusWidget(), line(focus));
        QVERIFY(!closed());
        QCOMPARE(m_fixture->count(QStringLiteral("ZEB_FOGLILAV")), before);
        if (focus == QLatin1String("txtFields_1")) {
            QCOMPARE(line("txtFields_1")->text(), QString());
            QVERIFY(!line("txtFields_1")->isReadOnly());
        }
    }

    void storedReportIsShown()
    {
        openStored();
        // lblid shows the record id 7, and txtid the report number 57.
        QCOMPARE(label("lblid"), QStringLiteral("7"));
        QCOMPARE(line("txtid")->text(), QStringLiteral("57"));
        QCOMPARE(line("txtFields_5")->text(), QStringLiteral("000001"));
        QCOMPARE(label("Lbltesta_0"), QStringLiteral("ALFA SCAVI"));
        QCOMPARE(label("Lbltesta_1"), QStringLiteral("PONTE"));
        // TIPOLAVORO 4 shows as Trasporto.
        QCOMPARE(widget<QComboBox>("Combo1")->currentText(), QStringLiteral("Trasporto"));
        QCOMPARE(label("lblautomezzo_0"), QStringLiteral("GRU 50 T"));
        // IMBRAC2 shows under lblimbrac_1: the slinger labels count from 0 and the columns from 1.
        QCOMPARE(label("lblimbrac_1"), QStringLiteral("BIANCHI LUCA"));
        QCOMPARE(line("txtFields_4")->text(), QStringLiteral("8,5"));
        QCOMPARE(line("txtFields_7")->text(), QStringLiteral("1.500,00"));
        QCOMPARE(line("txtFields_21")->text(), QStringLiteral("1.250,50"));
        QCOMPARE(line("txtFields_40")->text(), QStringLiteral("1.700,00"));
        QCOMPARE(m_screen->recordCaption(), QStringLiteral("Record: 1"));
        QVERIFY(!shown("cmdadd"));
        QVERIFY(!shown("cmdfind"));
        QVERIFY(shown("cmdedit"));
        QCOMPARE(label("lblIDCommissione"), QStringLiteral("7"));
    }

    // Edited and saved again, the report keeps every number it had: none is read back wrong
    // from its Italian display.
    void editKeepsTheNumbers()
    {
        openStored();
        click("cmdedit");
        QVERIFY(!line("txtFields_1")->isReadOnly());
        // txtFields_13 is the second row's work amount, IMPLAV2. The total becomes 1500 + 200 +
        // 300 = 2000, still without the slinger's 1250,5.
        type("txtFields_13", "300");
        click("cmdupdate");
        QVERIFY(closed());
        const QVariantMap row = storedRow(*m_fixture, QStringLiteral("IDFOGLIO = 7"));
        QCOMPARE(row.value("ORELAV1").toDouble(), 8.5);
        QCOMPARE(row.value("IMPLAV1").toDouble(), 1500.0);
        QCOMPARE(row.value("IMPLAV2").toDouble(), 300.0);
        QCOMPARE(row.value("IMPIMB2").toDouble(), 1250.5);
        QCOMPARE(row.value("TOTIMP").toDouble(), 2000.0);
        QCOMPARE(row.value("IDCOMMISSIONE").toLongLong(), 7);
        QCOMPARE(row.value("NOTE").toString(), QStringLiteral("POSA TRAVI"));
        // Still five rows, the four from init plus report 7, so the edit updated in place.
        QCOMPARE(m_fixture->count(QStringLiteral("ZEB_FOGLILAV")), 5);
    }

    void unknownCodeIsEmptied()
    {
        openNew();
        // No driver has code 99, so both the field and the name are emptied.
        type("txtAutista_1", "99");
        QCOMPARE(line("txtAutista_1")->text(), QString());
        QCOMPARE(label("lblautista_1"), QString());
        // A slinger field looks up the same drivers, so code 12 finds ROSSI MARIO.
        type("txtimbrac_4", "12");
        QCOMPARE(line("txtimbrac_4")->text(), QStringLiteral("000012"));
        QCOMPARE(label("lblimbrac_4"), QStringLiteral("ROSSI MARIO"));
    }

    void deletion_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }
    void deletion()
    {
        QFETCH(bool, yes);
        openStored();
        // The queued answer is the reply to the delete question.
        m_dialogs.answers.enqueue(yes);
        click("cmddelete");
        QCOMPARE(m_dialogs.texts(), QStringList{"Vuoi proprio cancellare questo record ?"});
        QCOMPARE(m_dialogs.shown.last().icon, Dialogs::Icon::Warning);
        QCOMPARE(m_dialogs.shown.last().title, QStringLiteral("Attenzione"));
        // Yes is not the default button of the delete question.
        QVERIFY(!m_dialogs.shown.last().defaultYes);
        QCOMPARE(m_fixture->count(QStringLiteral("ZEB_FOGLILAV"), QStringLiteral("IDFOGLIO = 7")), yes ? 0 : 1);
        QCOMPARE(closed(), yes);
    }

    // F6 opens a code field's pick list, F5 its master-data screen; ".." does what F6 does.
    void functionKeys()
    {
        QList<int> kinds;
        // One table search serves several fields, and tableKind tells which. Kind 1 answers
        // vehicle 000002, and any other kind answers slinger 000003.
        m_opener.offer(QStringLiteral("frmfindtabella"), [&] {
            kinds << m_state.tableKind;
            m_state.searchResult = m_state.tableKind == 1 ? QStringLiteral("000002") : QStringLiteral("000003");
        });
        m_opener.offer(QStringLiteral("frmautisti"));
        m_opener.offer(QStringLiteral("frmautomezzi"));
        m_opener.offer(QStringLiteral("frmcantieri"));
        m_opener.offer(QStringLiteral("frmfindclifor"), [&] { m_state.searchResult = rows::beta; });
        m_opener.offer(QStringLiteral("frmcommesse_trova"), [&] {
            QCOMPARE(m_state.keyText, rows::beta);
            m_state.searchResult = QStringLiteral("4");
        });
        openNew();
        // openNew leaves the focus on the customer, so no setFocus is needed.
        QTest::keyClick(line("txtFields_2"), Qt::Key_F6);
        QCOMPARE(label("Lbltesta_0"), QStringLiteral("BETA EDILE"));
        line("txtFields_5")->setFocus();
        QTest::keyClick(line("txtFields_5"), Qt::Key_F6);
        QCOMPARE(line("txtFields_5")->text(), QStringLiteral("000004"));
        QCOMPARE(label("Lbltesta_1"), QStringLiteral("STRADA"));
        // F5 on the job opens frmcantieri, which changes no field.
        QTest::keyClick(line("txtFields_5"), Qt::Key_F5);
        line("txtautom_3")->setFocus();
        QTest::keyClick(line("txtautom_3"), Qt::Key_F6);
        QCOMPARE(label("lblautomezzo_3"), QStringLiteral("AUTOCARRO"));
        QTest::keyClick(line("txtautom_3"), Qt::Key_F5);
        // The find button beside the sixth slinger does what F6 does.
        click("cmdfindimbrac_5");
        QCOMPARE(label("lblimbrac_5"), QStringLiteral("BIANCHI LUCA"));
        line("txtAutista_0")->setFocus();
        QTest::keyClick(line("txtAutista_0"), Qt::Key_F5);
        // Kind 1 came from the vehicle field and kind 11 from the slinger button.
        QCOMPARE(kinds, (QList<int>{1, 11}));
        QCOMPARE(m_opener.opened, (QStringList{"frmfindclifor", "frmcommesse_trova", "frmcantieri", "frmfindtabella",
                                               "frmautomezzi", "frmfindtabella", "frmautisti"}));
    }
};

QTEST_MAIN(TestFrmRapportino)
#include "tst_frmrapportino.moc"
