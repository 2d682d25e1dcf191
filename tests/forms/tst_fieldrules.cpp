/*
 * Table-driven Qt tests for the form-field helpers. They cover keystroke filters for digit and
 * decimal fields, date normalization against a working year, character stripping, weekday names,
 * month lengths, field-tag parsing and decimal masks, plus the conversions between typed text,
 * stored values and shown text. Each `_data` slot declares columns and adds named rows, and the
 * matching slot fetches a row by column name and compares the helper's result. QtTest runs rows
 * one at a time, so each failing case is reported under its row name. The later tests build their
 * tag with FieldTag::parse, so they also depend on the parsing that `tags` checks.
 */
#include "forms/datetext.h"
#include "forms/fieldrules.h"
#include "forms/fieldvalues.h"

#include <QDate>
#include <QtTest>

// Q_OBJECT lets moc expose the private slots, which QtTest runs as test functions; the moc include
// at the end of the file is what makes that work for a class defined in a .cpp.
class TestFieldRules : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void filtroCifre_data()
    {
        QTest::addColumn<int>("key");
        // `passed` is the key the filter returns: the key itself when accepted, 0 when rejected.
        QTest::addColumn<int>("passed");

        QTest::newRow("0") << int('0') << int('0');
        QTest::newRow("9") << int('9') << int('9');
        // Backspace, key 8, passes through unchanged alongside the digits, while every punctuation
        // row, blank included, is rejected.
        QTest::newRow("backspace") << 8 << 8;
        QTest::newRow("letter") << int('a') << 0;
        QTest::newRow("point") << int('.') << 0;
        QTest::newRow("minus") << int('-') << 0;
        QTest::newRow("slash") << int('/') << 0;
        QTest::newRow("blank") << int(' ') << 0;
    }
    void filtroCifre()
    {
        QFETCH(int, key);
        QFETCH(int, passed);
        QCOMPARE(FiltroCifre(key), passed);
    }

    void filtroDecimali_data()
    {
        QTest::addColumn<int>("key");
        // `text` is what the field already holds, since the decimal filter judges a key against
        // the content typed so far.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("passed");

        // the point of the keypad writes the Italian comma
        QTest::newRow("point") << int('.') << "12" << int(',');
        // A point is refused once a comma is present, just as a second comma is.
        QTest::newRow("point after comma") << int('.') << "1,2" << 0;
        QTest::newRow("digit") << int('7') << "1,2" << int('7');
        QTest::newRow("backspace") << 8 << "1,2" << 8;
        QTest::newRow("letter") << int('a') << "" << 0;
        QTest::newRow("plus") << int('+') << "" << 0;
        // one comma and one minus, wherever the first one stands
        QTest::newRow("first comma") << int(',') << "12" << int(',');
        QTest::newRow("second comma") << int(',') << "1,2" << 0;
        // A leading comma still counts as the first one, so ",5" blocks another.
        QTest::newRow("second comma, first at start") << int(',') << ",5" << 0;
        QTest::newRow("first minus") << int('-') << "12" << int('-');
        QTest::newRow("second minus at start") << int('-') << "-12" << 0;
        // A minus already present blocks a second one whether it sits at the start or the end, as
        // in "-12" and "12-".
        QTest::newRow("second minus at end") << int('-') << "12-" << 0;
    }
    void filtroDecimali()
    {
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(int, passed);
        QCOMPARE(FiltroDecimali(key, text), passed);
    }

    void normalizzaData_data()
    {
        QTest::addColumn<QString>("text");
        // The working year is passed as text, and the rows expect two-digit and missing years to
        // be resolved against it.
        QTest::addColumn<QString>("workingYear");
        QTest::addColumn<QString>("date");

        // complete dates, whatever the working year
        QTest::newRow("with slashes") << "01/02/2019" << "2019" << "01/02/2019";
        QTest::newRow("digits") << "01022019" << "2019" << "01/02/2019";
        QTest::newRow("leap day") << "29022020" << "2019" << "29/02/2020";
        QTest::newRow("a century back, typed in full") << "01021924" << "2026" << "01/02/1924";
        // day and month take the working year
        QTest::newRow("day and month") << "0102" << "2019" << "01/02/2019";
        // two-digit years: from 80 years before the working year to 19 after it
        QTest::newRow("2026: this year's 24") << "010224" << "2026" << "01/02/2024";
        QTest::newRow("2026: next year's 27") << "191027" << "2026" << "19/10/2027";
        QTest::newRow("2026: 19 years ahead") << "010145" << "2026" << "01/01/2045";
        QTest::newRow("2026: 80 years back") << "010146" << "2026" << "01/01/1946";
        QTest::newRow("2019: 09") << "010209" << "2019" << "01/02/2009";
        QTest::newRow("2019: 19") << "010219" << "2019" << "01/02/2019";
        QTest::newRow("2019: 38 ahead") << "010238" << "2019" << "01/02/2038";
        QTest::newRow("2019: 39 back") << "010239" << "2019" << "01/02/1939";
        // "00" under working year 2019 falls in the window as 2000, and 29 February is accepted
        // because 2000 is a leap year.
        QTest::newRow("2019: 00") << "290200" << "2019" << "29/02/2000";
        // Under working year 1999 the window is 1919 to 2018, so "05" crosses the century into
        // 2005.
        QTest::newRow("1999: 05 ahead") << "010205" << "1999" << "01/02/2005";
        // not a date
        QTest::newRow("empty") << "" << "2019" << "";
        QTest::newRow("31 February") << "31022019" << "2019" << "";
        QTest::newRow("29 February, no leap year") << "29022019" << "2019" << "";
        QTest::newRow("31 February, short") << "310226" << "2026" << "";
        QTest::newRow("year of signs") << "0102-1" << "2026" << "";
        // Accepted shapes in these rows are four, six or eight digits, or ten characters with
        // slashes; five, seven and nine characters are rejected.
        QTest::newRow("seven digits") << "1234567" << "2019" << "";
        QTest::newRow("five digits") << "01022" << "2019" << "";
        // Slashes without leading zeros leave the text short of ten characters, so it is refused
        // rather than padded.
        QTest::newRow("short slashed date") << "1/2/2019" << "2019" << "";
        QTest::newRow("nine characters") << "1/02/2019" << "2019" << "";
        QTest::newRow("day beyond the month") << "321012019" << "2019" << "";
        QTest::newRow("month 13") << "01132019" << "2019" << "";
        QTest::newRow("letters") << "ab/cd/efgh" << "2019" << "";
    }
    void normalizzaData()
    {
        QFETCH(QString, text);
        QFETCH(QString, workingYear);
        QFETCH(QString, date);
        QCOMPARE(NormalizzaData(text, workingYear), date);
    }

    void togliCaratteri_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("characters");
        QTest::addColumn<QString>("kept");

        QTest::newRow("date") << "01/02/2019" << "/" << "01022019";
        // The second argument acts as a set: each of its characters is removed wherever it occurs,
        // so "a-b,c-" minus "-," leaves "abc".
        QTest::newRow("set") << "a-b,c-" << "-," << "abc";
        QTest::newRow("none present") << "abc" << "/" << "abc";
        QTest::newRow("empty") << "" << "/" << "";
    }
    void togliCaratteri()
    {
        QFETCH(QString, text);
        QFETCH(QString, characters);
        QFETCH(QString, kept);
        QCOMPARE(TogliCaratteri(text, characters), kept);
    }

    void nomeGiorno_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("name");

        // Names are in Italian, with an apostrophe in place of the accented final letter; 6
        // January 2019 is a Sunday.
        QTest::newRow("sunday") << "06/01/2019" << "Domenica";
        QTest::newRow("monday") << "07/01/2019" << "Lunedi'";
        QTest::newRow("wednesday") << "09/01/2019" << "Mercoledi'";
        QTest::newRow("saturday") << "12/01/2019" << "Sabato";
        // An impossible date such as 31 February gives an empty name.
        QTest::newRow("invalid") << "31/02/2019" << "";
    }
    void nomeGiorno()
    {
        QFETCH(QString, date);
        QFETCH(QString, name);
        QCOMPARE(NomeGiorno(date), name);
    }

    void giorniMese_data()
    {
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("days");

        QTest::newRow("january") << 1 << 2019 << 31;
        QTest::newRow("april") << 4 << 2019 << 30;
        QTest::newRow("december") << 12 << 2019 << 31;
        QTest::newRow("february") << 2 << 2019 << 28;
        QTest::newRow("february, leap") << 2 << 2020 << 29;
        // every year divisible by 4, centuries too
        QTest::newRow("february 1900") << 2 << 1900 << 29;
        // A month outside 1 to 12 gives 0 days instead of failing.
        QTest::newRow("month 0") << 0 << 2019 << 0;
        QTest::newRow("month 13") << 13 << 2019 << 0;
    }
    void giorniMese()
    {
        QFETCH(int, month);
        QFETCH(int, year);
        QFETCH(int, days);
        QCOMPARE(GiorniMese(month, year), days);
    }

    void tags_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<bool>("mandatory");

        // FieldTag::Kind is stored in an int column and compared as int, so the enum itself needs
        // no QTest support.
        const int text = int(FieldTag::Kind::Text);
        // An empty tag means plain text, not mandatory, with decimals -1, the same value "DEC"
        // alone gets when no count follows.
        QTest::newRow("none") << "" << text << -1 << false;
        QTest::newRow("INT") << "INT" << int(FieldTag::Kind::Integer) << -1 << false;
        // Lower-case "int obb" is expected to parse like the upper-case form, and "DATA OBB" below
        // counts as a date.
        QTest::newRow("int obb, lower case") << "int obb" << int(FieldTag::Kind::Integer) << -1 << true;
        QTest::newRow("DAT") << "DAT" << int(FieldTag::Kind::Date) << -1 << false;
        QTest::newRow("DATA OBB") << "DATA OBB" << int(FieldTag::Kind::Date) << -1 << true;
        QTest::newRow("DEC=2") << "DEC=2" << int(FieldTag::Kind::Decimal) << 2 << false;
        QTest::newRow("DEC=3 OBB") << "DEC=3 OBB" << int(FieldTag::Kind::Decimal) << 3 << true;
        QTest::newRow("DEC alone") << "DEC" << int(FieldTag::Kind::Decimal) << -1 << false;
        QTest::newRow("TIM OBB") << "TIM OBB" << int(FieldTag::Kind::Time) << -1 << true;
        QTest::newRow("OBB alone") << "OBB" << text << -1 << true;
        // OBB is found even inside other letters, as "XOBBX" shows, while the kind stays Text.
        QTest::newRow("OBB inside") << "XOBBX" << text << -1 << true;
    }
    void tags()
    {
        QFETCH(QString, tag);
        QFETCH(int, kind);
        QFETCH(int, decimals);
        QFETCH(bool, mandatory);
        const FieldTag parsed = FieldTag::parse(tag);
        QCOMPARE(int(parsed.kind), kind);
        QCOMPARE(parsed.decimals, decimals);
        QCOMPARE(parsed.mandatory, mandatory);
    }

    void decimalMask_data()
    {
        QTest::addColumn<int>("maxLength");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("mask");

        // Width 10 with 2 decimals gives six '#' plus "0.00", ten characters in all; width 5 gives
        // "#0.00". Width 3 is too narrow and still keeps one integer digit, "0.00". With no
        // decimals, width 4 gives "##0" with no point.
        QTest::newRow("width 10") << 10 << 2 << "######0.00";
        QTest::newRow("width 5") << 5 << 2 << "#0.00";
        QTest::newRow("too narrow") << 3 << 2 << "0.00";
        QTest::newRow("no decimals") << 4 << 0 << "##0";
    }
    void decimalMask()
    {
        QFETCH(int, maxLength);
        QFETCH(int, decimals);
        QFETCH(QString, mask);
        // The `::` prefix reaches the free function, because inside the class the unqualified name
        // decimalMask would find this slot.
        QCOMPARE(::decimalMask(maxLength, decimals), mask);
    }

    void decodifica_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("maxLength");
        QTest::addColumn<QString>("shown");

        // An empty field shows a zero in its kind's format: "0" for INT and "0,00" for DEC=2,
        // while an empty date stays empty.
        QTest::newRow("INT empty") << "INT" << "" << 5 << "0";
        QTest::newRow("INT") << "INT OBB" << "17" << 5 << "17";
        QTest::newRow("DAT empty") << "DAT" << "" << 10 << "";
        QTest::newRow("DEC=2") << "DEC=2" << "1234,5" << 10 << "1234,50";
        QTest::newRow("DEC=2 empty") << "DEC=2" << "" << 10 << "0,00";
        QTest::newRow("DEC=2 negative") << "DEC=2 OBB" << "-1,5" << 10 << "-1,50";
        QTest::newRow("DEC=3 leading comma") << "DEC=3" << ",5" << 8 << "0,500";
        // The value is rounded to the tag's decimal count, so 2,675 shows as 2,68, and short
        // fractions are padded, so 1234,5 shows as 1234,50.
        QTest::newRow("DEC=2 rounds") << "DEC=2" << "2,675" << 10 << "2,68";
        // wider than the mask of a five-character field: shown in full
        QTest::newRow("DEC=2 wider") << "DEC=2" << "123456,789" << 5 << "123456,79";
        // not a number: left for the save to point at
        QTest::newRow("DEC=2 misplaced minus") << "DEC=2" << "12-3" << 10 << "12-3";
        QTest::newRow("text") << "" << "abc" << 10 << "abc";
    }
    void decodifica()
    {
        QFETCH(QString, tag);
        QFETCH(QString, text);
        QFETCH(int, maxLength);
        QFETCH(QString, shown);
        QCOMPARE(decodificaTesto(FieldTag::parse(tag), text, maxLength), shown);
    }

    void storedValues_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        // Empty fields are expected as null QVariants of the field's type, such as QDate, LongLong
        // or QString, rather than as no value at all.
        QTest::addColumn<QVariant>("value");

        QTest::newRow("date") << "DAT" << "01/02/2019" << true << QVariant(QDate(2019, 2, 1));
        QTest::newRow("date as digits") << "DAT" << "010219" << true << QVariant(QDate(2019, 2, 1));
        // An empty date is valid input: it yields a present but null QDate variant, while an
        // impossible date yields no value.
        QTest::newRow("date empty") << "DAT" << "" << true << QVariant(QMetaType(QMetaType::QDate));
        QTest::newRow("date invalid") << "DAT" << "31022019" << false << QVariant();
        QTest::newRow("whole") << "INT" << "12" << true << QVariant(qlonglong(12));
        QTest::newRow("whole empty") << "INT" << "" << true << QVariant(QMetaType(QMetaType::LongLong));
        // For INT, points group thousands and are dropped, so 1.500.000 becomes 1500000; a comma
        // makes the text invalid.
        QTest::newRow("whole grouped") << "INT" << "1.500.000" << true << QVariant(qlonglong(1500000));
        QTest::newRow("whole with decimals") << "INT" << "12,5" << false << QVariant();
        QTest::newRow("decimal") << "DEC=2" << "1234,5" << true << QVariant(1234.5);
        QTest::newRow("decimal two commas") << "DEC" << "1,2,3" << false << QVariant();
        // read as an Italian clerk means it: points group thousands before a comma, a lone
        // point is the decimal sign
        QTest::newRow("decimal grouped") << "DEC" << "1.234,5" << true << QVariant(1234.5);
        QTest::newRow("decimal with a point") << "DEC=2" << "1500.50" << true << QVariant(1500.5);
        // Points must group exactly three digits, so a two-digit group such as "1.23,5" is
        // rejected, and so is an exponent form.
        QTest::newRow("decimal grouped wrongly") << "DEC" << "1.23,5" << false << QVariant();
        QTest::newRow("decimal exponent") << "DEC" << "1e5" << false << QVariant();
        QTest::newRow("text") << "" << "abc" << true << QVariant(QStringLiteral("abc"));
        QTest::newRow("text empty") << "OBB" << "" << true << QVariant(QMetaType(QMetaType::QString));
    }
    void storedValues()
    {
        QFETCH(QString, tag);
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(QVariant, value);
        // The working year is fixed at 2019, which turns the six-digit "010219" into 1 February
        // 2019.
        const std::optional<QVariant> stored = storedValue(text, FieldTag::parse(tag), QStringLiteral("2019"));
        QCOMPARE(stored.has_value(), valid);
        // An invalid text carries no value, so there is nothing more to compare.
        if (!valid)
            return;
        // isNull is checked on its own so that an empty field must give a truly null variant, not
        // only one that compares equal.
        QCOMPARE(stored->isNull(), value.isNull());
        QCOMPARE(*stored, value);
    }

    void displayValues_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("decode");
        QTest::addColumn<QString>("shown");

        // A stored date may be an ISO string, with or without a time after 'T' or a blank, or a
        // QDate; each is shown as dd/MM/yyyy, and text that is not a date, such as "domani", shows
        // empty.
        QTest::newRow("ISO date") << "DAT" << QVariant(QStringLiteral("2019-02-01")) << false << "01/02/2019";
        QTest::newRow("date and time") << "DAT" << QVariant(QStringLiteral("2019-02-01T00:00:00")) << false
                                       << "01/02/2019";
        QTest::newRow("date with a blank and time") << "DAT" << QVariant(QStringLiteral("2019-02-01 08:30:00")) << false
                                                    << "01/02/2019";
        QTest::newRow("date value") << "DAT" << QVariant(QDate(2019, 2, 1)) << false << "01/02/2019";
        QTest::newRow("null date") << "DAT" << QVariant() << false << "";
        QTest::newRow("no date") << "DAT" << QVariant(QStringLiteral("domani")) << false << "";
        // Without decoding a decimal is shown as stored, with a comma, "1234,5"; with decoding it
        // is padded to the tag's decimals.
        QTest::newRow("decimal") << "DEC" << QVariant(1234.5) << false << "1234,5";
        QTest::newRow("decimal decoded") << "DEC=2" << QVariant(1234.5) << true << "1234,50";
        QTest::newRow("null whole") << "INT" << QVariant() << false << "";
        // A null INT shows empty unless decoded, and decoding gives "0", matching
        // decodificaTesto's empty INT row.
        QTest::newRow("null whole decoded") << "INT" << QVariant() << true << "0";
        QTest::newRow("text") << "" << QVariant(QStringLiteral("abc")) << false << "abc";
    }
    void displayValues()
    {
        QFETCH(QString, tag);
        QFETCH(QVariant, stored);
        QFETCH(bool, decode);
        QFETCH(QString, shown);
        // The width is 10 for every row, so the DEC=2 mask never cuts the decoded value short.
        QCOMPARE(displayValue(stored, FieldTag::parse(tag), 10, decode), shown);
    }

    // The screens' date text both ways: only ten characters make a date.
    void dateTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("date");

        QTest::newRow("date") << "01/02/2019" << QDate(2019, 2, 1);
        QTest::newRow("without leading zeros") << "1/2/2019" << QDate();
        QTest::newRow("no such day") << "31/02/2019" << QDate();
        QTest::newRow("empty") << "" << QDate();
    }
    void dateTexts()
    {
        QFETCH(QString, text);
        QFETCH(QDate, date);
        QCOMPARE(dateFromText(text), date);
        // The reverse conversion must give back the very text of each valid row, so only
        // zero-padded dd/MM/yyyy text can pass both ways; invalid dates must give empty text.
        QCOMPARE(textOfDate(date), date.isValid() ? text : QString());
    }
};

// QTEST_GUILESS_MAIN builds a QCoreApplication, with no GUI, and runs every slot of the class.
QTEST_GUILESS_MAIN(TestFieldRules)
#include "tst_fieldrules.moc"
