/*
 * Tests copying a whole company database with db::copyCompany and with the zebadmin command, from
 * file to file and, when onTestServer() holds, between a file and a server place. Each test gets
 * its own temporary folder and settings file from init, and cleanup closes every connection before
 * that folder is removed. Results are checked through contentOf, which turns every table into
 * sorted text rows so that source and copy compare equal whatever the engine or row order. Options
 * travel in a db::CompanyCopy: replace allows overwriting a destination that already holds a
 * company, and onlyTables limits the copy to named tables.
 */
#include "db/companycopy.h"
#include "db/connections.h"
#include "db/dberror.h"
#include "db/demodata.h"
#include "db/dialect.h"
#include "db/newdatabase.h"
#include "db/query.h"
#include "db/schema.h"
#include "support/testserver.h"

#include <QProcess>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <memory>

namespace {

// The day the demo data is built around; it also dates the row inserted to test the counters.
const QDate demoDay(2019, 1, 9);

// Every row of a table as text, in a sorted list: the same rows give the same list whichever
// engine holds them and in whatever order it keeps them.
QStringList rowsOf(const QSqlDatabase &base, const QString &table, const QStringList &columns)
{
    // Each column name goes through the dialect's quoting, so one query text serves either engine.
    QStringList quoted;
    for (const QString &column : columns)
        quoted << db::dialect::quotedName(column);
    QSqlQuery query = db::select(base, QStringLiteral("SELECT %1 FROM %2").arg(quoted.join(u','), table));
    QStringList rows;
    while (query.next()) {
        QStringList values;
        for (int i = 0; i < columns.size(); ++i)
            values << (query.value(i).isNull() ? QStringLiteral("<null>") : db::valueText(query.value(i)));
        rows << values.join(u'|');
    }
    // Sorting takes the engine's row order out of the comparison: rows 000002|X and 000001|Y
    // always come out with 000001 first.
    std::sort(rows.begin(), rows.end());
    return rows;
}

// The whole company: per table (upper-cased name), its rows.
QMap<QString, QStringList> contentOf(const QString &path)
{
    QMap<QString, QStringList> content;
    {
        const QSqlDatabase base = db::openConnection(QStringLiteral("zeb_check"), path);
        for (const QString &table : db::dialect::tableNames(base)) {
            // Tables named sqlite_… belong to SQLite itself and stay out of the snapshot.
            if (!table.startsWith(QLatin1String("sqlite_")))
                content.insert(table.toUpper(), rowsOf(base, table, db::dialect::columnNames(base, table)));
        }
    }
    db::closeConnection(QStringLiteral("zeb_check"));
    return content;
}

// Returns -1 when the query yields no row; where, if given, is appended as a raw WHERE clause.
int countOf(const QString &path, const QString &table, const QString &where = QString())
{
    const QString connection = QStringLiteral("zeb_count");
    int count = -1;
    {
        QSqlQuery query = db::select(db::openConnection(connection, path),
                                     QStringLiteral("SELECT COUNT(*) FROM ") + table
                                         + (where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where));
        if (query.next())
            count = query.value(0).toInt();
    }
    db::closeConnection(connection);
    return count;
}

void makeDemo(const QString &path)
{
    // Builds a new company at path and fills it with the demo rows, then closes all connections so
    // the copy opens the file on its own.
    db::createCompanyDatabase(path, [](const QSqlDatabase &base) { db::fillDemoData(base, demoDay); });
    db::closeAll();
}

} // namespace

