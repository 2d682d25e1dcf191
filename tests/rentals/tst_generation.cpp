/*
 * Tests the generation of daily rental rows, in which generateRentals writes one row per charged
 * day of each rental into FREDDO_MOVIMENTI and, when asked or already present, into ZEB_MOVIMENTI.
 * Each case builds a fresh CompanyFixture, writes notes, stops, rates and day notes through the
 * rentalrows helpers, runs the generation for some rental ids and a working date, and then
 * compares the rows and the GenerationSummary with expected values. Data-driven cases pair a _data
 * slot that fills QTest rows with a slot that fetches them. Other cases check progress callbacks,
 * per-rental rollback, refused writes, lock waits, and that RentalLookups and RentalDays follow
 * one rule.
 */
#include "db/connections.h"
#include "db/dialect.h"
#include "db/query.h"
#include "rentals/generation.h"
#include "rentals/lookups.h"
#include "rentalrows.h"
#include "support/testserver.h"

#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <memory>

using namespace rentals;

namespace {

// A stop on one day. The note is a QVariant so that a null note can be given as well as a text;
// both null and blank notes come out as FERMA in the expectations.
struct Stop {
    QDate day;
    QVariant note;
};
// A price range from one day to another, both ends included (see "both ends of a range hold").
// hours is a QVariant so a range can leave the hours empty and keep the note's.
struct Rate {
    QDate from, to;
    double rate;
    QVariant hours;
};
// A free-text note attached to one day of a rental.
struct DayNote {
    QDate day;
    QString note;
};

// One rental of the generation table, with its stops, rates and day notes.
struct Setup {
    // Left at rentalrows::Note's defaults unless a case sets fields; the daily-rows comments rely
    // on those defaults for hand-over, hours and amount.
    rentalrows::Note note = {};
    QList<Stop> stops = {};
    QList<Rate> rates = {};
    QList<DayNote> notes = {};
};

// Shorthand for days of March 2019, where most cases live: march(12) is Tuesday 12/03/2019, the
// usual working date.
QDate march(int day)
{
    return QDate(2019, 3, day);
}

// A null QVariant that still carries the Double type, used for a range with no hours. In the
// generation cases the note's 8 hours stay, while the lookups answer 0 for it.
const QVariant noHours(QMetaType(QMetaType::Double));

// Writes the note before its children, then stops, rates and day notes in list order. That order
// is their insertion order, which the "first stop of a day wins" and "entered first" cases depend
// on.
void add(const CompanyFixture &f, const Setup &s)
{
    rentalrows::note(f, s.note);
    for (const Stop &stop : s.stops)
        rentalrows::stop(f, s.note.id, stop.day, stop.note);
    for (const Rate &rate : s.rates)
        rentalrows::rate(f, s.note.id, rate.from, rate.to, rate.rate, rate.hours);
    for (const DayNote &note : s.notes)
        rentalrows::dayNote(f, s.note.id, note.day, note.note);
}

// Builds the options: the working date up to which days are charged, and whether ZEB_MOVIMENTI is
// asked for. With the default false, dailyRows expects ZEB_MOVIMENTI to stay empty.
GenerationOptions on(const QDate &day, bool alsoZeb = false)
{
    return {day, alsoZeb};
}

// Every column of every movement row but its number, one line a row: "-" for a null.
QStringList wholeRows(const CompanyFixture &f, const QString &table)
{
    // Ordered by rental, flag and day so that two snapshots of the same content list the same
    // lines in the same order.
    QSqlQuery query = db::select(f.base(), QStringLiteral("SELECT * FROM ") + table
                                               + QStringLiteral(" ORDER BY IdNoleggioafreddo, FlagNoleggioaFreddo, datareg"));
    QStringList rows;
    while (query.next()) {
        QStringList cells;
        const QSqlRecord record = query.record();
        for (int c = 0; c < record.count(); ++c) {
            // NUMREG is left out, so that rows rebuilt from scratch compare on content alone,
            // whatever numbers they were given. The name is matched without regard to case.
            if (record.fieldName(c).compare(QLatin1String("NUMREG"), Qt::CaseInsensitive) != 0)
                cells << (query.isNull(c) ? QStringLiteral("-") : query.value(c).toString());
        }
        // Cells are joined with '|' so a whole row compares as one string and a difference shows
        // in the failure message.
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

// A fingerprint of the writes seen on both movement tables. Comparing it before and after a run
// tells whether the run wrote anything at all.
QString totalChanges(const CompanyFixture &f)
{
    return f.writesSeen({QStringLiteral("FREDDO_MOVIMENTI"), QStringLiteral("ZEB_MOVIMENTI")});
}

} // namespace

// Lets Setup be a QTest column and travel through QFETCH.
Q_DECLARE_METATYPE(Setup)

class TestGeneration : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Daily rows as "dd/mm hours amount note". The note is taken on Sunday 10/03/2019 at 8 hours
    // and 100 a day unless a row says otherwise; the working date is Tuesday 12/03/2019.
    void dailyRows_data()
    {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<QDate>("workingDate");
        QTest::addColumn<QStringList>("rows");
        // Worked case: handed over Sunday 10/03, so the first charged day is Monday 11/03; with
        // Tuesday as working date the open rental gets 11/03 and 12/03.
        const QDate tuesday = march(12);
        using Note = rentalrows::Note;

        // which days
        QTest::newRow("open: from the day after the hand-over to the working date")
            << Setup{} << tuesday << QStringList{"11/03 8 100", "12/03 8 100"};
        // A return on 15/03 charges 11/03 to 14/03 and runs past the working date, since an ended
        // rental is charged to its end.
        QTest::newRow("ended: up to the day before the return")
            << Setup{Note{.end = march(15)}} << tuesday
            << QStringList{"11/03 8 100", "12/03 8 100", "13/03 8 100", "14/03 8 100"};
        // Hand-over 10/03 and return 11/03 leave no day strictly between, so no rows.
        QTest::newRow("returned the next day: none") << Setup{Note{.end = march(11)}} << tuesday << QStringList{};
        // A return on the hand-over day leaves an empty range, not a negative one.
        QTest::newRow("returned the same day: none") << Setup{Note{.end = march(10)}} << tuesday << QStringList{};
        // The first day, 15/03, is after the working date 12/03, so nothing is due yet.
        QTest::newRow("handed over after the working date: none")
            << Setup{Note{.handOver = march(14)}} << tuesday << QStringList{};
        // Rows cross from 2018 into 2019 without a break; rowColumns checks the year each such row
        // carries.
        QTest::newRow("across the year's end")
            << Setup{Note{.handOver = QDate(2018, 12, 30)}} << QDate(2019, 1, 2)
            << QStringList{"31/12 8 100", "01/01 8 100", "02/01 8 100"};

        // weekends: Friday 08/03 to Tuesday 12/03
        QTest::newRow("Saturday not charged") << Setup{Note{.handOver = march(7), .noSaturday = true}} << tuesday
                                              << QStringList{"08/03 8 100", "09/03 0 0", "10/03 8 100",
                                                             "11/03 8 100", "12/03 8 100"};
        // A Sunday not charged still gets a row, at 0 hours and 0 amount, rather than being left
        // out.
        QTest::newRow("Sunday not charged") << Setup{Note{.handOver = march(7), .noSunday = true}} << tuesday
                                            << QStringList{"08/03 8 100", "09/03 8 100", "10/03 0 0", "11/03 8 100",
                                                           "12/03 8 100"};
        // Without the flags, Saturday 09/03 and Sunday 10/03 are charged at 8 hours and 100.
        QTest::newRow("weekends charged like any day") << Setup{Note{.handOver = march(8)}} << march(11)
                                                       << QStringList{"09/03 8 100", "10/03 8 100", "11/03 8 100"};
        // The day note on 09/03 is dropped because that Saturday is not charged; only a stop's
        // note shows on such a day.
        QTest::newRow("a day note is not written on an uncharged Saturday")
            << Setup{Note{.handOver = march(8), .noSaturday = true}, {}, {}, {{march(9), "CONSEGNA RICAMBI"}}}
            << march(9) << QStringList{"09/03 0 0"};

        // stops
        QTest::newRow("stop without note: FERMA") << Setup{Note{}, {{march(11), QVariant()}}} << tuesday
                                                  << QStringList{"11/03 0 0 FERMA", "12/03 8 100"};
        // A note of spaces only counts as no note.
        QTest::newRow("stop with a blank note: FERMA") << Setup{Note{}, {{march(11), "   "}}} << tuesday
                                                       << QStringList{"11/03 0 0 FERMA", "12/03 8 100"};
        // A stop note other than the cancel words is written on the row in place of FERMA.
        QTest::newRow("stop with its note") << Setup{Note{}, {{march(12), "PIOGGIA"}}} << tuesday
                                            << QStringList{"11/03 8 100", "12/03 0 0 PIOGGIA"};
        // A note starting with CANCELLATO removes the day's row altogether instead of writing a
        // zero row.
        QTest::newRow("cancelled day: no row") << Setup{Note{}, {{march(11), "CANCELLATO"}}} << tuesday
                                               << QStringList{"12/03 8 100"};
        // With two stops on 11/03, only the first one entered counts; "CANC. A MANO" is taken as a
        // cancellation too, so the later PIOGGIA is ignored.
        QTest::newRow("the first stop of a day wins: cancelled")
            << Setup{Note{}, {{march(11), "CANC. A MANO"}, {march(11), "PIOGGIA"}}} << tuesday
            << QStringList{"12/03 8 100"};
        // The reverse order: the stop entered first wins, so the later CANCELLATO has no effect.
        QTest::newRow("the first stop of a day wins: a stop")
            << Setup{Note{}, {{march(11), "PIOGGIA"}, {march(11), "CANCELLATO"}}} << tuesday
            << QStringList{"11/03 0 0 PIOGGIA", "12/03 8 100"};
        // A stop on an uncharged Saturday still writes FERMA, unlike a day note.
        QTest::newRow("a stop on an uncharged Saturday keeps its note")
            << Setup{Note{.handOver = march(8), .noSaturday = true}, {{march(9), QVariant()}}} << march(9)
            << QStringList{"09/03 0 0 FERMA"};
        // Stops on 10/03 (the hand-over day) and 13/03 (after the working date) fall outside the
        // charged days and are ignored.
        QTest::newRow("a stop outside the rental days changes nothing")
            << Setup{Note{}, {{march(10), QVariant()}, {march(13), QVariant()}}} << tuesday
            << QStringList{"11/03 8 100", "12/03 8 100"};

        // rates
        QTest::newRow("a rate carries on after its range")
            << Setup{Note{.handOver = march(7)}, {}, {{march(1), march(10), 90, noHours}}} << tuesday
            << QStringList{"08/03 8 90", "09/03 8 90", "10/03 8 90", "11/03 8 90", "12/03 8 90"};
        // A range 09/03 to 11/03 prices both ends. 08/03 keeps the note's 100 and, after the
        // range, 12/03 keeps 90 because the last rate carries on.
        QTest::newRow("both ends of a range hold")
            << Setup{Note{.handOver = march(7)}, {}, {{march(9), march(11), 90, noHours}}} << tuesday
            << QStringList{"08/03 8 100", "09/03 8 90", "10/03 8 90", "11/03 8 90", "12/03 8 90"};
        // 11/03 takes the range's 6 hours and 90; 12/03 takes 80 but keeps the note's 8 hours,
        // since that range has none.
        QTest::newRow("range hours replace the note's, empty ones do not")
            << Setup{Note{}, {}, {{march(11), march(11), 90, 6.0}, {march(12), march(12), 80, noHours}}} << tuesday
            << QStringList{"11/03 6 90", "12/03 8 80"};
        // On 16/03 both ranges hold. The one starting 01/03 wins over the one starting 16/03,
        // giving 100 and 8 hours, not 80 and 4, and overriding the note's 50.
        QTest::newRow("overlapping ranges: the earlier start wins")
            << Setup{Note{.handOver = march(15), .amount = 50}, {},
                     {{march(16), march(17), 80, 4.0}, {march(1), march(31), 100, noHours}}}
            << march(18) << QStringList{"16/03 8 100", "17/03 8 100", "18/03 8 100"};
        // Both ranges start 11/03; the one inserted first (70, no hours) wins over 60 with 5
        // hours.
        QTest::newRow("equal starts: the range entered first")
            << Setup{Note{}, {}, {{march(11), march(12), 70, noHours}, {march(11), march(20), 60, 5.0}}} << tuesday
            << QStringList{"11/03 8 70", "12/03 8 70"};
        // A zero rate is ignored whole: both amount and hours stay at the note's 100 and 8, even
        // though the range gives 3 hours.
        QTest::newRow("a zero rate keeps the amount and the hours")
            << Setup{Note{}, {}, {{march(11), march(12), 0, 3.0}}} << tuesday
            << QStringList{"11/03 8 100", "12/03 8 100"};
        // The stop on 11/03 gives a zero row, and its rate is not carried on to 12/03, which goes
        // back to the note's 100.
        QTest::newRow("a stop day is not priced, so its rate does not carry")
            << Setup{Note{}, {{march(11), "GUASTO"}}, {{march(11), march(11), 90, noHours}}} << tuesday
            << QStringList{"11/03 0 0 GUASTO", "12/03 8 100"};

        // day notes
        QTest::newRow("the day's note on a charged day")
            << Setup{Note{}, {}, {}, {{march(12), "SPOSTATA NEL LOTTO B"}, {march(12), "SECONDA NOTA"}}} << tuesday
            << QStringList{"11/03 8 100", "12/03 8 100 SPOSTATA NEL LOTTO B"};
    }
    // Each row runs one rental alone, in a new fixture, up to its working date, and checks both
    // the written rows and the single outcome.
    void dailyRows()
    {
        QFETCH(Setup, setup);
        QFETCH(QDate, workingDate);
        QFETCH(QStringList, rows);
        CompanyFixture f;
        add(f, setup);
        // Only this rental's id is passed, so the single outcome checked below is its own.
        const GenerationSummary summary = generateRentals(f.base(), {setup.note.id}, on(workingDate));
        QCOMPARE(rentalrows::dailyRows(setup.note.id), rows);
        QCOMPARE(summary.outcomes.size(), 1);
        // Statuses are compared as ints so a mismatch prints as numbers.
        QCOMPARE(int(summary.outcomes.first().status), int(RentalOutcome::Status::Written));
        // The outcome's row count must match the rows actually written, including zero rows for
        // uncharged weekend days.
        QCOMPARE(summary.outcomes.first().rows, int(rows.size()));
        // ZEB_MOVIMENTI is not asked for and holds no earlier rows, so it must stay empty.
        QCOMPARE(f.count(QStringLiteral("ZEB_MOVIMENTI")), 0);
    }

    // A rental the generation cannot charge is told and left as it was; the run goes on.
    void rentalsNotGenerated_data()
    {
        // Each row gives a defect in rental 1, the status expected for it (Skipped or Failed), and
        // the exact reason text.
        QTest::addColumn<rentalrows::Note>("note");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("reason");
        using Note = rentalrows::Note;
        // Skipped is used for rentals before the cut-off or without a date; Failed for customer or
        // job defects. Only Failed is counted by summary.failed().
        const int skipped = int(RentalOutcome::Status::Skipped);
        const int failed = int(RentalOutcome::Status::Failed);
        QTest::newRow("no hand-over date") << Note{.handOver = QDate()} << skipped
                                           << "data di presa in consegna mancante";
        QTest::newRow("handed over before 01/06/2008") << Note{.handOver = QDate(2008, 5, 31)} << skipped
                                                       << "presa in consegna anteriore al 01/06/2008";
        QTest::newRow("customer code of 6 characters")
            << Note{.account = "010400"} << failed
            << "Anomalia in cliente o commessa (cliente \"010400\", commessa 7): movimenti lasciati invariati";
        QTest::newRow("no job") << Note{.job = QVariant()} << failed
                                << "Anomalia in cliente o commessa (cliente \"01040001\", commessa 0): "
                                   "movimenti lasciati invariati";
        QTest::newRow("job 0") << Note{.job = 0} << failed
                               << "Anomalia in cliente o commessa (cliente \"01040001\", commessa 0): "
                                  "movimenti lasciati invariati";
    }
    void rentalsNotGenerated()
    {
        QFETCH(rentalrows::Note, note);
        QFETCH(int, status);
        QFETCH(QString, reason);
        CompanyFixture f;
        // Fixed id, number and series so the outcome's number reads "4/B", number and series
        // joined by a slash.
        note.id = 1;
        note.number = 4;
        note.series = QStringLiteral("B");
        rentalrows::note(f, note);
        // An earlier daily row (11/03, 8 hours, 75) in both tables, so the test can see that a
        // rental not generated keeps it untouched.
        for (const char *table : {"FREDDO_MOVIMENTI", "ZEB_MOVIMENTI"})
            f.exec(QStringLiteral("INSERT INTO %1 (datareg, OreLavorate, importoollire, FlagNoleggioaFreddo, "
                                  "IdNoleggioafreddo) VALUES ('2019-03-11', 8, 75, FALSE, 1)").arg(QLatin1String(table)));
        // A sound second rental. Its two rows (11/03 and 12/03) show that the run went on past the
        // defective one.
        rentalrows::note(f, {.id = 2, .number = 5});

        // ZEB_MOVIMENTI is asked for, so an untouched ZEB row proves the rental was left alone,
        // not just skipped in one table.
        const GenerationSummary summary = generateRentals(f.base(), {1, 2}, on(march(12), true));
        QCOMPARE(summary.outcomes.size(), 2);
        const RentalOutcome &outcome = summary.outcomes.first();
        QCOMPARE(outcome.id, 1L);
        QCOMPARE(outcome.number, QStringLiteral("4/B"));
        QCOMPARE(int(outcome.status), status);
        QCOMPARE(outcome.reason, reason);
        QCOMPARE(outcome.rows, 0);
        QCOMPARE(rentalrows::dailyRows(1), QStringList{"11/03 8 75"});
        QCOMPARE(rentalrows::dailyRows(1, QStringLiteral("ZEB_MOVIMENTI")), QStringList{"11/03 8 75"});
        QCOMPARE(summary.outcomes.last().rows, 2);
        // A skipped rental is not a failure: failed() is 1 only for the Failed rows.
        QCOMPARE(summary.failed(), status == int(RentalOutcome::Status::Failed) ? 1 : 0);
        // rows() sums all outcomes: 0 for rental 1 plus 2 for rental 2.
        QCOMPARE(summary.rows(), 2);
    }

    // Every run rebuilds the same daily rows; the note's transport rows are never touched. The
    // general movements get the rows when asked for, and are kept in step whenever they hold the
    // rental's daily rows: the two tables never tell two stories.
    void repeatedRunsGiveTheSameRows()
    {
        // Rental handed over 07/03 with Saturdays not charged and 11/03 cancelled.
        CompanyFixture f;
        add(f, {rentalrows::Note{.handOver = march(7), .noSaturday = true}, {{march(11), "CANCELLATO"}}, {}, {}});
        // A transport row (flag TRUE) on 07/03 in both tables; movements lists it with a leading
        // "T", and every run must leave it as it is.
        for (const char *table : {"FREDDO_MOVIMENTI", "ZEB_MOVIMENTI"})
            f.exec(QStringLiteral("INSERT INTO %1 (datareg, OreLavorate, importoollire, FlagNoleggioaFreddo, "
                                  "IdNoleggioafreddo) VALUES ('2019-03-07', 8, 100, TRUE, 1)").arg(QLatin1String(table)));
        // 08/03 charged, Saturday 09/03 at zero, 10/03 charged, 11/03 gone, 12/03 charged, after
        // the transport row.
        const QStringList expected{"T 07/03 8 100", "08/03 8 100", "09/03 0 0", "10/03 8 100", "12/03 8 100"};

        generateRentals(f.base(), {1}, on(march(12), true));
        QCOMPARE(rentalrows::movements(QStringLiteral("FREDDO_MOVIMENTI"), 1), expected);
        QCOMPARE(rentalrows::movements(QStringLiteral("ZEB_MOVIMENTI"), 1), expected);
        // A second identical run must give the same rows, not duplicates.
        generateRentals(f.base(), {1}, on(march(12), true));
        QCOMPARE(rentalrows::movements(QStringLiteral("FREDDO_MOVIMENTI"), 1), expected);
        QCOMPARE(rentalrows::movements(QStringLiteral("ZEB_MOVIMENTI"), 1), expected);

        // not asked for the general movements, which hold the rental's daily rows: rebuilt there too
        f.exec(QStringLiteral("DELETE FROM FREDDO_FERMATE"));
        // ZEB_MOVIMENTI is not asked for, yet it already holds this rental's daily rows, so it is
        // rebuilt too and agrees with FREDDO_MOVIMENTI.
        generateRentals(f.base(), {1}, on(march(12)));
        const QStringList rebuilt{"08/03 8 100", "09/03 0 0", "10/03 8 100", "11/03 8 100", "12/03 8 100"};
        QCOMPARE(rentalrows::dailyRows(1), rebuilt);
        QCOMPARE(rentalrows::dailyRows(1, QStringLiteral("ZEB_MOVIMENTI")), rebuilt);
        // The transport row in ZEB_MOVIMENTI survives the rebuild.
        QCOMPARE(rentalrows::movements(QStringLiteral("ZEB_MOVIMENTI"), 1, QStringLiteral(" AND FlagNoleggioaFreddo = TRUE")),
                 QStringList{"T 07/03 8 100"});

        // a rental whose daily rows were never written there gets none
        add(f, {rentalrows::Note{.id = 2, .number = 2, .handOver = march(10)}, {}, {}, {}});
        // Rental 2 never had daily rows in ZEB_MOVIMENTI and it is not asked for, so only
        // FREDDO_MOVIMENTI gets them.
        generateRentals(f.base(), {2}, on(march(12)));
        QCOMPARE(rentalrows::dailyRows(2), (QStringList{"11/03 8 100", "12/03 8 100"}));
        QCOMPARE(rentalrows::dailyRows(2, QStringLiteral("ZEB_MOVIMENTI")), QStringList());
    }

    // A regeneration leaves the rows as deleting and writing them all would, writing only what
    // changed since the last run: nothing at all for a rental that did not change. The general
    // movements, which hold the rentals' rows, are kept in step alike when they are not asked for.
    void regenerationWritesWhatChanged_data()
    {
        // change is a statement run between two generations, values its bound parameters, writes
        // whether the second run must write anything, and zebAsked whether that run asks for
        // ZEB_MOVIMENTI.
        QTest::addColumn<QString>("change");
        QTest::addColumn<QVariantList>("values");
        QTest::addColumn<bool>("writes");
        QTest::addColumn<bool>("zebAsked");
        // An unchanged rental must cause no write at all, so the fingerprint stays the same.
        QTest::newRow("nothing") << "" << QVariantList{} << false << true;
        QTest::newRow("nothing, general movements not asked") << "" << QVariantList{} << false << false;
        // Not asked for, ZEB_MOVIMENTI still holds the rows from the first run, so the new stop
        // must reach both tables.
        QTest::newRow("a stop, general movements not asked")
            << "INSERT INTO FREDDO_FERMATE (IDFREDDO, DATA, NOTE) VALUES (1, ?, 'GUASTO')" << QVariantList{march(12)} << true
            << false;
        QTest::newRow("a rate from the 11th: amount and hours")
            << "INSERT INTO FREDDO_TARIFFE (IDFREDDO, DADATA, ADATA, TARIFFA, ORE) VALUES (1, ?, ?, 90, 6)"
            << QVariantList{march(11), march(11)} << true << true;
        QTest::newRow("a stop: 0 hours and its note") << "INSERT INTO FREDDO_FERMATE (IDFREDDO, DATA, NOTE) VALUES (1, ?, 'GUASTO')"
                                                      << QVariantList{march(12)} << true << true;
        QTest::newRow("a cancelled day: its row goes")
            << "INSERT INTO FREDDO_FERMATE (IDFREDDO, DATA, NOTE) VALUES (1, ?, 'CANCELLATO')" << QVariantList{march(9)} << true << true;
        QTest::newRow("returned earlier: the days after go")
            << "UPDATE NOLEGGIFREDDO SET DATARICONSEGNA = ? WHERE ID = 1" << QVariantList{march(10)} << true << true;
        QTest::newRow("another vehicle on the note") << "UPDATE NOLEGGIFREDDO SET automezzo = '000009' WHERE ID = 1"
                                                     << QVariantList{} << true << true;
        QTest::newRow("another customer") << "UPDATE NOLEGGIFREDDO SET CODCONTO = '01040002' WHERE ID = 1" << QVariantList{}
                                          << true << true;
        // Hand edits to ZEB_MOVIMENTI rows count as changes: the rows are brought back to what a
        // fresh generation writes.
        QTest::newRow("a row's note emptied by hand") << "UPDATE ZEB_MOVIMENTI SET Note = NULL WHERE datareg = ?"
                                                      << QVariantList{march(10)} << true << true;
        QTest::newRow("a row given a price by hand")
            << "UPDATE ZEB_MOVIMENTI SET ImportoOLEuro = 50, Autista2 = '000001' WHERE datareg = ?" << QVariantList{march(11)}
            << true << true;
        // A second row for 11/03 must be removed, leaving one row per day.
        QTest::newRow("a day written twice") << "INSERT INTO FREDDO_MOVIMENTI (datareg, OreLavorate, FlagNoleggioaFreddo, "
                                                "IdNoleggioafreddo) VALUES (?, 8, FALSE, 1)"
                                             << QVariantList{march(11)} << true << true;
        // A row moved to 20/03, outside the rental's days, must be removed and 11/03 written
        // again.
        QTest::newRow("a row of a day not given") << "UPDATE FREDDO_MOVIMENTI SET datareg = ? WHERE datareg = ?"
                                                  << QVariantList{march(20), march(11)} << true << true;
    }
    void regenerationWritesWhatChanged()
    {
        QFETCH(QString, change);
        QFETCH(QVariantList, values);
        QFETCH(bool, writes);
        QFETCH(bool, zebAsked);
        CompanyFixture f;
        // Thursday 07/03 to Tuesday 12/03, Saturdays not charged, a note on the 10th.
        add(f, {rentalrows::Note{.handOver = march(7), .noSaturday = true}, {}, {}, {{march(10), "CONSEGNA RICAMBI"}}});
        add(f, {rentalrows::Note{.id = 2, .number = 2, .handOver = march(8)}, {}, {}, {}});
        for (const char *table : {"FREDDO_MOVIMENTI", "ZEB_MOVIMENTI"})
            f.exec(QStringLiteral("INSERT INTO %1 (datareg, OreLavorate, importoollire, FlagNoleggioaFreddo, "
                                  "IdNoleggioafreddo) VALUES ('2019-03-07', 8, 100, TRUE, 1)").arg(QLatin1String(table)));
        // The first run fills both tables for both rentals, giving the second run earlier rows to
        // compare with.
        generateRentals(f.base(), {1, 2}, on(march(12), true));
        if (!change.isEmpty())
            f.exec(change, values);

        const QString before = totalChanges(f);
        // The run under test, after the change. Its writes are measured by the fingerprint taken
        // just before it.
        const GenerationSummary summary = generateRentals(f.base(), {1, 2}, on(march(12), zebAsked));
        QCOMPARE(totalChanges(f) != before, writes);
        QCOMPARE(summary.failed(), 0);
        const QStringList freddo = wholeRows(f, QStringLiteral("FREDDO_MOVIMENTI"));
        const QStringList zeb = wholeRows(f, QStringLiteral("ZEB_MOVIMENTI"));

        // The same rows as a generation from scratch.
        for (const char *table : {"FREDDO_MOVIMENTI", "ZEB_MOVIMENTI"})
            f.exec(QStringLiteral("DELETE FROM %1 WHERE FlagNoleggioaFreddo = FALSE").arg(QLatin1String(table)));
        generateRentals(f.base(), {1, 2}, on(march(12), true));
        QCOMPARE(freddo, wholeRows(f, QStringLiteral("FREDDO_MOVIMENTI")));
        QCOMPARE(zeb, wholeRows(f, QStringLiteral("ZEB_MOVIMENTI")));
    }

    // The columns of a daily row, alike in both tables; each row carries the year of its own day.
    void rowColumns()
    {
        CompanyFixture f;
        // A 2018 note handed over 30/12/2018 on job 12. With working date 01/01/2019 it gets two
        // rows: 31/12/2018 and 01/01/2019.
        add(f, {rentalrows::Note{.year = 2018, .handOver = QDate(2018, 12, 30), .job = 12}, {}, {}, {}});
        generateRentals(f.base(), {1}, on(QDate(2019, 1, 1), true));
        for (const char *table : {"FREDDO_MOVIMENTI", "ZEB_MOVIMENTI"}) {
            QSqlQuery row = db::select(f.base(), QStringLiteral("SELECT fOGLIOANNO, datareg, codconto, IDCommessa, Cantiere, "
                                                                "Cliente, automezzo, autista, OreTrasferta, Gruppo, "
                                                                "FlagNoleggioaFreddo FROM %1 ORDER BY datareg")
                                                     .arg(QLatin1String(table)));
            QVERIFY(row.next());
            // The first row carries 2018, the year of its day.
            QCOMPARE(row.value(0).toInt(), 2018);
            QCOMPARE(row.value(1).toString(), QStringLiteral("2018-12-31"));
            QVERIFY(row.next());
            // The second row carries 2019 although the note is a 2018 one.
            QCOMPARE(row.value(0).toInt(), 2019);
            QCOMPARE(row.value(2).toString(), rentalrows::alfa);
            QCOMPARE(row.value(3).toInt(), 12);
            // The job is written both as the IDCommessa number and as the Cantiere text.
            QCOMPARE(row.value(4).toString(), QStringLiteral("12"));
            QCOMPARE(row.value(5).toString(), QStringLiteral("0001"));
            QCOMPARE(row.value(6).toString(), QStringLiteral("000003"));
            // autista is an empty string, not null.
            QVERIFY(!row.value(7).isNull());
            QCOMPARE(row.value(7).toString(), QString());
            QCOMPARE(row.value(8).toDouble(), 0.0);
            QVERIFY(!row.value(9).isNull());
            QCOMPARE(row.value(10).toInt(), 0);
            // Exactly two rows, one per charged day.
            QVERIFY(!row.next());
        }
    }

    // Each rental is told once done; a stop asked for is kept before the next rental.
    void stoppedBetweenRentals()
    {
        // Three rentals with defaults, each due 11/03 and 12/03.
        CompanyFixture f;
        for (int id = 1; id <= 3; ++id)
            rentalrows::note(f, {.id = id, .number = id});
        QList<int> told;
        GenerationProgress progress;
        // Records each report as id, done, total, so the order and counts can be checked in one
        // list.
        progress.told = [&](const RentalOutcome &outcome, int done, int total) { told << int(outcome.id) << done << total; };
        int asked = 0;
        // Calls go asked = 1, 2, 3, and the third is the first to answer true.
        progress.stopAsked = [&] { return ++asked > 2; };
        const GenerationSummary summary = generateRentals(f.base(), {1, 2, 3}, on(march(12)), progress);
        QVERIFY(summary.stopped);
        // Rentals 1 and 2 are reported as 1 of 3 and 2 of 3; rental 3 is never reported.
        QCOMPARE(told, (QList<int>{1, 1, 3, 2, 2, 3}));
        QCOMPARE(summary.outcomes.size(), 2);
        // Rental 2 finished before the stop, so its two rows are kept; rental 3 got none.
        QCOMPARE(rentalrows::dailyRows(2).size(), 2);
        QCOMPARE(rentalrows::dailyRows(3).size(), 0);
    }

    // A rental that fails half-way is rolled back alone; the rentals before and after it land.
    void failingRentalRolledBackAlone()
    {
        CompanyFixture f;
        for (int id = 1; id <= 3; ++id)
            rentalrows::note(f, {.id = id, .number = id});
        for (int id : {1, 2, 3})
            f.exec(QStringLiteral("INSERT INTO FREDDO_MOVIMENTI (datareg, OreLavorate, FlagNoleggioaFreddo, "
                                  "IdNoleggioafreddo) VALUES ('2019-03-11', 1, FALSE, ?)"), {id});
        // The second rental's rows cannot be written once its old ones are gone.
        if (db::dialect::isPostgresql(f.base())) {
            f.exec(QStringLiteral("CREATE FUNCTION refuse_rental_2() RETURNS trigger LANGUAGE plpgsql AS "
                                  "'BEGIN IF NEW.IdNoleggioafreddo = 2 THEN RAISE EXCEPTION ''rifiutato''; END IF; RETURN NEW; END'"));
            f.exec(QStringLiteral("CREATE TRIGGER refuse_rental_2 BEFORE INSERT ON FREDDO_MOVIMENTI "
                                  "FOR EACH ROW EXECUTE FUNCTION refuse_rental_2()"));
        } else {
            f.exec(QStringLiteral("CREATE TRIGGER refuse_rental_2 BEFORE INSERT ON FREDDO_MOVIMENTI "
                                  "WHEN NEW.IdNoleggioafreddo = 2 BEGIN SELECT RAISE(ABORT, 'rifiutato'); END"));
        }
        const GenerationSummary summary = generateRentals(f.base(), {1, 2, 3}, on(march(12)));
        QCOMPARE(summary.outcomes.size(), 3);
        QCOMPARE(int(summary.outcomes.at(1).status), int(RentalOutcome::Status::Failed));
        QVERIFY2(summary.outcomes.at(1).reason.contains(QStringLiteral("rifiutato")), qPrintable(summary.outcomes.at(1).reason));
        QCOMPARE(rentalrows::dailyRows(1), (QStringList{"11/03 8 100", "12/03 8 100"}));
        // Rental 2 keeps its old row, so its delete was rolled back with the failed insert.
        QCOMPARE(rentalrows::dailyRows(2), QStringList{"11/03 1 0"});
        // Rental 3, after the failure, is generated normally.
        QCOMPARE(rentalrows::dailyRows(3), (QStringList{"11/03 8 100", "12/03 8 100"}));
        QCOMPARE(summary.failed(), 1);
        // A failed rental does not stop the run.
        QVERIFY(!summary.stopped);
    }

    // What a run tells is what the file holds, whatever stops it: the disk full, a file that
    // takes no writes, the engine ending the transaction. The rentals not told keep their earlier
    // rows, the problem is said once, and the connection is ready for the next save.
    void refusedRunToldAsTheFileHoldsIt_data()
    {
        // refusal picks how SQLite refuses the writes; problem is a fragment expected in
        // summary.problem.
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QString>("problem");
        QTest::newRow("disk full") << "full" << "spazio su disco esaurito";
        QTest::newRow("read-only file") << "readonly" << "il database è di sola lettura";
        QTest::newRow("transaction ended by the engine") << "ended" << "annullato";
    }
    void refusedRunToldAsTheFileHoldsIt()
    {
        QFETCH(QString, refusal);
        QFETCH(QString, problem);
        if (onTestServer())
            QSKIP("the refusals are made with SQLite's own means");
        CompanyFixture f;
        QList<long> ids;
        // Twelve rentals handed over 01/01/2019, each with an old row on 31/12/2018 at 99 hours.
        // Due days run 02/01 to 12/03: 30 + 28 + 12 = 70 each.
        for (int id = 1; id <= 12; ++id) {
            rentalrows::note(f, {.id = id, .number = id, .handOver = QDate(2019, 1, 1)});
            f.exec(QStringLiteral("INSERT INTO FREDDO_MOVIMENTI (datareg, OreLavorate, FlagNoleggioaFreddo, "
                                  "IdNoleggioafreddo) VALUES ('2018-12-31', 99, FALSE, ?)"), {id});
            ids << id;
        }
        const QStringList old{QStringLiteral("31/12 99 0")};
        // full caps the file at three pages beyond its current size; readonly makes the connection
        // refuse writes; ended makes rental 7's insert roll back the whole transaction.
        if (refusal == QLatin1String("full"))
            f.exec(QStringLiteral("PRAGMA max_page_count = %1").arg(db::CercaValore(QString(), QStringLiteral("PRAGMA page_count")).toInt() + 3));
        else if (refusal == QLatin1String("readonly"))
            f.exec(QStringLiteral("PRAGMA query_only = 1"));
        else
            f.exec(QStringLiteral("CREATE TEMP TRIGGER ends_the_run BEFORE INSERT ON FREDDO_MOVIMENTI "
                                  "WHEN NEW.IdNoleggioafreddo = 7 BEGIN SELECT RAISE(ROLLBACK, 'annullato'); END"));

        QList<long> told;
        GenerationProgress progress;
        progress.told = [&](const RentalOutcome &outcome, int, int) { told << outcome.id; };
        // Any rental may be where the refusal hits, depending on when the file runs out of room.
        const GenerationSummary summary = generateRentals(f.base(), ids, on(march(12)), progress);
        QVERIFY(summary.stopped);
        QVERIFY2(summary.problem.contains(problem), qPrintable(summary.problem));
        QCOMPARE(summary.failed(), 0);
        QList<long> outcomes;
        for (const RentalOutcome &outcome : summary.outcomes)
            outcomes << outcome.id;
        // Only rentals whose rows landed are reported, and in the same order as the outcomes.
        QCOMPARE(told, outcomes);
        // A reported rental holds exactly its reported rows; any other keeps its single old row.
        for (const long id : ids) {
            const int index = int(outcomes.indexOf(id));
            if (index >= 0)
                QCOMPARE(rentalrows::dailyRows(int(id)).size(), summary.outcomes.at(index).rows);
            else
                QCOMPARE(rentalrows::dailyRows(int(id)), old);
        }
        // After a refusal no transaction may be left open on the connection.
        QVERIFY(!db::dialect::inTransaction(f.base()));

        // Lifts all three refusals; each statement has no effect where its refusal was not set.
        f.exec(QStringLiteral("PRAGMA max_page_count = 1073741823"));
        f.exec(QStringLiteral("PRAGMA query_only = 0"));
        f.exec(QStringLiteral("DROP TRIGGER IF EXISTS temp.ends_the_run"));
        const GenerationSummary again = generateRentals(f.base(), ids, on(march(12)));
        QVERIFY(again.problem.isEmpty());
        // With nothing refusing, all 12 rentals are written: 12 × 70 = 840 rows.
        QCOMPARE(again.rows(), 12 * 70);
    }

    // While another program reads the file, the run's commit cannot land: the run says it waits,
    // tries the batch again, and stops after a few tries rather than spinning.
    void runWaitsForAReader_data()
    {
        // How long the reader holds its transaction.
        QTest::addColumn<int>("readFor"); // milliseconds; 0 = until the run ends
        QTest::newRow("the reader lets go") << 300;
        QTest::newRow("the reader keeps the file") << 0;
    }
    void runWaitsForAReader()
    {
        QFETCH(int, readFor);
        if (onTestServer())
            QSKIP("a server never holds a commit back for a reader");
        CompanyFixture f;
        for (int id = 1; id <= 3; ++id)
            rentalrows::note(f, {.id = id, .number = id});
        QSqlDatabase base = f.base();
        // A short busy time, so each wait for the lock ends in 100 ms and the retries show up
        // quickly.
        db::dialect::setBusyTime(base, 100);
        std::atomic<bool> reading = false;
        std::atomic<bool> runOver = false;
        const QString path = f.path();
        // A second SQLite connection on the same file, in its own thread, opens a transaction and
        // reads, so it holds a read lock that keeps the run's commit from landing.
        std::unique_ptr<QThread> reader(QThread::create([&] {
            {
                QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("reader"));
                other.setDatabaseName(path);
                QSqlQuery query(other.open() ? other : QSqlDatabase());
                query.exec(QStringLiteral("BEGIN"));
                query.exec(QStringLiteral("SELECT COUNT(*) FROM NOLEGGIFREDDO"));
                query.next();
                reading = true;
                QElapsedTimer held;
                held.start();
                // Holds the lock until the run is over or, when readFor is set, until that time
                // has passed.
                while (!runOver && (readFor == 0 || held.elapsed() < readFor))
                    QThread::msleep(5);
                query.exec(QStringLiteral("COMMIT"));
            }
            QSqlDatabase::removeDatabase(QStringLiteral("reader"));
        }));
        reader->start();
        // The run must start only once the reader holds its lock, or it could commit before the
        // reader begins.
        while (!reading)
            QThread::msleep(5);

        QStringList waits;
        GenerationProgress progress;
        progress.waiting = [&](const QString &why) { waits << why; };
        const GenerationSummary summary = generateRentals(base, {1, 2, 3}, on(march(12)), progress);
        // Releases a reader with readFor 0, which otherwise would hold the file forever.
        runOver = true;
        QVERIFY(reader->wait(5000));
        QVERIFY(!waits.isEmpty());
        QCOMPARE(waits.first(), QStringLiteral("il database è in uso da un altro programma"));
        if (readFor > 0) {
            QVERIFY2(summary.problem.isEmpty(), qPrintable(summary.problem));
            // Once the reader lets go after 300 ms, the retried batch lands: 3 rentals × 2 days =
            // 6 rows.
            QCOMPARE(summary.rows(), 6);
        } else {
            QCOMPARE(summary.problem, QStringLiteral("il database è in uso da un altro programma"));
            QVERIFY(summary.stopped);
            // When the reader never lets go, nothing is committed and nothing is reported.
            QVERIFY(summary.outcomes.isEmpty());
            QCOMPARE(rentalrows::dailyRows(1), QStringList());
            // Fewer than ten waits shows the run gave up after a few tries.
            QVERIFY(waits.size() < 10);
        }
        QVERIFY(!db::dialect::inTransaction(base));
        // Restores the default busy time on the fixture's connection for later use.
        db::dialect::setBusyTime(base, db::dialect::defaultBusyMilliseconds);
    }

