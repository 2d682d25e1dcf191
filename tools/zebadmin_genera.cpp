/*
 * Implements zebadmin genera. generateCommand parses the options with QCommandLineParser and
 * checks the working day and the company file. It then opens the company, upgrades its schema and
 * regenerates the daily movements of the chosen rentals through rentals::generateRentals. Progress
 * callbacks print one line per rental, and any wait, as they happen. A closing total counts the
 * rentals, rows, skips and failures. The exit code is 2 for bad arguments and 1 for a file
 * problem, a failed rental, a stopped generation or a database error.
 */
#include "tools/zebadmin_genera.h"

#include "db/connections.h"
#include "db/dberror.h"
#include "db/settings.h"
#include "db/upgrade.h"
#include "rentals/generation.h"
#include "tools/arguments.h"

#include <QCommandLineParser>
#include <QDate>
#include <QTextStream>

namespace {

const char *const help =
    "Uso: zebadmin genera PERCORSO [--data GG/MM/AAAA] [--anche-chiusi] [--zeb]\n"
    "\n"
    "Genera i movimenti giornalieri dei noleggi a freddo del file aziendale PERCORSO, come il\n"
    "comando \"Genera movimenti\": per ogni noleggio cancella i movimenti giornalieri generati\n"
    "prima e li riscrive dal giorno dopo la presa in consegna fino al giorno prima della\n"
    "riconsegna, o fino alla data di lavoro per i noleggi aperti.\n"
    "\n"
    "  --data GG/MM/AAAA  data di lavoro (predefinita: oggi)\n"
    "  --anche-chiusi     rigenera anche i noleggi chiusi (con data di fine noleggio)\n"
    "  --zeb              scrive i movimenti anche in Zeb_Movimenti\n"
    "  --help             mostra questo aiuto\n"
    "\n"
    "Stampa una riga per noleggio (id, numero del DDT, righe scritte o perché è stato saltato)\n"
    "e il totale. Se il file è in uso da un altro programma lo dice e attende; se non accetta\n"
    "scritture (disco pieno, sola lettura) si ferma e lo dice una volta. Esce con codice 1 se un\n"
    "noleggio non è stato generato o la generazione si è fermata (i movimenti dei noleggi non\n"
    "elaborati restano come erano), con codice 2 se gli argomenti non sono validi.\n";

// Writes the problem, if any, followed by the full help to stderr, and returns 2.
int usage(const QString &problem)
{
    QTextStream err(stderr);
    if (!problem.isEmpty())
        err << problem << "\n";
    err << help;
    return 2;
}

QString counted(int count, const char *one, const char *many)
{
    return QString::number(count) + QLatin1Char(' ') + QLatin1String(count == 1 ? one : many);
}

// Formats one progress line; the final return covers only a status outside the three listed.
QString outcomeLine(const rentals::RentalOutcome &outcome)
{
    using Status = rentals::RentalOutcome::Status;
    QString line = QStringLiteral("Noleggio id %1, DDT %2: ").arg(outcome.id).arg(outcome.number);
    switch (outcome.status) {
    case Status::Written:
        return line + counted(outcome.rows, "riga", "righe");
    case Status::Skipped:
        return line + QStringLiteral("saltato (") + outcome.reason + QLatin1Char(')');
    case Status::Failed:
        return line + QStringLiteral("NON GENERATO - ") + outcome.reason;
    }
    return line;
}

} // namespace