class TestCompanyCopy : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        // A new folder for each test function, with ZEB2019_SETTINGS pointed into it, so no test
        // reads settings another one wrote.
        m_dir = std::make_unique<QTemporaryDir>();
        qputenv("ZEB2019_SETTINGS", m_dir->filePath(QStringLiteral("zeb2019.ini")).toLocal8Bit());
    }
    void cleanup()
    {
        // Connections are closed first, so no open connection still holds a file of the folder
        // when it is removed.
        db::closeAll();
        m_dir.reset();
    }

    // A whole company goes from one place to the other with every row of every table, and the
    // copy can be copied back; the destination's counters go on after the copied rows.
    void wholeCompany_data()
    {
        QTest::addColumn<bool>("fromServer");
        QTest::addColumn<bool>("toServer");
        // The file-to-file row always runs; the server rows are added only when a test server is
        // available.
        QTest::newRow("file to file") << false << false;
        if (onTestServer()) {
            QTest::newRow("file to server") << false << true;
            QTest::newRow("server to file") << true << false;
        }
    }
    void wholeCompany()
    {
        QFETCH(bool, fromServer);
        QFETCH(bool, toServer);
        std::unique_ptr<CompanyPlace> serverSource, serverTarget;
        QString from = m_dir->filePath(QStringLiteral("origine.az"));
        // The destination lies in a sub-folder not created beforehand, and the copy is still
        // expected to succeed.
        QString to = m_dir->filePath(QStringLiteral("sub/copia.az"));
        if (fromServer) {
            // With Start::Absent the place starts with no company; its path then takes the file
            // path's place as the source.
            serverSource = std::make_unique<CompanyPlace>(m_dir->path(), QStringLiteral("origine.az"), CompanyPlace::Start::Absent);
            from = serverSource->path();
        }
        if (toServer) {
            serverTarget = std::make_unique<CompanyPlace>(m_dir->path(), QStringLiteral("copia.az"), CompanyPlace::Start::Absent);
            to = serverTarget->path();
        }
        makeDemo(from);

        // Empty options: no replacement, every table.
        const QList<db::CopiedTable> copied = db::copyCompany(from, to, {});
        const QMap<QString, QStringList> before = contentOf(from);
        // One CopiedTable for each source table, each reporting the source's row count; names are
        // upper-cased to match the keys of contentOf.
        QCOMPARE(copied.size(), before.size());
        for (const db::CopiedTable &table : copied)
            QCOMPARE(table.rows, before.value(table.name.toUpper()).size());
        const QMap<QString, QStringList> after = contentOf(to);
        // The same tables and, table by table, the same sorted rows.
        QCOMPARE(after.keys(), before.keys());
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            QCOMPARE(after.value(it.key()), it.value());
        // Guards against a demo too small for the comparison to show much.
        QVERIFY(before.value(QStringLiteral("ZEB_MOVIMENTI")).size() > 100);

        // The copy works as a company: its views are there, a new row takes the next counter.
        db::openCompany(to);
        // The Qry_Movimenti view exists in the copy and sees every copied movement.
        QCOMPARE(db::CercaValore(QString(), QStringLiteral("SELECT COUNT(*) FROM Qry_Movimenti")),
                 QString::number(before.value(QStringLiteral("ZEB_MOVIMENTI")).size()));
        const qlonglong highest = db::CercaValore(QString(), QStringLiteral("SELECT MAX(NUMREG) FROM ZEB_MOVIMENTI")).toLongLong();
        // insertReturning gives back the NUMREG the engine assigned; it has to lie above the
        // highest copied one, so the counter went on past the copied rows.
        const qlonglong next = db::insertReturning(db::company(), QStringLiteral("INSERT INTO ZEB_MOVIMENTI (datareg) VALUES (?)"),
                                                   {demoDay}, QStringLiteral("NUMREG"))
                                   .toLongLong();
        QVERIFY2(next > highest, qPrintable(QStringLiteral("%1 after %2").arg(next).arg(highest)));
        db::closeAll();
    }

    // A destination that holds a company is replaced only when asked; refused, it is left whole.
    void existingDestination_data()
    {
        QTest::addColumn<bool>("replace");
        QTest::newRow("refused") << false;
        QTest::newRow("replaced") << true;
    }
    void existingDestination()
    {
        QFETCH(bool, replace);
        // Both places start absent; createCompanyDatabase then makes each one the db::company()
        // connection that the inserts below use.
        const CompanyPlace source(m_dir->path(), QStringLiteral("origine.az"), CompanyPlace::Start::Absent);
        const CompanyPlace target(m_dir->path(), QStringLiteral("copia.az"), CompanyPlace::Start::Absent);
        db::createCompanyDatabase(source.path());
        db::execute(db::company(), QStringLiteral("INSERT INTO CANTIERI (Codice, descrizione) VALUES ('000001', 'NUOVO')"));
        db::closeAll();
        db::createCompanyDatabase(target.path());
        db::execute(db::company(), QStringLiteral("INSERT INTO CANTIERI (Codice, descrizione) VALUES ('000001', 'VECCHIO')"));
        db::execute(db::company(), QStringLiteral("INSERT INTO CANTIERI (Codice, descrizione) VALUES ('000002', 'VECCHIO')"));
        db::closeAll();

        // replace decides between overwriting the target and being refused.
        db::CompanyCopy how;
        how.replace = replace;
        if (replace) {
            db::copyCompany(source.path(), target.path(), how);
        } else {
            try {
                db::copyCompany(source.path(), target.path(), how);
                // Reached only if the copy did not throw.
                QFAIL("copied over a company");
            } catch (const db::DbError &error) {
                // The refusal names --sostituisci, the command-line option that asks for
                // replacement.
                QVERIFY2(error.message().contains(QStringLiteral("--sostituisci")), qPrintable(error.message()));
            }
        }
        // CANTIERI has four columns, and the two not inserted read <null>. Replaced, only the
        // source's row remains; refused, both old rows remain.
        const QStringList expected = replace ? QStringList{"000001|NUOVO|<null>|<null>"}
                                             : QStringList{"000001|VECCHIO|<null>|<null>", "000002|VECCHIO|<null>|<null>"};
        QCOMPARE(contentOf(target.path()).value(QStringLiteral("CANTIERI")), expected);
        // Copying a company onto itself throws whether or not replace is set.
        QVERIFY_THROWS_EXCEPTION(db::DbError, db::copyCompany(target.path(), target.path(), how));
    }

    // The accounting suite's own tables are refreshed from its file, and nothing else changes.
    void onlyNamedTables()
    {
        const QString suiteFile = m_dir->filePath(QStringLiteral("contabilita.az"));
        const CompanyPlace target(m_dir->path(), QStringLiteral("azienda.az"), CompanyPlace::Start::Absent);
        db::createCompanyDatabase(suiteFile);
        db::execute(db::company(), QStringLiteral("INSERT INTO operatori (codice) VALUES ('02')"));
        db::execute(db::company(), QStringLiteral("INSERT INTO PIACON (Mastro, Codice, RifConto, RagSoc) VALUES "
                                                  "('0104', '0001', '01040001', 'ALFA SCAVI')"));
        db::execute(db::company(), QStringLiteral("INSERT INTO CANTIERI (Codice, descrizione) VALUES ('000001', 'DALLA CONTABILITÀ')"));
        db::closeAll();
        db::createCompanyDatabase(target.path());
        db::execute(db::company(), QStringLiteral("INSERT INTO PIACON (Mastro, Codice, RifConto, RagSoc) VALUES "
                                                  "('0104', '0009', '01040009', 'VECCHIO CLIENTE')"));
        db::execute(db::company(), QStringLiteral("INSERT INTO CANTIERI (Codice, descrizione) VALUES ('000005', 'NOSTRO')"));
        db::closeAll();

        db::CompanyCopy how;
        // Names match regardless of case, so piacon and OPERATORI select PIACON and OPERATORI.
        how.onlyTables = {QStringLiteral("piacon"), QStringLiteral("OPERATORI")};
        const QList<db::CopiedTable> copied = db::copyCompany(suiteFile, target.path(), how);
        // Tables come back in the order named, each with the source's row count: PIACON 1, and
        // OPERATORI 2, that is 02 plus the 01 a new company already holds.
        QCOMPARE(copied.size(), 2);
        QCOMPARE(copied.at(0).rows, 1);
        QCOMPARE(copied.at(1).rows, 2);
        const QMap<QString, QStringList> after = contentOf(target.path());
        // A named table takes the source's rows in place of its own, so the target's old customer
        // is gone from PIACON.
        QCOMPARE(after.value(QStringLiteral("OPERATORI")), (QStringList{"01", "02"}));
        QCOMPARE(after.value(QStringLiteral("PIACON")).size(), 1);
        QVERIFY(after.value(QStringLiteral("PIACON")).first().contains(QStringLiteral("ALFA SCAVI")));
        // CANTIERI, not named, keeps the target's row and not the suite's.
        QCOMPARE(after.value(QStringLiteral("CANTIERI")), QStringList{"000005|NOSTRO|<null>|<null>"});

        // A name with no table behind it makes the call throw, and PIACON keeps the rows of the
        // first copy, so nothing was written.
        how.onlyTables = {QStringLiteral("PIACON"), QStringLiteral("NESSUNA")};
        QVERIFY_THROWS_EXCEPTION(db::DbError, db::copyCompany(suiteFile, target.path(), how));
        QCOMPARE(contentOf(target.path()).value(QStringLiteral("PIACON")), after.value(QStringLiteral("PIACON")));
    }

    // While another workstation is in the middle of a save, the copy takes what was committed
    // before it began, and the save lands once the copy has read what it needs.
    void copyWhileAnotherWorkstationWrites()
    {
        const CompanyPlace source(m_dir->path(), QStringLiteral("origine.az"), CompanyPlace::Start::Absent);
        const QString to = m_dir->filePath(QStringLiteral("copia.az"));
        db::createCompanyDatabase(source.path());
        db::execute(db::company(), QStringLiteral("INSERT INTO CANTIERI (Codice, descrizione) VALUES ('000001', 'PRIMA')"));
        db::closeAll();

        // The writer thread and this one take turns through step; the writer also sets 1 on
        // failure, so the wait below always ends.
        std::atomic<int> step = 0; // 1: the save has written, not committed; 2: the copy is done
        QString writerError;
        std::unique_ptr<QThread> writer(QThread::create([&] {
            try {
                // A connection of its own, opened on this thread, as another workstation would
                // have.
                QSqlDatabase other = db::openConnection(QStringLiteral("zeb_writer"), source.path());
                // The insert below stays uncommitted until step reaches 2.
                db::dialect::beginWriteTransaction(other);
                db::execute(other, QStringLiteral("INSERT INTO CANTIERI (Codice, descrizione) VALUES ('000002', 'DURANTE')"));
                step = 1;
                while (step < 2)
                    QThread::msleep(10);
                // A failed commit is recorded and checked after the join.
                if (!other.commit())
                    writerError = QStringLiteral("commit");
            } catch (const db::DbError &error) {
                writerError = error.message();
                step = 1;
            }
            db::closeConnection(QStringLiteral("zeb_writer"));
        }));
        writer->start();
        // The copy starts only once the uncommitted insert is in place.
        while (step < 1)
            QThread::msleep(10);
        const QList<db::CopiedTable> copied = db::copyCompany(source.path(), to, {});
        step = 2;
        // The wait is bounded at 10 seconds, so a stuck writer fails the test instead of hanging
        // it.
        QVERIFY(writer->wait(10000));
        QVERIFY2(writerError.isEmpty(), qPrintable(writerError));
        // The copy holds only the committed row, while the source holds both after the commit.
        QCOMPARE(contentOf(to).value(QStringLiteral("CANTIERI")), QStringList{"000001|PRIMA|<null>|<null>"});
        QCOMPARE(countOf(source.path(), QStringLiteral("CANTIERI")), 2);
        QVERIFY(!copied.isEmpty());
    }

    // The command: what it copied, with counts; refusals exit with 1, wrong use with 2.
    void command()
    {
        const QString from = m_dir->filePath(QStringLiteral("origine.az"));
        const QString to = m_dir->filePath(QStringLiteral("copia.az"));
        db::createCompanyDatabase(from);
        db::closeAll();
        // Runs the built zebadmin executable and returns its exit code, standard output and
        // standard error, waiting up to 60 seconds.
        const auto zebadmin = [](const QStringList &arguments) {
            QProcess process;
            process.start(QStringLiteral(ZEBADMIN_PATH), arguments);
            process.waitForFinished(60000);
            return std::make_tuple(process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
                                   QString::fromUtf8(process.readAllStandardError()));
        };
        auto [code, out, err] = zebadmin({QStringLiteral("copia"), from, to});
        QCOMPARE(code, 0);
        // One line per table, "  name: N righe"; a new company has one operator row.
        QVERIFY2(out.contains(QStringLiteral("  operatori: 1 righe\n")), qPrintable(out));
        // The summary counts every table copied, the base catalogue plus 4, and 1 row in all.
        QVERIFY2(out.endsWith(QStringLiteral("Copiato %1 in %2: %3 tabelle, 1 righe\n").arg(from, to).arg(db::baseCatalogue().size() + 4)),
                 qPrintable(out));
        std::tie(code, out, err) = zebadmin({QStringLiteral("copia"), from, to});
        // A second copy onto the now existing destination is refused with exit code 1, and the
        // error names the option.
        QCOMPARE(code, 1);
        QVERIFY2(err.contains(QStringLiteral("--sostituisci")), qPrintable(err));
        std::tie(code, out, err) = zebadmin({QStringLiteral("copia"), from, to, QStringLiteral("--sostituisci")});
        QCOMPARE(code, 0);
        // --solo limits the copy to the named table, so the output is exactly its line and the
        // summary.
        std::tie(code, out, err) = zebadmin({QStringLiteral("copia"), from, to, QStringLiteral("--solo"), QStringLiteral("operatori")});
        QCOMPARE(code, 0);
        QCOMPARE(out, QStringLiteral("  operatori: 1 righe\nCopiato %1 in %2: 1 tabelle, 1 righe\n").arg(from, to));
        // A missing destination is wrong use: exit code 2.
        std::tie(code, out, err) = zebadmin({QStringLiteral("copia"), from});
        QCOMPARE(code, 2);
    }

private:
    // Owned here, so init and cleanup bound its life to one test function.
    std::unique_ptr<QTemporaryDir> m_dir;
};

// No GUI is needed, so a QCoreApplication runs the tests.
QTEST_GUILESS_MAIN(TestCompanyCopy)
#include "tst_companycopy.moc"
