#include "rentals/rentalprints.h"
#include "rentalrows.h"

#include <QtTest>

using namespace rentals;

class TestRentalPrints : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The note's print reads only that note; a note that is gone leaves nothing to print.
    void notePrint()
    {
        CompanyFixture f;
        rentalrows::note(f, {.id = 1, .number = 1});
        rentalrows::note(f, {.id = 2, .number = 2});
        const QString report = f.folder() + QStringLiteral("/report.sqlite");
        QCOMPARE(refillNotePrint(report, 2), 1);
        QSqlQuery query = db::select(db::forPath(report), QStringLiteral("SELECT ID, numdoc, CODCONTO FROM NoleggiFreddo"));
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toInt(), 2);
        QCOMPARE(query.value(2).toString(), rentalrows::alfa);
        QVERIFY(!query.next());
        QCOMPARE(refillNotePrint(report, 7), 0);
        QSqlQuery count = db::select(db::forPath(report), QStringLiteral("SELECT COUNT(*) FROM NoleggiFreddo"));
        QVERIFY(count.next());
        QCOMPARE(count.value(0).toInt(), 0);
    }

    // The day's list reads the rental movements of that day only.
    void dayList()
    {
        CompanyFixture f;
        for (const char *day : {"2019-03-11", "2019-03-12", "2019-03-12"})
            f.exec(QStringLiteral("INSERT INTO FREDDO_MOVIMENTI (datareg, automezzo, OreLavorate, importoollire, "
                                  "FlagNoleggioaFreddo, IdNoleggioafreddo) VALUES (?, '000003', 8, 100, 0, 1)"),
                   {QString::fromLatin1(day)});
        f.exec(QStringLiteral("INSERT INTO ZEB_MOVIMENTI (datareg, automezzo) VALUES ('2019-03-12', '000004')"));
        const QString report = f.folder() + QStringLiteral("/report.sqlite");
        QCOMPARE(refillDayList(report, QDate(2019, 3, 12)), 2);
        QSqlQuery rows = db::select(db::forPath(report), QStringLiteral("SELECT datareg, automezzo, importoollire FROM movimenti"));
        while (rows.next()) {
            QCOMPARE(rows.value(0).toString(), QStringLiteral("2019-03-12"));
            QCOMPARE(rows.value(1).toString(), QStringLiteral("000003"));
        }
        QCOMPARE(refillDayList(report, QDate(2019, 3, 13)), 0);
    }

    void key()
    {
        QCOMPARE(ddtKey(rentalrows::alfa, QStringLiteral("000007"), QStringLiteral("000003")),
                 QStringLiteral("01040001|000007|000003"));
    }
};

QTEST_GUILESS_MAIN(TestRentalPrints)
#include "tst_rentalprints.moc"
