// Renders a 10,000-row movement list, grouped by vehicle with totals, to a PDF file and prints
// how long reading and drawing took. Run it under /usr/bin/time -v for the peak memory.

#include "forms/program_state.h"
#include "db/connections.h"
#include "db/query.h"
#include "db/transaction.h"
#include "reports/preparedreport.h"
#include "reports/printjob.h"
#include "reports/reportdatabase.h"
#include "reports/reportoutput.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTextStream>

#include <ctime>

namespace {

constexpr int movements = 10000;
constexpr int vehicles = 60;

void fill(const QString &reportDatabase)
{
    const QSqlDatabase base = reports::openReportDatabase(reportDatabase);
    // One transaction wraps every insert in fill, and commit at the end is the only place it is
    // committed.
    db::Transaction transaction(base);
    QSqlQuery vehicle = db::prepare(base, QStringLiteral("INSERT INTO Automezzi (Codice, Descrizione) VALUES (?, ?)"));
    for (int v = 1; v <= vehicles; ++v)
        db::run(vehicle, {QStringLiteral("%1").arg(v, 6, 10, QLatin1Char('0')), QStringLiteral("AUTOMEZZO DI PROVA NUMERO %1").arg(v)});
    QSqlQuery customer = db::prepare(base, QStringLiteral("INSERT INTO tmp_Piacon (codice, ragsoc) VALUES (?, ?)"));
    for (int c = 1; c <= 40; ++c)
        db::run(customer, {QStringLiteral("0104%1").arg(c, 4, 10, QLatin1Char('0')), QStringLiteral("CLIENTE EDILE %1 SRL").arg(c)});
    QSqlQuery job = db::prepare(base, QStringLiteral("INSERT INTO Tmp_Commesse (id, DESCRIZIONE) VALUES (?, ?)"));
    for (int j = 1; j <= 80; ++j)
        db::run(job, {j, QStringLiteral("CANTIERE VIA DEI LAVORI %1").arg(j)});
    QSqlQuery driver = db::prepare(base, QStringLiteral("INSERT INTO Autisti (Codice, Nominativo) VALUES (?, ?)"));
    for (int d = 1; d <= 30; ++d)
        db::run(driver, {QStringLiteral("%1").arg(d, 6, 10, QLatin1Char('0')), QStringLiteral("AUTISTA COGNOME %1").arg(d)});
    QSqlQuery movement = db::prepare(base, QStringLiteral("INSERT INTO movimenti (NUMREG, datareg, CodConto, IDCommessa, automezzo, "
                                                          "autista, OreLavorate, OreTrasferta, ImportoOLEuro, NUMEROFATTURA, Note) "
                                                          "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    for (int i = 1; i <= movements; ++i) {
        // Each foreign value cycles through the rows inserted above. For example, i = 41 gives
        // customer "01040002", job 42, vehicle "000042" and driver "000012". Dates are 1 Jan 2019
        // plus i % 365 days, so every row falls in 2019. OreTrasferta cycles through 0, 0.5, 1 and
        // 1.5. ImportoOLEuro is 400 + (i % 7) * 12.5, which runs from 400 to 475.
        db::run(movement, {i, QDate(2019, 1, 1).addDays(i % 365), QStringLiteral("0104%1").arg(i % 40 + 1, 4, 10, QLatin1Char('0')),
                           i % 80 + 1, QStringLiteral("%1").arg(i % vehicles + 1, 6, 10, QLatin1Char('0')),
                           QStringLiteral("%1").arg(i % 30 + 1, 6, 10, QLatin1Char('0')), 8.0, (i % 4) * 0.5,
                           400.0 + i % 7 * 12.5, QStringLiteral("2019A%1").arg(i % 900, 7, 10, QLatin1Char('0')),
                           QStringLiteral("LAVORI DI MOVIMENTAZIONE %1").arg(i)});
    }
    transaction.commit();
}

} // namespace

int main(int argc, char *argv[])
{
    // The offscreen platform is used unless the caller set one, so the GUI application needed for
    // drawing starts without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // The directory holds the report database and the default PDF. It is removed with everything
    // in it when main returns.
    QTemporaryDir dir;
    ProgramState state;
    state.workingYear = QStringLiteral("2019");
    // fill writes to this same path, so prepareReport reads the rows just inserted.
    state.reportDatabase = dir.filePath(QStringLiteral("tempzeb.sqlite"));
    state.reportFolder = dir.path() + QLatin1Char('/');
    state.reportCode = 237;
    // This date span covers the whole year that fill's dates fall in.
    state.fromDateText = QStringLiteral("01/01/2019");
    state.toDateText = QStringLiteral("31/12/2019");
    state.filterTexts[0] = QStringLiteral("Tutti i clienti");
    fill(state.reportDatabase);

    // An optional argument keeps the PDF at that path, to look at it.
    const QString pdf = argc > 1 ? QString::fromLocal8Bit(argv[1]) : dir.filePath(QStringLiteral("movimenti.pdf"));
    // Wall time (QElapsedTimer) and the process's own processor time (std::clock), which stays
    // meaningful when other work shares the machine.
    const auto cpuMs = [] { return qint64(std::clock()) * 1000 / CLOCKS_PER_SEC; };
    QElapsedTimer timer;
    timer.start();
    const qint64 cpuStart = cpuMs();
    // The first timed phase covers building the print job and reading and selecting the rows.
    const reports::PreparedReport report = reports::prepareReport(reports::makePrintJob(state));
    const qint64 prepared = timer.elapsed();
    const qint64 cpuPrepared = cpuMs();
    // writePdf returns the page count. The drawing time printed below is total minus prepared.
    const int pages = reports::writePdf(report, pdf);
    const qint64 total = timer.elapsed();
    const qint64 cpuTotal = cpuMs();

    // The PDF size is shown in whole kilobytes, because integer division truncates it.
    QTextStream(stdout) << "righe " << report.rows.count() << ", pagine " << pages << ", PDF "
                        << QFileInfo(pdf).size() / 1024 << " KB\n"
                        << "tempo:      lettura e selezione " << prepared << " ms, disegno " << total - prepared
                        << " ms, totale " << total << " ms\n"
                        << "tempo CPU:  lettura e selezione " << cpuPrepared - cpuStart << " ms, disegno "
                        << cpuTotal - cpuPrepared << " ms, totale " << cpuTotal - cpuStart << " ms\n";
    // Connections close while the temporary directory still exists, since dir is destroyed only
    // after return.
    db::closeAll();
    return 0;
}
