/*
 * Checks dayDocuments, which lists one day's work reports and delivery notes from a company file,
 * and the helpers shiftDay and rowAction. fillDay writes the same customers, jobs, reports and
 * notes into a fresh CompanyFixture for each test. describe flattens each DayDocument into one
 * '|'-joined line, so a whole list is compared at once. The tests fix which rows are dropped, the
 * order of reports and then notes, what the order switch does, and the edge cases of dates and row
 * actions.
 */
#include "app/daydocuments.h"
#include "support/companyrows.h"

#include <QtTest>

namespace {

// Every fixture row is placed on this day, except report 14, which is one day later. The day
// before holds no documents.
const QDate day(2019, 1, 9);

// Two customers with one job each; reports 10 (Zeta), 11 (Alfa), 12 (Alfa, job missing),
// 13 (customer missing) on the day, 14 (Alfa) the day after; notes 7 and 5 on the day, 6
// (unknown customer and job) on the day.
void fillDay(const CompanyFixture &f)
{
    rows::customer(f, QStringLiteral("01040001"), QStringLiteral("ZETA COSTRUZIONI"));
    rows::customer(f, QStringLiteral("01040002"), QStringLiteral("ALFA SCAVI"));
    rows::job(f, 1, QStringLiteral("01040001"), QStringLiteral("PONTE"));
    rows::job(f, 2, QStringLiteral("01040002"), QStringLiteral("CAPANNONE"));
    rows::workReport(f, 10, day, QStringLiteral("01040001"), 1);
    rows::workReport(f, 11, day, QStringLiteral("01040002"), 2);
    // Job 99 does not exist, so report 12 has no job and is left out of the list.
    rows::workReport(f, 12, day, QStringLiteral("01040002"), 99);
    // This account has no customer row, so report 13 has no customer and is also left out.
    rows::workReport(f, 13, day, QStringLiteral("01049999"), 1);
    rows::workReport(f, 14, day.addDays(1), QStringLiteral("01040002"), 2);
    // The second argument is the note's own number. The lists show 7 and 5, not the row keys 100
    // and 101.
    rows::deliveryNote(f, 100, 7, day, QStringLiteral("01040002"), 2);
    rows::deliveryNote(f, 101, 5, day, QStringLiteral("01040001"), 1);
    // Note 6 stays in the list even though neither its customer nor its job exists.
    rows::deliveryNote(f, 102, 6, day, QStringLiteral("01049999"), 99);
}

QStringList describe(const QList<DayDocument> &documents)
{
    QStringList lines;
    for (const DayDocument &d : documents)
        lines << QStringList{QString::number(d.id), d.kind, d.date, d.customer, d.job}.join(QLatin1Char('|'));
    return lines;
}

} // namespace

class TestDayDocuments : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void reportsWithJobAndCustomerThenNotes()
    {
        CompanyFixture fixture;
        fillDay(fixture);
        // reports without their job or customer are left out; notes follow by number, their
        // missing customer and job shown empty
        const QStringList expected = {"11|Rapporto|09/01/2019|ALFA SCAVI|CAPANNONE",
                                      "10|Rapporto|09/01/2019|ZETA COSTRUZIONI|PONTE",
                                      "5|Freddo|09/01/2019|ZETA COSTRUZIONI|PONTE", "6|Freddo|09/01/2019||",
                                      "7|Freddo|09/01/2019|ALFA SCAVI|CAPANNONE"};
        QCOMPARE(describe(dayDocuments(day, false)), expected);
    }

    void orderSwitchSortsByCustomerThenJob()
    {
        CompanyFixture fixture;
        fillDay(fixture);
        // This adds a second job to the first customer, then a report on that job and a newer
        // report for the second customer, so the two orders come out differently.
        rows::job(fixture, 3, QStringLiteral("01040001"), QStringLiteral("ARGINE"));
        rows::workReport(fixture, 20, day, QStringLiteral("01040001"), 3);
        rows::workReport(fixture, 21, day, QStringLiteral("01040002"), 2);

        QStringList ids;
        for (const DayDocument &d : dayDocuments(day, true))
            ids << QString::number(d.id);
        // With true, the list is sorted by customer and then by job, so both reports of the second
        // customer come first.
        QCOMPARE(ids.mid(0, 4), (QStringList{"21", "11", "20", "10"}));
        ids.clear();
        for (const DayDocument &d : dayDocuments(day, false))
            ids << QString::number(d.id);
        // With false, reports come newest id first, whatever their customer. Only the first four
        // entries are compared because the notes follow them.
        QCOMPARE(ids.mid(0, 4), (QStringList{"21", "20", "11", "10"}));
    }

    void dayWithoutDocuments()
    {
        CompanyFixture fixture;
        fillDay(fixture);
        // A day with no rows gives an empty list, not an error.
        QVERIFY(dayDocuments(day.addDays(-1), false).isEmpty());
    }

    void shiftDay_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("days");
        QTest::addColumn<QString>("expected");
        QTest::newRow("back") << "09/01/2019" << -1 << "08/01/2019";
        // These rows cover the end of a year, a leap day and the end of a month.
        QTest::newRow("into last year") << "01/01/2019" << -1 << "31/12/2018";
        QTest::newRow("leap day") << "28/02/2020" << 1 << "29/02/2020";
        QTest::newRow("end of february") << "28/02/2019" << 1 << "01/03/2019";
        // An empty text is no date, so it comes back empty instead of being shifted.
        QTest::newRow("not a date") << "" << 1 << "";
    }
    void shiftDay()
    {
        QFETCH(QString, from);
        QFETCH(int, days);
        QFETCH(QString, expected);
        QCOMPARE(::shiftDay(from, days), expected);
    }

    void rowAction_data()
    {
        QTest::addColumn<long>("id");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("action");
        QTest::newRow("work report") << 12L << "Rapporto" << int(RowAction::OpenWorkReport);
        // A note is refused rather than opened. An id of 0 means no document, so the action is
        // Nothing whatever the kind.
        QTest::newRow("delivery note") << 7L << "Freddo" << int(RowAction::Refuse);
        QTest::newRow("no id") << 0L << "Rapporto" << int(RowAction::Nothing);
        QTest::newRow("no id on a note") << 0L << "Freddo" << int(RowAction::Nothing);
    }
    void rowAction()
    {
        QFETCH(long, id);
        QFETCH(QString, kind);
        QFETCH(int, action);
        QCOMPARE(int(::rowAction(id, kind)), action);
    }
};

// No window is built, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestDayDocuments)
#include "tst_daydocuments.moc"
