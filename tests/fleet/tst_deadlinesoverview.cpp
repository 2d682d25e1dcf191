/*
 * Checks fleet::deadlinesOverview, which, for a working date, counts a company's overdue and
 * soon-due vehicle deadlines and lists them. Deadlines come from four due-date columns of
 * ZEB_AUTOMEZZI and from typed rows added by rows::deadline. Each case builds its own
 * CompanyFixture and calls the function with 15/03/2019. counts walks the boundaries one deadline
 * at a time, and listByDueDate checks the order and fields of a mixed list.
 */
#include "fleet/deadlinesoverview.h"
#include "support/companyfixture.h"
#include "support/companyrows.h"

#include <QtTest>

using fleet::Deadline;
using fleet::DeadlinesOverview;

namespace {

// The working date of every case; the days in counts_data are offsets from it.
const QDate workingDay(2019, 3, 15);

// Adds a vehicle with no due dates; disabled sets DISABILITATO, so a case can show that the
// vehicle's deadlines count for nothing.
void vehicle(const CompanyFixture &f, const QString &code, const QString &description, bool disabled = false)
{
    f.exec(QStringLiteral("INSERT INTO ZEB_AUTOMEZZI (CODICE, DESCRIZIONE, DISABILITATO) VALUES (?, ?, ?)"),
           {code, description, disabled});
}

} // namespace

class TestDeadlinesOverview : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Around the working date: before it is overdue, from it to 30 days later is due soon,
    // later is not counted; a disabled vehicle counts for nothing.
    void counts_data()
    {
        QTest::addColumn<QString>("source"); // a due-date column of the vehicle, or "typed"
        QTest::addColumn<int>("days");       // from the working date
        QTest::addColumn<bool>("disabled");
        QTest::addColumn<int>("overdue");
        QTest::addColumn<int>("dueSoon");

        // Boundaries: -1 is overdue, 0 and 30 are due soon, and 31 is neither counted nor listed.
        QTest::newRow("insurance due yesterday") << "SCADPOL" << -1 << false << 1 << 0;
        QTest::newRow("road tax due today") << "SCADBOLLO" << 0 << false << 0 << 1;
        QTest::newRow("inspection due in 30 days") << "SCADREVISIONE" << 30 << false << 0 << 1;
        QTest::newRow("ENPI due in 31 days") << "SCADENPI" << 31 << false << 0 << 0;
        QTest::newRow("typed, overdue for a year") << "typed" << -365 << false << 1 << 0;
        QTest::newRow("typed, due in 30 days") << "typed" << 30 << false << 0 << 1;
        QTest::newRow("typed, due in 31 days") << "typed" << 31 << false << 0 << 0;
        // A disabled vehicle drops both its column dates and its typed deadlines.
        QTest::newRow("disabled vehicle, insurance overdue") << "SCADPOL" << -1 << true << 0 << 0;
        QTest::newRow("disabled vehicle, typed due today") << "typed" << 0 << true << 0 << 0;
    }
    void counts()
    {
        QFETCH(QString, source);
        QFETCH(int, days);
        QFETCH(bool, disabled);
        QFETCH(int, overdue);
        QFETCH(int, dueSoon);

        CompanyFixture fixture;
        vehicle(fixture, "000001", "AUTOGRU 50T", disabled);
        const QDate due = workingDay.addDays(days);
        // A typed deadline is a row of type 000003; any other source names a vehicle column to
        // set. The UPDATE has no WHERE and reaches only 000001 because it is the fixture's one
        // vehicle.
        if (source == QLatin1String("typed"))
            rows::deadline(fixture, "000001", "000003", due);
        else
            fixture.exec(QStringLiteral("UPDATE ZEB_AUTOMEZZI SET %1 = ?").arg(source), {due});

        const DeadlinesOverview overview = fleet::deadlinesOverview(workingDay);
        QCOMPARE(overview.overdue, overdue);
        QCOMPARE(overview.dueSoon, dueSoon);
        // The list holds only counted deadlines, so its size is the sum of both counts.
        QCOMPARE(overview.deadlines.size(), overdue + dueSoon);
    }

    // The list holds what each deadline is and where it comes from, by due date.
    void listByDueDate()
    {
        CompanyFixture fixture;
        fixture.exec("INSERT INTO Scadenze (codice, descrizione) VALUES ('000003', 'VERIFICA GRU')");
        vehicle(fixture, "000001", "AUTOGRU 50T");
        vehicle(fixture, "000002", "BETONIERA");
        // 000001 has its insurance due 01/04, in 17 days, and ENPI due 01/03, already overdue.
        fixture.exec("UPDATE ZEB_AUTOMEZZI SET SCADPOL = ?, SCADENPI = ? WHERE CODICE = '000001'",
                     {QDate(2019, 4, 1), QDate(2019, 3, 1)});
        // 000002 has its road tax due 20/03, due soon; its inspection on 01/01/2020 is beyond 30
        // days and must be missing from the list.
        fixture.exec("UPDATE ZEB_AUTOMEZZI SET SCADBOLLO = ?, SCADREVISIONE = ? WHERE CODICE = '000002'",
                     {QDate(2019, 3, 20), QDate(2020, 1, 1)});
        rows::deadline(fixture, "000002", "000003", QDate(2019, 3, 15));
        // Type 000009 has no row in Scadenze, so its what falls back to the code itself.
        rows::deadline(fixture, "000001", "000009", QDate(2019, 2, 1)); // a type without a description

        const DeadlinesOverview overview = fleet::deadlinesOverview(workingDay);
        QStringList listed;
        for (const Deadline &d : overview.deadlines)
            listed << QStringLiteral("%1 %2 %3 %4 %5")
                          .arg(d.due.toString(Qt::ISODate), d.vehicle, d.vehicleDescription, d.what, d.typeCode);
        // Column deadlines carry an empty typeCode, hence the trailing space, and a fixed label:
        // ENPI, Bollo or Assicurazione. Typed ones carry the type's description and code.
        QCOMPARE(listed, (QStringList{"2019-02-01 000001 AUTOGRU 50T 000009 000009",
                                      "2019-03-01 000001 AUTOGRU 50T ENPI ",
                                      "2019-03-15 000002 BETONIERA VERIFICA GRU 000003",
                                      "2019-03-20 000002 BETONIERA Bollo ",
                                      "2019-04-01 000001 AUTOGRU 50T Assicurazione "}));
        // Overdue are 01/02 and 01/03; due soon are 15/03 (the working date itself), 20/03 and
        // 01/04.
        QCOMPARE(overview.overdue, 2);
        QCOMPARE(overview.dueSoon, 3);
    }
};

// No widgets are built, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestDeadlinesOverview)
#include "tst_deadlinesoverview.moc"
