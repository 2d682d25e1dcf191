/*
 * Checks the movement search in two ways. movementSearchStatement must turn the date, job,
 * customer and number filters into exact SQL text with bound values. findMovements must return the
 * matching rows of a fixture database. The statement cases compare strings only, while found and
 * lineCells first insert customers, jobs and movements and then read the results back. The helper
 * inserts every movement with the same vehicle and travel hours, so only the filtered columns vary
 * between rows.
 */
#include "support/companyrows.h"
#include "worksheets/movementsearch.h"

#include <QtTest>

using namespace worksheets;

namespace {

// Every statement starts with these fixed conditions, so a row with no positive number, no
// positive worked hours or a non-null IdFreddo never appears. Each filter is appended after them
// as " AND (...)", before the order clause.
const QString base = QStringLiteral(
    "SELECT Numreg, datareg, RagSoc, CommDescr, AutomDescr, Autista, AutistaDescr, OreLavorate, OreTrasferta"
    " FROM Qry_Movimenti WHERE Numreg > 0 AND OreLavorate > 0 AND IdFreddo IS NULL");
// Results are sorted by date and then by movement number, and the expected lists of the found test
// rely on that order.
const QString order = QStringLiteral(" ORDER BY datareg, Numreg");

// Writes one movement on vehicle 000001 with 1.5 travel hours. Rental and driver are written as
// given, so they are null unless a test passes them.
void movement(const CompanyFixture &f, int number, const QDate &date, const QString &account, int job, double hours,
              const QVariant &rental = QVariant(), const QString &driver = QString())
{
    f.exec(QStringLiteral("INSERT INTO ZEB_MOVIMENTI (NUMREG, datareg, codconto, IDCommessa, automezzo, autista,"
                          " OreLavorate, OreTrasferta, IdNoleggioafreddo) VALUES (?, ?, ?, ?, '000001', ?, ?, 1.5, ?)"),
           {number, date, account, job, driver, hours, rental});
}

} // namespace

