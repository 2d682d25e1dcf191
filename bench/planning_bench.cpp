// Times the vehicle day sheet on the company file with a million movements: one day switch
// (row preparation, query and grid fill) over 50 days, first visit and revisit, beside the
// bare Qry_Movimenti query of the same days.
//
//   bench_planning FOLDER             works on a copy of FOLDER/bench.az (made by "zebbench prepare")
//   bench_planning FOLDER LOCATION    works on a server database holding a copy of it, made for
//                                     this run (the first visits write into it)

#include "console.h"
#include "app/frmplanning_automezzi.h"
#include "db/connections.h"
#include "db/dialect.h"
#include "db/query.h"
#include "db/transaction.h"
#include "forms/datetext.h"
#include "forms/opener.h"
#include "forms/program_state.h"
#include "worksheets/planningday.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlQuery>
#include <QTableView>
#include <QTextStream>

#include <algorithm>
#include <ctime>
#include <functional>
#include <vector>

namespace {

constexpr int fleetSize = 300;
constexpr int dayCount = 50;

// No other screen is opened during the run.
class NoScreens final : public Opener {
public:
    bool canOpen(const QString &) const override { return false; }
    void open(const QString &, QWidget *) override {}
};

int number(const QString &sql, const QVariantList &values = {})
{
    return db::CercaValore(QString(), sql, values).toInt();
}

// Vehicles with a short code are added until the fleet has fleetSize of them.
int completeFleet()
{
    const int present = number(QStringLiteral("SELECT COUNT(*) FROM ZEB_AUTOMEZZI WHERE SIGLABREVE > '0'"));
    db::Transaction transaction(db::company());
    QSqlQuery add = db::prepare(db::company(),
                                QStringLiteral("INSERT INTO ZEB_AUTOMEZZI (CODICE, DESCRIZIONE, SIGLABREVE) VALUES (?, ?, ?)"));
    for (int i = present; i < fleetSize; ++i)
        db::run(add, {QStringLiteral("%1").arg(900000 + i), QStringLiteral("MEZZO DI PROVA %1").arg(i),
                      QStringLiteral("Z%1").arg(i, 3, 10, QLatin1Char('0'))});
    transaction.commit();
    return fleetSize - present;
}

// A count that grows with every write: the rows the connection changed on SQLite; on
// PostgreSQL the next transaction number, which moves only when a transaction writes.
qint64 writeCounter()
{
    const QString sql = db::dialect::isSqlite(db::company())
        ? QStringLiteral("SELECT total_changes()")
        : QStringLiteral("SELECT pg_snapshot_xmax(pg_current_snapshot())::text::bigint");
    return db::CercaValore(QString(), sql).toLongLong();
}

qint64 processorNs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// Wall time of each step, and the processor time the process spent on it (steadier on a
// shared machine; waiting for the disk shows only in the wall time).
class Figures {
public:
    void start()
    {
        m_cpuStart = processorNs();
        m_timer.start();
    }
    void stop()
    {
        m_wall.push_back(m_timer.nsecsElapsed());
        m_cpu.push_back(processorNs() - m_cpuStart);
    }
    void print(const QString &name)
    {
        std::sort(m_wall.begin(), m_wall.end());
        std::sort(m_cpu.begin(), m_cpu.end());
        auto ms = [](qint64 ns) { return QString::number(ns / 1e6, 'f', 2).rightJustified(7); };
        out() << name.leftJustified(52) << "  mediana " << ms(m_wall[m_wall.size() / 2]) << "  peggiore "
              << ms(m_wall.back()) << "   CPU mediana " << ms(m_cpu[m_cpu.size() / 2]) << "  peggiore "
              << ms(m_cpu.back()) << '\n';
        out().flush();
    }

private:
    QElapsedTimer m_timer;
    qint64 m_cpuStart = 0;
    std::vector<qint64> m_wall, m_cpu;
};

// The first visits write placeholders: they go to a copy, so every run starts alike.
bool copyOfSource(const QString &folder, const QString &copy)
{
    const QString source = folder + QStringLiteral("/bench.az");
    if (!QFile::exists(source)) {
        QTextStream(stderr) << "Manca " << source << ": eseguire prima \"zebbench prepare\"\n";
        return false;
    }
    QFile::remove(copy);
    if (!QFile::copy(source, copy)) {
        QTextStream(stderr) << "Impossibile copiare " << source << '\n';
        return false;
    }
    return true;
}

int run(const QString &folder, const QString &location)
{
    const bool ownCopy = location.isEmpty();
    const QString copy = ownCopy ? folder + QStringLiteral("/planning.az") : location;
    if (ownCopy && !copyOfSource(folder, copy))
        return 1;
    db::openCompany(copy);
    const int added = completeFleet();
    // The server plans by its statistics of the tables, which it would have caught up with the
    // added vehicles by itself after a while.
    if (!db::dialect::isSqlite(db::company()))
        db::execute(db::company(), QStringLiteral("ANALYZE ZEB_AUTOMEZZI"));
    const QDate last = QDate::fromString(db::CercaValore(QString(), QStringLiteral("SELECT MAX(datareg) FROM ZEB_MOVIMENTI")),
                                         Qt::ISODate);
    QList<QDate> days;
    for (int i = 0; i < dayCount; ++i)
        days.append(last.addDays(-30 - dayCount + i));
    out() << "Automezzi con sigla: " << fleetSize << " (" << added << " aggiunti alla copia); movimenti per giorno: "
          << number(QStringLiteral("SELECT COUNT(*) FROM ZEB_MOVIMENTI WHERE datareg = ?"), {days.first()}) << '\n';

    ProgramState state;
    state.workingDate = textOfDate(days.first().addDays(-1));
    state.workingYear = state.workingDate.right(4);
    ConsoleDialogs dialogs;
    NoScreens screens;
    FrmPlanningAutomezzi window(state, dialogs, screens);
    window.show();
    QApplication::processEvents();
    auto *grid = window.findChild<QTableView *>(QStringLiteral("Grid2"));

    const auto switchTo = [&](const QDate &day) {
        window.showDay(textOfDate(day), true);
        QApplication::processEvents();
    };
    Figures first, again, bare;
    std::vector<int> rows;
    for (const QDate &day : std::as_const(days)) {
        first.start();
        switchTo(day);
        first.stop();
    }
    const qint64 changesBefore = writeCounter();
    for (const QDate &day : std::as_const(days)) {
        again.start();
        switchTo(day);
        again.stop();
        rows.push_back(grid->model()->rowCount());
    }
    const qint64 written = writeCounter() - changesBefore;
    // The parts of a first visit: the preparation of days not yet prepared.
    Figures writing;
    for (const QDate &day : std::as_const(days)) {
        writing.start();
        worksheets::prepareDay(day.addDays(-dayCount));
        writing.stop();
    }
    // The parts of a switch to a prepared day.
    Figures preparation, query;
    for (const QDate &day : std::as_const(days)) {
        preparation.start();
        worksheets::prepareDay(day);
        preparation.stop();
        query.start();
        worksheets::planningRows(day);
        query.stop();
    }
    for (const QDate &day : std::as_const(days)) {
        bare.start();
        QSqlQuery rowsOfDay = db::select(db::company(), QStringLiteral("SELECT * FROM Qry_Movimenti WHERE datareg = ?"), {day});
        while (rowsOfDay.next()) {
        }
        bare.stop();
    }

    first.print(QStringLiteral("Cambio giorno, prima visita (prepara i segnaposto)"));
    writing.print(QStringLiteral("  di cui preparazione (scrive i segnaposto)"));
    again.print(QStringLiteral("Cambio giorno, giorno già preparato"));
    preparation.print(QStringLiteral("  di cui preparazione (nulla da scrivere)"));
    query.print(QStringLiteral("  di cui query e celle della griglia"));
    bare.print(QStringLiteral("Sola query Qry_Movimenti del giorno"));
    const auto [fewest, most] = std::minmax_element(rows.cbegin(), rows.cend());
    out() << "Righe in griglia per giorno: " << *fewest << "-" << *most
          << (ownCopy ? "; righe scritte" : "; transazioni che hanno scritto")
          << " ripreparando giorni già preparati: " << written << '\n';
    out().flush();
    window.close();
    db::closeAll();
    if (ownCopy)
        QFile::remove(copy);
    return written == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2 && argc != 3) {
        QTextStream(stderr) << "Uso: bench_planning CARTELLA [POSIZIONE]\n";
        return 2;
    }
    const QString folder = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    qputenv("ZEB2019_SETTINGS", QFile::encodeName(folder + QStringLiteral("/zeb2019.ini")));
    try {
        return run(folder, argc == 3 ? QString::fromLocal8Bit(argv[2]) : QString());
    } catch (const std::exception &error) {
        QTextStream(stderr) << error.what() << '\n';
        return 1;
    }
}