int generateCommand(const QStringList &args)
{
    QCommandLineParser parser;
    const QCommandLineOption day(QStringLiteral("data"), QString(), QStringLiteral("GG/MM/AAAA"));
    const QCommandLineOption closed(QStringLiteral("anche-chiusi"));
    const QCommandLineOption zeb(QStringLiteral("zeb"));
    const QCommandLineOption helpOption(QStringLiteral("help"));
    parser.addOptions({day, closed, zeb, helpOption});
    // parse fails either on an unknown option or on --data without a value, since --data is the
    // only option taking one; an empty unknown list therefore means the date is missing.
    if (!parser.parse(args)) {
        const QStringList unknown = parser.unknownOptionNames();
        return usage(unknown.isEmpty() ? QStringLiteral("Manca la data dopo --data.")
                                       : QStringLiteral("Opzione sconosciuta: ") + shownArgument(unknown.first()));
    }
    if (parser.isSet(helpOption)) {
        QTextStream(stdout) << help;
        return 0;
    }
    // The parser skips the program name, so the positional arguments are "genera" and the path,
    // and exactly two means exactly one file.
    if (parser.positionalArguments().size() != 2)
        return usage(QStringLiteral("Indicare un solo file aziendale."));

    const QString path = parser.positionalArguments().at(1);
    const QDate workingDate = workingDayArgument(parser.isSet(day), parser.value(day));
    // The invalid day goes through usage, so it exits with 2 like any other argument error.
    if (!workingDate.isValid())
        return usage(invalidDayMessage(parser.value(day)));
    const QString problem = db::companyFileProblem(path);
    if (!problem.isEmpty()) {
        QTextStream(stderr) << shownArgument(problem) << "\n";
        return 1;
    }

    QTextStream out(stdout);
    try {
        const db::Settings settings;
        const QSqlDatabase base = db::openCompany(path, settings.companyPassword());
        // As at every start of the program: the columns the rentals need are added when missing.
        db::upgradeSchema(base);
        // The ids are fixed before generation starts, so the interrupted count below is the ids
        // left without an outcome.
        const QList<long> ids = rentals::rentalsForGeneration(base, parser.isSet(closed));
        const bool alsoZeb = parser.isSet(zeb);
        rentals::GenerationProgress progress;
        // Each line is flushed at once so progress appears during a long run, even when the output
        // is redirected.
        progress.told = [&out](const rentals::RentalOutcome &outcome, int, int) {
            out << outcomeLine(outcome) << "\n";
            out.flush();
        };
        progress.waiting = [&out](const QString &why) {
            out << "In attesa: " << why << "...\n";
            out.flush();
        };
        const rentals::GenerationSummary summary = rentals::generateRentals(base, ids, {workingDate, alsoZeb}, progress);
        // Skips are counted here, while summary supplies the rows and failures.
        int skipped = 0;
        for (const rentals::RentalOutcome &outcome : summary.outcomes)
            skipped += outcome.status == rentals::RentalOutcome::Status::Skipped ? 1 : 0;
        // For example, three rentals with 40 rows, one skipped and none failed, print "3 noleggi,
        // 40 righe scritte in FREDDO_MOVIMENTI, 1 saltato, 0 non generati".
        out << QStringLiteral("Totale al %1: %2, %3 in FREDDO_MOVIMENTI%4, %5, %6\n")
                   .arg(workingDate.toString(QStringLiteral("dd/MM/yyyy")), counted(int(summary.outcomes.size()), "noleggio", "noleggi"),
                        counted(summary.rows(), "riga scritta", "righe scritte"),
                        alsoZeb ? QStringLiteral(" e in ZEB_MOVIMENTI") : QString(),
                        counted(skipped, "saltato", "saltati"), counted(summary.failed(), "non generato", "non generati"));
        if (!summary.problem.isEmpty()) {
            // The unprocessed rentals are those in ids with no outcome.
            QTextStream(stderr) << "Generazione interrotta: " << summary.problem << ". I noleggi non elaborati ("
                                << ids.size() - summary.outcomes.size() << ") hanno i movimenti di prima.\n";
            return 1;
        }
        // Without a stop, any single failed rental is enough to exit with 1.
        return summary.failed() > 0 ? 1 : 0;
    } catch (const db::DbError &error) {
        QTextStream(stderr) << error.message() << "\n";
        return 1;
    }
}
