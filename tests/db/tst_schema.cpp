/*
 * Tests the upgrade of an old company file to the current schema. Each test starts from a new file
 * in its own temporary directory that holds only the base tables, changes it, runs
 * db::upgradeSchema and checks the tables, columns, views and rows that result, either through the
 * db helpers or through a bare QSQLITE connection. The tests read upgradeSchema's return as a
 * count of things added, where zero means the file was already current. schemaText dumps the
 * stored schema, so tests can show that a second run leaves every definition untouched. init
 * closes every connection before opening the new file, and cleanup releases the member handle
 * before closeAll, so no test sees another test's file.
 */
#include "db/connections.h"
#include "db/dberror.h"
#include "db/dialect.h"
#include "db/newdatabase.h"
#include "db/query.h"
#include "db/schema.h"
#include "db/schemaops.h"
#include "db/upgrade.h"
#include "support/companyfixture.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The whole schema as the engine stores it, to tell whether a run changed anything.
QString schemaText(const QSqlDatabase &base)
{
    // Sorting by type and then name makes two dumps equal whenever the same objects hold the same
    // SQL, whatever order the catalogue keeps them in.
    QSqlQuery query = db::select(base, QStringLiteral("SELECT type, name, sql FROM sqlite_master ORDER BY type, name"));
    QString text;
    while (query.next())
        text += query.value(0).toString() + u' ' + query.value(1).toString() + u' ' + query.value(2).toString() + u'\n';
    return text;
}

// Takes the list by value and upper-cases that copy, so that column names can be compared whatever
// letter case the engine stored them in.
QStringList upper(QStringList names)
{
    for (QString &name : names)
        name = name.toUpper();
    return names;
}

} // namespace