    // A run whose rentals are all skipped writes nothing and needs no write lock: it goes
    // through while another program writes to the file.
    void skippedRentalsTakeNoWriteLock()
    {
        CompanyFixture f;
        // Handed over 31/05/2008, before the cut-off, so each of the three is skipped.
        for (int id = 1; id <= 3; ++id)
            rentalrows::note(f, {.id = id, .number = id, .handOver = QDate(2008, 5, 31)});
        QSqlDatabase base = f.base();
        db::dialect::setBusyTime(base, 100);
        {
            // A second connection holds an open write transaction for the whole run.
            QSqlDatabase writer = db::openConnection(QStringLiteral("zeb_writer"), f.path());
            db::dialect::beginWriteTransaction(writer);
            db::execute(writer, QStringLiteral("INSERT INTO CANTIERI (Codice, descrizione) VALUES ('000001', 'ALTRO')"));
            // Runs while the writer's transaction is open; with the short busy time, any wait for
            // a write lock would end in a problem.
            const GenerationSummary summary = generateRentals(base, {1, 2, 3}, on(march(12)));
            QVERIFY2(summary.problem.isEmpty(), qPrintable(summary.problem));
            QCOMPARE(summary.outcomes.size(), 3);
            for (const RentalOutcome &outcome : summary.outcomes)
                QCOMPARE(int(outcome.status), int(RentalOutcome::Status::Skipped));
            // The writer commits afterwards, so the run did not disturb its transaction.
            QVERIFY(writer.commit());
        }
        db::closeConnection(QStringLiteral("zeb_writer"));
        db::dialect::setBusyTime(base, db::dialect::defaultBusyMilliseconds);
    }

