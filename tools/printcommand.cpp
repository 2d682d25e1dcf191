/*
 * Runs the stampa command. readArguments splits the command line into the company path, the code,
 * the PDF and CSV targets, the working day and the code's own parameters. printCommand checks
 * these in a fixed order, builds a ProgramState with stateFor, and lets the code's registered
 * preparation fill that state from the request. It then prepares the report once and writes it to
 * PDF, to CSV or to both. Usage errors return 2, refusals and failures return 1, and success
 * returns 0; printCodesHelp lists every registered code with its caption and its options, wrapped
 * by optionLines.
 */
#include "tools/printcommand.h"

#include "db/connections.h"
#include "db/settings.h"
#include "forms/printrequest.h"
#include "forms/program_state.h"
#include "reports/csvoutput.h"
#include "reports/preparedreport.h"
#include "reports/printjob.h"
#include "reports/reportcodes.h"
#include "reports/reportdefinition.h"
#include "reports/reporterror.h"
#include "reports/reportoutput.h"
#include "tools/arguments.h"
#include "tools/printrequests.h"

#include <QDate>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>

namespace {

// Everything read from the command line; any option other than codice, pdf, csv or data ends up in
// request.parameters, keyed by its lowercase name.
struct PrintArguments {
    QString path;
    QString code;
    QString pdf;
    QString csv;
    QString day;
    bool dayGiven = false;
    PrintRequest request;
    QString error; // why the arguments cannot be read
};

// Reads the arguments in order: a bare word is the company path, and a second bare word is an
// error. An option takes its value after '=' or else from the next argument, so "--pdf out.pdf"
// and "--pdf=out.pdf" are the same. Reading stops at the first error, which is left in error.
PrintArguments readArguments(const QStringList &arguments)
{
    PrintArguments read;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        // Anything that does not start with two dashes, including a single-dash word, is taken as
        // the path.
        if (!argument.startsWith(QLatin1String("--"))) {
            if (!read.path.isEmpty()) {
                read.error = QStringLiteral("Argomento non previsto: ") + shownArgument(argument);
                return read;
            }
            read.path = argument;
            continue;
        }
        QString name = argument.mid(2);
        QString value;
        const qsizetype equals = name.indexOf(QLatin1Char('='));
        if (equals >= 0) {
            value = name.mid(equals + 1);
            name.truncate(equals);
        } else if (i + 1 < arguments.size()) {
            value = arguments.at(++i);
        } else {
            read.error = QStringLiteral("Manca il valore dell'opzione ") + shownArgument(argument);
            return read;
        }
        // Names are compared in lowercase, so --PDF and --pdf are one option and count as a
        // repetition of each other.
        name = name.toLower();
        QString *own = name == QLatin1String("codice") ? &read.code
                     : name == QLatin1String("pdf")    ? &read.pdf
                     : name == QLatin1String("csv")    ? &read.csv
                     : name == QLatin1String("data")   ? &read.day
                                                       : nullptr;
        // --data is tracked through dayGiven so that an explicitly empty "--data=" still counts as
        // given; workingDayArgument then refuses it instead of falling back to today. The other
        // named options count as repeated only once they hold a non-empty value.
        const bool repeated = name == QLatin1String("data") ? read.dayGiven : own && !own->isEmpty();
        // A free parameter counts as repeated when the map already holds its name.
        if (repeated || read.request.parameters.contains(name)) {
            read.error = QStringLiteral("Opzione ripetuta: --") + shownArgument(name);
            return read;
        }
        read.dayGiven = read.dayGiven || name == QLatin1String("data");
        if (own)
            *own = value;
        else
            read.request.parameters.insert(name, value);
    }
    return read;
}

// Builds the state a printing screen would see. This includes the working day as dd/MM/yyyy and
// its year, the company file, the password and report database from settings, and the report
// folder. That folder is the company file's folder with a trailing slash unless the settings give
// an override.
ProgramState stateFor(const QString &path, const QDate &workingDay)
{
    const db::Settings settings;
    ProgramState state;
    state.workingDate = workingDay.toString(QStringLiteral("dd/MM/yyyy"));
    state.workingYear = workingDay.toString(QStringLiteral("yyyy"));
    state.companyDatabase = path;
    state.companyPassword = settings.companyPassword();
    state.reportDatabase = settings.reportDatabasePath();
    state.reportFolder = settings.reportFolderOverride().isEmpty() ? QFileInfo(path).absolutePath() + QLatin1Char('/')
                                                                   : settings.reportFolderOverride();
    state.customerLedger = QStringLiteral("0104");
    return state;
}

// Number, then the singular or plural noun: counted(1, "riga", "righe") gives "1 riga" and
// counted(0, ...) gives "0 righe".
QString counted(int count, const char *one, const char *many)
{
    return QString::number(count) + QLatin1Char(' ') + QLatin1String(count == 1 ? one : many);
}

