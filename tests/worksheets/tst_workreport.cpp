/*
 * Tests the work report helpers. RICALCOLA resolves typed vehicle, driver and slinger codes and
 * rewrites the six rows' amounts and total. slotColumns turns the rows into stored column values,
 * ULTIMONUMERO gives a year's last report number, controllaRapportino decides whether a save is
 * refused and where the focus goes, and completeWorkReport fills header columns. The lookups and
 * the numbering run against a company fixture with a few master rows, while the checks and column
 * tests pass their values directly.
 */
#include "forms/program_state.h"
#include "support/companyrows.h"
#include "support/workingstate.h"
#include "worksheets/workreport.h"

#include <QtTest>

using namespace worksheets;

namespace {

// Vehicles 000001 GRU 50 T and 000007 AUTOCARRO; drivers 000012 ROSSI MARIO and 000003
// BIANCHI LUCA (also a slinger).
void fillMasters(const CompanyFixture &f)
{
    rows::vehicle(f, QStringLiteral("000001"), QStringLiteral("GRU 50 T"));
    rows::vehicle(f, QStringLiteral("000007"), QStringLiteral("AUTOCARRO"));
    // Both people are written to ZEB_AUTISTI, so the slinger lookup finds 000003 among the
    // drivers.
    for (const auto &[code, name] : {std::pair{"000012", "ROSSI MARIO"}, std::pair{"000003", "BIANCHI LUCA"}})
        f.exec(QStringLiteral("INSERT INTO ZEB_AUTISTI (Codice, nominativo) VALUES (?, ?)"),
               {QString::fromLatin1(code), QString::fromLatin1(name)});
}

// The number is a QVariant so that a test can store it as text.
void report(const CompanyFixture &f, int id, int year, const QVariant &number)
{
    f.exec(QStringLiteral("INSERT INTO ZEB_FOGLILAV (IDFOGLIO, ANNREG, NUMREG) VALUES (?, ?, ?)"), {id, year, number});
}

} // namespace

