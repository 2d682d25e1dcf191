/*
 * Checks how a rental note's field texts become transport movement rows, and how those rows are
 * written to, rewritten in and deleted from FREDDO_MOVIMENTI and ZEB_MOVIMENTI. note() gives a
 * base set of texts that each test edits by field number. The rows test only calls
 * transportMovements and flattens its result with describe. The other tests run on a
 * CompanyFixture database and compare what rentalrows::movements reads back. Rows of other rentals
 * and rows without a rental are seeded alongside, to show that they survive.
 */
#include "db/transaction.h"
#include "rentals/transport.h"
#include "rentalrows.h"

#include <QtTest>

using namespace rentals;

namespace {

// Taken on 10/03/2019 with machine 000003: 8 hours at 100 on the first day.
NoteTexts note()
{
    NoteTexts t;
    // Field 3 is the account and field 5 the job: rows() expects every built row to carry
    // rentalrows::alfa and job 7, the number parsed from "000007".
    t[3] = rentalrows::alfa;
    t[5] = QStringLiteral("000007");
    t[4] = QStringLiteral("000003");
    t[29] = QStringLiteral("10/03/2019");
    // Hours and amount use a decimal comma, as typed; the built rows show them as 8 and 100.
    t[24] = QStringLiteral("8,00");
    t[25] = QStringLiteral("100,00");
    return t;
}

using Changes = QList<QPair<int, QString>>;

QString value(const QVariant &v)
{
    // Null becomes "-" so that a missing value differs from an empty string, which describe shows
    // as nothing between two spaces, as with the driver in "10/03 000003  8 0 100 0".
    return v.isNull() ? QStringLiteral("-") : v.toString();
}

// "dd/mm vehicle driver hours travel-hours amount travel-amount", "-" for Null.
QStringList describe(const QList<MovementRow> &rows)
{
    QStringList lines;
    for (const MovementRow &r : rows) {
        lines << QStringList{r.day.toString(QStringLiteral("dd/MM")), value(r.vehicle), value(r.driver),
                             value(r.hours), value(r.travelHours), value(r.amount), value(r.travelAmount)}
                     .join(u' ');
    }
    return lines;
}

} // namespace

