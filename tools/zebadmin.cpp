/*
 * The entry point of zebadmin. main chooses a GUI or a console application depending on whether
 * the command is stampa, and hands genera to generateCommand. It answers help requests, and
 * otherwise runs init, demo, upgrade or stampa through run. Database and report errors thrown from
 * run are caught in main and printed, leaving the exit code at 1. The genera path and the run path
 * both close all database connections before returning.
 */
#include "db/connections.h"
#include "db/dberror.h"
#include "db/demodata.h"
#include "db/dialect.h"
#include "db/newdatabase.h"
#include "db/upgrade.h"
#include "reports/reporterror.h"
#include "tools/arguments.h"
#include "tools/printcommand.h"
#include "tools/zebadmin_genera.h"

#include <QDate>
#include <QGuiApplication>
#include <QTextStream>

#include <memory>

namespace {

const char *const usageText =
    "Uso: zebadmin init PERCORSO | demo PERCORSO | upgrade PERCORSO\n"
    "       zebadmin stampa PERCORSO --codice N [--pdf FILE] [--csv FILE]\n"
    "                [--data GG/MM/AAAA] [parametri del codice]\n"
    "       zebadmin --help\n";

// After any message already written to the same stream, so that the problem comes first.
int usage(QTextStream &err)
{
    err << usageText;
    return 2;
}

// Writes the usage, the command summary and the list of printable codes to stdout, then exits with
// 0.
int help()
{
    QTextStream(stdout) << usageText
                        << "\n"
                           "  init     crea un file aziendale nuovo, con le tabelle del programma\n"
                           "  demo     crea un file aziendale nuovo con dati dimostrativi\n"
                           "  upgrade  aggiunge a un file aziendale le tabelle e le colonne che mancano\n"
                           "  stampa   scrive in un file PDF il report di un codice di stampa, con le righe\n"
                           "           che sceglie la sua schermata di stampa, e le stesse righe in un file\n"
                           "           CSV (--csv, per un foglio di calcolo); --data è la data di lavoro\n"
                           "           (oggi se omessa)\n"
                           "  genera   genera i movimenti giornalieri dei noleggi a freddo\n"
                           "           (zebadmin genera --help per le opzioni)\n\n"
                        << printCodesHelp();
    return 0;
}

// --help or -h anywhere triggers help, so "zebadmin stampa x --help" shows help instead of
// printing. The bare word help triggers it only when it is the sole argument.
bool asksForHelp(const QStringList &args)
{
    return args.contains(QStringLiteral("--help")) || args.contains(QStringLiteral("-h"))
        || (args.size() == 2 && args.at(1) == QLatin1String("help"));
}

// Requires at least three arguments, which main has checked, because args.at(2) is read before the
// command is known.
int run(const QStringList &args)
{
    const QString command = args.at(1);
    const QString path = args.at(2);
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (command == QLatin1String("stampa")) {
        // stampa gets everything from the path on; its exit code 2 becomes the usage text here,
        // after any message printCommand has already written.
        const int result = printCommand(args.mid(2), out, err);
        return result == 2 ? usage(err) : result;
    }
    // init, demo and upgrade take exactly one path and nothing more.
    if (args.size() != 3)
        return usage(err);
    if (command == QLatin1String("init")) {
        db::createCompanyDatabase(path);
        out << "Creato " << path << "\n";
    } else if (command == QLatin1String("demo")) {
        // The demo data is filled in with today as its reference date.
        db::createCompanyDatabase(path, [](const QSqlDatabase &base) { db::fillDemoData(base, QDate::currentDate()); });
        out << "Creato con dati dimostrativi " << path << "\n";
    } else if (command == QLatin1String("upgrade")) {
        const QString problem = db::companyFileProblem(path);
        if (!problem.isEmpty()) {
            err << shownArgument(problem) << "\n";
            return 1;
        }
        // An upgrade is the moment to find out that a file is damaged, before writing to it.
        const QSqlDatabase base = db::openCompany(path);
        QString damage;
        try {
            // Damage is any text the check returns, or the message of a DbError it throws; either
            // one stops the upgrade.
            damage = db::dialect::damage(base);
        } catch (const db::DbError &error) {
            damage = error.message();
        }
        if (!damage.isEmpty()) {
            err << path << ": il database è danneggiato (" << damage << ")\n";
            return 1;
        }
        const int added = db::upgradeSchema(base);
        out << "Aggiornato " << path << ": " << added << " tabelle o colonne aggiunte\n";
    } else {
        return usage(err);
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    // Printing needs fonts, so a GUI application, but never a window: the offscreen platform
    // lets it run without a display (scheduled jobs, servers).
    const bool printing = argc > 1 && qstrcmp(argv[1], "stampa") == 0;
    // A QT_QPA_PLATFORM the user has already set is left as it is.
    if (printing && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The application type must be chosen before QCoreApplication::arguments exists, which is why
    // the command is read from the raw argv.
    std::unique_ptr<QCoreApplication> app(printing ? new QGuiApplication(argc, argv) : new QCoreApplication(argc, argv));
    QCoreApplication::setApplicationName(QStringLiteral("zeb2019"));
    QCoreApplication::setOrganizationName(QStringLiteral("zeb2019"));
    const QStringList args = QCoreApplication::arguments();
    // genera is handled before the help check so that "genera --help" shows genera's own help, not
    // the general one.
    if (args.size() >= 2 && args.at(1) == QLatin1String("genera")) {
        const int result = generateCommand(args);
        db::closeAll();
        return result;
    }
    if (asksForHelp(args))
        return help();
    if (args.size() < 3) {
        QTextStream err(stderr);
        return usage(err);
    }
    // The result stays 1 when run throws.
    int result = 1;
    try {
        result = run(args);
    } catch (const db::DbError &error) {
        QTextStream(stderr) << error.message() << "\n";
    } catch (const reports::ReportError &error) {
        QTextStream(stderr) << error.message() << "\n";
    }
    db::closeAll();
    return result;
}