    // Four notes: rental 3 is from 2018, rental 2 has a return date, and rental 4 has an empty
    // return date.
    void rentalsOfARun()
    {
        CompanyFixture f;
        rentalrows::note(f, {.id = 1, .number = 2});
        rentalrows::note(f, {.id = 2, .number = 1, .end = march(20)});
        rentalrows::note(f, {.id = 3, .year = 2018, .number = 9});
        rentalrows::note(f, {.id = 4, .number = 3});
        // An empty text in a date column, as other programs leave it in a company file; a server's
        // date column holds none.
        f.exec(db::dialect::isPostgresql(f.base()) ? QStringLiteral("UPDATE NOLEGGIFREDDO SET DATARICONSEGNA = NULL WHERE ID = 4")
                                                   : QStringLiteral("UPDATE NOLEGGIFREDDO SET DATARICONSEGNA = '' WHERE ID = 4"));
        // The expected order fits year then number: rental 3 (2018) first, then numbers 1, 2, 3
        // (rentals 2, 1, 4).
        QCOMPARE(rentalsForGeneration(f.base(), true), (QList<long>{3, 2, 1, 4}));
        // With false, only rental 2, the one with a return date, drops out; rental 4's empty text
        // counts as no date.
        QCOMPARE(rentalsForGeneration(f.base(), false), (QList<long>{3, 1, 4}));
    }

