/*
 * Checks two finders over rental data. findNotes filters the year's delivery notes by series,
 * number, customer, job and date range. findWorkSheets, with workSheetColumns and workSheetExists,
 * lists work sheets as rows of formatted cells. addNotes builds one fixed set of customers, jobs
 * and notes that every test starts from, and each data row varies only the filter. Results are
 * compared in the order returned, so the sort is under test as well.
 */
#include "rentals/notefinder.h"
#include "rentals/worksheetsearch.h"
#include "rentalrows.h"
#include "support/companyrows.h"

#include <QtTest>

using namespace rentals;

namespace {

// The second customer's account; alfa comes from rentalrows.
const QString beta = QStringLiteral("01040002");

// Notes of 2019: 1 (05/01, ALFA, job 7), 2 (10/03, BETA, job 8), 3 in series A (20/03, ALFA, job 7),
// 4 in series B (31/12, ALFA, job 8); note 9 of 2018 (ALFA).
void addNotes(const CompanyFixture &f)
{
    rows::customer(f, rentalrows::alfa, QStringLiteral("ALFA SCAVI"));
    rows::customer(f, beta, QStringLiteral("BETA EDILE"));
    rows::job(f, 7, rentalrows::alfa, QStringLiteral("PONTE"));
    rows::job(f, 8, beta, QStringLiteral("STRADA"));
    // Only the fields that differ from rentalrows::Note are set; every note keeps the defaults
    // (handover 10/03/2019, vehicle 000003, account alfa, job 7) unless named here.
    rentalrows::note(f, {.id = 1, .number = 1, .issued = QDate(2019, 1, 5)});
    rentalrows::note(f, {.id = 2, .number = 2, .issued = QDate(2019, 3, 10), .account = beta, .job = 8});
    rentalrows::note(f, {.id = 3, .number = 3, .series = "A", .issued = QDate(2019, 3, 20)});
    rentalrows::note(f, {.id = 4, .number = 4, .series = "B", .issued = QDate(2019, 12, 31), .job = 8});
    // Note 9 belongs to 2018 although it is issued on 10/03/2019, so only the year, not the date,
    // keeps it out of the 2019 searches.
    rentalrows::note(f, {.id = 9, .year = 2018, .number = 9, .issued = QDate(2019, 3, 10)});
    // rentalrows::note stores an empty series as NULL; note 2 is set to an empty string so that
    // both forms of no series are present.
    f.exec(QStringLiteral("UPDATE NOLEGGIFREDDO SET ALFADOC = '' WHERE ID = 2"));
}

// Keeps the ids in the order findNotes returned them.
QList<long> ids(const QList<NoteFound> &notes)
{
    QList<long> found;
    for (const NoteFound &note : notes)
        found << note.id;
    return found;
}

} // namespace

