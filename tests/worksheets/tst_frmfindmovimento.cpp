/*
 * Drives the worksheet search screen through ScreenTest. Each test starts from a fresh fixture
 * holding two customers with their jobs and five movements, then opens the screen. Tests type into
 * fields ending with Enter, press the search button and read the grid's first column. The scripted
 * dialogs and the opener record which boxes and screens appear. m_state carries searchResult,
 * keyText and the other hand-over values between screens.
 */
#include "support/companyrows.h"
#include "support/screentest.h"
#include "worksheets/frmfindmovimento.h"

#include <QLabel>
#include <QTableWidget>
#include <QtTest>

namespace {

const QString movementScreen = QStringLiteral("frmZeb_Movimenti");

// Every movement is on vehicle 000001. The rental id is null unless one is passed.
void movement(const CompanyFixture &f, int number, const QDate &date, const QString &account, int job, double hours,
              const QVariant &rental = QVariant())
{
    f.exec(QStringLiteral("INSERT INTO ZEB_MOVIMENTI (NUMREG, datareg, codconto, IDCommessa, automezzo, OreLavorate,"
                          " IdNoleggioafreddo) VALUES (?, ?, ?, ?, '000001', ?, ?)"),
           {number, date, account, job, hours, rental});
}

} // namespace

class TestFrmFindMovimento : public QObject, public ScreenTest<FrmFindMovimento> {
    Q_OBJECT

    QTableWidget *grid() const { return widget<QTableWidget>(QStringLiteral("Grid1")); }
    // Reads column 0 of each row, in the grid's order, so a test compares both which movements are
    // listed and their order.
    QStringList numbers() const
    {
        QStringList cells;
        for (int r = 0; r < grid()->rowCount(); ++r)
            cells << grid()->item(r, 0)->text();
        return cells;
    }
    // Types into a field and leaves it as a user does, with Enter.
    void type(const QString &name, const QString &text)
    {
        // Focus first, so the Enter goes to that field's handling, which pads or looks up the code
        // as the data tests below expect.
        line(name)->setFocus();
        QTest::keyClicks(line(name), text);
        QTest::keyClick(line(name), Qt::Key_Return);
    }

private Q_SLOTS:
    void init()
    {
        start();
        // A stale result that opening the screen must clear, as opensEmpty checks.
        m_state.searchResult = QStringLiteral("vecchio");
        rows::twoCustomersWithJobs(*m_fixture);
        movement(*m_fixture, 2, QDate(2019, 3, 11), rows::alfa, 1, 8);
        movement(*m_fixture, 3, QDate(2019, 3, 13), rows::beta, 4, 2);
        movement(*m_fixture, 4, QDate(2019, 3, 1), rows::alfa, 3, 4);
        // Movement 5 has no hours and movement 6 has a rental id. No expected list below includes
        // either, so the search must leave out both.
        movement(*m_fixture, 5, QDate(2019, 3, 11), rows::alfa, 1, 0);
        movement(*m_fixture, 6, QDate(2019, 3, 11), rows::alfa, 1, 8, 7);
    }
    void cleanup() { finish(); }

    void opensEmpty()
    {
        open();
        QCOMPARE(m_screen->windowTitle(), QStringLiteral(" Ricerca fogli di lavoro esercizio: 2019"));
        QCOMPARE(m_state.searchResult, QString());
        QCOMPARE(widget<QLabel>("Label1_1")->text(), QStringLiteral("Qualsiasi"));
        QCOMPARE(widget<QLabel>("Label1_3")->text(), QStringLiteral("Qualsiasi"));
        QVERIFY(!widget<QPushButton>("cmdrichiama")->isEnabled());
        QCOMPARE(widget<QPushButton>("cmdrichiama")->text(), QStringLiteral("&Richiama "));
        QCOMPARE(widget<QPushButton>("cmdrichiama")->toolTip(), QStringLiteral("Richiama il movimento evidenziato nella griglia"));
        QStringList headers;
        for (int c = 0; c < grid()->columnCount(); ++c)
            headers << grid()->horizontalHeaderItem(c)->text();
        QCOMPARE(headers, (QStringList{"Num.", "Data", "Cliente", "Cantiere", "Automezzo", "Autista1", "Ore Lav.", "Ore Trasf"}));
    }