class TestMovementSearch : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The statement of each set of parameters, with what it binds.
    void statement_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<int>("job");
        QTest::addColumn<QString>("customer");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QVariantList>("values");

        // Empty dates, job 0, an empty customer and number 0 each mean no filter, which leaves
        // only the fixed conditions and no bound values.
        QTest::newRow("nothing") << "" << "" << 0 << "" << 0 << base + order << QVariantList();
        QTest::newRow("both dates") << "01/03/2019" << "31/03/2019" << 0 << "" << 0
                                    << base + " AND (datareg >= ?) AND (datareg <= ?)" + order
                                    << QVariantList{QDate(2019, 3, 1), QDate(2019, 3, 31)};
        // one date alone is an open-ended range
        QTest::newRow("only from") << "01/03/2019" << "" << 0 << "" << 0 << base + " AND (datareg >= ?)" + order
                                   << QVariantList{QDate(2019, 3, 1)};
        QTest::newRow("only to") << "" << "31/03/2019" << 0 << "" << 0 << base + " AND (datareg <= ?)" + order
                                 << QVariantList{QDate(2019, 3, 31)};
        // The from date "1/3/2019" adds no condition, so only the to date is bound.
        QTest::newRow("short date") << "1/3/2019" << "31/03/2019" << 0 << "" << 0 << base + " AND (datareg <= ?)" + order
                                    << QVariantList{QDate(2019, 3, 31)};
        // Job and number are expected in the bound list as qlonglong values.
        QTest::newRow("job") << "" << "" << 12 << "" << 0 << base + " AND (IDCommessa = ?)" + order << QVariantList{12LL};
        QTest::newRow("customer") << "" << "" << 0 << "01040001" << 0 << base + " AND (Codconto = ?)" + order
                                  << QVariantList{"01040001"};
        // The quote reaches the database only as a bound value, so the SQL text is the same as for
        // any other customer.
        QTest::newRow("customer with a quote, bound") << "" << "" << 0 << "0104'001" << 0 << base + " AND (Codconto = ?)" + order
                                                      << QVariantList{"0104'001"};
        QTest::newRow("movement number") << "" << "" << 0 << "" << 57 << base + " AND (Numreg = ?)" + order
                                         << QVariantList{57LL};
        // Filters are appended in a fixed order (from, to, job, customer, number), and the values
        // follow the same order as the question marks.
        QTest::newRow("everything") << "01/03/2019" << "31/03/2019" << 3 << "01040002" << 9
                                    << base + " AND (datareg >= ?) AND (datareg <= ?) AND (IDCommessa = ?) AND (Codconto = ?) AND (Numreg = ?)"
                                           + order
                                    << QVariantList{QDate(2019, 3, 1), QDate(2019, 3, 31), 3LL, "01040002", 9LL};
    }
    void statement()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(int, job);
        QFETCH(QString, customer);
        QFETCH(int, number);
        QFETCH(QString, sql);
        QFETCH(QVariantList, values);
        // The braces fill the search parameters in the order from, to, job, customer, number.
        const Statement built = movementSearchStatement({from, to, job, customer, number});
        QCOMPARE(built.sql, sql);
        QCOMPARE(built.values, values);
    }

    // Hand-entered movements with hours; the generation's rows and 0 hours never listed.
    void found_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<int>("job");
        QTest::addColumn<QString>("customer");
        QTest::addColumn<QStringList>("numbers");
        // 7 names rental 0, that is none: it was entered by hand
        QTest::newRow("all, by date then number") << "" << "" << 0 << "" << QStringList{"4", "2", "7", "9", "3"};
        // Both bounds are inclusive: the 11 March rows pass, while those of 1 and 13 March do not.
        QTest::newRow("range") << "10/03/2019" << "12/03/2019" << 0 << "" << QStringList{"2", "7", "9"};
        // From 12 March on, only movement 3, dated the 13th, remains.
        QTest::newRow("only from: that day on") << "12/03/2019" << "" << 0 << "" << QStringList{"3"};
        QTest::newRow("only to: up to that day") << "" << "11/03/2019" << 0 << "" << QStringList{"4", "2", "7", "9"};
        QTest::newRow("customer") << "" << "" << 0 << rows::beta << QStringList{"3"};
        QTest::newRow("job") << "" << "" << 1 << "" << QStringList{"4", "2", "7", "9"};
        // Job 4 belongs to beta's movement, so together with customer alfa no row matches.
        QTest::newRow("nothing found") << "" << "" << 4 << rows::alfa << QStringList();
    }
    void found()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(int, job);
        QFETCH(QString, customer);
        QFETCH(QStringList, numbers);
        CompanyFixture f;
        // The customers and jobs are written before the movements that refer to them.
        rows::twoCustomersWithJobs(f);
        movement(f, 2, QDate(2019, 3, 11), rows::alfa, 1, 8);
        movement(f, 9, QDate(2019, 3, 11), rows::alfa, 1, 0.1);
        movement(f, 3, QDate(2019, 3, 13), rows::beta, 4, 2);
        movement(f, 4, QDate(2019, 3, 1), rows::alfa, 1, 4);
        movement(f, 5, QDate(2019, 3, 11), rows::alfa, 1, 0);
        movement(f, 6, QDate(2019, 3, 11), rows::alfa, 1, 8, 7);
        movement(f, 7, QDate(2019, 3, 11), rows::alfa, 1, 8, 0);
        movement(f, 8, QDate(2019, 3, 11), rows::alfa, 1, -1);
        QStringList listed;
        // findMovements takes the same filters as the statement, without a movement number.
        for (const FoundMovement &line : findMovements({from, to, job, customer}))
            listed << QString::number(line.number);
        QCOMPARE(listed, numbers);
    }

    void lineCells()
    {
        CompanyFixture f;
        rows::twoCustomersWithJobs(f);
        rows::vehicle(f, "000001", "GRU 50 T");
        f.exec("INSERT INTO ZEB_AUTISTI (Codice, nominativo) VALUES ('000012', 'ROSSI MARIO')");
        movement(f, 2, QDate(2019, 3, 11), rows::alfa, 1, 8, QVariant(), "000012");
        // Movement 3 has no customer and job 0, and its 0.25 hours still pass the OreLavorate > 0
        // condition.
        movement(f, 3, QDate(2019, 3, 12), QString(), 0, 0.25);
        const QList<FoundMovement> found = findMovements({});
        QCOMPARE(found.size(), 2);
        // The cells are number, date, customer, job, vehicle, driver, worked hours and travel
        // hours. Hours use a decimal comma and two decimals.
        QCOMPARE(found.at(0).cells,
                 (QStringList{"2", "11/03/2019", "ALFA SCAVI", "PONTE", "GRU 50 T", "ROSSI MARIO", "8,00", "1,50"}));
        // A missing customer, job or driver gives an empty cell, and a value below one loses its
        // leading zero, as ",25".
        QCOMPARE(found.at(1).cells, (QStringList{"3", "12/03/2019", "", "", "GRU 50 T", "", ",25", "1,50"}));
        // The header count must equal the cell count, so that each cell has a column.
        QCOMPARE(foundMovementHeaders().size(), found.at(0).cells.size());
    }
};

QTEST_GUILESS_MAIN(TestMovementSearch)
#include "tst_movementsearch.moc"