    // The lookups by statement and the generation's answers from memory follow one rule.
    void lookupsAgreeWithTheGeneration_data()
    {
        // For each day, the rate, hours and day note expected for rental 1 from both RentalLookups
        // and RentalDays.
        QTest::addColumn<QDate>("day");
        QTest::addColumn<double>("rate");
        QTest::addColumn<double>("hours");
        QTest::addColumn<QString>("note");
        // No range holds on 01/03 for rental 1, so all answers are 0 or empty, despite rental 2's
        // range.
        QTest::newRow("before every range") << march(1) << 0.0 << 0.0 << "";
        QTest::newRow("first day of the long range") << march(2) << 100.0 << 0.0 << "";
        // On 16/03 the ranges 02/03 to 24/03 and 15/03 to 20/03 both hold; the earlier start gives
        // 100 with no hours, read as 0.
        QTest::newRow("inside both: the earlier start") << march(16) << 100.0 << 0.0 << "PRIMA";
        // Two ranges start 25/03; the one inserted first gives 70 and 6 hours.
        QTest::newRow("equal starts: entered first") << march(25) << 70.0 << 6.0 << "";
        QTest::newRow("last day of a range") << march(31) << 70.0 << 6.0 << "";
        QTest::newRow("after every range") << QDate(2019, 4, 1) << 0.0 << 0.0 << "";
    }
    void lookupsAgreeWithTheGeneration()
    {
        QFETCH(QDate, day);
        QFETCH(double, rate);
        QFETCH(double, hours);
        QFETCH(QString, note);
        CompanyFixture f;
        rentalrows::rate(f, 1, march(15), march(20), 80, 4.0);
        rentalrows::rate(f, 1, march(2), march(24), 100);
        rentalrows::rate(f, 1, march(25), march(31), 70, 6.0);
        rentalrows::rate(f, 1, march(25), march(31), 60, 5.0);
        // Rental 2's range covers every day asked; the expected zeros show the answers are kept to
        // rental 1.
        rentalrows::rate(f, 2, march(1), march(31), 999, 9.0);
        rentalrows::dayNote(f, 1, march(16), QStringLiteral("PRIMA"));
        // A second note on 16/03; the expected "PRIMA" shows the first entered wins.
        rentalrows::dayNote(f, 1, march(16), QStringLiteral("SECONDA"));

        // RentalLookups answers each question with statements against the database.
        RentalLookups lookups(f.base());
        QCOMPARE(lookups.rate(1, day), rate);
        QCOMPARE(lookups.hours(1, day), hours);
        QCOMPARE(lookups.note(1, day), note);

        // The same rows fed to RentalDays through prepared queries. Stops and notes come in entry
        // order, rates by start then entry, the order the "earlier start, then entered first" rule
        // refers to.
        QSqlQuery stops = db::prepare(f.base(), QStringLiteral("SELECT DATA, NOTE FROM FREDDO_FERMATE WHERE IDFREDDO = ? ORDER BY ID"));
        QSqlQuery rates = db::prepare(f.base(), QStringLiteral("SELECT DADATA, ADATA, TARIFFA, ORE FROM FREDDO_TARIFFE "
                                                               "WHERE IDFREDDO = ? ORDER BY DADATA, ID"));
        QSqlQuery notes = db::prepare(f.base(), QStringLiteral("SELECT DATA, NOTE FROM FREDDO_NOTE WHERE IDFREDDO = ? ORDER BY ID"));
        RentalDays days;
        // Loads rental 1's stops, rates and notes into memory; the answers below come from it.
        days.load(stops, rates, notes, 1);
        QCOMPARE(days.rate(day), rate);
        QCOMPARE(days.hours(day), hours);
        QCOMPARE(days.note(day), note);
    }
};

// Runs the tests without a GUI application. The moc include is needed because the Q_OBJECT class
// is declared in this .cpp.
QTEST_GUILESS_MAIN(TestGeneration)
#include "tst_generation.moc"