    // What the fields ask for and what the list then holds.
    void search_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("customer");
        QTest::addColumn<QString>("job");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QStringList>("found");
        // With no filter, the list is in date order: 4 on 1 March, 2 on 11 March, 3 on 13 March.
        QTest::newRow("everything entered by hand") << "" << "" << "" << "" << "" << QStringList{"4", "2", "3"};
        // The digits are read as dates: 10032019 is 10/03/2019. The four-digit 1203 must end the
        // range after 11 March and before 13 March, since only movement 2 is expected.
        QTest::newRow("a range typed as digits") << "10032019" << "1203" << "" << "" << "" << QStringList{"2"};
        // From 12 March on, only movement 3, dated 13 March, remains.
        QTest::newRow("only from: that day on") << "12032019" << "" << "" << "" << "" << QStringList{"3"};
        QTest::newRow("customer") << "" << "" << rows::beta << "" << "" << QStringList{"3"};
        // Job "1" matches job 1. Of the listed movements, only movement 2 has it.
        QTest::newRow("job padded") << "" << "" << "" << "1" << "" << QStringList{"2"};
        QTest::newRow("movement number") << "" << "" << "" << "" << "4" << QStringList{"4"};
        // Beta's only listed movement is on job 4, so adding job 1 leaves nothing. The button
        // stays disabled and the label reports no movement.
        QTest::newRow("nothing found") << "" << "" << rows::beta << "1" << "" << QStringList();
    }
    void search()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, customer);
        QFETCH(QString, job);
        QFETCH(QString, number);
        QFETCH(QStringList, found);
        open();
        // Every field is typed, even with an empty text, so each one's Enter handling runs in the
        // same order for every row.
        type("txtFields_1", from);
        type("txtFields_5", to);
        type("txtFields_2", number);
        type("txtFields_3", customer);
        type("txtFields_0", job);
        click("cmdTrovaNoleggi");
        QCOMPARE(numbers(), found);
        QCOMPARE(widget<QPushButton>("cmdrichiama")->isEnabled(), !found.isEmpty());
        QCOMPARE(widget<QLabel>("lblTrovati")->text(), found.isEmpty() ? QStringLiteral("Nessun movimento trovato.")
                                                                        : QStringLiteral("Movimenti trovati: %1").arg(found.size()));
        // The search result is the number in the current row, the first found. With no rows,
        // value(0) gives an empty string.
        QCOMPARE(m_state.searchResult, found.value(0));
        QVERIFY(m_dialogs.shown.isEmpty());
    }

    void codesAreLookedUp_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("name");
        // Customer codes are padded with a leading zero to eight digits, so 1040002 becomes
        // 01040002 and shows BETA EDILE.
        QTest::newRow("customer padded") << "txtFields_3" << "1040002" << "01040002" << "BETA EDILE";
        // A code with no customer is emptied, and the label falls back to Qualsiasi.
        QTest::newRow("unknown customer") << "txtFields_3" << "01049999" << "" << "Qualsiasi";
        // Job codes are padded to six digits, so 3 becomes 000003.
        QTest::newRow("job padded") << "txtFields_0" << "3" << "000003" << "SCUOLA";
        // Job 0 counts as no job: the field is emptied, as for an unknown job.
        QTest::newRow("job 0") << "txtFields_0" << "0" << "" << "Qualsiasi";
        QTest::newRow("unknown job") << "txtFields_0" << "77" << "" << "Qualsiasi";
    }
    void codesAreLookedUp()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, name);
        open();
        type(field, typed);
        QCOMPARE(line(field)->text(), shown);
        QCOMPARE(widget<QLabel>(field == "txtFields_3" ? "Label1_1" : "Label1_3")->text(), name);
    }

    void functionKeysOpenTheSearches()
    {
        // Each offered screen runs its callback when opened. The customer search answers alfa. The
        // job search must receive alfa as keyText and answers job 3.
        m_opener.offer(QStringLiteral("frmfindclifor"), [&] { m_state.searchResult = rows::alfa; });
        m_opener.offer(QStringLiteral("frmcommesse_trova"), [&] {
            QCOMPARE(m_state.keyText, rows::alfa);
            m_state.searchResult = QStringLiteral("3");
        });
        m_opener.offer(QStringLiteral("frmcantieri"));
        // F5 on the customer must hand its account to the job master screen.
        m_opener.offer(QStringLiteral("frmcommesse"), [&] { QCOMPARE(m_state.customerAccount, rows::alfa); });
        open();
        line("txtFields_3")->setFocus();
        QTest::keyClick(line("txtFields_3"), Qt::Key_F6);
        QCOMPARE(line("txtFields_3")->text(), rows::alfa);
        QCOMPARE(widget<QLabel>("Label1_1")->text(), QStringLiteral("ALFA SCAVI"));
        QTest::keyClick(line("txtFields_3"), Qt::Key_F5);
        line("txtFields_0")->setFocus();
        QTest::keyClick(line("txtFields_0"), Qt::Key_F6);
        QCOMPARE(line("txtFields_0")->text(), QStringLiteral("000003"));
        QCOMPARE(widget<QLabel>("Label1_3")->text(), QStringLiteral("SCUOLA"));
        QTest::keyClick(line("txtFields_0"), Qt::Key_F5);
        // The order shows the mapping: F6 then F5 on the customer open frmfindclifor and
        // frmcommesse, and F6 then F5 on the job open frmcommesse_trova and frmcantieri.
        QCOMPARE(m_opener.opened, (QStringList{"frmfindclifor", "frmcommesse", "frmcommesse_trova", "frmcantieri"}));
        click("cmdTrovaNoleggi");
        // Alfa with job 3 filters down to movement 4, dated 1 March.
        QCOMPARE(numbers(), QStringList{"4"});
    }

    void recallOpensTheMovement()
    {
        // The recalled movement must arrive as documentId 2 and not new, with dayText cleared. The
        // callback then deletes it, so the list seen afterwards has to be read again.
        m_opener.offer(movementScreen, [&] {
            QCOMPARE(m_state.documentId, 2L);
            QVERIFY(!m_state.newRecord);
            QCOMPARE(m_state.dayText, QString());
            m_fixture->exec("DELETE FROM ZEB_MOVIMENTI WHERE NUMREG = 2");
        });
        // A day set beforehand, which the recall must clear for the movement screen.
        m_state.dayText = QStringLiteral("12/03/2019");
        open();
        click("cmdTrovaNoleggi");
        // Row 1 is movement 2 in date order. Moving the current cell updates searchResult.
        grid()->setCurrentCell(1, 0);
        QCOMPARE(m_state.searchResult, QStringLiteral("2"));
        click("cmdrichiama");
        QCOMPARE(m_opener.opened, QStringList{movementScreen});
        // the list follows what the movement record did
        QCOMPARE(numbers(), (QStringList{"4", "3"}));
    }

    void recallOfAMovementDeletedMeanwhile()
    {
        m_opener.offer(movementScreen);
        open();
        click("cmdTrovaNoleggi");
        // Movement 4 is deleted after the search, so it is still the first, current row when Enter
        // recalls it.
        m_fixture->exec("DELETE FROM ZEB_MOVIMENTI WHERE NUMREG = 4");
        grid()->setFocus();
        QTest::keyClick(grid(), Qt::Key_Return);
        // The two trailing spaces are part of the expected message.
        QCOMPARE(m_dialogs.texts(), QStringList{"Il movimento non esiste.  "});
        QCOMPARE(m_dialogs.shown.last().title, QStringLiteral("Attenzione!"));
        // The movement screen must not open for a record that is gone.
        QVERIFY(m_opener.opened.isEmpty());
    }
};

QTEST_MAIN(TestFrmFindMovimento)
#include "tst_frmfindmovimento.moc"
