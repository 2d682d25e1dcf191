/*
 * Checks jobOverview, which turns an OverviewFilter into one row per job with customer, first and
 * last work and rental dates, estimate, invoiced total and state. fill() builds four jobs whose
 * movements sit on the edges of March 2019: tiny hours, travel-only hours, neighbouring months and
 * the month's last day. describe() flattens each row into one bar-joined line, so a whole result
 * compares at once. The filter tests change one setting at a time over the same rows.
 */
#include "jobs/joboverview.h"
#include "support/companyrows.h"

#include <QtTest>

namespace {

const QString alfa = QStringLiteral("01040001");
const QString beta = QStringLiteral("01040002");
const QDate march(2019, 3, 1);

// worked is a QVariant so a test can store a float as well as a double.
void movement(const CompanyFixture &f, int job, const QDate &day, const QVariant &worked, double travel)
{
    f.exec(QStringLiteral("INSERT INTO ZEB_MOVIMENTI (datareg, IDCommessa, OreLavorate, OreTrasferta) VALUES (?, ?, ?, ?)"),
           {day, job, worked, travel});
}

void rentalMovement(const CompanyFixture &f, int note, const QDate &day)
{
    f.exec(QStringLiteral("INSERT INTO FREDDO_MOVIMENTI (datareg, IdNoleggioafreddo, OreLavorate) VALUES (?, ?, 8)"),
           {day, note});
}

// Invoices hang on a delivery note, not a job; the overview reaches the job through the note.
void invoice(const CompanyFixture &f, int note, double amount)
{
    f.exec(QStringLiteral("INSERT INTO FREDDO_FATTURE (IDFREDDO, DATA, NUMERO, IMPORTO) VALUES (?, ?, 1, ?)"),
           {note, QDate(2019, 2, 28), amount});
}

// Jobs: 1 ALFA "PONTE" (open), 2 ALFA "ARGINE" (closed), 3 BETA "CAPANNONE" (open, entered in
// March), 4 BETA "STRADA" (open, nothing recorded).
void fill(const CompanyFixture &f)
{
    rows::customer(f, alfa, QStringLiteral("ALFA SCAVI"));
    rows::customer(f, beta, QStringLiteral("BETA EDILE"));
    rows::job(f, 1, alfa, QStringLiteral("PONTE"), QDate(2018, 11, 5), 0, 15000);
    rows::job(f, 2, alfa, QStringLiteral("ARGINE"), QDate(2019, 1, 20), 99, 800.5);
    rows::job(f, 3, beta, QStringLiteral("CAPANNONE"), QDate(2019, 3, 2));
    rows::job(f, 4, beta, QStringLiteral("STRADA"), QDate(2019, 2, 10));

    // job 1: 0.1 hours or less never counts; travel hours alone do; other months do not
    movement(f, 1, QDate(2019, 3, 1), 0.1, 0);
    movement(f, 1, QDate(2019, 3, 2), QVariant(0.1f), 0); // single precision reads back above 0.1
    movement(f, 1, QDate(2019, 3, 5), 0.5, 0);
    // Travel hours alone make 20/03 a worked day.
    movement(f, 1, QDate(2019, 3, 20), 0, 2);
    // 0.05 hours on the 31st does not count, so 20/03 stays job 1's last March work day.
    movement(f, 1, QDate(2019, 3, 31), 0.05, 0);
    // The February and April movements fall outside March and do not change its dates.
    movement(f, 1, QDate(2019, 2, 28), 8, 0);
    movement(f, 1, QDate(2019, 4, 1), 8, 0);
    // job 2: the last day of the month counts
    movement(f, 2, QDate(2019, 3, 31), 4, 0);
    // job 3: only movements that do not count
    movement(f, 3, QDate(2019, 3, 10), 0.1, 0);

    // dry hire: notes 50 and 51 on job 1, note 52 on job 3
    rows::deliveryNote(f, 50, 1, QDate(2019, 2, 1), alfa, 1);
    // Notes 50 and 51 both belong to job 1, so their invoices add up to 1234.56.
    rows::deliveryNote(f, 51, 2, QDate(2019, 3, 1), alfa, 1);
    // Note 52 has no rental movements, so job 3 shows no rental dates.
    rows::deliveryNote(f, 52, 3, QDate(2019, 3, 1), beta, 3);
    // 27/02 and 02/04 fall outside March, so job 1's rental runs from 04/03 to 12/03.
    rentalMovement(f, 50, QDate(2019, 2, 27));
    rentalMovement(f, 50, QDate(2019, 3, 4));
    rentalMovement(f, 51, QDate(2019, 3, 12));
    rentalMovement(f, 51, QDate(2019, 4, 2));
    invoice(f, 50, 1000);
    invoice(f, 51, 234.56);
}

// A missing invoiced total shows as -, and a closed job as Chiusa. The estimate goes through
// QString::number, so 15000 prints with no decimals and 800.5 as 800.5.
QStringList describe(const QList<OverviewRow> &rows)
{
    QStringList lines;
    for (const OverviewRow &r : rows) {
        lines << QStringList{QString::number(r.id), r.entered, r.customer, r.job, r.firstWork, r.lastWork,
                             r.firstRental, r.lastRental, QString::number(r.estimate),
                             r.invoiced ? QString::number(*r.invoiced) : QStringLiteral("-"),
                             r.closed ? QStringLiteral("Chiusa") : QString(), r.account}
                     .join(QLatin1Char('|'));
    }
    return lines;
}

} // namespace

