// Times the daily rental generation on 200 open rentals over a year (about 73,000 rows into each
// movement table), side by side with the floor for those writes: the same rows inserted through
// one prepared statement per table in one transaction; the regeneration of rentals unchanged and
// of rentals whose every charged day has a new price. Also the regeneration of one rental, the
// common case of the generation screen.
//
//   bench_generation [FOLDER [LOCATION]]   the work file goes into FOLDER (a temporary folder by
//                                          default), or the work goes to an empty server database

#include "db/connections.h"
#include "db/newdatabase.h"
#include "db/query.h"
#include "db/transaction.h"
#include "rentals/generation.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <functional>
#include <ctime>
#include <vector>

namespace {

constexpr int rentalCount = 200;
// How many times each whole-set figure is taken; ZEB_BENCH_RUNS sets fewer for a quick run.
int runCount()
{
    const int asked = qEnvironmentVariableIntValue("ZEB_BENCH_RUNS");
    return asked > 0 ? asked : 5;
}
const QDate yearStart(2019, 1, 1);
const QDate workingDate(2019, 12, 31);

QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

// Open rentals taken on 1 January, each with two rate ranges, two stops, one cancelled day and
// three day notes; half of them leave Saturdays uncharged, all leave Sundays.
void addRentals(const QSqlDatabase &base)
{
    db::Transaction transaction(base);
    QSqlQuery note = db::prepare(base, QStringLiteral("INSERT INTO NOLEGGIFREDDO (ID, anndoc, numdoc, rifdoc, datdoc, "
                                                      "datapresa, CODCONTO, IDCOMMESSA, automezzo, OreAutomezzo, "
                                                      "CostoAutomezzo, SABATO, DOMENICA) "
                                                      "VALUES (?, 2019, ?, ?, ?, ?, '01040001', 7, ?, 8, 100, ?, ?)"));
    QSqlQuery rate = db::prepare(base, QStringLiteral("INSERT INTO FREDDO_TARIFFE (IDFREDDO, DADATA, ADATA, TARIFFA, ORE) "
                                                      "VALUES (?, ?, ?, ?, ?)"));
    QSqlQuery stop = db::prepare(base, QStringLiteral("INSERT INTO FREDDO_FERMATE (IDFREDDO, DATA, NOTE) VALUES (?, ?, ?)"));
    QSqlQuery dayNote = db::prepare(base, QStringLiteral("INSERT INTO FREDDO_NOTE (IDFREDDO, DATA, NOTE) VALUES (?, ?, ?)"));
    for (int id = 1; id <= rentalCount; ++id) {
        db::run(note, {id, id, QStringLiteral("20190%1").arg(id, 7, 10, QLatin1Char('0')), yearStart, yearStart,
                       QStringLiteral("%1").arg(1 + id % 40, 6, 10, QLatin1Char('0')), id % 2 == 0, true});
        db::run(rate, {id, yearStart.addDays(30), yearStart.addDays(89), 90.0, 6.0});
        db::run(rate, {id, yearStart.addDays(180), yearStart.addDays(364), 85.0, QVariant(QMetaType(QMetaType::Double))});
        db::run(stop, {id, yearStart.addDays(10 + id % 20), QStringLiteral("PIOGGIA")});
        db::run(stop, {id, yearStart.addDays(40 + id % 20), QVariant(QMetaType(QMetaType::QString))});
        db::run(stop, {id, yearStart.addDays(70 + id % 20), QStringLiteral("CANCELLATO")});
        for (int n = 0; n < 3; ++n)
            db::run(dayNote, {id, yearStart.addDays(100 + n * 50 + id % 7), QStringLiteral("MACCHINA SPOSTATA")});
    }
    transaction.commit();
}

// New prices and hours for every charged day of the rentals (all of them, or the one given):
// the note's daily amount and hours, and its rates.
void reprice(const QSqlDatabase &base, long id = 0)
{
    const auto of = [&](const char *key) { return id > 0 ? QStringLiteral(" WHERE %1 = ?").arg(QLatin1String(key)) : QString(); };
    const QVariantList values = id > 0 ? QVariantList{qlonglong(id)} : QVariantList{};
    db::Transaction transaction(base);
    db::execute(base, QStringLiteral("UPDATE NOLEGGIFREDDO SET CostoAutomezzo = CostoAutomezzo + 1, "
                                     "OreAutomezzo = OreAutomezzo + 0.5") + of("ID"), values);
    db::execute(base, QStringLiteral("UPDATE FREDDO_TARIFFE SET TARIFFA = TARIFFA + 1, ORE = ORE + 0.5") + of("IDFREDDO"),
                values);
    transaction.commit();
}

QList<long> allRentals()
{
    QList<long> ids;
    for (int id = 1; id <= rentalCount; ++id)
        ids << id;
    return ids;
}

void clearMovements(const QSqlDatabase &base)
{
    db::execute(base, QStringLiteral("DELETE FROM FREDDO_MOVIMENTI"));
    db::execute(base, QStringLiteral("DELETE FROM ZEB_MOVIMENTI"));
}

const QString movementColumns = QStringLiteral(
    "fOGLIOANNO, datareg, codconto, Cliente, Cantiere, IDCommessa, automezzo, autista, OreLavorate, OreTrasferta, "
    "importoollire, Importootlire, Note, Gruppo, FlagNoleggioaFreddo, IdNoleggioafreddo");

// The rows the generation wrote, read back in the order they were written.
QList<QVariantList> writtenRows(const QSqlDatabase &base)
{
    QSqlQuery query = db::select(base, QStringLiteral("SELECT ") + movementColumns
                                           + QStringLiteral(" FROM FREDDO_MOVIMENTI ORDER BY NUMREG"));
    const int columns = query.record().count();
    QList<QVariantList> rows;
    while (query.next()) {
        QVariantList row;
        row.reserve(columns);
        for (int c = 0; c < columns; ++c)
            row << query.value(c);
        rows << row;
    }
    return rows;
}

// The floor: the same rows, one prepared statement per table, one transaction; for a
// regeneration, the rows there are deleted first in the same transaction.
void insertRows(const QSqlDatabase &base, const QList<QVariantList> &rows, bool deleteFirst = false)
{
    const QString values = QStringLiteral(" VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    db::Transaction transaction(base);
    // The daily rows are deleted as rows (a DELETE without WHERE would drop the pages at once).
    if (deleteFirst) {
        db::execute(base, QStringLiteral("DELETE FROM FREDDO_MOVIMENTI WHERE NOT FlagNoleggioaFreddo"));
        db::execute(base, QStringLiteral("DELETE FROM ZEB_MOVIMENTI WHERE NOT FlagNoleggioaFreddo"));
    }
    QSqlQuery freddo = db::prepare(base, QStringLiteral("INSERT INTO FREDDO_MOVIMENTI (") + movementColumns
                                             + QLatin1Char(')') + values);
    QSqlQuery zeb = db::prepare(base, QStringLiteral("INSERT INTO ZEB_MOVIMENTI (") + movementColumns
                                          + QLatin1Char(')') + values);
    for (const QVariantList &row : rows) {
        db::run(freddo, row);
        db::run(zeb, row);
    }
    transaction.commit();
}

// Processor time of the process, which the other work of a shared machine does not inflate.
qint64 processorNs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

QString ms(qint64 ns)
{
    return QString::number(ns / 1e6, 'f', 1) + QStringLiteral(" ms");
}

qint64 median(std::vector<qint64> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// The figures on a company file holding the rentals, printed in Italian.
void runBenchmark(const QSqlDatabase &base)
{
    addRentals(base);

    const rentals::GenerationOptions options{workingDate, true};

    // Wall time and processor time of each step; the rest of a shared machine's work shows in
    // the first only.
    struct Times {
        std::vector<qint64> wall, processor;
        void time(const std::function<void()> &step)
        {
            QElapsedTimer timer;
            const qint64 before = processorNs();
            timer.start();
            step();
            wall.push_back(timer.nsecsElapsed());
            processor.push_back(processorNs() - before);
        }
    };

    // Alternating, so that both see the same state of the machine.
    Times generation, regeneration, repriced, floor, floorAgain;
    const int runs = runCount();
    int rows = 0;
    for (int run = 0; run < runs; ++run) {
        clearMovements(base);
        generation.time([&] { rows = rentals::generateRentals(base, allRentals(), options).rows(); });
        regeneration.time([&] { rentals::generateRentals(base, allRentals(), options); });
        reprice(base);
        repriced.time([&] { rentals::generateRentals(base, allRentals(), options); });
        const QList<QVariantList> written = writtenRows(base);
        floorAgain.time([&] { insertRows(base, written, true); });
        clearMovements(base);
        floor.time([&] { insertRows(base, written); });
    }
    Times single, singleRepriced;
    for (int run = 0; run < 50; ++run)
        single.time([&] { rentals::generateRentals(base, {1 + run % rentalCount}, options); });
    for (int run = 0; run < 50; ++run) {
        const long id = 1 + run % rentalCount;
        reprice(base, id);
        singleRepriced.time([&] { rentals::generateRentals(base, {id}, options); });
    }

    out() << "Noleggi: " << rentalCount << ", righe per tabella: " << rows << " (FREDDO_MOVIMENTI e ZEB_MOVIMENTI)\n";
    out() << "Mediana di " << runs << " prove, tempo reale e tempo di processore (min tra parentesi):\n";
    const auto line = [](const char *what, const Times &times) {
        out() << QString::fromLatin1(what).leftJustified(60) << ms(median(times.wall)).rightJustified(11) << " ("
              << ms(*std::min_element(times.wall.begin(), times.wall.end())) << ")"
              << ms(median(times.processor)).rightJustified(11) << " ("
              << ms(*std::min_element(times.processor.begin(), times.processor.end())) << ")\n";
    };
    const auto ratio = [](const char *what, const Times &times, const Times &base) {
        out() << QString::fromLatin1(what).leftJustified(60)
              << (QString::number(double(median(times.wall)) / double(median(base.wall)), 'f', 2) + u'x').rightJustified(11)
              << (QString::number(double(median(times.processor)) / double(median(base.processor)), 'f', 2) + u'x')
                     .rightJustified(17)
              << "\n";
    };
    line("Generazione, tabelle vuote", generation);
    line("Rigenerazione, noleggi invariati", regeneration);
    line("Rigenerazione dopo nuovi prezzi e ore (ogni giorno addebitato)", repriced);
    line("Stesse righe: un INSERT preparato per tabella, una transazione", floor);
    line("Stesse righe cancellate e reinserite, una transazione", floorAgain);
    ratio("Rapporto generazione / inserimento", generation, floor);
    ratio("Rapporto rigenerazione / cancellazione e inserimento", regeneration, floorAgain);
    ratio("Rapporto con nuovi prezzi / cancellazione e inserimento", repriced, floorAgain);
    line("Rigenerazione di un noleggio invariato (50 prove)", single);
    line("Rigenerazione di un noleggio con nuovi prezzi e ore (50 prove)", singleRepriced);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir temporary;
    const QString folder = argc > 1 ? QDir(QString::fromLocal8Bit(argv[1])).absolutePath() : temporary.path();
    QDir().mkpath(folder);
    const QString path = argc > 2 ? QString::fromLocal8Bit(argv[2]) : folder + QStringLiteral("/generation.az");
    if (argc <= 2)
        QFile::remove(path);
    qputenv("ZEB2019_SETTINGS", QFile::encodeName(folder + QStringLiteral("/zeb2019.ini")));

    try {
        db::createCompanyDatabase(path);
        runBenchmark(db::company());
        db::closeAll();
    } catch (const std::exception &error) {
        QTextStream(stderr) << error.what() << '\n';
        return 1;
    }
    return 0;
}
