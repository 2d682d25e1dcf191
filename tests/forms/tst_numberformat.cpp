/*
 * Checks the conversions between numbers and the text shown in fields. Output uses '.' to group
 * thousands and ',' for decimals, whatever the mask's own signs. formatNumber prints a double
 * through a mask, and readNumber reads typed or pasted text back, refusing anything ambiguous.
 * plainNumberText gives a mask-free text, and roundedToMask gives the value a mask would print.
 * The round-trip rows tie these together: every printed figure, masked or plain, must read back as
 * the same double.
 */
#include "forms/numberformat.h"

#include <QtTest>

class TestNumberFormat : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each row holds a value, a mask and the exact text expected. The mask's ',' and '.' choose
    // grouping and decimal count.
    void format_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("text");

        // amounts of job orders and rates
        QTest::newRow("grouped") << 1234.5 << "###,##0.00" << "1.234,50";
        QTest::newRow("grouped zero") << 0.0 << "###,##0.00" << "0,00";
        QTest::newRow("grouped millions") << 1234567.891 << "##,###,###.00" << "1.234.567,89";
        // A '#' before the point prints nothing for a zero whole part and a '0' prints it: 0.5
        // through '##,###,###.00' gives ',50', while 0.0 through '###,##0.00' gives '0,00'.
        QTest::newRow("no leading zero") << 0.5 << "##,###,###.00" << ",50";
        QTest::newRow("short mask") << 12.0 << "#,###.00" << "12,00";
        // The mask does not cap the width: the extra digits are printed and grouped in threes like
        // the rest.
        QTest::newRow("wider than mask") << 123456789.0 << "#,###.00" << "123.456.789,00";
        // hours
        QTest::newRow("hours") << 8.0 << "###.00" << "8,00";
        QTest::newRow("hours zero") << 0.0 << "###.00" << ",00";
        QTest::newRow("hours wider") << 12345.25 << "###.00" << "12345,25";
        // Blanks at the head of the mask are kept as they are. One decimal rounds 5.25 up to 5,3.
        QTest::newRow("leading blanks") << 5.25 << "  #0.0" << "  5,3";
        QTest::newRow("leading blanks zero") << 0.0 << "  #0.0" << "  0,0";
        // rounding and sign
        QTest::newRow("half up") << 2.675 << "###,##0.00" << "2,68";
        // Halves round away from zero on both sides, so -2.5 with no decimals prints -3.
        QTest::newRow("half away from zero") << -2.5 << "#0" << "-3";
        QTest::newRow("negative") << -1234.5 << "###,##0.00" << "-1.234,50";
        // A negative value that rounds to zero prints without a minus sign.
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
        // The whole formatted text is compared, blanks and signs included.
        QCOMPARE(formatNumber(value, mask), text);
    }

    // What a clerk types, pastes or leaves shown in a field, and the number it is read as.
    void read_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("number");
        QTest::addColumn<double>("value");

        // the Italian way
        QTest::newRow("comma decimals") << "7,25" << true << 7.25;
        // With a comma present, every point is a group sign and each group after the first must
        // have three digits.
        QTest::newRow("grouped with decimals") << "1.234.567,89" << true << 1234567.89;
        QTest::newRow("grouped thousands") << "1.250,50" << true << 1250.5;
        QTest::newRow("grouped, no decimals") << "1.234.567" << true << 1234567.0;
        QTest::newRow("shown without a leading zero") << ",50" << true << 0.5;
        // A trailing comma with no decimals still reads as a whole number.
        QTest::newRow("comma without decimals") << "12," << true << 12.0;
        QTest::newRow("plain digits") << "1500" << true << 1500.0;
        QTest::newRow("negative") << "-1.234,50" << true << -1234.5;
        QTest::newRow("blanks around") << "  90,00 " << true << 90.0;
        // a lone point is a decimal sign, as the decimal key makes it
        QTest::newRow("pasted hours") << "7.5" << true << 7.5;
        QTest::newRow("pasted price") << "1500.50" << true << 1500.5;
        // Only one point and no comma makes the point decimal, so '1.500' is 1.5. Two points, as
        // in '1.234.567', are always groups.
        QTest::newRow("lone point before three digits") << "1.500" << true << 1.5;
        QTest::newRow("point first") << ".5" << true << 0.5;
        // refused, never read as another figure
        QTest::newRow("empty") << "" << false << 0.0;
        QTest::newRow("minus alone") << "-" << false << 0.0;
        QTest::newRow("letters") << "7,5 ore" << false << 0.0;
        QTest::newRow("two commas") << "1,2,3" << false << 0.0;
        // A point after the comma is refused, since it could be either sign.
        QTest::newRow("point after comma") << "1,234.5" << false << 0.0;
        QTest::newRow("groups not of three") << "1.23,5" << false << 0.0;
        // Here the last group after a point has two digits, so the points cannot be groups.
        QTest::newRow("points, one group short") << "1.234.56" << false << 0.0;
        QTest::newRow("minus behind") << "12-" << false << 0.0;
        QTest::newRow("plus sign") << "+5" << false << 0.0;
        QTest::newRow("exponent") << "1e5" << false << 0.0;
        QTest::newRow("blank inside") << "1 500" << false << 0.0;
        QTest::newRow("euro sign") << "€ 90" << false << 0.0;
    }
    void read()
    {
        QFETCH(QString, text);
        QFETCH(bool, number);
        QFETCH(double, value);
        // An empty optional is a refusal; a number is never made up from part of the text.
        const std::optional<double> read = readNumber(text);
        QCOMPARE(read.has_value(), number);
        // The value column of refused rows is never read. QCOMPARE compares these doubles fuzzily.
        if (number)
            QCOMPARE(*read, value);
    }

    // Shown and read back unchanged: no figure the program writes reads as another.
    void formattedReadsBack_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("mask");

        QTest::newRow("work report amount") << 1234567.89 << "##,###,###.00";
        QTest::newRow("job amount") << 1215000.5 << "###,##0.00";
        QTest::newRow("hours") << 7.25 << "###,##0.00";
        // Zero through this mask prints ',00', which has to read back as 0.
        QTest::newRow("zero amount") << 0.0 << "##,###,###.00";
        QTest::newRow("negative amount") << -90.0 << "###,##0.00";
    }
    void formattedReadsBack()
    {
        QFETCH(double, value);
        QFETCH(QString, mask);
        // The optionals are compared with ==, so both the masked text and the plain text must give
        // back the exact same double.
        QCOMPARE(readNumber(formatNumber(value, mask)), std::optional<double>(value));
        QCOMPARE(readNumber(plainNumberText(value)), std::optional<double>(value));
    }

    // A total adds up the figures printed: three rows of 7,333 hours print 7,33 and total 21,99.
    void roundedToMask_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("mask");
        QTest::addColumn<double>("rounded");

        QTest::newRow("two decimals") << 7.333 << "###,##0.00" << 7.33;
        QTest::newRow("half up") << 2.675 << "###,##0.00" << 2.68;
        // Negative halves round away from zero: -7.335 becomes -7.34.
        QTest::newRow("negative") << -7.335 << "###,##0.00" << -7.34;
        // A mask with no decimals rounds to a whole number: 7.6 becomes 8.
        QTest::newRow("no decimals") << 7.6 << "###,##0" << 8.0;
    }
    void roundedToMask()
    {
        QFETCH(double, value);
        QFETCH(QString, mask);
        QFETCH(double, rounded);
        // The leading '::' calls the free function, which the slot of the same name would
        // otherwise hide.
        QCOMPARE(::roundedToMask(value, mask), rounded);
    }
};

// Runs with a non-GUI application object, since formatting needs no widgets.
QTEST_GUILESS_MAIN(TestNumberFormat)
#include "tst_numberformat.moc"
