/*
 * Runs the zebadmin program's genera command as a separate process on a CompanyFixture file, and
 * checks its printed report, its exit codes and the rows it leaves in FREDDO_MOVIMENTI and
 * ZEB_MOVIMENTI. zebadmin() starts the process and collects its output. addRentals and
 * addManyRentals seed notes; the many-rental set makes a run long enough to be killed or
 * interleaved with saves. rowsByRental and integrity read the file through a separate SQLite
 * connection opened by readAside, so a file left by a killed process is read as the next program
 * would open it.
 */
#include "db/dberror.h"
#include "db/dialect.h"
#include "db/transaction.h"
#include "rentalrows.h"
#include "support/testserver.h"

#include <QElapsedTimer>
#include <QHash>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlError>
#include <QThread>
#include <QtTest>

namespace {

// exitCode stays -1 when the process did not finish or did not exit normally, so such a run never
// matches an expected code.
struct Outcome {
    int exitCode = -1;
    QString out, err;
};

Outcome zebadmin(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral(ZEBADMIN), QStringList{QStringLiteral("genera")} + arguments);
    // A run still going after 60 seconds is reported with "non terminato" in err, which tests
    // comparing err then show.
    if (!process.waitForFinished(60000))
        return {-1, QString(), QStringLiteral("non terminato")};
    // A crash or kill gives a status other than NormalExit, so its exit code is replaced by -1.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}

// Rental 1 (DDT 1) open since 10/03; rental 2 (DDT 2/A) returned on 12/03; rental 3 (DDT 3)
// open without a job.
void addRentals(const CompanyFixture &f, bool withAnomaly)
{
    rentalrows::note(f, {.id = 1, .number = 1});
    rentalrows::note(f, {.id = 2, .number = 2, .series = "A", .end = QDate(2019, 3, 12)});
    // Rental 3 has a Null job; the run reports it as an anomaly and leaves it ungenerated.
    if (withAnomaly)
        rentalrows::note(f, {.id = 3, .number = 3, .job = QVariant()});
}

// Rentals for a run of about a second (several batches), each open since the start of 2018 with
// one earlier daily row that a run replaces.
constexpr int manyRentals = 100;
// 02/01/2018 to 31/12/2018 is 364 days and 01/01 to 13/03/2019 another 72, so a run to 13/03/2019
// gives 436 daily rows per rental.
constexpr int manyDays = 436; // 02/01/2018 to 13/03/2019

void addManyRentals(const CompanyFixture &f, int count = manyRentals)
{
    db::Transaction transaction(f.base());
    for (int id = 1; id <= count; ++id) {
        rentalrows::note(f, {.id = id, .number = id, .handOver = QDate(2018, 1, 1)});
        // A daily row (flag FALSE) dated the day before hand-over, with 99 hours, that a complete
        // run replaces; it lets rowsByRental tell the old state from the new.
        f.exec(QStringLiteral("INSERT INTO FREDDO_MOVIMENTI (datareg, OreLavorate, FlagNoleggioaFreddo, IdNoleggioafreddo) "
                              "VALUES ('2017-12-31', 99, FALSE, ?)"),
               {id});
    }
    transaction.commit();
}

// Through a connection of its own, as the next program to open the file would: a run killed
// half way is undone then from its journal.
template<typename Read>
auto readAside(const QString &path, Read read)
{
    const QString name = QStringLiteral("aside");
    // The result type is whatever read returns, found without calling it.
    decltype(read(QSqlDatabase())) result;
    {
        // The handle lives only in this block, so it is destroyed before removeDatabase; Qt
        // requires this to drop a connection without it still being in use.
        QSqlDatabase base = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        base.setDatabaseName(path);
        base.open();
        result = read(base);
    }
    QSqlDatabase::removeDatabase(name);
    return result;
}

QHash<long, QStringList> rowsByRental(const QString &path)
{
    return readAside(path, [](const QSqlDatabase &base) {
        QHash<long, QStringList> rows;
        QSqlQuery query(base);
        // Only daily rows (flag 0) are read, ordered by rental and date, so two reads of the same
        // rows give equal lists.
        query.exec(QStringLiteral("SELECT IdNoleggioafreddo, datareg, OreLavorate, importoollire FROM FREDDO_MOVIMENTI "
                                  "WHERE FlagNoleggioaFreddo = 0 ORDER BY IdNoleggioafreddo, datareg"));
        while (query.next())
            rows[long(query.value(0).toLongLong())]
                << query.value(1).toString() + u' ' + query.value(2).toString() + u' ' + query.value(3).toString();
        return rows;
    });
}

QString integrity(const QString &path)
{
    return readAside(path, [](const QSqlDatabase &base) {
        QSqlQuery query(base);
        // SQLite's integrity_check yields the single row "ok" for a sound file; a failed query
        // returns the error text instead, so the comparison shows what went wrong.
        return query.exec(QStringLiteral("PRAGMA integrity_check")) && query.next() ? query.value(0).toString()
                                                                                    : query.lastError().text();
    });
}

} // namespace