// Every slot runs between init and cleanup, so each test works on a file of its own.
class TestSchema : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        // Resetting destroys the previous QTemporaryDir, which removes its directory and the file
        // in it.
        m_dir.reset(new QTemporaryDir);
        db::closeAll();
        // The file does not exist yet, so IfMissing::Create makes a new one.
        m_base = db::openCompany(m_dir->filePath(QStringLiteral("old.az")), QString(), db::IfMissing::Create);
        // Only the base tables are created, which is the state of an old file before any upgrade
        // step has run.
        db::createBaseTables(m_base);
    }
    void cleanup()
    {
        // The handle is dropped first, so that closeAll finds no QSqlDatabase copy still using the
        // connection.
        m_base = QSqlDatabase();
        db::closeAll();
    }

    // An old file lacks every added table and column: the upgrade adds them, in order, after
    // the columns already there.
    void addsEveryMissingColumnInOrder()
    {
        // The base tables lack every step's columns, so the first run must report something added.
        const int added = db::upgradeSchema(m_base);
        QVERIFY(added > 0);
        for (const db::UpgradeStep &step : db::upgradeSteps()) {
            const QStringList columns = upper(db::dialect::columnNames(m_base, step.table));
            QStringList wanted;
            for (const db::ColumnDef &column : step.columns)
                wanted << column.name.toUpper();
            // mid keeps the tail of the list: a table of 45 columns with 20 added gives columns 45
            // to 64, and these must equal the step's names in step order.
            QCOMPARE(columns.mid(columns.size() - wanted.size()), wanted);
        }
        // FREDDO_FERMATE is created whole, and NOTE is then added by a step (its row in
        // createsEachMissingTable counts 1 + 1), so NOTE comes last.
        QCOMPARE(db::dialect::columnNames(m_base, QStringLiteral("FREDDO_FERMATE")),
                 (QStringList{"ID", "IDFREDDO", "DATA", "ORE", "NOTE"}));
        // ZEB_PARAMETRI gets no later columns (its row in createsEachMissingTable counts 1), so
        // this is the order of its creation.
        QCOMPARE(db::dialect::columnNames(m_base, QStringLiteral("ZEB_PARAMETRI")),
                 (QStringList{"PARAM0", "DATAULTGEN", "PARAM1", "PARAM2"}));
        // 45 columns from FOGLILAV's creation plus the 20 added later, matching its 1 + 20 in
        // createsEachMissingTable.
        QCOMPARE(db::dialect::columnNames(m_base, QStringLiteral("FOGLILAV")).size(), 45 + 20);
    }

    // Every catalogue column reaches the engine under its own name, a blank in it included.
    void baseTablesHoldEveryCatalogueColumn()
    {
        // The names are compared exactly, case included, and in catalogue order.
        for (const db::TableDef &table : db::baseCatalogue()) {
            QStringList wanted;
            for (const db::ColumnDef &column : table.columns)
                wanted << column.name;
            QCOMPARE(db::dialect::columnNames(m_base, table.name), wanted);
        }
        // The blank in "ragione soc" needs the name in double quotes, both here and in the select
        // below.
        db::execute(m_base, QStringLiteral("INSERT INTO clienti (codice, \"ragione soc\") VALUES (?, ?)"),
                    {QStringLiteral("000001"), QStringLiteral("ROSSI SRL")});
        QCOMPARE(db::CercaValore(QString(), QStringLiteral("SELECT \"ragione soc\" FROM clienti")),
                 QStringLiteral("ROSSI SRL"));
    }

    // The second run must return 0 and leave the schema text unchanged, so nothing is dropped and
    // made again with a different definition.
    void secondRunChangesNothing()
    {
        db::upgradeSchema(m_base);
        const QString before = schemaText(m_base);
        QCOMPARE(db::upgradeSchema(m_base), 0);
        QCOMPARE(schemaText(m_base), before);
    }

    // Each added column, missing alone from a file that has everything else.
    void addsOneMissingColumn_data()
    {
        // One row for every column of every step, tagged table.column.
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("column");
        for (const db::UpgradeStep &step : db::upgradeSteps()) {
            for (const db::ColumnDef &column : step.columns)
                QTest::addRow("%s.%s", qPrintable(step.table), qPrintable(column.name)) << step.table << column.name;
        }
    }
    void addsOneMissingColumn()
    {
        QFETCH(QString, table);
        QFETCH(QString, column);
        db::upgradeSchema(m_base);
        // The views are dropped first because SQLite refuses DROP COLUMN while a view still refers
        // to that column; the upgrade must then make them again too.
        db::execute(m_base, QStringLiteral("DROP VIEW IF EXISTS INTERVENTI"));
        db::execute(m_base, QStringLiteral("DROP VIEW IF EXISTS Qry_Movimenti"));
        // Table and column names come from the catalogue and are pasted in unquoted.
        db::execute(m_base, QStringLiteral("ALTER TABLE %1 DROP COLUMN %2").arg(table, column));
        QVERIFY(!upper(db::dialect::columnNames(m_base, table)).contains(column.toUpper()));
        // The count can include the two views made again as well as the column.
        QVERIFY(db::upgradeSchema(m_base) > 0);
        QVERIFY(upper(db::dialect::columnNames(m_base, table)).contains(column.toUpper()));
        // After the repair, a third run finds nothing left to do.
        QCOMPARE(db::upgradeSchema(m_base), 0);
    }

    void createsEachMissingTable_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("added"); // the table, then the columns later versions added to it
        // FOGLILAV counts as the table plus the 20 columns that steps add after it is created.
        QTest::newRow("FOGLILAV") << QStringLiteral("FOGLILAV") << 1 + 20;
        QTest::newRow("FREDDO_FERMATE") << QStringLiteral("FREDDO_FERMATE") << 1 + 1;
        QTest::newRow("ZEB_PARAMETRI") << QStringLiteral("ZEB_PARAMETRI") << 1;
        QTest::newRow("ZEB_AZIENDA") << QStringLiteral("ZEB_AZIENDA") << 1;
    }
    void createsEachMissingTable()
    {
        QFETCH(QString, table);
        QFETCH(int, added);
        db::upgradeSchema(m_base);
        // Every other object is already current, so the returned count covers only this table and
        // its later columns.
        db::execute(m_base, QStringLiteral("DROP TABLE ") + table);
        QCOMPARE(db::upgradeSchema(m_base), added);
        QVERIFY(db::hasTable(m_base, table));
    }

    // A column stored with other letter case is the same column to the engine.
    void columnInOtherCaseIsNotAddedAgain()
    {
        db::upgradeSchema(m_base);
        // Only the letter case changes, so the upgrade must compare column names without regard to
        // case and add nothing.
        db::execute(m_base, QStringLiteral("ALTER TABLE ZEB_AUTISTI RENAME COLUMN QUALIFICA TO Qualifica"));
        QCOMPARE(db::upgradeSchema(m_base), 0);
    }

    void existingTableWithExtraColumnsIsLeftAlone()
    {
        // Made before the upgrade, with an unknown EXTRA column and without PARAM1 and PARAM2.
        db::execute(m_base, QStringLiteral("CREATE TABLE ZEB_PARAMETRI (PARAM0 SMALLINT, EXTRA TEXT, DATAULTGEN DATE)"));
        db::execute(m_base, QStringLiteral("INSERT INTO ZEB_PARAMETRI VALUES (1, 'x', '2019-01-01')"));
        db::upgradeSchema(m_base);
        // No columns are added and EXTRA keeps its place; the row read below shows the table was
        // not made again empty.
        QCOMPARE(db::dialect::columnNames(m_base, QStringLiteral("ZEB_PARAMETRI")),
                 (QStringList{"PARAM0", "EXTRA", "DATAULTGEN"}));
        QCOMPARE(db::CercaValore(QString(), QStringLiteral("SELECT EXTRA FROM ZEB_PARAMETRI")), QStringLiteral("x"));
    }

    // A missing base table stops the upgrade, and nothing of it stays half done.
    void missingBaseTableFailsWithoutHalfWrites()
    {
        // ZEB_MOVIMENTI is a base table that the Qry_Movimenti view reads.
        db::execute(m_base, QStringLiteral("DROP TABLE ZEB_MOVIMENTI"));
        const QString before = schemaText(m_base);
        QVERIFY_THROWS_EXCEPTION(db::DbError, db::upgradeSchema(m_base));
        // An equal dump after the DbError shows that no part of the failed run stayed written.
        QCOMPARE(schemaText(m_base), before);
    }

    void interventiReadsAndWritesTheSameRows()
    {
        db::upgradeSchema(m_base);
        // The row is written through the INTERVENTI name and read back from ZEB_INTERVENTI; true
        // comes back as 1, and CercaValori joins the values with '|'.
        db::execute(m_base, QStringLiteral("INSERT INTO INTERVENTI (numreg, AUTOMEZZO, note, CHKOLIO) VALUES (?, ?, ?, ?)"),
                    {7, QStringLiteral("000001"), QStringLiteral("Cambio olio"), true});
        QCOMPARE(db::CercaValori(QString(), QStringLiteral("SELECT note, CHKOLIO FROM ZEB_INTERVENTI WHERE numreg = 7")),
                 QStringLiteral("Cambio olio|1"));
        db::execute(m_base, QStringLiteral("UPDATE INTERVENTI SET note = ? WHERE numreg = 7"), {QStringLiteral("Filtri")});
        QCOMPARE(db::CercaValore(QString(), QStringLiteral("SELECT note FROM ZEB_INTERVENTI")), QStringLiteral("Filtri"));
        db::execute(m_base, QStringLiteral("DELETE FROM INTERVENTI WHERE numreg = 7"));
        QCOMPARE(db::CercaValore(QString(), QStringLiteral("SELECT COUNT(*) FROM ZEB_INTERVENTI")), QStringLiteral("0"));
    }

    // An older file may already hold an object named INTERVENTI; afterwards the name reaches the
    // rows of ZEB_INTERVENTI for any SQLite client, and no row of the older file is lost.
    void olderInterventi_data()
    {
        QTest::addColumn<QString>("object");  // what the older file holds under the name
        QTest::addColumn<QStringList>("notes"); // ZEB_INTERVENTI's rows afterwards, by number
        QTest::addColumn<QString>("kept");    // the older table's rows, under the name kept

        // An empty object string skips the statement in the test, and an empty kept skips the
        // count of a kept table.
        QTest::newRow("nothing") << "" << QStringList{"1 OLIO"} << "";
        QTest::newRow("a plain view") << "CREATE VIEW INTERVENTI AS SELECT * FROM ZEB_INTERVENTI"
                                      << QStringList{"1 OLIO"} << "";
        QTest::newRow("a view in other letters") << "CREATE VIEW Interventi AS SELECT numreg, note FROM zeb_interventi"
                                                 << QStringList{"1 OLIO"} << "";
        // The older table holds row 1, which is already in ZEB_INTERVENTI and so appears once; two
        // equal FRENI rows, which both arrive; and a GOMME row of its own, which gives 1, 2, 2, 3.
        QTest::newRow("a table of its own")
            << "CREATE TABLE INTERVENTI (numreg INTEGER, AUTOMEZZO VARCHAR(6), note VARCHAR(255), VECCHIA TEXT)"
            << QStringList{"1 OLIO", "2 FRENI", "2 FRENI", "3 GOMME"} << "INTERVENTI_ORIGINALE";
    }
    void olderInterventi()
    {
        QFETCH(QString, object);
        QFETCH(QStringList, notes);
        QFETCH(QString, kept);
        db::execute(m_base, QStringLiteral("INSERT INTO ZEB_INTERVENTI (numreg, AUTOMEZZO, note) VALUES (1, '000001', 'OLIO')"));
        if (!object.isEmpty())
            db::execute(m_base, object);
        // Only the table row's SQL holds the word TABLE; the view texts hold VIEW and table names
        // that do not contain it.
        if (object.contains(QLatin1String("TABLE"))) {
            // one row already in ZEB_INTERVENTI, two equal ones, one of its own
            db::execute(m_base, QStringLiteral("INSERT INTO INTERVENTI VALUES (1, '000001', 'OLIO', 'a'), "
                                               "(2, '000001', 'FRENI', 'b'), (2, '000001', 'FRENI', 'b'), (3, '000002', 'GOMME', NULL)"));
        }
        QVERIFY(db::upgradeSchema(m_base) > 0);
        // The dump is taken after the first run, so it can show that the second run changes
        // nothing.
        const QString before = schemaText(m_base);
        QCOMPARE(db::upgradeSchema(m_base), 0);
        QCOMPARE(schemaText(m_base), before);
        // All 4 rows of the older table stay under the kept name, the duplicates included.
        if (!kept.isEmpty())
            QCOMPARE(db::CercaValore(QString(), QStringLiteral("SELECT COUNT(*) FROM ") + kept), QStringLiteral("4"));

        // What the rows look like through either name, to a connection without the program.
        const QString path = m_base.databaseName();
        // The program's connections are closed, so only what is stored in the file serves the
        // reads and writes that follow.
        m_base = QSqlDatabase();
        db::closeAll();
        {
            QSqlDatabase plain = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("plain"));
            plain.setDatabaseName(path);
            QVERIFY(plain.open());
            QSqlQuery query(plain);
            // A failed select returns its error text as the only entry, so the QCOMPARE below
            // shows the error instead of an empty list.
            const auto rows = [&](const QString &table) {
                QStringList found;
                if (!query.exec(QStringLiteral("SELECT numreg, note FROM %1 ORDER BY numreg").arg(table)))
                    return QStringList{query.lastError().text()};
                while (query.next())
                    found << query.value(0).toString() + u' ' + query.value(1).toString();
                return found;
            };
            QCOMPARE(rows(QStringLiteral("ZEB_INTERVENTI")), notes);
            QCOMPARE(rows(QStringLiteral("INTERVENTI")), notes);
            // The insert, update and delete all go through INTERVENTI and must land in
            // ZEB_INTERVENTI.
            QVERIFY2(query.exec(QStringLiteral("INSERT INTO INTERVENTI (numreg, note) VALUES (9, 'NUOVO')")),
                     qPrintable(query.lastError().text()));
            QVERIFY2(query.exec(QStringLiteral("UPDATE INTERVENTI SET note = 'CAMBIO OLIO' WHERE numreg = 1")),
                     qPrintable(query.lastError().text()));
            QVERIFY2(query.exec(QStringLiteral("DELETE FROM INTERVENTI WHERE numreg = 3")), qPrintable(query.lastError().text()));
            // For the older table's row, 1 OLIO, 2 FRENI, 2 FRENI, 3 GOMME becomes 1 CAMBIO OLIO,
            // 2 FRENI, 2 FRENI, 9 NUOVO; for the other rows, 1 OLIO becomes 1 CAMBIO OLIO, 9
            // NUOVO, and removeAll finds nothing to remove.
            QStringList expected = notes;
            expected.replaceInStrings(QStringLiteral("1 OLIO"), QStringLiteral("1 CAMBIO OLIO"));
            expected.removeAll(QStringLiteral("3 GOMME"));
            expected << QStringLiteral("9 NUOVO");
            QCOMPARE(rows(QStringLiteral("ZEB_INTERVENTI")), expected);
            // The insert through INTERVENTI gave no CHKOLIO, and it must read as 0.
            QVERIFY(query.exec(QStringLiteral("SELECT CHKOLIO FROM ZEB_INTERVENTI WHERE numreg = 9")) && query.next());
            QCOMPARE(query.value(0).toInt(), 0);
            QVERIFY(query.exec(QStringLiteral("PRAGMA integrity_check")) && query.next());
            QCOMPARE(query.value(0).toString(), QStringLiteral("ok"));
        }
        // The block has ended, so plain and query no longer hold the connection when it is
        // removed.
        QSqlDatabase::removeDatabase(QStringLiteral("plain"));
        // The file is opened again so that cleanup has a handle to release, as in the other tests.
        m_base = db::openCompany(path);
    }

    void qryMovimentiOffersTheColumnsTheScreensRead()
    {
        db::upgradeSchema(m_base);
        // Upper-cased because the view may spell its column names in any case.
        const QStringList columns = upper(db::dialect::columnNames(m_base, QStringLiteral("Qry_Movimenti")));
        for (const char *name : {"Numreg", "datareg", "Codconto", "IDCommessa", "CommDescr", "AutomDescr",
                                 "AutomSigla", "Autom_Cod", "Automezzo", "Autista", "Autista2", "Autista3",
                                 "Autista4", "OreLavorate", "OreTrasferta", "ImportoOLEuro", "ImportoOtEuro",
                                 "Note", "IdFreddo"})
            QVERIFY2(columns.contains(QString::fromLatin1(name).toUpper()), name);
    }

    void qryMovimentiTellsGeneratedFromHandEntered()
    {
        db::upgradeSchema(m_base);
        db::execute(m_base, QStringLiteral("INSERT INTO COMMESSE (IDCOMMESSA, DESCRIZIONE) VALUES (5, 'Ponte')"));
        // A movement with IdNoleggioafreddo 0 counts as entered by hand, and one with 12 counts as
        // generated; only the first must show a null IdFreddo.
        db::execute(m_base, QStringLiteral("INSERT INTO ZEB_MOVIMENTI (datareg, IDCommessa, IdNoleggioafreddo) VALUES (?, 5, 0)"),
                    {QDate(2019, 1, 9)});
        db::execute(m_base, QStringLiteral("INSERT INTO ZEB_MOVIMENTI (datareg, IDCommessa, IdNoleggioafreddo) VALUES (?, 9, 12)"),
                    {QDate(2019, 1, 9)});
        QCOMPARE(db::CercaValori(QString(), QStringLiteral("SELECT CommDescr, IdFreddo FROM Qry_Movimenti WHERE IdFreddo IS NULL")),
                 QStringLiteral("Ponte|"));
        // Both rows are counted, including the one whose IDCommessa 9 has no COMMESSE row, so the
        // view drops no movement when its commessa is missing.
        QCOMPARE(db::CercaValore(QString(), QStringLiteral("SELECT COUNT(*) FROM Qry_Movimenti WHERE datareg = ?"),
                                 {QDate(2019, 1, 9)}),
                 QStringLiteral("2"));
    }

    // A code held twice by a master table never repeats a movement: the day sheet, the searches
    // and the lists count and total each movement once. A file with the earlier view, which
    // joined the master tables, gets the view made again.
    void qryMovimentiHasOneRowPerMovement_data()
    {
        QTest::addColumn<QString>("twice"); // the master row entered twice
        QTest::addColumn<bool>("earlierView");

        // Each row's statement runs twice at the start of the test, so the master table holds the
        // same code twice.
        QTest::newRow("account") << "INSERT INTO PIACON (RifConto, RagSoc) VALUES ('01040001', 'ALFA SCAVI')" << false;
        QTest::newRow("vehicle") << "INSERT INTO ZEB_AUTOMEZZI (CODICE, DESCRIZIONE, SIGLABREVE) VALUES ('000001', 'GRU', 'A1')"
                                 << false;
        QTest::newRow("driver") << "INSERT INTO ZEB_AUTISTI (Codice, nominativo) VALUES ('000012', 'ROSSI')" << false;
        QTest::newRow("account, earlier view")
            << "INSERT INTO PIACON (RifConto, RagSoc) VALUES ('01040001', 'ALFA SCAVI')" << true;
    }
    void qryMovimentiHasOneRowPerMovement()
    {
        QFETCH(QString, twice);
        QFETCH(bool, earlierView);
        db::upgradeSchema(m_base);
        // The earlier view joins PIACON on codconto, so a code held twice would show the movement
        // twice; the upgrade must notice this view and make the view again.
        if (earlierView) {
            db::execute(m_base, QStringLiteral("DROP VIEW Qry_Movimenti"));
            db::execute(m_base, QStringLiteral(
                "CREATE VIEW Qry_Movimenti AS SELECT m.NUMREG AS Numreg, m.datareg AS datareg, m.codconto AS Codconto, "
                "p.RagSoc AS RagSoc, m.OreLavorate AS OreLavorate FROM ZEB_MOVIMENTI m "
                "LEFT JOIN PIACON p ON p.RifConto = m.codconto"));
        }
        db::execute(m_base, twice);
        db::execute(m_base, twice);
        db::execute(m_base, QStringLiteral("INSERT INTO COMMESSE (IDCOMMESSA, DESCRIZIONE) VALUES (5, 'PONTE')"));
        db::execute(m_base, QStringLiteral("INSERT INTO ZEB_MOVIMENTI (datareg, codconto, IDCommessa, automezzo, autista, "
                                           "OreLavorate, ImportoOLEuro) VALUES (?, '01040001', 5, '000001', '000012', 8, 100)"),
                    {QDate(2019, 1, 9)});
        if (earlierView)
            QVERIFY(db::upgradeSchema(m_base) > 0);
        // With one movement of 100 this must read 1|100; a view that repeated the doubled code
        // would give 2|200.
        QCOMPARE(db::CercaValori(QString(), QStringLiteral("SELECT COUNT(*), SUM(ImportoOLEuro) FROM Qry_Movimenti")),
                 QStringLiteral("1|100"));
        const QString before = schemaText(m_base);
        QCOMPARE(db::upgradeSchema(m_base), 0);
        QCOMPARE(schemaText(m_base), before);
    }

    // An older INTERVENTI table may leave the checklist's yes/no columns empty; its rows arrive
    // not ticked, the ticked ones ticked.
    void olderInterventiWithEmptyChecklist()
    {
        // The older table has only two of the checklist columns, and both are left empty.
        db::execute(m_base, QStringLiteral("CREATE TABLE INTERVENTI (numreg INTEGER, AUTOMEZZO VARCHAR(6), note VARCHAR(255), "
                                           "CHKOLIO BOOLEAN, CHKFILARIA BOOLEAN)"));
        db::execute(m_base, QStringLiteral("INSERT INTO INTERVENTI VALUES (1, '000001', 'OLIO', 1, NULL), "
                                           "(2, '000001', 'FRENI', NULL, NULL)"));
        QVERIFY(db::upgradeSchema(m_base) > 0);
        // CHKINGRAS is missing from the older table, so every row must read it as 0.
        QSqlQuery query = db::select(m_base, QStringLiteral("SELECT numreg, CHKOLIO, CHKFILARIA, CHKINGRAS FROM ZEB_INTERVENTI "
                                                            "ORDER BY numreg"));
        QStringList rows;
        while (query.next())
            rows << QStringLiteral("%1 %2 %3 %4").arg(query.value(0).toInt()).arg(query.value(1).toInt())
                        .arg(query.value(2).toInt()).arg(query.value(3).toInt());
        // Row 1 keeps its ticked CHKOLIO, and every empty or missing value reads as 0.
        QCOMPARE(rows, (QStringList{"1 1 0 0", "2 0 0 0"}));
        QCOMPARE(db::upgradeSchema(m_base), 0);
    }

private:
    // Owns the directory of the current test's file; the next init replaces it.
    std::unique_ptr<QTemporaryDir> m_dir;
    QSqlDatabase m_base;
};

// Runs the slots with a QCoreApplication and no GUI.
QTEST_GUILESS_MAIN(TestSchema)
#include "tst_schema.moc"
