#include "forms/program_state.h"
#include "db/connections.h"
#include "db/dberror.h"
#include "db/demodata.h"
#include "db/newdatabase.h"
#include "db/settings.h"
#include "db/upgrade.h"
#include "reports/preparedreport.h"
#include "reports/printjob.h"
#include "reports/reporterror.h"
#include "reports/reportoutput.h"
#include "tools/zebadmin_genera.h"

#include <QCommandLineParser>
#include <QDate>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTextStream>

#include <cstdio>
#include <memory>

namespace {

int usage()
{
    QTextStream(stderr) << "Uso: zebadmin init PERCORSO | demo PERCORSO | upgrade PERCORSO\n"
                           "       zebadmin stampa PERCORSO --codice N --pdf FILE [--formula F] [--dadata GG/MM/AAAA]\n"
                           "                [--adata GG/MM/AAAA] [--filtro1..4 TESTO] [--ddt CONTO|COMMESSA|AUTOMEZZO]\n"
                           "                [--data GG/MM/AAAA]\n";
    return 2;
}

// Renders a report code with the given print parameters to a PDF file, without a window, for
// scripted and scheduled printing.
int print(const QStringList &args)
{
    QCommandLineParser parser;
    const QCommandLineOption code(QStringLiteral("codice"), QString(), QStringLiteral("N"));
    const QCommandLineOption pdf(QStringLiteral("pdf"), QString(), QStringLiteral("FILE"));
    const QCommandLineOption formula(QStringLiteral("formula"), QString(), QStringLiteral("F"));
    const QCommandLineOption from(QStringLiteral("dadata"), QString(), QStringLiteral("DATA"));
    const QCommandLineOption to(QStringLiteral("adata"), QString(), QStringLiteral("DATA"));
    const QCommandLineOption ddt(QStringLiteral("ddt"), QString(), QStringLiteral("CHIAVE"));
    const QCommandLineOption day(QStringLiteral("data"), QString(), QStringLiteral("DATA"));
    parser.addOptions({code, pdf, formula, from, to, ddt, day});
    QList<QCommandLineOption> filters;
    for (int i = 1; i <= 4; ++i)
        filters.append(QCommandLineOption(QStringLiteral("filtro%1").arg(i), QString(), QStringLiteral("TESTO")));
    parser.addOptions(filters);
    if (!parser.parse(args)) {
        QTextStream(stderr) << parser.errorText() << "\n";
        return usage();
    }
    bool numeric = false;
    const int reportCode = parser.value(code).toInt(&numeric);
    if (parser.positionalArguments().size() != 2 || !numeric || parser.value(pdf).isEmpty())
        return usage();

    const QString path = parser.positionalArguments().at(1);
    if (!QFileInfo(path).isFile()) {
        QTextStream(stderr) << "File database: " << path << " inesistente!\n";
        return 1;
    }
    const QDate workingDay = parser.isSet(day) ? QDate::fromString(parser.value(day), QStringLiteral("dd/MM/yyyy"))
                                               : QDate::currentDate();
    if (!workingDay.isValid()) {
        QTextStream(stderr) << "Data ricevuta non valida\n";
        return 1;
    }

    const db::Settings settings;
    ProgramState state;
    state.workingDate = workingDay.toString(QStringLiteral("dd/MM/yyyy"));
    state.workingYear = workingDay.toString(QStringLiteral("yyyy"));
    state.companyDatabase = path;
    state.reportDatabase = settings.reportDatabasePath();
    state.reportFolder = settings.reportFolderOverride().isEmpty() ? QFileInfo(path).absolutePath() + QLatin1Char('/')
                                                                   : settings.reportFolderOverride();
    state.customerLedger = QStringLiteral("0104");
    state.reportCode = reportCode;
    state.selectionFormula = parser.value(formula);
    state.fromDateText = parser.value(from);
    state.toDateText = parser.value(to);
    for (int i = 0; i < 4; ++i)
        state.filterTexts[i] = parser.value(filters.at(i));
    state.ddtKey = parser.value(ddt);

    db::openCompany(path, settings.companyPassword());
    const reports::PreparedReport report = reports::prepareReport(reports::makePrintJob(state));
    if (report.rows.count() == 0) {
        QTextStream(stderr) << "Non ci sono dati che soddisfano la richiesta\n";
        return 1;
    }
    const int pages = reports::writePdf(report, parser.value(pdf));
    QTextStream(stdout) << "Creato " << parser.value(pdf) << ": " << pages << (pages == 1 ? " pagina\n" : " pagine\n");
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    // Printing needs fonts, so a GUI application, but never a window: the offscreen platform
    // lets it run without a display (scheduled jobs, servers).
    const bool printing = argc > 1 && qstrcmp(argv[1], "stampa") == 0;
    if (printing && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    std::unique_ptr<QCoreApplication> app(printing ? new QGuiApplication(argc, argv) : new QCoreApplication(argc, argv));
    QCoreApplication::setApplicationName(QStringLiteral("zeb2019"));
    QCoreApplication::setOrganizationName(QStringLiteral("zeb2019"));
    const QStringList args = QCoreApplication::arguments();
    if (args.size() >= 2 && args.at(1) == QLatin1String("genera")) {
        const int result = generateCommand(args);
        db::closeAll();
        return result;
    }
    if (args.size() < 3)
        return usage();
    const QString command = args.at(1);
    const QString path = args.at(2);
    QTextStream out(stdout);
    try {
        if (printing) {
            const int result = print(args);
            db::closeAll();
            return result;
        }
        if (command == QLatin1String("init")) {
            db::createCompanyDatabase(path);
            out << "Creato " << path << "\n";
        } else if (command == QLatin1String("demo")) {
            db::createCompanyDatabase(path);
            db::fillDemoData(db::company(), QDate::currentDate());
            out << "Creato con dati dimostrativi " << path << "\n";
        } else if (command == QLatin1String("upgrade")) {
            if (!QFileInfo(path).isFile()) {
                QTextStream(stderr) << "File database: " << path << " inesistente!\n";
                return 1;
            }
            const int added = db::upgradeSchema(db::openCompany(path));
            out << "Aggiornato " << path << ": " << added << " tabelle o colonne aggiunte\n";
        } else {
            return usage();
        }
    } catch (const db::DbError &error) {
        QTextStream(stderr) << error.message() << "\n";
        db::closeAll();
        return 1;
    } catch (const reports::ReportError &error) {
        QTextStream(stderr) << error.message() << "\n";
        db::closeAll();
        return 1;
    }
    db::closeAll();
    return 0;
}
