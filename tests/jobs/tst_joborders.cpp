/*
 * Unit-tests the job-order helpers from jobs/joborders.h without any screen. They cover numbering,
 * duplicate number checks, completeness of a new job, amount text for saving, the values completed
 * before a save, and counting a job's work reports. Tests that read the database build a fresh
 * CompanyFixture and insert only the rows they need.
 */
#include "jobs/joborders.h"
#include "support/companyrows.h"

#include <QtTest>

namespace {

using rows::alfa;
using rows::beta;

// Inserts an open job (Stato 0) with a fixed description, so only id, number and customer vary.
void jobWithNumber(const CompanyFixture &f, int id, const QString &number, const QString &account = alfa)
{
    f.exec(QStringLiteral("INSERT INTO COMMESSE (IDCOMMESSA, codice, DESCRIZIONE, CODCONTO, Stato) VALUES (?, ?, ?, ?, 0)"),
           {id, number, QStringLiteral("LAVORO"), account});
}

} // namespace

class TestJobOrders : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void nextInternalNumber_data()
    {
        QTest::addColumn<QStringList>("numbers");
        QTest::addColumn<QString>("next");
        QTest::newRow("no jobs") << QStringList{} << "000001";
        QTest::newRow("padded") << QStringList{"000009", "000010"} << "000011";
        // numeric order: as text "9" and "12" would sort after "000010"
        QTest::newRow("unpadded") << QStringList{"12", "000010", "9"} << "000013";
        // Non-numeric and empty numbers are skipped when finding the highest, so 000004 leads to
        // 000005.
        QTest::newRow("not a number") << QStringList{"000004", "ABC", ""} << "000005";
    }
    void nextInternalNumber()
    {
        QFETCH(QStringList, numbers);
        QFETCH(QString, next);
        CompanyFixture fixture;
        for (int i = 0; i < numbers.size(); ++i)
            jobWithNumber(fixture, i + 1, numbers.at(i), i % 2 ? alfa : beta);
        QCOMPARE(::nextInternalNumber(), next);
    }

    void internalNumberTaken()
    {
        CompanyFixture fixture;
        jobWithNumber(fixture, 1, QStringLiteral("000001"), alfa);
        jobWithNumber(fixture, 2, QStringLiteral("000002"), beta);
        // The second argument is the job being edited: its own number is not taken, and 0 excludes
        // no job.
        QVERIFY(::internalNumberTaken(QStringLiteral("000002"), 0)); // another customer's job counts
        QVERIFY(::internalNumberTaken(QStringLiteral("000002"), 1));
        QVERIFY(!::internalNumberTaken(QStringLiteral("000002"), 2)); // its own number
        QVERIFY(!::internalNumberTaken(QStringLiteral("000003"), 0));
    }

    void jobOrderComplete_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("created");
        QTest::addColumn<bool>("complete");
        QTest::newRow("complete") << "PONTE" << "15/03/2019" << true;
        QTest::newRow("no description") << "" << "15/03/2019" << false;
        // A description of only spaces counts as missing.
        QTest::newRow("blank description") << "   " << "15/03/2019" << false;
        QTest::newRow("9-character date") << "PONTE" << "1/03/2019" << false;
        QTest::newRow("no date") << "PONTE" << "" << false;
    }
    void jobOrderComplete()
    {
        QFETCH(QString, description);
        QFETCH(QString, created);
        QFETCH(bool, complete);
        QCOMPARE(::jobOrderComplete(description, created), complete);
    }

    void amountForSave()
    {
        // Thousands dots are dropped and the decimal comma kept; blank text becomes empty.
        QCOMPARE(::amountForSave(QStringLiteral("1.215.000,50")), QStringLiteral("1215000,50"));
        QCOMPARE(::amountForSave(QStringLiteral(" ")), QString());
    }

    void completeJobOrder_data()
    {
        QTest::addColumn<QVariant>("amount");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<double>("storedAmount");
        QTest::addColumn<int>("state");
        // A null double QVariant plays the emptied amount field, which is stored as 0.
        QTest::newRow("empty amount, open") << QVariant(QMetaType(QMetaType::Double)) << false << 0.0 << 0;
        QTest::newRow("amount, closed") << QVariant(800.5) << true << 800.5 << 99;
    }
    void completeJobOrder()
    {
        QFETCH(QVariant, amount);
        QFETCH(bool, closed);
        QFETCH(double, storedAmount);
        QFETCH(int, state);
        // Stato starts as the opposite of closed, to show it is overwritten with 99 for closed and
        // 0 for open; CODCONTO is added, making three keys.
        QVariantMap values{{QStringLiteral("IMPORTO"), amount}, {QStringLiteral("Stato"), !closed}};
        ::completeJobOrder(values, alfa, closed);
        QCOMPARE(values.value(QStringLiteral("IMPORTO")).toDouble(), storedAmount);
        QVERIFY(!values.value(QStringLiteral("IMPORTO")).isNull());
        QCOMPARE(values.value(QStringLiteral("Stato")).toInt(), state);
        QCOMPARE(values.value(QStringLiteral("CODCONTO")).toString(), alfa);
        QCOMPARE(values.size(), 3);
    }

    void workReportCount()
    {
        CompanyFixture fixture;
        rows::workReport(fixture, 1, QDate(2019, 3, 1), alfa, 7);
        rows::workReport(fixture, 2, QDate(2019, 3, 2), alfa, 7);
        rows::workReport(fixture, 3, QDate(2019, 3, 2), alfa, 8);
        // Job 7 has two of the three reports; a job with none gives 0.
        QCOMPARE(::workReportCount(7), 2);
        QCOMPARE(::workReportCount(9), 0);
    }
};

QTEST_GUILESS_MAIN(TestJobOrders)
#include "tst_joborders.moc"
