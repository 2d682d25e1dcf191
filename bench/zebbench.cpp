// Times the start-up and the value lookups on a company file holding a million movements.
//
//   zebbench prepare FOLDER           makes FOLDER/bench.az once (the demo sample plus the movements)
//   zebbench run FOLDER [LOCATION]    prints min and median of each figure, on FOLDER/bench.az or
//                                     on a server database holding a copy of it

#include "console.h"
#include "forms/program_state.h"
#include "app/startup.h"
#include "db/connections.h"
#include "db/demodata.h"
#include "db/newdatabase.h"
#include "db/query.h"
#include "db/settings.h"
#include "db/transaction.h"
#include "db/upgrade.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <algorithm>
#include <functional>

namespace {

// This gives about 274 movements per day over the 3650 days.
constexpr int movementCount = 1'000'000;
constexpr int daysCovered = 3650;

// Zero-pads a number to the width: code(7, 6) gives "000007".
QString code(int number, int width) { return QStringLiteral("%1").arg(number, width, 10, QLatin1Char('0')); }

// Movements spread evenly over ten years, a quarter of them generated from rentals.
void insertMovements(const QSqlDatabase &base, const QDate &today)
{
    db::Transaction transaction(base);
    QSqlQuery insert = db::prepare(
        base, QStringLiteral("INSERT INTO ZEB_MOVIMENTI (datareg, codconto, IDCommessa, automezzo, autista, ORELAV1, "
                             "OreLavorate, OreTrasferta, ImportoOLEuro, importooteuro, Note, FlagNoleggioaFreddo, "
                             "IdNoleggioafreddo) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    // first is 3649 days before today, so the span, today included, is exactly daysCovered days.
    const QDate first = today.addDays(-daysCovered + 1);
    for (int i = 0; i < movementCount; ++i) {
        const double hours = 1 + i % 9;
        const bool rental = i % 4 == 0;
        // The day offset is i * 3650 / 1,000,000, computed in qint64 because 999,999 * 3650
        // exceeds the int range. Row 0 lands on first and row 999,999 on offset 3649, which is
        // today. Rows where i % 4 == 0 get no driver and an IdNoleggioafreddo from 1 to 10. All
        // other rows leave that column null.
        db::run(insert, {first.addDays(qint64(i) * daysCovered / movementCount),
                         QStringLiteral("0104") + code(1 + i % 40, 4), 1 + i % 30, code(1 + i % 25, 6),
                         rental ? QString() : code(1 + i % 15, 6), hours, hours, double(i % 3), hours * 70, 0.0,
                         QString(), false, rental ? QVariant(1 + i % 10) : QVariant()});
    }
    transaction.commit();
}

// The whole build is timed, from creating the file through the demo data and the million inserts.
// The connections are then closed.
void prepareFile(const QString &path, const QDate &today)
{
    QElapsedTimer timer;
    timer.start();
    db::createCompanyDatabase(path);
    db::fillDemoData(db::company(), today);
    insertMovements(db::company(), today);
    db::closeAll();
    out() << "Creato " << path << " con " << movementCount << " movimenti in "
          << QString::number(timer.elapsed() / 1000.0, 'f', 1) << " s\n";
}

// Runs a step many times and prints the fastest and the median duration of one run.
void measure(const QString &name, int runs, const std::function<void(int)> &step)
{
    std::vector<qint64> times;
    times.reserve(runs);
    QElapsedTimer timer;
    // The timer restarts before each run, so each sample measures a single call of step.
    for (int i = 0; i < runs; ++i) {
        timer.start();
        step(i);
        times.push_back(timer.nsecsElapsed());
    }
    // After sorting, front() is the minimum and the middle element is the median. With 50 runs
    // that is index 25, the upper of the two middle values.
    std::sort(times.begin(), times.end());
    auto shown = [](qint64 ns) {
        // Values switch to milliseconds at 1,000,000 ns: 2,500,000 ns shows as "2.50 ms" and
        // 850,000 ns as "850.0 us".
        return ns >= 1'000'000 ? QString::number(ns / 1e6, 'f', 2) + QStringLiteral(" ms")
                               : QString::number(ns / 1e3, 'f', 1) + QStringLiteral(" us");
    };
    out() << name.leftJustified(58) << QStringLiteral("%1 volte").arg(runs).rightJustified(12)
          << "   min " << shown(times.front()).rightJustified(10) << "   mediana "
          << shown(times[times.size() / 2]).rightJustified(10) << '\n';
    // Flushing after each line shows every result as soon as it is measured.
    out().flush();
}

int runBenchmarks(const QString &path, const QDate &today)
{
    // The startup argument is a fixed prefix, then today's date as dd/MM/yyyy, then the database
    // location.
    const QString argument = QStringLiteral("NEW00000000001") + today.toString(QStringLiteral("dd/MM/yyyy")) + path;
    const db::Settings settings;
    ConsoleDialogs dialogs;

    // The first start creates the parameters record; the timed ones find it.
    ProgramState warm;
    // This untimed start runs first so the timed runs find the parameters record. A failure ends
    // the bench with exit code 1.
    if (!runStartup(warm, argument, today, settings, dialogs))
        return 1;

    // Each run closes every connection first, so runStartup reopens everything. Its result is
    // ignored.
    measure(QStringLiteral("Avvio (argomento, apertura, aggiornamento, parametri)"), 50, [&](int) {
        db::closeAll();
        ProgramState state;
        runStartup(state, argument, today, settings, dialogs);
    });
    measure(QStringLiteral("Apertura del database aziendale"), 50, [&](int) {
        db::closeAll();
        db::openCompany(path, settings.companyPassword());
    });
    // This runs on the connection left open by the last opening run above.
    measure(QStringLiteral("Controllo aggiornamento schema (nulla da aggiungere)"), 50,
            [&](int) { db::upgradeSchema(db::company()); });

    const QString vehicle = QStringLiteral("SELECT DESCRIZIONE FROM ZEB_AUTOMEZZI WHERE CODICE = ?");
    // Codes cycle through 000001 to 000025, the same vehicle codes insertMovements writes.
    measure(QStringLiteral("CercaValore: automezzo per codice"), 10000,
            [&](int i) { db::CercaValore(QString(), vehicle, {code(1 + i % 25, 6)}); });
    const QString movement = QStringLiteral("SELECT NUMREG FROM ZEB_MOVIMENTI WHERE automezzo = ? AND datareg = ?");
    measure(QStringLiteral("CercaValore: movimento per automezzo e data (idx2)"), 10000, [&](int i) {
        // The dates step back one day per run, wrapping every 3650 runs, so they stay inside the
        // ten inserted years.
        db::CercaValore(QString(), movement, {code(1 + i % 25, 6), today.addDays(-(i % daysCovered))});
    });
    const QString dayCount = QStringLiteral("SELECT count(*) FROM Qry_Movimenti WHERE datareg = ?");
    measure(QStringLiteral("CercaValore: count(*) di Qry_Movimenti del giorno"), 10000,
            [&](int i) { db::CercaValore(QString(), dayCount, {today.addDays(-(i % daysCovered))}); });
    db::closeAll();
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("zeb2019"));
    QCoreApplication::setOrganizationName(QStringLiteral("zeb2019"));
    const QStringList args = QCoreApplication::arguments();
    // prepare needs exactly one folder argument. run also accepts an optional location. Anything
    // else prints the usage and exits with code 2.
    const bool prepare = args.size() == 3 && args.at(1) == QLatin1String("prepare");
    const bool run = (args.size() == 3 || args.size() == 4) && args.at(1) == QLatin1String("run");
    if (!prepare && !run) {
        QTextStream(stderr) << "Uso: zebbench prepare CARTELLA | run CARTELLA [POSIZIONE]\n";
        return 2;
    }
    const QString folder = QDir(args.at(2)).absolutePath();
    const QString path = folder + QStringLiteral("/bench.az");
    // The bench keeps its own settings, away from the user's.
    qputenv("ZEB2019_SETTINGS", QFile::encodeName(folder + QStringLiteral("/zeb2019.ini")));
    const QDate today = QDate::currentDate();
    try {
        if (prepare) {
            // An existing bench.az is kept as is; delete it to rebuild.
            if (!QFileInfo::exists(path))
                prepareFile(path, today);
            return 0;
        }
        // A given location replaces the file path in both the startup argument and the timed
        // opening.
        return runBenchmarks(args.size() == 4 ? args.at(3) : path, today);
    } catch (const std::exception &error) {
        QTextStream(stderr) << error.what() << '\n';
        return 1;
    }
}
