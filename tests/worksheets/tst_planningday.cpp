/*
 * Tests the day sheet of vehicle planning. prepareDay tidies one day's movements: it removes spent
 * zero-hour placeholders and adds one for each short-coded vehicle that has no row. planningRows
 * turns the day into display rows, fillPlanningPrint writes selected movements into a separate
 * report database, and preparePlanningSheet checks a print request before filling it. Most tests
 * start from the eight-vehicle Fleet, insert movements through the movement helper (which reads
 * back the new number), then count or read rows. Snapshots of the table and of the write summary
 * show when a call must leave the database untouched.
 */
#include "db/connections.h"
#include "db/dialect.h"
#include "db/query.h"
#include "forms/program_state.h"
#include "support/companyrows.h"
#include "worksheets/planningday.h"
#include "worksheets/planningprint.h"

#include <QSqlQuery>
#include <QtTest>

using namespace worksheets;

namespace {

// Every test works on this day. Movements on the days around it show that only this day is
// affected.
const QDate day(2019, 3, 12);

// A QVariant() short code is stored as NULL, and the sheet then treats the vehicle as one without
// a short code.
void vehicle(const CompanyFixture &f, const QString &code, const QString &name, const QVariant &shortCode)
{
    f.exec(QStringLiteral("INSERT INTO ZEB_AUTOMEZZI (CODICE, DESCRIZIONE, SIGLABREVE) VALUES (?, ?, ?)"),
           {code, name, shortCode});
}

void driver(const CompanyFixture &f, const QString &code, const QString &name)
{
    f.exec(QStringLiteral("INSERT INTO ZEB_AUTISTI (Codice, nominativo) VALUES (?, ?)"), {code, name});
}

// A movement given by its columns; returns its number.
long movement(const CompanyFixture &f, const QDate &date, const QString &vehicle, const QVariantMap &columns = {})
{
    // OreLavorate is written as 0 when the caller gives none, so a call without columns makes a
    // bare zero-hour row.
    QStringList names{QStringLiteral("datareg"), QStringLiteral("automezzo")};
    QVariantList values{date, vehicle};
    if (!columns.contains(QStringLiteral("OreLavorate"))) {
        names << QStringLiteral("OreLavorate");
        values << 0;
    }
    // Names and values are appended in the same loop, so each question mark lines up with its
    // column. QVariantMap yields its keys in sorted order.
    for (auto it = columns.cbegin(); it != columns.cend(); ++it) {
        names << it.key();
        values << it.value();
    }
    f.exec(QStringLiteral("INSERT INTO ZEB_MOVIMENTI (%1) VALUES (%2)")
               .arg(names.join(QLatin1Char(',')), QStringList(names.size(), QStringLiteral("?")).join(QLatin1Char(','))),
           values);
    // The new row's number is read back as the highest NUMREG, which holds only while the table
    // gives each new row a higher number.
    QSqlQuery last = db::select(f.base(), QStringLiteral("SELECT MAX(NUMREG) FROM ZEB_MOVIMENTI"));
    last.next();
    return long(last.value(0).toLongLong());
}

// Every movement as "number vehicle day hours", by number.
QStringList movements(const CompanyFixture &f)
{
    // Rows are sorted by number, so two snapshots can be compared line by line.
    QSqlQuery query = db::select(f.base(), QStringLiteral("SELECT NUMREG, automezzo, datareg, OreLavorate FROM ZEB_MOVIMENTI ORDER BY NUMREG"));
    QStringList lines;
    while (query.next())
        lines << QStringList{query.value(0).toString(), query.value(1).toString(), query.value(2).toString(),
                             query.value(3).toString()}
                     .join(QLatin1Char(' '));
    return lines;
}

// Summarises the writes to ZEB_MOVIMENTI. Equal summaries before and after a call mean the call
// wrote nothing to that table.
QString totalChanges(const CompanyFixture &f)
{
    return f.writesSeen({QStringLiteral("ZEB_MOVIMENTI")});
}

// The fleet of the day sheet: short codes A1..F6 on 000001, 000002, 000004, 000006, 000007,
// 000008; 000003 without short code, 000005 with one that sorts below "0".
struct Fleet {
    // A Fleet is built in each test, so every test starts from the same eight vehicles.
    CompanyFixture fixture;
    Fleet()
    {
        vehicle(fixture, "000001", "GRU 50 T", "A1");
        vehicle(fixture, "000002", "AUTOCARRO", "B2");
        vehicle(fixture, "000003", "PALA", QVariant());
        vehicle(fixture, "000004", "ESCAVATORE", "C3");
        // The leading blank makes " X" sort below "0". The counts of added placeholders expect
        // this vehicle to get none, just like 000003.
        vehicle(fixture, "000005", "RIMORCHIO", " X");
        vehicle(fixture, "000006", "MULETTO", "D4");
        vehicle(fixture, "000007", "BETONIERA", "E5");
        vehicle(fixture, "000008", "SPAZZATRICE", "F6");
    }
};

} // namespace

