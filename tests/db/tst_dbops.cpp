/*
 * Exercises the db layer against a fresh company file per test, built by CompanyFixture: the
 * lookup helpers CercaValore and CercaValori, connections opened by path, transactions and
 * savepoints, creating and opening company files, schema upgrade and row copying. Several tests
 * open a second raw QSQLITE connection on the same file, on a thread or inline, to hold a read or
 * write lock. They then check that the db layer's transaction waits, fails with a busy message, or
 * rolls back and leaves its connection outside any transaction. Each of those named connections is
 * closed and removed before its test ends, so the name can be added again.
 */
#include "db/connections.h"
#include "db/copyrows.h"
#include "db/dberror.h"
#include "db/dialect.h"
#include "db/newdatabase.h"
#include "db/query.h"
#include "db/schema.h"
#include "db/transaction.h"
#include "db/upgrade.h"
#include "support/companyfixture.h"

#include <QSqlError>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <memory>

// Qt Test runs each private slot as a test; a slot named X_data supplies the rows that X reads
// back with QFETCH, one run per row.
class TestDbOps : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cercaValore_data()
    {
        // Each row gives the query, its bound values, the expected single value (first column of
        // the first row, as text) and the expected row with its columns joined by '|'.
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QVariantList>("values");
        QTest::addColumn<QString>("valore");
        QTest::addColumn<QString>("valori");

        // found rows
        QTest::newRow("text") << "SELECT RagSoc, Citta FROM PIACON WHERE RifConto = ?" << QVariantList{"01040001"}
                              << "Rossi Srl" << "Rossi Srl|Milano";
        // A null column after the first still takes its place in the joined text: the value is
        // followed by a bare separator, with nothing after it.
        QTest::newRow("second column null") << "SELECT RagSoc, Citta FROM PIACON WHERE RifConto = ?"
                                            << QVariantList{"01040002"} << "D'Amico & C." << "D'Amico & C.|";
        // With no WHERE clause both rows match; ORDER BY RifConto puts 01040001 first, and only
        // that row is read.
        QTest::newRow("first row only") << "SELECT RagSoc, Citta FROM PIACON ORDER BY RifConto" << QVariantList{}
                                        << "Rossi Srl" << "Rossi Srl|Milano";
        // a quote in the value is bound, not pasted
        QTest::newRow("apostrophe") << "SELECT RifConto, RagSoc FROM PIACON WHERE RagSoc = ?"
                                    << QVariantList{"D'Amico & C."} << "01040002" << "01040002|D'Amico & C.";
        // misses
        QTest::newRow("no row") << "SELECT RagSoc, Citta FROM PIACON WHERE RifConto = ?" << QVariantList{"09999999"}
                                << "" << "";
        // When the first column is null, both helpers return empty, even though the second column
        // holds a name.
        QTest::newRow("first column null") << "SELECT Citta, RagSoc FROM PIACON WHERE RifConto = ?"
                                           << QVariantList{"01040002"} << "" << "";
        // An aggregate always yields exactly one row, so COUNT gives "2" and the joined form adds
        // MAX(RifConto), "2|01040002".
        QTest::newRow("count") << "SELECT COUNT(*), MAX(RifConto) FROM PIACON" << QVariantList{} << "2" << "2|01040002";
    }
    void cercaValore()
    {
        QFETCH(QString, sql);
        QFETCH(QVariantList, values);
        QFETCH(QString, valore);
        QFETCH(QString, valori);
        // Each run starts from its own fixture, so the two rows below are the only rows in PIACON.
        CompanyFixture fixture;
        fixture.exec("INSERT INTO PIACON (Mastro, Codice, RifConto, RagSoc, Citta) VALUES ('0104', '0001', '01040001', 'Rossi Srl', 'Milano')");
        // The apostrophe goes in as a bound value, not as SQL text. Citta is left out, so that
        // row's Citta is null, which the null-column rows above rely on.
        fixture.exec("INSERT INTO PIACON (Mastro, Codice, RifConto, RagSoc) VALUES ('0104', '0002', '01040002', ?)",
                     {QStringLiteral("D'Amico & C.")});
        // A null path and a path of only spaces must both reach the company file and give the same
        // result.
        QCOMPARE(db::CercaValore(QString(), sql, values), valore);
        QCOMPARE(db::CercaValore(QStringLiteral("   "), sql, values), valore);
        QCOMPARE(db::CercaValori(QString(), sql, values), valori);
    }

    // Another file named by path is opened once and kept; the company file stays current.
    void cercaValoreOnAnotherFile()
    {
        CompanyFixture fixture;
        const QString other = fixture.folder() + QStringLiteral("/report.sqlite");
        // IfMissing::Create makes the file. The next line opens the same path without it, which
        // works because the file now exists.
        db::execute(db::forPath(other, db::IfMissing::Create), QStringLiteral("CREATE TABLE t (a TEXT)"));
        db::execute(db::forPath(other), QStringLiteral("INSERT INTO t VALUES ('x')"));
        // Passing the other path reads its table. The next line, with a null path, must still
        // reach the company file's operatori table.
        QCOMPARE(db::CercaValore(other, QStringLiteral("SELECT a FROM t")), QStringLiteral("x"));
        QCOMPARE(db::CercaValore(QString(), QStringLiteral("SELECT codice FROM operatori")), QStringLiteral("01"));
        // Asking by path for the company file returns the company connection itself, not a second
        // connection on the same file.
        QCOMPARE(db::forPath(fixture.path()).connectionName(), db::company().connectionName());
    }

    // A path that holds no file is an error and stays without one.
    void cercaValoreOnAMissingFile_data()
    {
        QTest::addColumn<QString>("path"); // under the fixture's folder
        QTest::newRow("no such file") << "/nessuno.az";
        QTest::newRow("no such folder") << "/manca/nessuno.az";
        // Appending "/" to the fixture's folder names the folder itself, which exists but is not a
        // file.
        QTest::newRow("a folder") << "/";
    }
    void cercaValoreOnAMissingFile()
    {
        QFETCH(QString, path);
        CompanyFixture fixture;
        path = fixture.folder() + path;
        // Checked before the calls, so the expected message can pick between the folder wording
        // and the missing-file wording.
        const bool folder = QFileInfo(path).isDir();
        // Both helpers are run on the same path and must throw the same DbError.
        for (const bool both : {false, true}) {
            try {
                both ? db::CercaValori(path, QStringLiteral("SELECT 1, 2")) : db::CercaValore(path, QStringLiteral("SELECT 1"));
                QFAIL("a missing file was read");
            } catch (const db::DbError &error) {
                QCOMPARE(error.message(), QStringLiteral("File database: %1 %2").arg(path, folder ? "è una cartella!" : "inesistente!"));
            }
        }
        // The failed lookups create nothing: a missing path stays missing and a folder stays a
        // folder.
        QCOMPARE(QFileInfo::exists(path), folder);
        // The errors leave the company connection usable.
        QCOMPARE(db::CercaValore(QString(), QStringLiteral("SELECT codice FROM operatori")), QStringLiteral("01"));
    }

    void textComparesWithoutCase()
    {
        CompanyFixture fixture;
        // The stored description is in mixed case; the query below binds an upper-case copy and
        // names the table and columns in another case.
        fixture.exec("INSERT INTO ZEB_AUTOMEZZI (CODICE, DESCRIZIONE) VALUES ('000001', 'Gru Liebherr')");
        QCOMPARE(db::CercaValore(QString(), QStringLiteral("SELECT CODICE FROM zeb_automezzi WHERE descrizione = ?"),
                                 {QStringLiteral("GRU LIEBHERR")}),
                 QStringLiteral("000001"));
    }

    // Shows that a Transaction not committed is undone when it goes out of scope, and that a
    // nested one joins the outer instead of saving on its own.
    void transactionRollsBackUnlessCommitted()
    {
        CompanyFixture fixture;
        try {
            db::Transaction outer(fixture.base());
            fixture.exec("INSERT INTO CANTIERI (Codice, descrizione) VALUES ('000001', 'A')");
            {
                db::Transaction inner(fixture.base()); // joins the outer one
                fixture.exec("INSERT INTO CANTIERI (Codice, descrizione) VALUES ('000002', 'B')");
                // The inner commit alone saves nothing: both rows still depend on the outer
                // transaction.
                inner.commit();
            }
            // This statement throws DbError before outer.commit() is reached. Leaving the try
            // block then undoes both inserted rows, so the count below is 0.
            fixture.exec("INSERT INTO NOSUCHTABLE VALUES (1)");
            outer.commit();
        } catch (const db::DbError &) {
        }
        QCOMPARE(fixture.count("CANTIERI"), 0);

        {
            // A committed transaction on the same connection afterwards must work and keep its one
            // row.
            db::Transaction transaction(fixture.base());
            fixture.exec("INSERT INTO CANTIERI (Codice, descrizione) VALUES ('000003', 'C')");
            transaction.commit();
        }
        QCOMPARE(fixture.count("CANTIERI"), 1);
    }

    // While another program writes, a command's transaction waits for it rather than failing
    // at its first write; then it reads and writes as usual.
    void writeWaitsForAnotherWriter()
    {
        CompanyFixture fixture;
        const QString path = fixture.path();
        // The main thread spins on this flag until the holder thread has its write lock, so the
        // transaction below surely meets a locked file.
        std::atomic<bool> locked = false;
        QString holderError;
        std::unique_ptr<QThread> holder(QThread::create([&] {
            {
                // The holder gets its own named connection on its own thread, opened on the same
                // file path as the fixture.
                QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("holder"));
                other.setDatabaseName(path);
                // If open fails, the query runs on an invalid database, so both exec calls fail
                // and the error text is recorded instead of being lost.
                QSqlQuery query(other.open() ? other : QSqlDatabase());
                if (!query.exec(QStringLiteral("BEGIN IMMEDIATE"))
                    || !query.exec(QStringLiteral("INSERT INTO CANTIERI (Codice, descrizione) VALUES ('000001', 'ALTRO')")))
                    holderError = query.lastError().text();
                locked = true;
                // The holder keeps the write lock for 700 ms; the main thread's transaction must
                // wait through this rather than fail.
                QThread::msleep(700);
                if (!query.exec(QStringLiteral("COMMIT")))
                    holderError = query.lastError().text();
            }
            // The inner scope has already destroyed the query and database handle, so no copy of
            // the "holder" connection is still in use when it is removed.
            QSqlDatabase::removeDatabase(QStringLiteral("holder"));
        }));
        holder->start();
        while (!locked)
            QThread::msleep(10);

        // Opened while the holder still has the lock, so it has to wait for the holder's COMMIT.
        db::Transaction transaction(fixture.base());
        QCOMPARE(fixture.count(QStringLiteral("CANTIERI")), 1); // the other program's row, committed meanwhile
        fixture.exec("INSERT INTO CANTIERI (Codice, descrizione) VALUES ('000002', 'NOSTRO')");
        transaction.commit();
        // Joins the holder within 5 s; its recorded error, if any, is shown as the failure text.
        QVERIFY(holder->wait(5000));
        QVERIFY2(holderError.isEmpty(), qPrintable(holderError));
        // Both rows stand: the holder's and this transaction's.
        QCOMPARE(fixture.count(QStringLiteral("CANTIERI")), 2);
    }

    // A new company file appears at its path only once complete: a creation that stops half
    // way leaves nothing there, nor beside it, and a new run can start again.
    void newFileAppearsOnlyWhenComplete()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("nuova.az"));
        // demo(stop) returns a filler that createCompanyDatabase runs on the new database. The
        // filler checks that the final path does not exist yet while filling, then throws if stop
        // is set.
        const auto demo = [&](bool stop) {
            // stop is captured by value because demo's parameter is gone once demo returns; path
            // lives for the whole test, so taking it by reference is enough.
            return [&, stop](const QSqlDatabase &base) {
                QVERIFY(!QFileInfo::exists(path));
                db::execute(base, QStringLiteral("INSERT INTO CANTIERI (Codice, descrizione) VALUES ('000001', 'A')"));
                if (stop)
                    throw db::DbError(QStringLiteral("interrotto"));
            };
        };
        QVERIFY_THROWS_EXCEPTION(db::DbError, db::createCompanyDatabase(path, demo(true)));
        QVERIFY(!QFileInfo::exists(path));
        // Hidden files are listed too, so no journal or partial file may be left beside the path
        // after the failure.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
        // A failed creation leaves no company connection open.
        QVERIFY(!db::hasCompany());

        db::createCompanyDatabase(path, demo(false));
        // After a run that completes, the folder holds only the final file, and the next line
        // shows it became the company file.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"nuova.az"});
        QCOMPARE(QFileInfo(db::company().databaseName()), QFileInfo(path));
        QCOMPARE(db::CercaValore(QString(), QStringLiteral("SELECT descrizione FROM CANTIERI")), QStringLiteral("A"));
        // Creating over an existing path throws.
        QVERIFY_THROWS_EXCEPTION(db::DbError, db::createCompanyDatabase(path));
        // Closes the company connection this test opened; no fixture is there to do it.
        db::closeAll();
    }

    // A savepoint undoes only what was written since it began; the transaction keeps the rest.
    void savepointUndoesItsOwnPart()
    {
        CompanyFixture fixture;
        // A savepoint with no transaction around it throws.
        QVERIFY_THROWS_EXCEPTION(db::DbError, db::Savepoint{fixture.base()});
        {
            db::Transaction transaction(fixture.base());
            fixture.exec("INSERT INTO CANTIERI (Codice, descrizione) VALUES ('000001', 'A')");
            {
                db::Savepoint kept(fixture.base());
                fixture.exec("INSERT INTO CANTIERI (Codice, descrizione) VALUES ('000002', 'B')");
                // Released, so its row 000002 joins the transaction.
                kept.release();
            }
            try {
                db::Savepoint undone(fixture.base());
                fixture.exec("INSERT INTO CANTIERI (Codice, descrizione) VALUES ('000003', 'C')");
                // Throws before release(), so leaving the try block undoes only 000003; the
                // transaction goes on and takes 000004.
                fixture.exec("INSERT INTO NOSUCHTABLE VALUES (1)");
                undone.release();
            } catch (const db::DbError &) {
            }
            fixture.exec("INSERT INTO CANTIERI (Codice, descrizione) VALUES ('000004', 'D')");
            transaction.commit();
        }
        QSqlQuery codes = db::select(fixture.base(), QStringLiteral("SELECT Codice FROM CANTIERI ORDER BY Codice"));
        QStringList kept;
        while (codes.next())
            kept << codes.value(0).toString();
        // 000001 and 000004 come from the transaction, 000002 from the released savepoint; 000003
        // is gone.
        QCOMPARE(kept, (QStringList{"000001", "000002", "000004"}));
    }

    // What a company path holds decides what is said: never an engine's message about tables.
    void companyFileKinds_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message"); // %1 = the path; empty: opened
        QTest::newRow("missing") << "missing" << "File database: %1 inesistente!";
        QTest::newRow("a folder") << "folder" << "File database: %1 è una cartella!";
        QTest::newRow("empty") << "empty" << "File database: %1 è vuoto: non è un database";
        // This message begins with the path, not "File", so companyFileProblem must return empty
        // for it (the check below). Only opening the file finds it is not a database.
        QTest::newRow("not a database") << "text" << "%1: il file non è un database";
        QTest::newRow("a company file") << "company" << "";
    }
    void companyFileKinds()
    {
        QFETCH(QString, kind);
        QFETCH(QString, message);
        QTemporaryDir dir;
        QString path = dir.filePath(QStringLiteral("azienda.az"));
        if (kind == QLatin1String("folder")) {
            // The folder case uses the temporary folder itself as the path.
            path = dir.path();
        } else if (kind == QLatin1String("company")) {
            // A real company file, closed again so openCompany below opens it from scratch.
            db::createCompanyDatabase(path);
            db::closeAll();
        } else if (kind != QLatin1String("missing")) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The "empty" kind writes zero bytes; "text" writes one line of plain text.
            file.write(kind == QLatin1String("text") ? QByteArray("testo qualsiasi, non un database\n") : QByteArray());
        }
        // Takes a copy of the bytes before opening, to show below that a failed open changes
        // nothing in the file.
        const QByteArray before = QFileInfo(path).isFile() ? [&] { QFile f(path); f.open(QIODevice::ReadOnly); return f.readAll(); }()
                                                           : QByteArray();
        // companyFileProblem reports only the rows whose message starts with "File"; for the
        // others it must return empty.
        QCOMPARE(db::companyFileProblem(path), message.startsWith(QLatin1String("File")) ? message.arg(path) : QString());
        try {
            db::openCompany(path);
            QVERIFY2(message.isEmpty(), qPrintable(message));
            QCOMPARE(db::CercaValore(QString(), QStringLiteral("SELECT codice FROM operatori")), QStringLiteral("01"));
        } catch (const db::DbError &error) {
            // On failure the exact message is required, with no company left open.
            QCOMPARE(error.message(), message.arg(path));
            QVERIFY(!db::hasCompany());
        }
        db::closeAll();
        // Opening never creates a missing file.
        QCOMPARE(QFileInfo::exists(path), kind != QLatin1String("missing"));
        // The company kind is skipped, since opening it may write to it; every other file must
        // keep its bytes.
        if (QFileInfo(path).isFile() && kind != QLatin1String("company")) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), before);
        }
    }

    // A commit that cannot take the file (another program is reading it) is rolled back and
    // told; the connection is left outside any transaction, so the next save works.
    void failedCommitLeavesTheConnectionClean()
    {
        CompanyFixture fixture;
        QSqlDatabase base = fixture.base();
        // A short busy time, so the blocked commit gives up within the test instead of waiting.
        db::dialect::setBusyTime(base, 200);
        QSqlDatabase reader = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("reader"));
        reader.setDatabaseName(fixture.path());
        QVERIFY(reader.open());
        {
            QSqlQuery reading(reader);
            // BEGIN followed by a read leaves the reader inside a read transaction; per this test,
            // the writer's commit cannot take the file until it ends.
            QVERIFY(reading.exec(QStringLiteral("BEGIN")));
            QVERIFY(reading.exec(QStringLiteral("SELECT COUNT(*) FROM CANTIERI")) && reading.next());
            try {
                db::Transaction transaction(base);
                fixture.exec("INSERT INTO CANTIERI (Codice, descrizione) VALUES ('000001', 'PRIMA')");
                transaction.commit();
                QFAIL("the commit went through while the file was being read");
            } catch (const db::DbError &error) {
                // The error must carry the wording about another program using the database, not
                // an engine message.
                QVERIFY2(error.message().contains(QStringLiteral("il database è in uso da un altro programma")),
                         qPrintable(error.message()));
            }
            // After the failed commit, the connection has been rolled back, not left inside the
            // transaction.
            QVERIFY(!db::dialect::inTransaction(base));
            QVERIFY(reading.exec(QStringLiteral("COMMIT")));
        }
        reader.close();
        // Drops this handle so no copy of "reader" is in use when it is removed.
        reader = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("reader"));

        db::Transaction again(base);
        fixture.exec("INSERT INTO CANTIERI (Codice, descrizione) VALUES ('000002', 'DOPO')");
        again.commit();
        // group_concat of all descriptions is only "DOPO": the first row was rolled back with the
        // failed commit.
        QCOMPARE(db::CercaValore(QString(), QStringLiteral("SELECT group_concat(descrizione) FROM CANTIERI")),
                 QStringLiteral("DOPO"));
    }

    // A savepoint never starts (and so commits) a transaction of its own, nor does a commit
    // report as landed a transaction the engine has already ended.
    void savepointOnlyInsideTheEnginesTransaction()
    {
        CompanyFixture fixture;
        try {
            db::Transaction transaction(fixture.base());
            fixture.exec("INSERT INTO CANTIERI (Codice, descrizione) VALUES ('000001', 'A')");
            // A temporary trigger whose RAISE(ROLLBACK) ends the whole engine transaction when row
            // 000002 is inserted.
            fixture.exec("CREATE TEMP TRIGGER ends_everything BEFORE INSERT ON CANTIERI WHEN NEW.Codice = '000002' "
                         "BEGIN SELECT RAISE(ROLLBACK, 'annullato'); END");
            // That insert throws, and the engine is now outside any transaction, so 000001 is
            // undone.
            QVERIFY_THROWS_EXCEPTION(db::DbError, fixture.exec("INSERT INTO CANTIERI (Codice, descrizione) VALUES ('000002', 'B')"));
            // A savepoint now throws instead of silently starting a transaction of its own.
            QVERIFY_THROWS_EXCEPTION(db::DbError, db::Savepoint{fixture.base()});
            fixture.exec("INSERT INTO CANTIERI (Codice, descrizione) VALUES ('000003', 'C')");
            // Must throw with a message containing "annullata", since the engine ended the
            // transaction; the QFAIL marks that it did not throw.
            transaction.commit();
            QFAIL("a transaction the engine ended was committed");
        } catch (const db::DbError &error) {
            QVERIFY2(error.message().contains(QStringLiteral("annullata")), qPrintable(error.message()));
        }
        QCOMPARE(fixture.count("CANTIERI"), 1); // the statement run outside the transaction stands alone
        QVERIFY(!db::dialect::inTransaction(fixture.base()));
    }

    // A file already current is only read: another program writing to it for long does not
    // keep the upgrade (the program's start) from going through. A file to upgrade waits.
    void upgradeOfACurrentFileTakesNoWriteLock_data()
    {
        QTest::addColumn<bool>("current");
        QTest::newRow("current") << true;
        QTest::newRow("a column missing") << false;
    }
    void upgradeOfACurrentFileTakesNoWriteLock()
    {
        QFETCH(bool, current);
        CompanyFixture fixture;
        const db::UpgradeStep &step = db::upgradeSteps().first();
        if (!current)
            fixture.exec(QStringLiteral("ALTER TABLE %1 DROP COLUMN %2").arg(step.table, step.columns.first().name));
        QSqlDatabase base = fixture.base();
        db::dialect::setBusyTime(base, 200);
        QSqlDatabase writer = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("writer"));
        writer.setDatabaseName(fixture.path());
        QVERIFY(writer.open());
        {
            QSqlQuery writing(writer);
            // BEGIN IMMEDIATE takes the write lock at once and holds it until the COMMIT below.
            QVERIFY(writing.exec(QStringLiteral("BEGIN IMMEDIATE")));
            QVERIFY(writing.exec(QStringLiteral("INSERT INTO CANTIERI (Codice, descrizione) VALUES ('000001', 'ALTRO')")));
            if (current) {
                // A current file is only read, so the upgrade returns 0 even with the file
                // write-locked.
                QCOMPARE(db::upgradeSchema(base), 0);
            } else {
                try {
                    db::upgradeSchema(base);
                    QFAIL("the upgrade wrote while another program held the file");
                } catch (const db::DbError &error) {
                    // A file that needs a change must fail as busy, not with another error.
                    QVERIFY2(error.isBusy(), qPrintable(error.message()));
                }
            }
            QVERIFY(writing.exec(QStringLiteral("COMMIT")));
        }
        writer.close();
        writer = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("writer"));
        // With the writer gone, the upgrade goes through for the changed file and returns 1; the
        // current file still returns 0.
        QCOMPARE(db::upgradeSchema(base), current ? 0 : 1);
        // Neither path leaves a transaction open on the company connection.
        QVERIFY(!db::dialect::inTransaction(base));
    }

    void copyRowsMatchesColumnsByName()
    {
        CompanyFixture fixture;
        fixture.exec("INSERT INTO ZEB_AUTOMEZZI (CODICE, DESCRIZIONE, TARGA) VALUES ('000001', 'Gru', 'AB123CD')");
        fixture.exec("INSERT INTO ZEB_AUTOMEZZI (CODICE, DESCRIZIONE, TARGA) VALUES ('000002', 'Camion', NULL)");
        // 000003 is excluded by the WHERE below, so two rows are copied.
        fixture.exec("INSERT INTO ZEB_AUTOMEZZI (CODICE, DESCRIZIONE) VALUES ('000003', 'Escluso')");
        const QSqlDatabase report = db::forPath(fixture.folder() + QStringLiteral("/report.sqlite"), db::IfMissing::Create);
        // The target names columns in other cases, has an extra column and no TELAIO. The copy
        // matches columns by name regardless of case: TELAIO is dropped and extra is left empty.
        db::execute(report, QStringLiteral("CREATE TABLE automezzi (codice TEXT, Descrizione TEXT, targa TEXT, extra TEXT)"));

        const int copied = db::copyRows(fixture.base(),
                                        QStringLiteral("SELECT CODICE, DESCRIZIONE, TARGA, TELAIO FROM ZEB_AUTOMEZZI WHERE CODICE < ?"),
                                        {QStringLiteral("000003")}, report, QStringLiteral("automezzi"));
        QCOMPARE(copied, 2);
        QSqlQuery query = db::select(report, QStringLiteral("SELECT codice, Descrizione, targa FROM automezzi ORDER BY codice"));
        QVERIFY(query.next());
        QCOMPARE(query.value(2).toString(), QStringLiteral("AB123CD"));
        QVERIFY(query.next());
        // A null TARGA stays null in the copy; it is not turned into empty text.
        QVERIFY(query.value(2).isNull());
        QVERIFY(!query.next());
    }
};

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication. The .moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestDbOps)
#include "tst_dbops.moc"