class TestWorkReport : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A code typed in one row's vehicle, driver or slinger field, and what RICALCOLA makes of it.
    void lookups_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("slot");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");

        // padded to six characters, then found
        QTest::newRow("driver 12 in row 3") << 2 << "driver" << "12" << "000012" << "ROSSI MARIO";
        QTest::newRow("vehicle 1 in row 1") << 0 << "vehicle" << "1" << "000001" << "GRU 50 T";
        QTest::newRow("vehicle with trailing blank") << 5 << "vehicle" << "7 " << "000007" << "AUTOCARRO";
        QTest::newRow("slinger among the drivers") << 4 << "slinger" << "3" << "000003" << "BIANCHI LUCA";
        QTest::newRow("full code") << 1 << "driver" << "000003" << "000003" << "BIANCHI LUCA";
        // unknown codes are emptied with their name
        QTest::newRow("unknown driver") << 2 << "driver" << "99" << "" << "";
        // 000007 is a vehicle, not a driver, so typed as a driver it is emptied.
        QTest::newRow("vehicle code as driver") << 0 << "driver" << "7" << "" << "";
        QTest::newRow("unknown slinger") << 5 << "slinger" << "12A" << "" << "";
        // an empty slot is left alone
        QTest::newRow("empty vehicle") << 3 << "vehicle" << "" << "" << "";
    }
    void lookups()
    {
        QFETCH(int, row);
        QFETCH(QString, slot);
        QFETCH(QString, typed);
        QFETCH(QString, code);
        QFETCH(QString, name);
        CompanyFixture fixture;
        fillMasters(fixture);
        ProgramState state = workingState(QStringLiteral("15/03/2019"));
        WorkReportSlots slots;
        // Field and label refer into the chosen row, so after RICALCOLA they read what it wrote
        // back.
        WorkReportRow &r = slots.rows[row];
        QString &field = slot == "vehicle" ? r.vehicle : slot == "driver" ? r.driver : r.slinger;
        const QString &label = slot == "vehicle" ? r.vehicleName : slot == "driver" ? r.driverName : r.slingerName;
        field = typed;
        RICALCOLA(slots, state);
        QCOMPARE(field, code);
        QCOMPARE(label, name);
    }

    // Amounts of the six rows: each rewritten with grouping and two decimals, a zero or empty
    // one left empty rather than ",00"; the total of work plus travel, shown also when zero;
    // empty hours become "0".
    void totals_data()
    {
        QTest::addColumn<QStringList>("work");
        QTest::addColumn<QStringList>("travel");
        QTest::addColumn<QStringList>("slinger");
        QTest::addColumn<QStringList>("workShown");
        QTest::addColumn<QStringList>("travelShown");
        QTest::addColumn<QStringList>("slingerShown");
        QTest::addColumn<QString>("total");

        // Six empty strings, one for each row.
        const QStringList empty(6);
        // With nothing typed, the total is still shown, as 0,00.
        QTest::newRow("nothing") << empty << empty << empty << empty << empty << empty << "0,00";
        // The total adds the work and travel amounts only: 1500 + 200 gives 1.700,00, and slinger
        // amounts never enter it.
        QTest::newRow("1500 and 200 in row 1")
            << QStringList{"1500", "", "", "", "", ""} << QStringList{"200", "", "", "", "", ""} << empty
            << QStringList{"1.500,00", "", "", "", "", ""} << QStringList{"200,00", "", "", "", "", ""} << empty
            << "1.700,00";
        // Work sums to 2100.5 and travel to 210.25, giving 2.310,75.
        QTest::newRow("every row, decimals")
            << QStringList{"100,5", "200", "300", "400", "500", "600"}
            << QStringList{"10", "20", "30", "40", "50", "60,25"} << empty
            << QStringList{"100,50", "200,00", "300,00", "400,00", "500,00", "600,00"}
            << QStringList{"10,00", "20,00", "30,00", "40,00", "50,00", "60,25"} << empty << "2.310,75";
        // a shown amount read back as it is shown: thousands points and the decimal comma
        QTest::newRow("amounts already shown")
            << QStringList{"1.234.567,89", ",00", "", "", "", ""} << QStringList{"1.000,00", "", "", "", "", ""}
            << QStringList{"1.250,50", "", "", "", "", "75"}
            << QStringList{"1.234.567,89", "", "", "", "", ""} << QStringList{"1.000,00", "", "", "", "", ""}
            << QStringList{"1.250,50", "", "", "", "", "75,00"} << "1.235.567,89";
        // Values below one gain a leading zero ("0,50", "0,75"), and a typed 0 is emptied. The
        // total counts only the 0.5 of work.
        QTest::newRow("below one, and a typed zero")
            << QStringList{"0,5", "0", "", "", "", ""} << empty << QStringList{",75", "", "", "", "", ""}
            << QStringList{"0,50", "", "", "", "", ""} << empty << QStringList{"0,75", "", "", "", "", ""} << "0,50";
        // -50 + 80 gives 30,00.
        QTest::newRow("negative correction")
            << QStringList{"-50", "80", "", "", "", ""} << empty << empty
            << QStringList{"-50,00", "80,00", "", "", "", ""} << empty << empty << "30,00";
    }
    void totals()
    {
        QFETCH(QStringList, work);
        QFETCH(QStringList, travel);
        QFETCH(QStringList, slinger);
        QFETCH(QStringList, workShown);
        QFETCH(QStringList, travelShown);
        QFETCH(QStringList, slingerShown);
        QFETCH(QString, total);
        CompanyFixture fixture;
        ProgramState state = workingState(QStringLiteral("15/03/2019"));
        WorkReportSlots slots;
        // The data lists hold six entries each, one per row.
        for (int i = 0; i < workReportRows; ++i) {
            slots.rows[i].workAmount = work.at(i);
            slots.rows[i].travelAmount = travel.at(i);
            slots.rows[i].slingerAmount = slinger.at(i);
        }
        // Only row 1 has hours, so every other row shows 0/0 afterwards.
        slots.rows[1].hours = QStringLiteral("8");
        slots.rows[1].travelHours = QStringLiteral("1,5");
        RICALCOLA(slots, state);
        QStringList w, t, s, hours;
        for (const WorkReportRow &row : slots.rows) {
            w << row.workAmount;
            t << row.travelAmount;
            s << row.slingerAmount;
            hours << row.hours + QLatin1Char('/') + row.travelHours;
        }
        QCOMPARE(w, workShown);
        QCOMPARE(t, travelShown);
        QCOMPARE(s, slingerShown);
        QCOMPARE(slots.total, total);
        QCOMPARE(hours, (QStringList{"0/0", "8/1,5", "0/0", "0/0", "0/0", "0/0"}));
    }

    // What a save writes for the rows: numbers as numbers, empty codes as Null.
    void slotColumnsAsStored()
    {
        WorkReportSlots slots;
        slots.rows[0] = {QStringLiteral("000001"), QStringLiteral("GRU 50 T"), QStringLiteral("000012"),
                         QStringLiteral("ROSSI MARIO"), QStringLiteral("8,5"), QStringLiteral("1"),
                         QStringLiteral("1.500,00"), QStringLiteral(",00"), QString(), QString(),
                         QStringLiteral("2"), QString(), QStringLiteral("1.250,50"), QStringLiteral("a")};
        slots.total = QStringLiteral("1.500,00");
        const QVariantMap values = slotColumns(slots);
        // Display strings are read back as numbers: "8,5" gives 8.5, "1.500,00" gives 1500, and
        // ",00" gives 0 rather than Null. The group "a" is stored in upper case.
        QCOMPARE(values.value("AUTOM1").toString(), QStringLiteral("000001"));
        QCOMPARE(values.value("AUTISTA1").toString(), QStringLiteral("000012"));
        // The empty slinger code and every code of the untouched row 2 are stored as Null.
        QVERIFY(values.value("IMBRAC1").isNull());
        QVERIFY(values.value("AUTOM2").isNull());
        QCOMPARE(values.value("GRUPPO1").toString(), QStringLiteral("A"));
        QCOMPARE(values.value("ORELAV1").toDouble(), 8.5);
        QCOMPARE(values.value("IMPLAV1").toDouble(), 1500.0);
        QCOMPARE(values.value("IMPTRA1").toDouble(), 0.0);
        QCOMPARE(values.value("OREIMB1").toDouble(), 2.0);
        QCOMPARE(values.value("IMPIMB1").toDouble(), 1250.5);
        QCOMPARE(values.value("TOTIMP").toDouble(), 1500.0);
        // Eleven columns for each of the six rows, plus the total.
        QCOMPARE(values.size(), 6 * 11 + 1);
    }

    void ultimoNumero_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("last");
        QTest::newRow("first report of a year") << 2020 << 0;
        QTest::newRow("after 57, with gaps") << 2019 << 57;
        QTest::newRow("numeric order, not text order") << 2018 << 10;
    }
    void ultimoNumero()
    {
        QFETCH(int, year);
        QFETCH(int, last);
        CompanyFixture fixture;
        // 2019: 1, 2, 5, 57 (written in another order); 2018: 9 and 10, 10 stored as text.
        int id = 1;
        // The numbers are written as 5, 57, 1, 2, so the result cannot come from insertion order.
        for (int number : {5, 57, 1, 2})
            report(fixture, id++, 2019, number);
        report(fixture, id++, 2018, 9);
        // Stored as text, 10 must still beat 9, so numbers are compared as numbers.
        report(fixture, id++, 2018, QStringLiteral("10"));
        QCOMPARE(ULTIMONUMERO(year), long(last));
    }

    // The checks of a save in their order: the last failing check's message (a check without
    // a message of its own keeps the one before) and the field the focus goes to.
    void checks_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("customer");
        QTest::addColumn<QString>("job");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<bool>("clearDate");

        QTest::newRow("complete") << "15/03/2019" << "01040001" << "000001" << "" << "" << false;
        // An empty job and a job of all zeros are refused alike.
        QTest::newRow("job empty") << "15/03/2019" << "01040001" << "" << "IdCommessa non valido" << "IDCOMMESSA" << false;
        QTest::newRow("job 0") << "15/03/2019" << "01040001" << "000000" << "IdCommessa non valido" << "IDCOMMESSA" << false;
        // A date outside working year 2019 also asks for the date to be cleared.
        QTest::newRow("other year") << "31/12/2018" << "01040001" << "000001"
                                    << "DATA REGISTRAZIONE NON APPARTENENTE ALL'ESERCIZIO" << "DATREG" << true;
        // With the date outside the year, a job of "0" leaves the date's message and focus in
        // place.
        QTest::newRow("other year, job 0") << "31/12/2018" << "01040001" << "0"
                                           << "DATA REGISTRAZIONE NON APPARTENENTE ALL'ESERCIZIO" << "DATREG" << true;
        // once refused in silence and written, never to be listed: now refused with a message
        QTest::newRow("date empty") << "" << "01040001" << "000001" << "Data registrazione non indicata" << "DATREG" << false;
        QTest::newRow("customer empty") << "15/03/2019" << "" << "000001" << "Cliente non indicato" << "CODCONTO" << false;
        // With both date and customer empty, the customer's message and focus win as the later
        // check.
        QTest::newRow("date and customer empty") << "" << "" << "000001" << "Cliente non indicato" << "CODCONTO" << false;
        // the empty job comes last: the box says why the focus goes to the job
        QTest::newRow("customer and job empty") << "15/03/2019" << "" << "" << "IdCommessa non valido" << "IDCOMMESSA" << false;
        // Outside the year with no customer, the customer's message and focus apply, while
        // clearDate stays true from the date check.
        QTest::newRow("other year, customer empty") << "01/01/2020" << "" << "000001" << "Cliente non indicato"
                                                    << "CODCONTO" << true;
        QTest::newRow("all empty") << "" << "" << "" << "IdCommessa non valido" << "IDCOMMESSA" << false;
    }
    void checks()
    {
        QFETCH(QString, date);
        QFETCH(QString, customer);
        QFETCH(QString, job);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        QFETCH(bool, clearDate);
        const std::optional<WorkReportRefusal> refusal = controllaRapportino(date, customer, job, QStringLiteral("2019"));
        // A refusal is expected exactly when a focus column is given.
        QCOMPARE(bool(refusal), !focus.isEmpty());
        if (!refusal)
            return;
        QCOMPARE(refusal->message, message);
        QCOMPARE(refusal->focusColumn, focus);
        QCOMPARE(refusal->clearDate, clearDate);
    }

    void header()
    {
        QVariantMap values;
        // Job "000012" is stored as the number 12, an empty commission as Null and an empty
        // invoice number as "0".
        completeWorkReport(values, {QStringLiteral("01040001"), QStringLiteral("000012"), QString(), 4, QString()});
        QCOMPARE(values.value("IDCOMMESSA").toLongLong(), 12);
        QCOMPARE(values.value("CODCONTO").toString(), QStringLiteral("01040001"));
        QVERIFY(values.value("IDCOMMISSIONE").isNull());
        QCOMPARE(values.value("TIPOLAVORO").toInt(), 4);
        QCOMPARE(values.value("NUMFAT").toString(), QStringLiteral("0"));
        // The same map is completed again, so the new values replace those of the first call.
        completeWorkReport(values, {QStringLiteral("01040001"), QStringLiteral("3"), QStringLiteral("77"), 0,
                                    QStringLiteral("F12")});
        QCOMPARE(values.value("IDCOMMISSIONE").toLongLong(), 77);
        QCOMPARE(values.value("NUMFAT").toString(), QStringLiteral("F12"));
        // Kind 4, the value used for TIPOLAVORO above, is Trasporto.
        QCOMPARE(kindsOfWork().at(4), QStringLiteral("Trasporto"));
    }
};

QTEST_GUILESS_MAIN(TestWorkReport)
#include "tst_workreport.moc"