// A code's options under its caption, one line or more within a terminal's width, each option
// ("--dadata D", "[--cliente C]") whole on its line.
QString optionLines(const QString &options)
{
    // A piece is either a whole bracketed group or a --name followed by at most one word that does
    // not start with '-', '[' or whitespace, so "--dadata D --adata D" yields "--dadata D" and
    // "--adata D".
    static const QRegularExpression option(QStringLiteral(R"(\[[^\]]*\]|--\S+(?: [^-\[\s]\S*)?)"));
    const QString indent(9, QLatin1Char(' '));
    QString lines;
    QString line;
    for (auto match = option.globalMatch(options); match.hasNext();) {
        const QString piece = match.next().captured();
        // The 79-column limit counts the 9-space indent and the separating space. The first piece
        // of a line never forces a break, so a piece longer than the width stays whole on its own
        // line.
        if (!line.isEmpty() && indent.size() + line.size() + 1 + piece.size() > 79) {
            lines += indent + line + QLatin1Char('\n');
            line.clear();
        }
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + piece;
    }
    // The last line is always appended, so an empty option string still gives one indented blank
    // line.
    return lines + indent + line + QLatin1Char('\n');
}

} // namespace

QString printCodesHelp()
{
    QString help = QStringLiteral("Codici di stampa e loro parametri:\n");
    for (const RegisteredPrint &print : registeredPrints()) {
        const reports::ReportCode *entry = reports::findReportCode(print.code);
        // The caption comes from the code table when it has a non-blank one. Otherwise it is the
        // title of the report definition, or the definition's file name if loading it throws.
        QString caption = entry && entry->caption ? entry->caption->trimmed() : QString();
        if (caption.isEmpty() && entry) {
            try {
                caption = reports::loadDefinition(QString(), entry->fileName).title;
            } catch (const reports::ReportError &) {
                caption = entry->fileName;
            }
        }
        // arg(code, -5) left-aligns the code in five columns, so the captions of "10" and "2000"
        // start at the same place.
        help += QStringLiteral("  %1  %2\n").arg(print.code, -5).arg(caption) + optionLines(QString::fromLatin1(print.parameters));
    }
    return help;
}

int printCommand(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    PrintArguments read = readArguments(arguments);
    bool numeric = false;
    read.request.code = read.code.toInt(&numeric);
    // All usage problems return 2 before any file is touched: a read error, no path, a non-integer
    // code, or neither --pdf nor --csv. Only a read error prints its own message here; for the
    // rest, run prints just the usage text.
    if (!read.error.isEmpty() || read.path.isEmpty() || !numeric || (read.pdf.isEmpty() && read.csv.isEmpty())) {
        if (!read.error.isEmpty())
            err << read.error << "\n";
        return 2;
    }
    // The day is checked only after the usage checks, so a bad --data with no --codice still gives
    // usage.
    const QDate workingDay = workingDayArgument(read.dayGiven, read.day);
    if (!workingDay.isValid()) {
        err << invalidDayMessage(read.day) << "\n";
        return 2;
    }
    const QString problem = db::companyFileProblem(read.path);
    if (!problem.isEmpty()) {
        err << shownArgument(problem) << "\n";
        return 1;
    }
    // A code the report table knows but nobody registered gets a different message from an unknown
    // code; both exit with 1.
    const RegisteredPrint *print = findRegisteredPrint(read.request.code);
    if (!print) {
        if (reports::findReportCode(read.request.code))
            err << "Il codice di stampa " << read.request.code
                << " non si può ancora stampare: la schermata che lo stampa non è ancora stata realizzata.\n";
        else
            err << "Nessun report è associato al codice di stampa " << read.request.code << ".\n";
        return 1;
    }

    ProgramState state = stateFor(read.path, workingDay);
    const QStringList databases{state.companyDatabase, state.reportDatabase};
    if (!read.pdf.isEmpty())
        reports::checkPdfTarget(read.pdf, databases);
    // Nothing is written over a database or a file that is not a CSV.
    if (!read.csv.isEmpty()) {
        // The CSV is checked against the company file and the report database before the company
        // is opened or anything is prepared.
        const QString refusal = reports::csvRefusal(read.csv, {read.path, state.reportDatabase});
        if (!refusal.isEmpty()) {
            err << refusal << "\n";
            return 1;
        }
    }
    // The company is opened only after every check above has passed, and before the preparation
    // runs.
    db::openCompany(read.path, state.companyPassword);
    try {
        print->prepare(state, read.request);
    } catch (const PrintRequestError &error) {
        const QString option = QStringLiteral("--") + error.parameter();
        err << shownArgument(error.message());
        // The option is appended only when the error names a parameter that its message does not
        // already mention. For example, message "Data non valida" with parameter "dadata" prints
        // "Data non valida (--dadata)".
        if (!error.parameter().isEmpty() && !error.message().contains(option))
            err << " (" << option << ")";
        err << "\n";
        return 1;
    }
    // The report is prepared once and used by both outputs, so the PDF and the CSV hold the same
    // rows.
    const reports::PreparedReport report = reports::prepareReport(reports::makePrintJob(state));
    // An empty result writes neither file and exits with 1.
    if (report.rows.count() == 0) {
        err << "Non ci sono dati che soddisfano la richiesta\n";
        return 1;
    }
    if (!read.pdf.isEmpty()) {
        // The PDF is stamped with today's date, not with the working day.
        const int pages = reports::writePdf(report, read.pdf, QDate::currentDate(), databases);
        out << "Creato " << read.pdf << ": " << counted(pages, "pagina", "pagine") << ", "
            << counted(report.rows.count(), "riga stampata", "righe stampate") << "\n";
    }
    if (!read.csv.isEmpty()) {
        const int lines = reports::writeCsv(report, read.csv);
        out << "Creato " << read.csv << ": " << counted(lines, "riga", "righe") << "\n";
    }
    return 0;
}