class TestFinders : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void notes_data()
    {
        QTest::addColumn<int>("series");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("account");
        QTest::addColumn<int>("job");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QList<long>>("found");
        const int all = int(NoteFilter::Series::All);
        QTest::newRow("everything of the year, highest number first")
            << all << 0 << "" << 0 << QDate() << QDate() << QList<long>{4, 3, 2, 1};
        // Notes 1 (NULL series) and 2 (empty series) both count as having none.
        QTest::newRow("without series: Null or empty") << int(NoteFilter::Series::None) << 0 << "" << 0 << QDate()
                                                       << QDate() << QList<long>{2, 1};
        QTest::newRow("series A") << int(NoteFilter::Series::A) << 0 << "" << 0 << QDate() << QDate()
                                  << QList<long>{3};
        QTest::newRow("series C: none") << int(NoteFilter::Series::C) << 0 << "" << 0 << QDate() << QDate()
                                        << QList<long>{};
        QTest::newRow("customer") << all << 0 << rentalrows::alfa << 0 << QDate() << QDate()
                                  << QList<long>{4, 3, 1};
        QTest::newRow("job") << all << 0 << "" << 8 << QDate() << QDate() << QList<long>{4, 2};
        QTest::newRow("number") << all << 3 << "" << 0 << QDate() << QDate() << QList<long>{3};
        // Both ends are inclusive: note 2 on 10/03 and note 3 on 20/03 are in, and note 9, dated
        // 10/03 but of 2018, is not.
        QTest::newRow("dates, both ends included") << all << 0 << "" << 0 << QDate(2019, 3, 10)
                                                   << QDate(2019, 3, 20) << QList<long>{3, 2};
        // With no end date the range runs to the end of the year, which is how note 4 of 31/12 is
        // found.
        QTest::newRow("from only: to the year's end") << all << 0 << "" << 0 << QDate(2019, 3, 11) << QDate()
                                                      << QList<long>{4, 3};
        // Even with number 9 and dates covering 2018, filter.year stays 2019, so note 9 is not
        // found.
        QTest::newRow("another year's dates find nothing of it") << all << 9 << "" << 0 << QDate(2018, 1, 1)
                                                                 << QDate(2019, 12, 31) << QList<long>{};
    }
    void notes()
    {
        QFETCH(int, series);
        QFETCH(int, number);
        QFETCH(QString, account);
        QFETCH(int, job);
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QList<long>, found);
        CompanyFixture f;
        addNotes(f);
        NoteFilter filter;
        filter.year = 2019;
        filter.series = NoteFilter::Series(series);
        filter.number = number;
        filter.account = account;
        filter.job = job;
        filter.from = from;
        filter.to = to;
        QCOMPARE(ids(findNotes(filter)), found);
    }

    void noteRow()
    {
        CompanyFixture f;
        addNotes(f);
        // Gives note 3 a planned return and an amount with decimals, so their formatting can be
        // checked.
        f.exec(QStringLiteral("UPDATE NOLEGGIFREDDO SET dataprevistariconsegna = '2019-04-01', CostoAutomezzo = 1250.5 "
                              "WHERE ID = 3"));
        NoteFilter filter;
        filter.year = 2019;
        filter.number = 3;
        const NoteFound note = findNotes(filter).value(0);
        // The number is shown as a space, the number, a space and the series; with an empty
        // series, as for note 2, the trailing space stays.
        QCOMPARE(note.number, QStringLiteral(" 3 A"));
        QCOMPARE(note.noteDate, QStringLiteral("20/03/2019"));
        QCOMPARE(note.handOver, QStringLiteral("10/03/2019"));
        QCOMPARE(note.customer, QStringLiteral("ALFA SCAVI"));
        QCOMPARE(note.job, QStringLiteral("7 / PONTE"));
        QCOMPARE(note.plannedReturn, QStringLiteral("01/04/2019"));
        // Hours and amounts use a comma for decimals and a dot for thousands: 1250.5 becomes
        // 1.250,50.
        QCOMPARE(note.hours, QStringLiteral("8,00"));
        QCOMPARE(note.amount, QStringLiteral("1.250,50"));
        // An open note, whose DATARICONSEGNA is NULL, shows an empty end of rental.
        QCOMPARE(note.endOfRental, QString());
        filter.number = 2;
        QCOMPARE(findNotes(filter).value(0).number, QStringLiteral(" 2 "));
    }

    void workSheets_data()
    {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QString>("account");
        QTest::addColumn<int>("job");
        QTest::addColumn<int>("number");
        QTest::addColumn<QStringList>("found");
        // Sorted by date: 12 on 20/02, then 10 on 01/03 and 11 on 05/03.
        QTest::newRow("all, by date") << QDate() << QDate() << "" << 0 << 0 << QStringList{"12", "10", "11"};
        QTest::newRow("date range") << QDate(2019, 3, 1) << QDate(2019, 3, 5) << "" << 0 << 0
                                    << QStringList{"10", "11"};
        // A from date alone drops sheet 12 of 20/02 and keeps every later sheet.
        QTest::newRow("from date only: that day on") << QDate(2019, 3, 1) << QDate() << "" << 0 << 0
                                                     << QStringList{"10", "11"};
        QTest::newRow("to date only: up to that day") << QDate() << QDate(2019, 2, 28) << "" << 0 << 0
                                                      << QStringList{"12"};
        QTest::newRow("customer") << QDate() << QDate() << beta << 0 << 0 << QStringList{"11"};
        QTest::newRow("job") << QDate() << QDate() << "" << 7 << 0 << QStringList{"12", "10"};
        QTest::newRow("progressive number") << QDate() << QDate() << "" << 0 << 11 << QStringList{"11"};
    }
    void workSheets()
    {
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QString, account);
        QFETCH(int, job);
        QFETCH(int, number);
        QFETCH(QStringList, found);
        CompanyFixture f;
        addNotes(f);
        rows::workReport(f, 10, QDate(2019, 3, 1), rentalrows::alfa, 7);
        rows::workReport(f, 11, QDate(2019, 3, 5), beta, 8);
        rows::workReport(f, 12, QDate(2019, 2, 20), rentalrows::alfa, 7);
        // Aggregate initialisation, so the order of these values must match the member order of
        // WorkSheetFilter.
        WorkSheetFilter filter{from, to, account, job, number};
        QStringList ids;
        for (const WorkSheetFound &sheet : findWorkSheets(filter))
            ids << sheet.cells.first();
        QCOMPARE(ids, found);
    }

    void workSheetRow()
    {
        CompanyFixture f;
        addNotes(f);
        rows::vehicle(f, QStringLiteral("000003"), QStringLiteral("GRU 30 T"));
        f.exec(QStringLiteral("INSERT INTO ZEB_AUTISTI (Codice, nominativo) VALUES ('000002', 'ROSSI MARIO')"));
        // One sheet with its first slot fully filled, a second slot holding only vehicle 000099,
        // and the total, invoice and note columns set.
        f.exec(QStringLiteral("INSERT INTO ZEB_FOGLILAV (IDFOGLIO, ANNREG, NUMREG, DATREG, CODCONTO, IDCOMMESSA, AUTOM1, "
                              "AUTISTA1, ORELAV1, ORETRA1, IMPLAV1, IMPTRA1, AUTOM2, TOTIMP, DATFAT, NUMFAT, NOTE) VALUES "
                              "(10, 2019, 10, '2019-03-01', ?, 7, '000003', '000002', 8, 1.5, 1500, 200, '000099', "
                              "1700, '2019-03-31', '15', 'POSA TRAVI')"),
               {rentalrows::alfa});
        const QStringList columns = workSheetColumns();
        // Four leading columns, six slots of six columns each, and four trailing columns make 44,
        // so index 39 is the last column of the sixth slot.
        QCOMPARE(columns.size(), 4 + 6 * 6 + 4);
        QCOMPARE(columns.at(4), QStringLiteral("Automezzo1"));
        QCOMPARE(columns.at(39), QStringLiteral("Imp.Tra.6"));
        // An empty filter lists every sheet, and this fixture holds only sheet 10.
        const QStringList cells = findWorkSheets({}).value(0).cells;
        QCOMPARE(cells.size(), columns.size());
        // A vehicle or driver cell joins the code and the name from its table; hours and amounts
        // use comma decimals.
        QCOMPARE(cells.mid(0, 10), (QStringList{"10", "01/03/2019", "ALFA SCAVI", "7 / PONTE", "000003 GRU 30 T",
                                                "000002 ROSSI MARIO", "8,00", "1,50", "1.500,00", "200,00"}));
        // Vehicle 000099 has no row in the vehicle table, so its cell holds the code alone.
        QCOMPARE(cells.at(10), QStringLiteral("000099"));
        // Cells 40 to 43 hold the total, the invoice date, the invoice number and the note.
        QCOMPARE(cells.mid(40), (QStringList{"1.700,00", "31/03/2019", "15", "POSA TRAVI"}));
        // workSheetExists answers by id: 10 is stored, 11 is not in this fixture.
        QVERIFY(workSheetExists(10));
        QVERIFY(!workSheetExists(11));
    }
};

QTEST_GUILESS_MAIN(TestFinders)
#include "tst_finders.moc"
