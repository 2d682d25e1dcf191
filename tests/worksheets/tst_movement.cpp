/*
 * Exercises the movement logic without the screen: loading, recomputing totals, checking, saving,
 * deleting, the operator rule and the deletion word. The database cases build their own
 * CompanyFixture, seed rows with storedMovement and read them back through storedColumns. The
 * functions under test take no connection, yet their effects show up in the fixture. A Movement
 * carries its figures as text in comma-decimal form: a stored 0.1 reads "0,1", and "10,5" is
 * stored as 10.5.
 */
#include "db/connections.h"
#include "db/query.h"
#include "support/companyfixture.h"
#include "worksheets/movement.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

using namespace worksheets;

namespace {

// A movement of 12/03/2019 with every column the record shows, and the columns of the rental
// generation it leaves alone.
long storedMovement(const CompanyFixture &f, double workPrice)
{
    // NUMREG is left to the database and read back afterwards. fOGLIOANNO, Gruppo and Cantiere are
    // never loaded into a Movement, and editLeavesTheGenerationsColumns checks that they survive a
    // save.
    f.exec(QStringLiteral(
               "INSERT INTO ZEB_MOVIMENTI (datareg, codconto, IDCommessa, automezzo, autista, Autista2, ORELAV1, ORELAV2,"
               " OreLavorate, OreTrasferta, ImportoOLEuro, importooteuro, Note, DESCRIZIONELAVORO, fOGLIOANNO, Gruppo,"
               " Cantiere) VALUES ('2019-03-12', '01040001', 3, '000001', '000012', '000003', 4, 0.1, 4.1, 1.5, ?, 20,"
               " 'NOTA', 'SCAVO', 2019, 'A', '3')"),
           {workPrice});
    // The highest number is taken as that of the row just inserted.
    QSqlQuery query = db::select(f.base(), QStringLiteral("SELECT MAX(NUMREG) FROM ZEB_MOVIMENTI"));
    query.next();
    return long(query.value(0).toLongLong());
}

// The returned movement passes every check. It differs from storedMovement in date, customer, job
// and vehicle, and has only the first driver.
Movement complete()
{
    Movement m;
    m.date = QStringLiteral("15/03/2019");
    m.customer = QStringLiteral("01040002");
    m.job = QStringLiteral("7");
    m.vehicle = QStringLiteral("000002");
    // Four slots are filled, matching movementDrivers; empty strings mark unused rows.
    m.drivers = {QStringLiteral("000012"), QString(), QString(), QString()};
    m.hours = {QStringLiteral("8"), QString(), QString(), QString()};
    m.workedHours = QStringLiteral("8");
    m.travelHours = QStringLiteral("1");
    m.workPrice = QStringLiteral("150");
    m.travelPrice = QStringLiteral("10,5");
    m.note = QStringLiteral("NUOVA");
    m.description = QStringLiteral("SOLLEVAMENTO");
    return m;
}

// The result is an empty list when no row has the number, so value(0) on it gives an invalid
// QVariant.
QVariantList storedColumns(const CompanyFixture &f, long number, const QString &columns)
{
    QSqlQuery query = db::select(f.base(), QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM ZEB_MOVIMENTI WHERE NUMREG = ?"),
                                 {qlonglong(number)});
    QVariantList values;
    if (query.next()) {
        for (int i = 0; i < query.record().count(); ++i)
            values << query.value(i);
    }
    return values;
}

} // namespace