class TestTransport : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void rows_data()
    {
        QTest::addColumn<Changes>("changes");
        QTest::addColumn<QStringList>("rows");

        // Without a return date only the hand-over row is built, with zero travel hours and amount
        // rather than Null.
        QTest::newRow("hand-over only") << Changes{} << QStringList{"10/03 000003  8 0 100 0"};
        // Field 20 is the return date; its hours (42) and amount (41) go into a second row dated
        // 15/03, with "50,5" read as 50.5.
        QTest::newRow("hand-over and return with charges")
            << Changes{{20, "15/03/2019"}, {42, "4"}, {41, "50,5"}}
            << QStringList{"10/03 000003  8 0 100 0", "15/03 000003  4 0 50.5 0"};
        // When return and hand-over fall on one day a single row stays, carrying the return's 2
        // hours and a Null amount since field 41 is empty.
        QTest::newRow("same-day hand-over and return: only the return row")
            << Changes{{20, "10/03/2019"}, {42, "2"}} << QStringList{"10/03 000003  2 0 - 0"};
        // Blanked hours and amount give Null, not zero, while the travel columns stay 0.
        QTest::newRow("empty charges are not written") << Changes{{24, ""}, {25, ""}}
                                                       << QStringList{"10/03 000003  - 0 - 0"};
        // Each accompanying vehicle adds a hand-over-day row with travel hours and amount only;
        // the third row has a driver from field 22 and no vehicle, and its "1,5" becomes 1.5.
        QTest::newRow("accompanying vehicles at hand-over")
            << Changes{{12, "000005"}, {13, "000002"}, {14, "2"}, {15, "130"}, {22, "000004"}, {21, "1,5"}}
            << QStringList{"10/03 000003  8 0 100 0", "10/03 000005 000002 - 2 - 130",
                           "10/03 - 000004 - 1.5 - -"};
        // At return the accompanying rows take the transport date in field 48 (16/03), not the
        // return date, and come before the return row.
        QTest::newRow("accompanying at return on its transport date")
            << Changes{{20, "15/03/2019"}, {48, "16/03/2019"}, {35, "000005"}, {36, "000002"}, {38, "2"},
                       {37, "130"}, {39, "000006"}, {44, "1"}, {43, "60"}}
            << QStringList{"10/03 000003  8 0 100 0", "16/03 000005 000002 - 2 - 130", "16/03 000006 - - 1 - 60",
                           "15/03 000003  - 0 - 0"};
    }
    void rows()
    {
        QFETCH(Changes, changes);
        QFETCH(QStringList, rows);
        NoteTexts texts = note();
        // Each pair overwrites one field of the base note; fields not named keep note()'s values.
        for (const auto &[number, text] : changes)
            texts[number] = text;
        // The rental id 9 passed here must land on every built row, as the loop below checks.
        const QList<MovementRow> built = transportMovements(texts, 9);
        QCOMPARE(describe(built), rows);
        for (const MovementRow &row : built) {
            QVERIFY(row.transport);
            QCOMPARE(row.rentalId, 9L);
            QCOMPARE(row.account, rentalrows::alfa);
            QCOMPARE(row.job, 7L);
        }
    }

    // Both tables get the same rows with every column the note gives; an edit replaces the
    // transport rows and leaves the daily rows alone.
    void writtenAndRewritten()
    {
        CompanyFixture f;
        rentalrows::note(f, {.id = 9});
        // Daily rows (flag 0) of rental 9 in both tables; rewriting the transport rows must leave
        // them alone.
        f.exec(QStringLiteral("INSERT INTO FREDDO_MOVIMENTI (datareg, OreLavorate, importoollire, FlagNoleggioaFreddo, "
                              "IdNoleggioafreddo) VALUES ('2019-03-11', 8, 100, 0, 9)"));
        f.exec(QStringLiteral("INSERT INTO ZEB_MOVIMENTI (datareg, OreLavorate, importoollire, FlagNoleggioaFreddo, "
                              "IdNoleggioafreddo) VALUES ('2019-03-11', 8, 100, 0, 9)"));
        // a hand-entered movement and another rental's transport row stay whatever happens
        f.exec(QStringLiteral("INSERT INTO ZEB_MOVIMENTI (datareg, OreLavorate, FlagNoleggioaFreddo) "
                              "VALUES ('2019-03-10', 3, 0)"));
        f.exec(QStringLiteral("INSERT INTO FREDDO_MOVIMENTI (datareg, OreLavorate, FlagNoleggioaFreddo, "
                              "IdNoleggioafreddo) VALUES ('2019-03-10', 5, 1, 8)"));

        NoteTexts texts = note();
        texts[12] = QStringLiteral("000005");
        texts[13] = QStringLiteral("000002");
        texts[14] = QStringLiteral("2");
        texts[15] = QStringLiteral("130");
        {
            db::Transaction transaction(f.base());
            // Two rows: the machine from field 4 and the truck from fields 12 to 15; no return
            // date is set yet.
            QCOMPARE(writeTransportMovements(f.base(), texts, 9), 2);
            transaction.commit();
        }
        // T marks transport rows; the truck row shows 0 0 because its hours and amount go into the
        // travel columns checked below.
        const QStringList first{"T 10/03 8 100", "T 10/03 0 0", "11/03 8 100"};
        QCOMPARE(rentalrows::movements(QStringLiteral("FREDDO_MOVIMENTI"), 9), first);
        QCOMPARE(rentalrows::movements(QStringLiteral("ZEB_MOVIMENTI"), 9), first);

        QSqlQuery row = db::select(f.base(),
                                   QStringLiteral("SELECT fOGLIOANNO, codconto, Cliente, Cantiere, IDCommessa, automezzo, "
                                                  "autista, OreTrasferta, Importootlire, Note FROM ZEB_MOVIMENTI "
                                                  "WHERE IdNoleggioafreddo = 9 AND FlagNoleggioaFreddo = 1 "
                                                  "ORDER BY NUMREG"));
        QVERIFY(row.next()); // the machine
        // The year column comes from the 10/03/2019 hand-over date.
        QCOMPARE(row.value(0).toInt(), 2019);
        QCOMPARE(row.value(1).toString(), rentalrows::alfa);
        QCOMPARE(row.value(2).toString(), QStringLiteral("0001"));
        QCOMPARE(row.value(3).toString(), QStringLiteral("7"));
        QCOMPARE(row.value(4).toInt(), 7);
        QCOMPARE(row.value(5).toString(), QStringLiteral("000003"));
        QVERIFY(!row.value(6).isNull());
        QCOMPARE(row.value(6).toString(), QString());
        QCOMPARE(row.value(7).toDouble(), 0.0);
        QCOMPARE(row.value(8).toDouble(), 0.0);
        QVERIFY(row.value(9).isNull());
        QVERIFY(row.next()); // the truck
        QCOMPARE(row.value(6).toString(), QStringLiteral("000002"));
        QCOMPARE(row.value(7).toDouble(), 2.0);
        QCOMPARE(row.value(8).toDouble(), 130.0);

        // edited: returned on 12/03 without the truck
        texts[12].clear();
        texts[13].clear();
        texts[20] = QStringLiteral("12/03/2019");
        texts[42] = QStringLiteral("4");
        {
            db::Transaction transaction(f.base());
            // Still 2 rows: the truck is gone, but the return on 12/03 with field 42's 4 hours
            // adds its own row.
            QCOMPARE(writeTransportMovements(f.base(), texts, 9), 2);
            transaction.commit();
        }
        // The old transport rows were replaced, so the daily 11/03 row now sorts between the
        // hand-over and return rows.
        const QStringList edited{"T 10/03 8 100", "11/03 8 100", "T 12/03 4 0"};
        QCOMPARE(rentalrows::movements(QStringLiteral("FREDDO_MOVIMENTI"), 9), edited);
        QCOMPARE(rentalrows::movements(QStringLiteral("ZEB_MOVIMENTI"), 9), edited);
        QCOMPARE(f.count(QStringLiteral("ZEB_MOVIMENTI"), QStringLiteral("IdNoleggioafreddo IS NULL")), 1);
        QCOMPARE(f.count(QStringLiteral("FREDDO_MOVIMENTI"), QStringLiteral("IdNoleggioafreddo = 8")), 1);
    }

    // Handed over up to 30/06/2008: no transport rows are written, and the rows such a note has
    // (written before this program) are kept when it is edited.
    void noTransportForOldHandOvers()
    {
        CompanyFixture f;
        NoteTexts texts = note();
        // 30/06/2008 is the last hand-over date that gets no rows; 01/07/2008 below is the first
        // that does.
        texts[29] = QStringLiteral("30/06/2008");
        texts[20] = QStringLiteral("15/07/2008");
        for (const char *table : {"FREDDO_MOVIMENTI", "ZEB_MOVIMENTI"})
            f.exec(QStringLiteral("INSERT INTO %1 (datareg, OreLavorate, importoollire, FlagNoleggioaFreddo, "
                                  "IdNoleggioafreddo) VALUES ('2008-07-15', 8, 90, 1, 9)").arg(QLatin1String(table)));
        // Both writers return 0 and leave the existing transport row, with its 90 amount, in both
        // tables.
        QCOMPARE(writeTransportMovements(f.base(), texts, 9), 0);
        QCOMPARE(writeNoteMovements(f.base(), texts, 9), 0);
        for (const char *table : {"FREDDO_MOVIMENTI", "ZEB_MOVIMENTI"})
            QCOMPARE(rentalrows::movements(QLatin1String(table), 9), QStringList{"T 15/07 8 90"});
        texts[29] = QStringLiteral("01/07/2008");
        // Past the cut-off the old row is replaced by a hand-over row with the note's 100 and a
        // return row on 15/07.
        QCOMPARE(writeTransportMovements(f.base(), texts, 9), 2);
        QCOMPARE(rentalrows::movements(QStringLiteral("ZEB_MOVIMENTI"), 9), (QStringList{"T 01/07 8 100", "T 15/07 0 0"}));
    }

    // An end of rental entered, or moved earlier, stops the charges in the same save: the daily
    // rows from that day on leave both tables; those before it, other rentals' and the transport
    // rows stay.
    void endOfRentalRemovesTheDaysAfterIt_data()
    {
        QTest::addColumn<QString>("end");
        QTest::addColumn<QStringList>("rows"); // of rental 9 afterwards, in either table

        // An empty end date keeps all three daily rows and only adds the hand-over transport row.
        QTest::newRow("open") << "" << QStringList{"T 10/03 8 100", "11/03 8 100", "12/03 8 100", "13/03 8 100"};
        QTest::newRow("ended on 12/03") << "12/03/2019"
                                        << QStringList{"T 10/03 8 100", "11/03 8 100", "T 12/03 0 0"};
        // A return on 11/03, the day after hand-over, removes every daily row of rental 9.
        QTest::newRow("ended the next day") << "11/03/2019" << QStringList{"T 10/03 8 100", "T 11/03 0 0"};
    }
    void endOfRentalRemovesTheDaysAfterIt()
    {
        QFETCH(QString, end);
        QFETCH(QStringList, rows);
        CompanyFixture f;
        for (const char *table : {"FREDDO_MOVIMENTI", "ZEB_MOVIMENTI"}) {
            // Each "(date, id)" gets ", 8, 100, 0)" in place of its closing parenthesis, so
            // "('2019-03-11', 9)" becomes "('2019-03-11', 9, 8, 100, 0)": 8 hours, amount 100,
            // daily flag.
            for (const char *values : {"('2019-03-11', 9)", "('2019-03-12', 9)", "('2019-03-13', 9)", "('2019-03-13', 8)"})
                f.exec(QStringLiteral("INSERT INTO %1 (datareg, IdNoleggioafreddo, OreLavorate, importoollire, "
                                      "FlagNoleggioaFreddo) VALUES %2")
                           .arg(QLatin1String(table), QString::fromLatin1(values).replace(QLatin1Char(')'), QStringLiteral(", 8, 100, 0)"))));
        }
        NoteTexts texts = note();
        texts[20] = end;
        {
            db::Transaction transaction(f.base());
            writeNoteMovements(f.base(), texts, 9);
            transaction.commit();
        }
        for (const char *table : {"FREDDO_MOVIMENTI", "ZEB_MOVIMENTI"}) {
            QCOMPARE(rentalrows::movements(QLatin1String(table), 9), rows);
            // Rental 8's 13/03 row survives even when rental 9's row for that day is removed.
            QCOMPARE(f.count(QLatin1String(table), QStringLiteral("IdNoleggioafreddo = 8")), 1);
        }
    }

    // Deleting a note takes every row of its rental out of both tables, daily rows written into
    // the general movements included; other rentals and hand-entered movements stay.
    void deletingTheNoteRemovesItsRows()
    {
        CompanyFixture f;
        for (const char *table : {"FREDDO_MOVIMENTI", "ZEB_MOVIMENTI"}) {
            // Values are (date, flag, rental id): rental 9 has one transport and one daily row per
            // table; rental 8, a Null id and id 0 have one daily row each.
            for (const char *values : {"('2019-03-10', 1, 9)", "('2019-03-11', 0, 9)", "('2019-03-11', 0, 8)",
                                       "('2019-03-11', 0, NULL)", "('2019-03-11', 0, 0)"})
                f.exec(QStringLiteral("INSERT INTO %1 (datareg, FlagNoleggioaFreddo, IdNoleggioafreddo) VALUES %2")
                           .arg(QLatin1String(table), QLatin1String(values)));
        }
        // The call returns 2 while each table drops from 5 rows to 3, losing both of rental 9's
        // rows.
        QCOMPARE(deleteAllRentalMovements(f.base(), 9), 2);
        QCOMPARE(f.count(QStringLiteral("FREDDO_MOVIMENTI")), 3);
        QCOMPARE(f.count(QStringLiteral("ZEB_MOVIMENTI")), 3);
        // Rental id 0 removes nothing, not even the row whose id column holds 0.
        QCOMPARE(deleteAllRentalMovements(f.base(), 0), 0);
        QCOMPARE(f.count(QStringLiteral("ZEB_MOVIMENTI")), 3);
    }
};

QTEST_GUILESS_MAIN(TestTransport)
#include "tst_transport.moc"