class TestJobOverview : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void columns()
    {
        CompanyFixture fixture;
        fill(fixture);
        OverviewFilter filter;
        filter.month = march;
        // includeUnworked also lists jobs with no counted work in the month, here jobs 3 and 4
        // after the worked ones.
        filter.includeUnworked = true;
        QCOMPARE(describe(jobOverview(filter)),
                 (QStringList{
                     "2|20/01/2019|ALFA SCAVI|ARGINE|31/03/2019|31/03/2019|||800.5|-|Chiusa|01040001",
                     "1|05/11/2018|ALFA SCAVI|PONTE|05/03/2019|20/03/2019|04/03/2019|12/03/2019|15000|1234.56||01040001",
                     "3|02/03/2019|BETA EDILE|CAPANNONE|||||0|-||01040002",
                     "4|10/02/2019|BETA EDILE|STRADA|||||0|-||01040002",
                 }));
    }

    void filters_data()
    {
        QTest::addColumn<QDate>("month");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("account");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<bool>("unworked");
        QTest::addColumn<QStringList>("ids");

        // States travel through the data table as ints and are cast back in filters().
        const int any = int(OverviewFilter::State::Any);
        const int open = int(OverviewFilter::State::Open);
        const int closed = int(OverviewFilter::State::Closed);
        // worked in the month: movements of 0.1 hours do not make job 3 worked
        QTest::newRow("worked in march") << march << any << "" << QDate() << QDate() << false << QStringList{"2", "1"};
        QTest::newRow("worked in february") << QDate(2019, 2, 15) << any << "" << QDate() << QDate() << false
                                            << QStringList{"1"};
        QTest::newRow("nothing in may") << QDate(2019, 5, 1) << any << "" << QDate() << QDate() << false
                                        << QStringList{};
        // state
        QTest::newRow("open") << march << open << "" << QDate() << QDate() << true << QStringList{"1", "3", "4"};
        QTest::newRow("closed") << march << closed << "" << QDate() << QDate() << true << QStringList{"2"};
        // one customer
        QTest::newRow("customer") << march << any << beta << QDate() << QDate() << true << QStringList{"3", "4"};
        // entry dates, both ends included; one end alone filters nothing
        QTest::newRow("entered in march") << march << any << "" << march << QDate(2019, 3, 31) << true
                                          << QStringList{"3"};
        // Job 2, entered 20/01, and job 4, entered 10/02, sit exactly on the two ends.
        QTest::newRow("entered up to 10/02") << march << any << "" << QDate(2019, 1, 20) << QDate(2019, 2, 10)
                                             << true << QStringList{"2", "4"};
        QTest::newRow("only from") << march << any << "" << march << QDate() << true
                                   << QStringList{"2", "1", "3", "4"};
    }
    void filters()
    {
        QFETCH(QDate, month);
        QFETCH(int, state);
        QFETCH(QString, account);
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(bool, unworked);
        QFETCH(QStringList, ids);

        CompanyFixture fixture;
        fill(fixture);
        OverviewFilter filter;
        filter.month = month;
        filter.state = OverviewFilter::State(state);
        filter.account = account;
        filter.enteredFrom = from;
        filter.enteredTo = to;
        filter.includeUnworked = unworked;
        QStringList listed;
        for (const OverviewRow &row : jobOverview(filter))
            listed << QString::number(row.id);
        QCOMPARE(listed, ids);
    }

    void jobWithoutCustomerIsNotListed()
    {
        CompanyFixture fixture;
        fill(fixture);
        // Account 01049999 has no customer row.
        rows::job(fixture, 5, QStringLiteral("01049999"), QStringLiteral("ORFANA"));
        movement(fixture, 5, QDate(2019, 3, 3), 8, 0);
        OverviewFilter filter;
        filter.month = march;
        // Only ALFA's worked jobs 1 and 2 are listed; job 5's 8 hours in March do not bring it in.
        QCOMPARE(jobOverview(filter).size(), 2);
    }
};

QTEST_GUILESS_MAIN(TestJobOverview)
#include "tst_joboverview.moc"