class TestMovement : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void loadsEveryColumn()
    {
        CompanyFixture fixture;
        const long number = storedMovement(fixture, 150);
        // A missing number yields nullopt, as the number + 1 check shows.
        const std::optional<Movement> m = loadMovement(number);
        QVERIFY(m);
        QCOMPARE(m->number, number);
        // The ISO date comes back as dd/MM/yyyy, job 3 as plain "3", and 0.1 and 4.1 as "0,1" and
        // "4,1".
        QCOMPARE(m->date, QStringLiteral("12/03/2019"));
        QCOMPARE(m->customer, QStringLiteral("01040001"));
        QCOMPARE(m->job, QStringLiteral("3"));
        QCOMPARE(m->vehicle, QStringLiteral("000001"));
        // Unused driver slots come back as empty strings.
        QCOMPARE(QStringList(m->drivers.begin(), m->drivers.end()), (QStringList{"000012", "000003", "", ""}));
        QCOMPARE(QStringList(m->hours.begin(), m->hours.end()), (QStringList{"4", "0,1", "", ""}));
        QCOMPARE(m->workedHours, QStringLiteral("4,1"));
        QCOMPARE(m->travelHours, QStringLiteral("1,5"));
        QCOMPARE(m->workPrice, QStringLiteral("150"));
        QCOMPARE(m->travelPrice, QStringLiteral("20"));
        QCOMPARE(m->note, QStringLiteral("NOTA"));
        QCOMPARE(m->description, QStringLiteral("SCAVO"));
        QVERIFY(!loadMovement(number + 1));
    }

    void totals_data()
    {
        QTest::addColumn<QStringList>("drivers");
        QTest::addColumn<QStringList>("hours");
        QTest::addColumn<QStringList>("hoursAfter");
        QTest::addColumn<QString>("total");
        QTest::newRow("one driver") << QStringList{"000012", "", "", ""} << QStringList{"8", "", "", ""}
                                    << QStringList{"8", "", "", ""} << "8";
        QTest::newRow("four drivers") << QStringList{"1", "2", "3", "4"} << QStringList{"8", "4,5", "2", "0,5"}
                                      << QStringList{"8", "4,5", "2", "0,5"} << "15";
        // hours of a row without driver are emptied and not counted
        QTest::newRow("driver 2 empty, hours 3") << QStringList{"000012", "", "", ""} << QStringList{"8", "3", "", ""}
                                                 << QStringList{"8", "", "", ""} << "8";
        // A driver without hours is kept, and only the 2 hours of row 2 count.
        QTest::newRow("driver without hours") << QStringList{"000012", "000003", "", ""} << QStringList{"", "2", "", ""}
                                              << QStringList{"", "2", "", ""} << "2";
        QTest::newRow("idle vehicle") << QStringList{"000012", "", "", ""} << QStringList{"0,1", "", "", ""}
                                      << QStringList{"0,1", "", "", ""} << "0,1";
        // 0,1 + 0,2 + 0,4 must read "0,7", with no trailing binary rounding digits.
        QTest::newRow("tenths add up") << QStringList{"1", "2", "3", ""} << QStringList{"0,1", "0,2", "0,4", ""}
                                       << QStringList{"0,1", "0,2", "0,4", ""} << "0,7";
        // QStringList(4) is four empty strings, so every hour is dropped and the total is "0".
        QTest::newRow("nobody") << QStringList(4) << QStringList{"1", "2", "3", "4"} << QStringList(4) << "0";
    }
    void totals()
    {
        QFETCH(QStringList, drivers);
        QFETCH(QStringList, hours);
        QFETCH(QStringList, hoursAfter);
        QFETCH(QString, total);
        Movement m;
        for (int i = 0; i < movementDrivers; ++i) {
            m.drivers[i] = drivers.at(i);
            m.hours[i] = hours.at(i);
        }
        // The 99 placeholder must be replaced, not added to. For example, four drivers give 8 +
        // 4,5 + 2 + 0,5 = 15.
        m.workedHours = QStringLiteral("99");
        totaliMovimento(m);
        QCOMPARE(QStringList(m.hours.begin(), m.hours.end()), hoursAfter);
        QCOMPARE(m.workedHours, total);
    }

    // The checks in their order; only the last failing one is shown.
    void checks_data()
    {
        QTest::addColumn<QStringList>("emptied");
        QTest::addColumn<QString>("workedHours");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("field");
        QTest::newRow("complete") << QStringList() << "8" << "" << -1;
        QTest::newRow("idle vehicle, 0,1 hours") << QStringList() << "0,1" << "" << -1;
        // From the rows, the check order is date, customer, job, first driver, worked hours. For
        // example, customer and driver both missing yields the driver message.
        QTest::newRow("0 hours") << QStringList() << "0" << "Ora lavorate non indicate" << int(MovementField::WorkedHours);
        QTest::newRow("no customer") << QStringList{"customer"} << "8" << "Cliente non inserito" << int(MovementField::Customer);
        QTest::newRow("no job") << QStringList{"job"} << "8" << "Cantiere non inserito" << int(MovementField::Job);
        // Here the hours stay 8, so the missing first driver is what gets reported.
        QTest::newRow("no first driver") << QStringList{"driver"} << "8" << "Autista n. 1 non inserito"
                                         << int(MovementField::FirstDriver);
        QTest::newRow("customer and job") << QStringList{"customer", "job"} << "8" << "Cantiere non inserito"
                                          << int(MovementField::Job);
        QTest::newRow("everything missing") << QStringList{"customer", "job", "driver"} << "0"
                                            << "Ora lavorate non indicate" << int(MovementField::WorkedHours);
        QTest::newRow("customer and driver") << QStringList{"customer", "driver"} << "8" << "Autista n. 1 non inserito"
                                             << int(MovementField::FirstDriver);
        // a movement without its day would never be listed again
        QTest::newRow("no date") << QStringList{"date"} << "8" << "Data non inserita" << int(MovementField::Date);
        QTest::newRow("no date, no customer") << QStringList{"date", "customer"} << "8" << "Cliente non inserito"
                                              << int(MovementField::Customer);
    }
    void checks()
    {
        QFETCH(QStringList, emptied);
        QFETCH(QString, workedHours);
        QFETCH(QString, message);
        QFETCH(int, field);
        Movement m = complete();
        if (emptied.contains("date"))
            m.date.clear();
        if (emptied.contains("customer"))
            m.customer.clear();
        if (emptied.contains("job"))
            m.job.clear();
        if (emptied.contains("driver"))
            m.drivers[0].clear();
        m.workedHours = workedHours;
        const std::optional<MovementRefusal> refusal = controllaMovimento(m);
        // A refusal is expected exactly when the row names a field, that is, when field is 0 or
        // more.
        QCOMPARE(bool(refusal), field >= 0);
        if (refusal) {
            QCOMPARE(refusal->message, message);
            QCOMPARE(int(refusal->field), field);
        }
    }

    void savesANewMovement()
    {
        CompanyFixture fixture;
        // A new movement is written even by operator "02" and with price 150.
        const MovementWrite written = saveMovement(complete(), QStringLiteral("02"));
        QVERIFY(written.refusal.isEmpty());
        QVERIFY(written.number > 0);
        const QVariantList stored = storedColumns(
            fixture, written.number,
            QStringLiteral("datareg, codconto, IDCommessa, automezzo, autista, Autista2, ORELAV1, ORELAV2, OreLavorate,"
                           " OreTrasferta, ImportoOLEuro, importooteuro, Note, DESCRIZIONELAVORO"));
        // Fourteen columns are selected, so all fourteen must come back.
        QCOMPARE(stored.size(), 14);
        // The date is stored in ISO form.
        QCOMPARE(stored.at(0).toString(), QStringLiteral("2019-03-15"));
        QCOMPARE(stored.at(1).toString(), QStringLiteral("01040002"));
        QCOMPARE(stored.at(2).toLongLong(), 7);
        QCOMPARE(stored.at(3).toString(), QStringLiteral("000002"));
        QCOMPARE(stored.at(4).toString(), QStringLiteral("000012"));
        // The empty second driver is stored as NULL, while its empty hours are stored as 0.
        QVERIFY(stored.at(5).isNull());
        QCOMPARE(stored.at(6).toDouble(), 8.0);
        QCOMPARE(stored.at(7).toDouble(), 0.0);
        QCOMPARE(stored.at(8).toDouble(), 8.0);
        QCOMPARE(stored.at(9).toDouble(), 1.0);
        QCOMPARE(stored.at(10).toDouble(), 150.0);
        QCOMPARE(stored.at(11).toDouble(), 10.5);
        QCOMPARE(stored.at(12).toString(), QStringLiteral("NUOVA"));
        QCOMPARE(stored.at(13).toString(), QStringLiteral("SOLLEVAMENTO"));
    }

    void editLeavesTheGenerationsColumns()
    {
        CompanyFixture fixture;
        const long number = storedMovement(fixture, 0);
        Movement m = *loadMovement(number);
        // Saving a loaded movement rewrites the same number, so the table still holds one row.
        m.hours[1] = QStringLiteral("0,1");
        m.note = QStringLiteral("CORRETTA");
        QCOMPARE(saveMovement(m, QStringLiteral("02")).number, number);
        QCOMPARE(fixture.count(QStringLiteral("ZEB_MOVIMENTI")), 1);
        // The columns outside Movement keep their inserted values.
        QCOMPARE(storedColumns(fixture, number, QStringLiteral("Note, ORELAV2, fOGLIOANNO, Gruppo, Cantiere")),
                 (QVariantList{QStringLiteral("CORRETTA"), 0.1, 2019, QStringLiteral("A"), QStringLiteral("3")}));
    }

    // Only operator "01" changes or deletes a movement whose stored work price is not 0; the
    // rule holds where the row is written, whatever the screen let through.
    void operatorRule_data()
    {
        QTest::addColumn<QString>("operatorCode");
        QTest::addColumn<double>("storedPrice");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("02 on price 150") << "02" << 150.0 << false;
        QTest::newRow("02 on price 0") << "02" << 0.0 << true;
        // A negative price counts as not 0, so "02" is refused.
        QTest::newRow("02 on a negative price") << "02" << -20.0 << false;
        QTest::newRow("01 on price 150") << "01" << 150.0 << true;
        QTest::newRow("01 on price 0") << "01" << 0.0 << true;
        // The operator code is compared as text, so "1" does not match "01".
        QTest::newRow("1 is not 01") << "1" << 150.0 << false;
    }
    void operatorRule()
    {
        QFETCH(QString, operatorCode);
        QFETCH(double, storedPrice);
        QFETCH(bool, allowed);
        // An empty refusal text means the operator is allowed.
        QCOMPARE(operatorRefusal(operatorCode, storedPrice).isEmpty(), allowed);

        CompanyFixture fixture;
        const long number = storedMovement(fixture, storedPrice);
        Movement m = *loadMovement(number);
        QCOMPARE(operatorMayChange(operatorCode, m), allowed);
        // lowering the price does not let an edit through: the stored price decides
        m.workPrice = QStringLiteral("0");
        m.note = QStringLiteral("CAMBIATA");
        const MovementWrite saved = saveMovement(m, operatorCode);
        QCOMPARE(saved.refusal.isEmpty(), allowed);
        // A refused save reports number 0 and leaves the note as stored.
        QCOMPARE(saved.number, allowed ? number : 0L);
        QCOMPARE(storedColumns(fixture, number, QStringLiteral("Note")).value(0).toString(),
                 allowed ? QStringLiteral("CAMBIATA") : QStringLiteral("NOTA"));

        // A second row is inserted so the delete is judged apart from the edit above.
        const long other = storedMovement(fixture, storedPrice);
        const MovementWrite deleted = deleteMovement(other, operatorCode);
        QCOMPARE(deleted.refusal.isEmpty(), allowed);
        QCOMPARE(fixture.count(QStringLiteral("ZEB_MOVIMENTI"), QStringLiteral("NUMREG = ?"), {qlonglong(other)}),
                 allowed ? 0 : 1);
        // a new movement with a price is anyone's to write
        QVERIFY(saveMovement(complete(), operatorCode).refusal.isEmpty());
    }

    void deletingWhatIsGone()
    {
        CompanyFixture fixture;
        const long number = storedMovement(fixture, 0);
        QVERIFY(movementExists(number));
        // Deleting reports the deleted number. Deleting it again reports 0 with no refusal, so a
        // vanished row is not an error.
        QCOMPARE(deleteMovement(number, QStringLiteral("02")).number, number);
        QVERIFY(!movementExists(number));
        const MovementWrite again = deleteMovement(number, QStringLiteral("02"));
        QCOMPARE(again.number, 0L);
        QVERIFY(again.refusal.isEmpty());
        QVERIFY(!movementExists(0));
    }

    void confirmationWord_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("confirms");
        QTest::newRow("upper case") << "STRALCO" << true;
        QTest::newRow("lower case") << "stralco" << true;
        // Case does not matter, but nothing is trimmed: a trailing blank or an empty text is
        // refused.
        QTest::newRow("mixed") << "Stralco" << true;
        QTest::newRow("other word") << "STRALCIO" << false;
        QTest::newRow("with a blank") << "STRALCO " << false;
        QTest::newRow("nothing") << "" << false;
    }
    void confirmationWord()
    {
        QFETCH(QString, typed);
        QFETCH(bool, confirms);
        QCOMPARE(confirmsDeletion(typed), confirms);
    }
};

// QTEST_GUILESS_MAIN runs the cases without a widget application.
QTEST_GUILESS_MAIN(TestMovement)
#include "tst_movement.moc"
