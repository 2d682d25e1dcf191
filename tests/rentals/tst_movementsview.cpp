#include "rentals/generation.h"
#include "rentals/movementsview.h"
#include "rentalrows.h"

#include <QtTest>

using namespace rentals;

namespace {

long numregOf(const QString &table, const QString &day, bool transport, int rental = 1)
{
    QSqlQuery query = db::select(db::company(),
                                 QStringLiteral("SELECT MIN(NUMREG) FROM %1 WHERE IdNoleggioafreddo = ? AND datareg = ? "
                                                "AND FlagNoleggioaFreddo = ?").arg(table),
                                 {rental, day, transport});
    return query.next() ? long(query.value(0).toLongLong()) : 0;
}

QStringList stops()
{
    QSqlQuery query = db::select(db::company(), QStringLiteral("SELECT IDFREDDO, DATA, NOTE FROM FREDDO_FERMATE ORDER BY ID"));
    QStringList rows;
    while (query.next())
        rows << query.value(0).toString() + u' ' + query.value(1).toString() + u' ' + query.value(2).toString();
    return rows;
}

} // namespace

class TestMovementsView : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The view lists the rental's rows of FREDDO_MOVIMENTI by day, transport and daily alike.
    void listsTheRentalsRows()
    {
        CompanyFixture f;
        rentalrows::note(f, {});
        rentalrows::note(f, {.id = 2, .number = 2});
        f.exec(QStringLiteral("INSERT INTO FREDDO_MOVIMENTI (datareg, automezzo, autista, OreLavorate, importoollire, "
                              "FlagNoleggioaFreddo, IdNoleggioafreddo) VALUES ('2019-03-10', '000003', '', 8, 100, TRUE, 1)"));
        generateRentals(f.base(), {1, 2}, {QDate(2019, 3, 12), false});
        const QList<RentalMovement> rows = rentalMovements(1);
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows.at(0).day, QDate(2019, 3, 10));
        QVERIFY(rows.at(0).transport);
        QCOMPARE(rows.at(0).amount, 100.0);
        QCOMPARE(rows.at(2).day, QDate(2019, 3, 12));
        QVERIFY(!rows.at(2).transport);
        QCOMPARE(rows.at(2).vehicle, QStringLiteral("000003"));
    }

    // Deleting a daily row of 12/03 records the stop "CANCELLATO" and takes its copy out of the
    // general movements at once; no later generation writes that day again, in either table.
    void cancelledDayRoundTrip()
    {
        CompanyFixture f;
        rentalrows::note(f, {});
        rentalrows::note(f, {.id = 2, .number = 2});
        const GenerationOptions options{QDate(2019, 3, 13), true};
        generateRentals(f.base(), {1, 2}, options);
        const long numreg = numregOf(QStringLiteral("FREDDO_MOVIMENTI"), QStringLiteral("2019-03-12"), false);

        QVERIFY(deleteRentalMovement(1, numreg));
        QCOMPARE(stops(), QStringList{"1 2019-03-12 CANCELLATO"});
        const QStringList left{"11/03 8 100", "13/03 8 100"};
        QCOMPARE(rentalrows::dailyRows(1), left);
        QCOMPARE(rentalrows::dailyRows(1, QStringLiteral("ZEB_MOVIMENTI")), left);
        QCOMPARE(rentalrows::dailyRows(2).size(), 3);
        QCOMPARE(rentalrows::dailyRows(2, QStringLiteral("ZEB_MOVIMENTI")).size(), 3);

        generateRentals(f.base(), {1, 2}, options);
        QCOMPARE(rentalrows::dailyRows(1), left);
        QCOMPARE(rentalrows::dailyRows(1, QStringLiteral("ZEB_MOVIMENTI")), left);

        // deleting the stop in the stops screen lets the day come back
        f.exec(QStringLiteral("DELETE FROM FREDDO_FERMATE"));
        generateRentals(f.base(), {1}, options);
        QCOMPARE(rentalrows::dailyRows(1, QStringLiteral("ZEB_MOVIMENTI")).size(), 3);
    }

    // Of two identical transport rows of a day (the truck bringing and fetching the machine on
    // the same day) one copy goes with the row deleted.
    void oneCopyPerDeletedRow()
    {
        CompanyFixture f;
        for (const char *table : {"FREDDO_MOVIMENTI", "ZEB_MOVIMENTI"}) {
            for (int copy = 0; copy < 2; ++copy)
                f.exec(QStringLiteral("INSERT INTO %1 (datareg, automezzo, autista, OreTrasferta, FlagNoleggioaFreddo, "
                                      "IdNoleggioafreddo) VALUES ('2019-03-10', '000005', '000002', 2, TRUE, 1)")
                           .arg(QLatin1String(table)));
        }
        QVERIFY(deleteRentalMovement(1, numregOf(QStringLiteral("FREDDO_MOVIMENTI"), QStringLiteral("2019-03-10"), true)));
        QCOMPARE(f.count(QStringLiteral("FREDDO_MOVIMENTI")), 1);
        QCOMPARE(f.count(QStringLiteral("ZEB_MOVIMENTI")), 1);
        QCOMPARE(stops(), QStringList{"1 2019-03-10 CANCELLATO"});
    }

    // A row already gone (or of another rental) deletes nothing and records no stop.
    void missingRowChangesNothing()
    {
        CompanyFixture f;
        f.exec(QStringLiteral("INSERT INTO FREDDO_MOVIMENTI (datareg, FlagNoleggioaFreddo, IdNoleggioafreddo) "
                              "VALUES ('2019-03-10', FALSE, 2)"));
        const long numreg = numregOf(QStringLiteral("FREDDO_MOVIMENTI"), QStringLiteral("2019-03-10"), false, 2);
        QVERIFY(numreg > 0);
        QVERIFY(!deleteRentalMovement(1, numreg + 1));
        QVERIFY(!deleteRentalMovement(1, numreg));
        QCOMPARE(f.count(QStringLiteral("FREDDO_MOVIMENTI")), 1);
        QCOMPARE(stops(), QStringList{});
    }
};

QTEST_GUILESS_MAIN(TestMovementsView)
#include "tst_movementsview.moc"
