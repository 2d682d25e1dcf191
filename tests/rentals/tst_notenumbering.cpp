/*
 * Checks the rentals note numbering helpers against fixed values and a fixture database. These
 * helpers build the note key, find the last note of a year and series, validate the series letter,
 * and detect keys already used by another note. The lastNote and keyTaken cases insert notes
 * through rentalrows::note before querying.
 */
#include "rentals/notenumbering.h"
#include "rentalrows.h"

#include <QtTest>

using namespace rentals;

class TestNoteNumbering : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A key is the four-digit year, the series letter, and the number padded to seven digits.
    void key_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<QString>("series");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("key");
        QTest::newRow("series A") << 2019 << "A" << 123 << "2019A0000123";
        // An empty series is written as 0. A lower-case letter is upper-cased.
        QTest::newRow("no series: 0 in its place") << 2019 << "" << 123 << "201900000123";
        QTest::newRow("first of a year in series B") << 2020 << "B" << 1 << "2020B0000001";
        QTest::newRow("lower-case series") << 2019 << "c" << 45 << "2019C0000045";
        // A seven-digit number fills the padding exactly.
        QTest::newRow("seven digits") << 2019 << "A" << 1234567 << "2019A1234567";
    }
    void key()
    {
        QFETCH(int, year);
        QFETCH(QString, series);
        QFETCH(int, number);
        QFETCH(QString, key);
        QCOMPARE(noteKey(year, series, number), key);
    }

    // Notes of 2019: 1..3 without series (3 is dated before 2), 7 in series A, one of 2018 and
    // a key that only a LIKE taking "_" as a wildcard would take for series "_".
    void lastNote_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<QString>("series");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("date");
        // The note with the highest number (3) and the latest date (20/03) are different notes.
        // The expected result takes each maximum on its own.
        QTest::newRow("no series: the maxima taken apart") << 2019 << "" << 3 << "20/03/2019";
        QTest::newRow("series A") << 2019 << "A" << 7 << "02/02/2019";
        QTest::newRow("series a looks in A") << 2019 << "a" << 7 << "02/02/2019";
        // A series or year with no notes gives number 0 and 1 January of the requested year.
        QTest::newRow("first of the year in series B") << 2019 << "B" << 0 << "01/01/2019";
        QTest::newRow("another year") << 2018 << "" << 40 << "30/12/2018";
        QTest::newRow("a year without notes") << 2021 << "" << 0 << "01/01/2021";
        // A literal underscore must match nothing, even though note 4's key is 2019Z0000099.
        QTest::newRow("the typed series matches literally") << 2019 << "_" << 0 << "01/01/2019";
    }
    void lastNote()
    {
        QFETCH(int, year);
        QFETCH(QString, series);
        QFETCH(int, number);
        QFETCH(QString, date);
        CompanyFixture f;
        rentalrows::note(f, {.id = 1, .number = 1, .issued = QDate(2019, 1, 5)});
        rentalrows::note(f, {.id = 2, .number = 2, .issued = QDate(2019, 3, 20)});
        rentalrows::note(f, {.id = 3, .number = 3, .issued = QDate(2019, 3, 1)});
        rentalrows::note(f, {.id = 4, .number = 7, .series = "A", .issued = QDate(2019, 2, 2)});
        rentalrows::note(f, {.id = 5, .year = 2018, .number = 40, .issued = QDate(2018, 12, 30)});
        // Moves note 4 to series Z with number 99. Series A then still expects 7 and 02/02,
        // through note 6.
        f.exec(QStringLiteral("UPDATE NOLEGGIFREDDO SET rifdoc = '2019Z0000099', numdoc = 99 WHERE ID = 4"));
        rentalrows::note(f, {.id = 6, .number = 7, .series = "A", .issued = QDate(2019, 2, 2)});

        const LastNote last = rentals::lastNote(year, series);
        QCOMPARE(last.number, long(number));
        QCOMPARE(last.date, date);
    }

    void series_data()
    {
        QTest::addColumn<QString>("series");
        QTest::addColumn<bool>("valid");
        QTest::newRow("none") << "" << true;
        QTest::newRow("A") << "A" << true;
        // Only the cases shown are fixed: empty, A and c pass, while D, two letters and 0 fail.
        QTest::newRow("c, upper-cased") << "c" << true;
        QTest::newRow("D") << "D" << false;
        QTest::newRow("two letters") << "AB" << false;
        QTest::newRow("0") << "0" << false;
    }
    void series()
    {
        QFETCH(QString, series);
        QFETCH(bool, valid);
        QCOMPARE(validSeries(series), valid);
    }

    void keyTakenByAnotherNote()
    {
        CompanyFixture f;
        rentalrows::note(f, {.id = 4, .number = 12, .series = "A"});
        // An exceptId of 0 stands for a new note. The key counts as taken unless the only note
        // holding it has the excluded id.
        QVERIFY(keyTaken(QStringLiteral("2019A0000012"), 0));       // a new note
        QVERIFY(keyTaken(QStringLiteral("2019A0000012"), 5));       // another note edited
        QVERIFY(!keyTaken(QStringLiteral("2019A0000012"), 4));      // the note itself
        // The key includes the series, so the same number without a series is free.
        QVERIFY(!keyTaken(QStringLiteral("201900000012"), 0));      // same number, no series
    }
};

QTEST_GUILESS_MAIN(TestNoteNumbering)
#include "tst_notenumbering.moc"