class TestPlanningDay : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void preparationKeepsEveryRowButSpentPlaceholders()
    {
        Fleet fleet;
        const CompanyFixture &f = fleet.fixture;
        // There are two placeholders on the same vehicle, and only the first one is kept.
        const long keptPlaceholder = movement(f, day, "000001");
        const long secondPlaceholder = movement(f, day, "000001");
        const long handEntered = movement(f, day, "000002", {{"OreLavorate", 8}, {"codconto", "01040001"}, {"IDCommessa", 3}, {"autista", "000012"}});
        // A zero-hour row beside the vehicle's hand-entered movement of the day is spent and
        // removed.
        const long spentPlaceholder = movement(f, day, "000002");
        // 000003 has no short code, so its bare zero-hour row is removed.
        const long noShortCode = movement(f, day, "000003");
        // the generation's row of a stop day and of an uncharged Saturday
        const long stopDay = movement(f, day, "000004", {{"codconto", "01040001"}, {"IDCommessa", 3}, {"Note", "FERMA"},
                                                         {"IdNoleggioafreddo", 5}, {"Cantiere", "3"}});
        const long weekendDay = movement(f, day, "000005", {{"codconto", "01040001"}, {"IDCommessa", 3}, {"IdNoleggioafreddo", 6}});
        // the note's transport row of an accompanying vehicle: travel hours and amount, no worked hours
        const long transport = movement(f, day, "000006", {{"OreTrasferta", 2}, {"importooteuro", 80},
                                                           {"FlagNoleggioaFreddo", true}, {"IdNoleggioafreddo", 5}});
        // 0.1 hours are not zero, so this row on 000005 is kept.
        const long idle = movement(f, day, "000005", {{"OreLavorate", 0.1}, {"codconto", "01040001"}, {"IDCommessa", 3}});
        const long noteOnly = movement(f, day, "000007", {{"Note", "IN OFFICINA"}});
        const long spentNextToNote = movement(f, day, "000007");
        // A typed null for the hours is not 0, so this row is kept although 000003 has no short
        // code.
        const long nullHours = movement(f, day, "000003", {{"OreLavorate", QVariant(QMetaType(QMetaType::Double))}});
        // The next day lies outside the preparation, so this row stays.
        const long otherDay = movement(f, day.addDays(1), "000002");

        const DayPreparation prepared = prepareDay(day);
        // Removed are the duplicate on 000001, the spent rows on 000002 and 000007, and the bare
        // row on 000003. The one added row is for 000008, the only counted short-coded vehicle
        // with no movement on the day.
        QCOMPARE(prepared.removed, 4);
        QCOMPARE(prepared.added, 1);
        for (long gone : {secondPlaceholder, spentPlaceholder, noShortCode, spentNextToNote})
            QCOMPARE(f.count("ZEB_MOVIMENTI", "NUMREG = ?", {qlonglong(gone)}), 0);
        for (long kept : {keptPlaceholder, handEntered, stopDay, weekendDay, transport, idle, noteOnly, nullHours, otherDay})
            QCOMPARE(f.count("ZEB_MOVIMENTI", "NUMREG = ?", {qlonglong(kept)}), 1);
        // the one vehicle with a short code and no movement gets its placeholder
        QCOMPARE(f.count("ZEB_MOVIMENTI", "datareg = ? AND automezzo = '000008' AND OreLavorate = 0", {day}), 1);
        // Each vehicle with a short code of "0" or above ends the day with at least one row.
        for (const char *code : {"000001", "000002", "000004", "000006", "000007", "000008"})
            QVERIFY(f.count("ZEB_MOVIMENTI", "datareg = ? AND automezzo = ?", {day, QString::fromLatin1(code)}) > 0);
    }

    // A zero-hour row written by another screen or program, beside the vehicle's own movement of
    // the day: only what the sheet itself would have written (the day, the vehicle, 0 hours) is
    // a spent placeholder.
    void zeroHourRowCarryingAnythingIsKept_data()
    {
        QTest::addColumn<QVariantMap>("columns");
        QTest::addColumn<bool>("kept");

        // Only a bare row is spent; setting any one of the columns below keeps it.
        QTest::newRow("nothing else: spent") << QVariantMap() << false;
        QTest::newRow("first driver") << QVariantMap{{"autista", "000012"}} << true;
        QTest::newRow("third driver") << QVariantMap{{"Autista3", "000012"}} << true;
        QTest::newRow("a driver's hours") << QVariantMap{{"ORELAV2", 3.5}} << true;
        QTest::newRow("work description") << QVariantMap{{"DESCRIZIONELAVORO", "SCARICO"}} << true;
        QTest::newRow("group") << QVariantMap{{"Gruppo", "A"}} << true;
        QTest::newRow("sheet year") << QVariantMap{{"fOGLIOANNO", 2019}} << true;
        QTest::newRow("customer") << QVariantMap{{"Cliente", "0001"}} << true;
        QTest::newRow("site") << QVariantMap{{"Cantiere", "3"}} << true;
    }
    void zeroHourRowCarryingAnythingIsKept()
    {
        QFETCH(QVariantMap, columns);
        QFETCH(bool, kept);
        Fleet fleet;
        const CompanyFixture &f = fleet.fixture;
        // This 8-hour movement is what makes a second, bare zero-hour row on 000002 spent.
        movement(f, day, "000002", {{"OreLavorate", 8}, {"codconto", "01040001"}, {"IDCommessa", 3}});
        const long written = movement(f, day, "000002", columns);
        prepareDay(day);
        QCOMPARE(f.count("ZEB_MOVIMENTI", "NUMREG = ?", {qlonglong(written)}), kept ? 1 : 0);
    }

    void preparedDayWritesNothing()
    {
        Fleet fleet;
        const CompanyFixture &f = fleet.fixture;
        movement(f, day, "000002", {{"OreLavorate", 8}});
        // Five placeholders are added: the six vehicles coded A1..F6 minus 000002, which already
        // has its movement.
        QCOMPARE(prepareDay(day).added, 5);
        const QStringList prepared = movements(f);
        const QString changes = totalChanges(f);

        // A second preparation of the same day finds nothing to remove or add, and it must not
        // write at all.
        const DayPreparation again = prepareDay(day);
        QCOMPARE(again.removed, 0);
        QCOMPARE(again.added, 0);
        QCOMPARE(totalChanges(f), changes);
        // moving to the next day and back: the day's placeholders stay as they are
        QCOMPARE(prepareDay(day.addDays(1)).added, 6);
        const QString afterNextDay = totalChanges(f);
        prepareDay(day);
        QCOMPARE(totalChanges(f), afterNextDay);
        // Next-day rows get higher numbers, so the day's rows are the first lines of the snapshot,
        // and they must be unchanged.
        QCOMPARE(movements(f).mid(0, prepared.size()), prepared);
    }

    void dayWithoutVehiclesOrMovements()
    {
        CompanyFixture fixture;
        // The only vehicle has no short code, so it gets no placeholder and the day has no rows.
        vehicle(fixture, "000001", "GRU 50 T", QVariant());
        QCOMPARE(prepareDay(day).added, 0);
        QVERIFY(planningRows(day).isEmpty());
    }

    // One movement of the day and the cells of its row.
    void cells_data()
    {
        QTest::addColumn<QVariantMap>("columns");
        QTest::addColumn<QStringList>("cells");

        // Base movement for most data rows: 8 hours for customer 01040001, job 3 and driver
        // 000012, on vehicle 000001 unless changed.
        const QVariantMap worked = {{"OreLavorate", 8}, {"codconto", "01040001"}, {"IDCommessa", 3}, {"autista", "000012"}};
        // Copies the base and then overwrites or adds the given columns.
        auto with = [&](std::initializer_list<std::pair<const QString, QVariant>> changes) {
            QVariantMap columns = worked;
            for (const auto &[key, value] : changes)
                columns.insert(key, value);
            return columns;
        };
        // cells after "Id": vehicle (short code and name), code, customer, job, hours, driver, note, price,
        // travel, rental
        QTest::newRow("hand-entered")
            << with({{"Note", "SCAVO"}, {"ImportoOLEuro", 1234.5}, {"importooteuro", 80}})
            << QStringList{"A1 - GRU 50 T", "000001", "ALFA SCAVI", "PONTE", "  8,0", "ROSSI MARIO", "SCAVO", "1.234,50", "80,00", ""};
        // An empty column set is a bare placeholder, so only the vehicle and its code are shown.
        // Elsewhere, hours are right-aligned with one decimal ("  8,0") and amounts use grouping
        // and two decimals ("1.234,50").
        QTest::newRow("placeholder") << QVariantMap()
                                     << QStringList{"A1 - GRU 50 T", "000001", "", "", "", "", "", "", "", ""};
        // Hours of 0.1 and 0.2 give an empty cell, while 0.3 shows as "  0,3".
        QTest::newRow("idle, 0,1 hours") << with({{"OreLavorate", 0.1}})
                                         << QStringList{"A1 - GRU 50 T", "000001", "ALFA SCAVI", "PONTE", "", "ROSSI MARIO", "", "", "", ""};
        QTest::newRow("0,2 hours") << with({{"OreLavorate", 0.2}})
                                   << QStringList{"A1 - GRU 50 T", "000001", "ALFA SCAVI", "PONTE", "", "ROSSI MARIO", "", "", "", ""};
        QTest::newRow("0,3 hours") << with({{"OreLavorate", 0.3}})
                                   << QStringList{"A1 - GRU 50 T", "000001", "ALFA SCAVI", "PONTE", "  0,3", "ROSSI MARIO", "", "", "", ""};
        // A 7- or 9-character account shows no customer name, even though customer 0104001 exists.
        // The job name still comes from job 3.
        QTest::newRow("account of 7") << with({{"codconto", "0104001"}})
                                      << QStringList{"A1 - GRU 50 T", "000001", "", "PONTE", "  8,0", "ROSSI MARIO", "", "", "", ""};
        QTest::newRow("account of 9") << with({{"codconto", "010400011"}})
                                      << QStringList{"A1 - GRU 50 T", "000001", "", "PONTE", "  8,0", "ROSSI MARIO", "", "", "", ""};
        // A second or third driver adds "+" after the first driver's name, and the "+" stands
        // alone when the first driver is empty.
        QTest::newRow("more drivers") << with({{"Autista3", "000003"}})
                                      << QStringList{"A1 - GRU 50 T", "000001", "ALFA SCAVI", "PONTE", "  8,0", "ROSSI MARIO+", "", "", "", ""};
        QTest::newRow("no first driver") << with({{"autista", ""}, {"Autista2", "000012"}})
                                         << QStringList{"A1 - GRU 50 T", "000001", "ALFA SCAVI", "PONTE", "  8,0", "+", "", "", "", ""};
        QTest::newRow("unknown driver") << with({{"autista", "000099"}})
                                        << QStringList{"A1 - GRU 50 T", "000001", "ALFA SCAVI", "PONTE", "  8,0", "", "", "", "", ""};
        // The rental id shows in the last cell, and a price of 0.5 gives ",50" without its leading
        // zero. Rental 0 counts as none and leaves the cell empty.
        QTest::newRow("generated by rental 5") << with({{"IdNoleggioafreddo", 5}, {"ImportoOLEuro", 0.5}})
                                               << QStringList{"A1 - GRU 50 T", "000001", "ALFA SCAVI", "PONTE", "  8,0", "ROSSI MARIO", "", ",50", "", "5"};
        QTest::newRow("rental 0 is none") << with({{"IdNoleggioafreddo", 0}, {"ImportoOLEuro", -50}})
                                          << QStringList{"A1 - GRU 50 T", "000001", "ALFA SCAVI", "PONTE", "  8,0", "ROSSI MARIO", "", "-50,00", "", ""};
        QTest::newRow("vehicle without short code: its name") << QVariantMap{{"automezzo", "000002"}}
                                                              << QStringList{"AUTOCARRO", "000002", "", "", "", "", "", "", "", ""};
        // Unknown vehicle and job codes give empty names, while the vehicle code itself is still
        // shown. 12.25 hours keep both decimals.
        QTest::newRow("unknown vehicle and job") << QVariantMap{{"automezzo", "000099"}, {"IDCommessa", 77}, {"OreLavorate", 12.25}}
                                                 << QStringList{"", "000099", "", "", "  12,25", "", "", "", "", ""};
    }
    void cells()
    {
        QFETCH(QVariantMap, columns);
        QFETCH(QStringList, cells);
        CompanyFixture f;
        // A server keeps a column's length: only a company file can hold a code longer than it.
        if (db::dialect::isPostgresql(f.base()) && QLatin1String(QTest::currentDataTag()) == QLatin1String("account of 9"))
            QSKIP("a code longer than its column");
        vehicle(f, "000001", "GRU 50 T", "A1");
        vehicle(f, "000002", "AUTOCARRO", QVariant());
        driver(f, "000012", "ROSSI MARIO");
        rows::customer(f, "01040001", "ALFA SCAVI");
        rows::customer(f, "0104001", "CORTO");
        rows::job(f, 3, "01040001", "PONTE");
        // The vehicle is taken out of the map so that it is not inserted twice, and 000001 is the
        // default.
        const QString vehicleCode = columns.take("automezzo").toString();
        const long number = movement(f, day, vehicleCode.isEmpty() ? QStringLiteral("000001") : vehicleCode, columns);
        // A movement on the previous day must not appear among the day's rows.
        movement(f, day.addDays(-1), "000001", {{"OreLavorate", 3}});
        const QList<QStringList> rows = planningRows(day);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().size(), int(planningColumnCount));
        // The first cell is the movement number, and the remaining cells are compared with the
        // expected ones.
        QCOMPARE(rows.first().first(), QString::number(number));
        QCOMPARE(rows.first().mid(1), cells);
    }

    void rowsByShortCode()
    {
        Fleet fleet;
        const CompanyFixture &f = fleet.fixture;
        // The rows are inserted out of order. They must come out by short code, with the vehicle
        // that has none first, and by number within a vehicle (a2 was inserted before a1).
        const long b = movement(f, day, "000002");
        const long a2 = movement(f, day, "000001", {{"OreLavorate", 4}});
        const long a1 = movement(f, day, "000001");
        const long none = movement(f, day, "000003", {{"OreLavorate", 2}});
        QStringList order;
        for (const QStringList &row : planningRows(day))
            order << row.at(colId);
        QCOMPARE(order, (QStringList{QString::number(none), QString::number(a2), QString::number(a1), QString::number(b)}));
        QCOMPARE(planningHeaders().size(), int(planningColumnCount));
    }

    // The print table of the day sheet and of the other selections it serves.
    void printTable_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("account");
        QTest::addColumn<int>("job");
        QTest::addColumn<QString>("vehicle");
        QTest::addColumn<QString>("driver");
        QTest::addColumn<QStringList>("vehicles");
        // Rows are sorted by date and then by vehicle. The 12th holds 000001's placeholder and two
        // movements of 000002.
        QTest::newRow("the day") << "12/03/2019" << "12/03/2019" << "" << 0 << "" << "" << QStringList{"000001", "000002", "000002"};
        QTest::newRow("two days") << "12/03/2019" << "13/03/2019" << "" << 0 << "" << "" << QStringList{"000001", "000002", "000002", "000001"};
        // A from date without a to date applies no date limit, so the previous and the next day
        // are printed too.
        QTest::newRow("only a from date: every day") << "12/03/2019" << "" << "" << 0 << "" << ""
                                                     << QStringList{"000001", "000001", "000002", "000002", "000001"};
        QTest::newRow("customer") << "12/03/2019" << "12/03/2019" << "01040001" << 0 << "" << "" << QStringList{"000002"};
        // Job 4 is set only on the 2-hour movement of 000002.
        QTest::newRow("job") << "" << "" << "" << 4 << "" << "" << QStringList{"000002"};
        QTest::newRow("vehicle") << "12/03/2019" << "12/03/2019" << "" << 0 << "000002" << "" << QStringList{"000002", "000002"};
        // Driver 000012 drives the 8-hour movement on the 12th and the 000001 movement on the
        // 13th.
        QTest::newRow("driver") << "" << "" << "" << 0 << "" << "000012" << QStringList{"000002", "000001"};
        // nothing chosen: what was printed before stays
        QTest::newRow("quote in the customer") << "" << "" << "0104'0001" << 0 << "" << "" << QStringList();
    }
    void printTable()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, account);
        QFETCH(int, job);
        QFETCH(QString, vehicle);
        QFETCH(QString, driver);
        QFETCH(QStringList, vehicles);
        Fleet fleet;
        const CompanyFixture &f = fleet.fixture;
        ::driver(f, "000012", "ROSSI MARIO");
        rows::customer(f, "01040001", "ALFA SCAVI");
        rows::customer(f, "01040002", "BETA EDILE");
        rows::job(f, 3, "01040001", "PONTE");
        rows::job(f, 4, "01040002", "STRADA");
        // Five movements over three days: one before the 12th, three on it and one after it.
        movement(f, day.addDays(-1), "000001", {{"OreLavorate", 1}});
        movement(f, day, "000002", {{"OreLavorate", 8}, {"codconto", "01040001"}, {"IDCommessa", 3}, {"autista", "000012"}});
        movement(f, day, "000001");
        movement(f, day, "000002", {{"OreLavorate", 2}, {"codconto", "01040002"}, {"IDCommessa", 4}, {"ImportoOLEuro", 90}, {"Note", "GIRO"}});
        movement(f, day.addDays(1), "000001", {{"OreLavorate", 3}, {"autista", "000012"}});

        // The print table lives in its own SQLite file inside the fixture folder.
        const QString reportDatabase = f.folder() + QStringLiteral("/stampe.sqlite");
        // what was printed before is replaced
        QCOMPARE(fillPlanningPrint({QString(), QString(), QString(), 0, QString(), QString(), true}, reportDatabase), 5);
        PlanningPrint print{from, to, account, job, vehicle, driver, true};
        // The call returns the number of rows written. For a refused selection it returns 0, and
        // the table keeps the five rows printed first.
        QCOMPARE(fillPlanningPrint(print, reportDatabase), int(vehicles.size()));
        if (vehicles.isEmpty())
            vehicles = QStringList{"000001", "000001", "000002", "000002", "000001"};
        const QSqlDatabase report = db::forPath(reportDatabase);
        // rowid follows insertion order, so this reads the rows in the order they were written.
        QSqlQuery query = db::select(report, QStringLiteral("SELECT Automezzo FROM TMP_PlanningAUT ORDER BY rowid"));
        QStringList printed;
        while (query.next())
            printed << query.value(0).toString();
        QCOMPARE(printed, vehicles);
    }

    void printTableColumns()
    {
        Fleet fleet;
        const CompanyFixture &f = fleet.fixture;
        driver(f, "000012", "ROSSI MARIO");
        rows::customer(f, "01040002", "BETA EDILE");
        rows::customer(f, "0104002", "CORTO");
        rows::job(f, 4, "01040002", "STRADA");
        movement(f, day, "000002", {{"OreLavorate", 2.5}, {"codconto", "01040002"}, {"IDCommessa", 4}, {"ImportoOLEuro", 90},
                                    {"Note", "GIRO"}, {"autista", "000012"}});
        // Account 0104002 has 7 characters, so RagSoc stays empty although customer CORTO exists.
        movement(f, day, "000001", {{"OreLavorate", 1}, {"codconto", "0104002"}});
        const QString reportDatabase = f.folder() + QStringLiteral("/stampe.sqlite");
        QCOMPARE(fillPlanningPrint({"12/03/2019", "12/03/2019", {}, 0, {}, {}, true}, reportDatabase), 2);
        // a second selection may be added to the first
        QCOMPARE(fillPlanningPrint({"12/03/2019", "12/03/2019", {}, 0, "000002", {}, false}, reportDatabase), 1);
        QSqlQuery query = db::select(db::forPath(reportDatabase),
                                     QStringLiteral("SELECT Data, Automezzo, Automezzo_ORD, Automezzo_DESCR, Autista, Autista_descr,"
                                                    " Codconto, RagSoc, IDCommessa, Commessa_descr, OreLavorate, Prezzo, Note"
                                                    " FROM TMP_PlanningAUT ORDER BY rowid"));
        QList<QStringList> printed;
        while (query.next()) {
            QStringList line;
            for (int i = 0; i < 13; ++i)
                line << query.value(i).toString();
            printed << line;
        }
        QCOMPARE(printed.size(), 3);
        // Rows come out by vehicle, A1 before B2. The date is stored as ISO text, hours as plain
        // numbers such as "2.5", and a missing price, driver or note is empty.
        QCOMPARE(printed.at(0), (QStringList{"2019-03-12", "000001", "A1", "GRU 50 T", "", "", "0104002", "", "", "", "1", "", ""}));
        QCOMPARE(printed.at(1), (QStringList{"2019-03-12", "000002", "B2", "AUTOCARRO", "000012", "ROSSI MARIO", "01040002",
                                             "BETA EDILE", "4", "STRADA", "2.5", "90", "GIRO"}));
        // The row appended by the second fill repeats the 000002 row of the first.
        QCOMPARE(printed.at(2), printed.at(1));
    }

    // The print request of the day sheet, as the screen and "zebadmin stampa" run it.
    void printRequest_data()
    {
        QTest::addColumn<QStringList>("parameters"); // name, value, name, value...
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<int>("rows");
        // The day holds 000001's 3 hours and 000002's 2 hours, with no placeholders written.
        QTest::newRow("the day") << QStringList{"dadata", "12/03/2019", "adata", "12/03/2019"} << "" << 2;
        // The short form selects the same two rows as 12/03/2019 does with working year 2019.
        QTest::newRow("from date alone is that day") << QStringList{"dadata", "1203"} << "" << 2;
        QTest::newRow("two days") << QStringList{"dadata", "12/03/2019", "adata", "13/03/2019"} << "" << 3;
        // The typed vehicle "2" must select the row of 000002.
        QTest::newRow("vehicle padded") << QStringList{"dadata", "12/03/2019", "automezzo", "2"} << "" << 1;
        QTest::newRow("job") << QStringList{"dadata", "12/03/2019", "adata", "13/03/2019", "commessa", "4"} << "" << 1;
        QTest::newRow("no day") << QStringList{} << "Il codice di stampa 2000 richiede il parametro --dadata." << 0;
        QTest::newRow("no date") << QStringList{"dadata", "31022019"} << "Data non valida: 31022019" << 0;
        QTest::newRow("job not a number") << QStringList{"dadata", "12/03/2019", "commessa", "4A"} << "Commessa non valida: 4A" << 0;
        QTest::newRow("nothing on the day") << QStringList{"dadata", "01/01/2019"}
                                            << "Non ci sono dati che soddisfano la richiesta" << 0;
    }
    void printRequest()
    {
        QFETCH(QStringList, parameters);
        QFETCH(QString, refusal);
        QFETCH(int, rows);
        Fleet fleet;
        const CompanyFixture &f = fleet.fixture;
        rows::customer(f, "01040002", "BETA EDILE");
        rows::job(f, 4, "01040002", "STRADA");
        movement(f, day, "000001", {{"OreLavorate", 3}});
        movement(f, day, "000002", {{"OreLavorate", 2}, {"codconto", "01040002"}});
        movement(f, day.addDays(1), "000001", {{"OreLavorate", 5}, {"IDCommessa", 4}});
        ProgramState state;
        state.workingYear = QStringLiteral("2019");
        state.reportDatabase = f.folder() + QStringLiteral("/stampe.sqlite");
        state.selectionFormula = QStringLiteral("{x.y}=1");
        PrintRequest request{2000, {}};
        // Parameters are read in name and value pairs, and a trailing name without a value is
        // skipped.
        for (int i = 0; i + 1 < parameters.size(); i += 2)
            request.parameters.insert(parameters.at(i), parameters.at(i + 1));
        try {
            preparePlanningSheet(state, request);
            QVERIFY2(refusal.isEmpty(), "refused nothing");
        } catch (const PrintRequestError &error) {
            QCOMPARE(error.message(), refusal);
            // A refused request leaves the report code at 0.
            QCOMPARE(state.reportCode, 0);
            return;
        }
        // A prepared sheet sets its report code, clears the selection formula set above and fills
        // TMP_PlanningAUT.
        QCOMPARE(state.reportCode, 2000);
        QCOMPARE(state.selectionFormula, QString());
        QCOMPARE(db::CercaValore(state.reportDatabase, QStringLiteral("SELECT COUNT(*) FROM TMP_PlanningAUT")).toInt(), rows);
    }
};

QTEST_GUILESS_MAIN(TestPlanningDay)
#include "tst_planningday.moc"
