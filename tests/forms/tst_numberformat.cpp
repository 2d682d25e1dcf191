#include "forms/numberformat.h"

#include <QtTest>

class TestNumberFormat : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void format_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("text");

        // amounts of job orders and rates
        QTest::newRow("grouped") << 1234.5 << "###,##0.00" << "1.234,50";
        QTest::newRow("grouped zero") << 0.0 << "###,##0.00" << "0,00";
        QTest::newRow("grouped millions") << 1234567.891 << "##,###,###.00" << "1.234.567,89";
        QTest::newRow("no leading zero") << 0.5 << "##,###,###.00" << ",50";
        QTest::newRow("short mask") << 12.0 << "#,###.00" << "12,00";
        QTest::newRow("wider than mask") << 123456789.0 << "#,###.00" << "123.456.789,00";
        // hours
        QTest::newRow("hours") << 8.0 << "###.00" << "8,00";
        QTest::newRow("hours zero") << 0.0 << "###.00" << ",00";
        QTest::newRow("hours wider") << 12345.25 << "###.00" << "12345,25";
        QTest::newRow("leading blanks") << 5.25 << "  #0.0" << "  5,3";
        QTest::newRow("leading blanks zero") << 0.0 << "  #0.0" << "  0,0";
        // rounding and sign
        QTest::newRow("half up") << 2.675 << "###,##0.00" << "2,68";
        QTest::newRow("half away from zero") << -2.5 << "#0" << "-3";
        QTest::newRow("negative") << -1234.5 << "###,##0.00" << "-1.234,50";
        QTest::newRow("negative rounding to zero") << -0.001 << "###,##0.00" << "0,00";
        // masks of the decimal fields: # signs, then 0, the comma and the decimals
        QTest::newRow("DEC=2 width 10") << 1234.5 << "######0.00" << "1234,50";
        QTest::newRow("DEC=2 width 5") << 123.456 << "#0.00" << "123,46";
        QTest::newRow("DEC=0") << 7.6 << "#0" << "8";
    }
    void format()
    {
        QFETCH(double, value);
        QFETCH(QString, mask);
        QFETCH(QString, text);
        QCOMPARE(formatNumber(value, mask), text);
    }

    // One way for an amount and a job number on every screen.
    void amountsAndJobs()
    {
        QCOMPARE(amountText(5200), QStringLiteral("5.200,00"));
        QCOMPARE(amountText(0.5), QStringLiteral("0,50"));
        QCOMPARE(amountText(-1234567.891), QStringLiteral("-1.234.567,89"));
        QCOMPARE(jobCodeText(7), QStringLiteral("000007"));
        QCOMPARE(jobCodeText(1234567), QStringLiteral("1234567"));
        QCOMPARE(jobCodeText(0), QString());
    }
};

QTEST_GUILESS_MAIN(TestNumberFormat)
#include "tst_numberformat.moc"