class TestZebadminGenera : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void runs_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<bool>("withAnomaly");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("out");
        QTest::addColumn<int>("zebRows");

        // Rental 1, handed over on 10/03, gets 3 daily rows by 13/03; without --anche-chiusi the
        // returned rental 2 is not generated.
        QTest::newRow("open rentals") << QStringList{"--data", "13/03/2019"} << false << 0
                                      << "Noleggio id 1, DDT 1: 3 righe\n"
                                         "Totale al 13/03/2019: 1 noleggio, 3 righe scritte in FREDDO_MOVIMENTI, "
                                         "0 saltati, 0 non generati\n"
                                      << 0;
        // With --anche-chiusi rental 2 gets one row, and --zeb writes the same 4 rows into
        // ZEB_MOVIMENTI as well.
        QTest::newRow("closed ones too, into the general movements")
            << QStringList{"--anche-chiusi", "--zeb", "--data", "13/03/2019"} << false << 0
            << "Noleggio id 1, DDT 1: 3 righe\nNoleggio id 2, DDT 2/A: 1 riga\n"
               "Totale al 13/03/2019: 2 noleggi, 4 righe scritte in FREDDO_MOVIMENTI e in ZEB_MOVIMENTI, "
               "0 saltati, 0 non generati\n"
            << 4;
        // The anomaly makes the exit code 1, though rental 1 is still generated.
        QTest::newRow("a rental without job is named, the others generated")
            << QStringList{"--data", "11/03/2019"} << true << 1
            << "Noleggio id 1, DDT 1: 1 riga\n"
               "Noleggio id 3, DDT 3: NON GENERATO - Anomalia in cliente o commessa (cliente \"01040001\", "
               "commessa 0): movimenti lasciati invariati\n"
               "Totale al 11/03/2019: 2 noleggi, 1 riga scritta in FREDDO_MOVIMENTI, 0 saltati, 1 non generato\n"
            << 0;
    }
    void runs()
    {
        QFETCH(QStringList, options);
        QFETCH(bool, withAnomaly);
        QFETCH(int, exitCode);
        QFETCH(QString, out);
        QFETCH(int, zebRows);
        CompanyFixture f;
        addRentals(f, withAnomaly);
        // The file path comes first, then the options; each row's date is its last option, which
        // the day count below relies on.
        const Outcome outcome = zebadmin(QStringList{f.path()} + options);
        QCOMPARE(outcome.err, QString());
        QCOMPARE(outcome.out, out);
        QCOMPARE(outcome.exitCode, exitCode);
        QCOMPARE(f.count(QStringLiteral("ZEB_MOVIMENTI")), zebRows);
        // Rental 1's daily rows count the days after its 10/03 hand-over: 3 for 13/03, 1 for
        // 11/03.
        QCOMPARE(rentalrows::dailyRows(1).size(), int(QDate(2019, 3, 10).daysTo(
                                                      QDate::fromString(options.last(), QStringLiteral("dd/MM/yyyy")))));
    }

    void refusals_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("err");
        // Argument mistakes exit with 2; problems with the file itself exit with 1.
        QTest::newRow("no file") << QStringList{} << 2 << "Indicare un solo file aziendale.";
        QTest::newRow("missing file") << QStringList{"/nessuna/cartella/azienda.az"} << 1
                                      << "File database: /nessuna/cartella/azienda.az inesistente!";
        QTest::newRow("date not GG/MM/AAAA") << QStringList{"%1", "--data", "2019-03-13"} << 2
                                             << "Data non valida: 2019-03-13 (serve GG/MM/AAAA)";
        QTest::newRow("no such date") << QStringList{"%1", "--data", "30/02/2019"} << 2
                                      << "Data non valida: 30/02/2019 (serve GG/MM/AAAA)";
        QTest::newRow("unknown option") << QStringList{"%1", "--tutti"} << 2 << "Opzione sconosciuta: tutti";
        QTest::newRow("date left out") << QStringList{"%1", "--data"} << 2 << "Manca la data dopo --data.";
        // The escape character comes back printed as \x1b, not as a raw control character.
        QTest::newRow("control characters shown as codes")
            << QStringList{"%1", "--data", "\x1b[2J01/03/2019"} << 2
            << "Data non valida: \\x1b[2J01/03/2019 (serve GG/MM/AAAA)";
        QTest::newRow("a folder") << QStringList{"%d"} << 1 << "File database: %d è una cartella!";
        QTest::newRow("an empty file") << QStringList{"%e"} << 1 << "File database: %e è vuoto: non è un database";
    }
    void refusals()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, err);
        CompanyFixture f;
        addRentals(f, false);
        const QString empty = f.folder() + QStringLiteral("/vuoto.az");
        QFile emptyFile(empty);
        QVERIFY(emptyFile.open(QIODevice::WriteOnly));
        emptyFile.close();
        // %1, %d and %e stand for the company file, its folder and the empty file, and are
        // replaced in both the arguments and the expected message.
        const auto placed = [&](QString text) {
            return text.replace(QStringLiteral("%1"), f.path()).replace(QStringLiteral("%d"), f.folder()).replace(QStringLiteral("%e"), empty);
        };
        err = placed(err);
        for (QString &argument : arguments)
            argument = placed(argument);
        const Outcome outcome = zebadmin(arguments);
        QCOMPARE(outcome.exitCode, exitCode);
        // Only the first line of the error output is compared.
        QCOMPARE(outcome.err.section(u'\n', 0, 0), err);
        QCOMPARE(outcome.out, QString());
        // No refused run writes any row.
        QCOMPARE(f.count(QStringLiteral("FREDDO_MOVIMENTI")), 0);
    }

    // A run killed at any moment leaves the file whole, and each rental with either all its
    // earlier daily rows or all its new ones.
    void killedRunLeavesEveryRentalWhole()
    {
        if (onTestServer())
            QSKIP("the run is killed on copies of a company file");
        CompanyFixture f;
        addManyRentals(f);
        // The full run goes on a copy, so the original keeps its earlier rows for the kill trials;
        // before and after are the two states a rental may be left in.
        const QString whole = f.folder() + QStringLiteral("/intera.az");
        QVERIFY(QFile::copy(f.path(), whole));
        const QHash<long, QStringList> before = rowsByRental(f.path());
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(zebadmin({whole, QStringLiteral("--data"), QStringLiteral("13/03/2019")}).exitCode, 0);
        // The untouched run's duration bounds the random kill delays below.
        const int runTime = int(timer.elapsed());
        const QHash<long, QStringList> after = rowsByRental(whole);
        QCOMPARE(after.size(), manyRentals);

        for (int trial = 0; trial < 5; ++trial) {
            // The delay falls in [0, runTime), so kills land anywhere from start-up to near the
            // end of a run.
            const int delay = QRandomGenerator::global()->bounded(runTime);
            QProcess run;
            run.start(QStringLiteral(ZEBADMIN), {QStringLiteral("genera"), f.path(), QStringLiteral("--data"), QStringLiteral("13/03/2019")});
            QVERIFY(run.waitForStarted());
            QThread::msleep(delay);
            run.kill();
            QVERIFY(run.waitForFinished());
            const QString context = QStringLiteral("killed after %1 ms of %2").arg(delay).arg(runTime);
            QCOMPARE(integrity(f.path()), QStringLiteral("ok"));
            const QHash<long, QStringList> rows = rowsByRental(f.path());
            for (long id = 1; id <= manyRentals; ++id) {
                // A rental passes if its rows equal either the pre-run set or the complete run's
                // set; any mix of the two fails.
                const bool old = rows.value(id) == before.value(id);
                QVERIFY2(old || rows.value(id) == after.value(id),
                         qPrintable(context + QStringLiteral(": rental %1 has %2 rows").arg(id).arg(rows.value(id).size())));
            }
        }
        // After five kills, one full run still reaches exactly the state of the untouched run.
        QCOMPARE(zebadmin({f.path(), QStringLiteral("--data"), QStringLiteral("13/03/2019")}).exitCode, 0);
        QCOMPARE(rowsByRental(f.path()), after);
    }

    // A save on another workstation while a long run writes waits for the batch it meets, and on
    // a machine busy enough to wake it late for the hand-over for the next one too: a second or
    // two, never the whole run.
    void savesGoThroughDuringARun()
    {
        CompanyFixture f;
        // 300 rentals make the run last long enough for several saves.
        addManyRentals(f, 3 * manyRentals);
        QSqlDatabase base = f.base();
        // Each save waits up to 2 seconds for the run's write turn before it fails.
        db::dialect::setBusyTime(base, 2000);
        QProcess run;
        run.start(QStringLiteral(ZEBADMIN), {QStringLiteral("genera"), f.path(), QStringLiteral("--data"), QStringLiteral("13/03/2019")});
        QVERIFY(run.waitForStarted());
        QVERIFY(run.waitForReadyRead(30000)); // its first batch is in the file
        int saves = 0;
        // The run is polled every 50 ms, with one save between polls, until it ends.
        while (!run.waitForFinished(50)) {
            try {
                db::Transaction save(base);
                f.exec(QStringLiteral("INSERT INTO CANTIERI (Codice, descrizione) VALUES (?, 'DURANTE')"),
                       {QString::number(++saves).rightJustified(6, u'0')});
                save.commit();
            } catch (const db::DbError &error) {
                // The run is waited for before failing, so the process is not left behind.
                run.waitForFinished();
                QFAIL(qPrintable(QStringLiteral("save %1 during the run: %2").arg(saves).arg(error.message())));
            }
        }
        QCOMPARE(run.exitCode(), 0);
        // At least two saves must get through while the run writes.
        QVERIFY2(saves >= 2, qPrintable(QString::number(saves)));
        QCOMPARE(f.count(QStringLiteral("CANTIERI")), saves);
        QCOMPARE(rentalrows::dailyRows(1).size(), manyDays);
        db::dialect::setBusyTime(base, db::dialect::defaultBusyMilliseconds);
    }

    void help()
    {
        const Outcome outcome = zebadmin({QStringLiteral("--help")});
        QCOMPARE(outcome.exitCode, 0);
        // The usage line must open the help text, naming the path, the date option and both flags.
        QVERIFY(outcome.out.startsWith(
            QStringLiteral("Uso: zebadmin genera PERCORSO [--data GG/MM/AAAA] [--anche-chiusi] [--zeb]\n")));
        QVERIFY(outcome.out.contains(QStringLiteral("--anche-chiusi     rigenera anche i noleggi chiusi")));
    }
};

QTEST_GUILESS_MAIN(TestZebadminGenera)
#include "tst_zebadmin_genera.moc"
