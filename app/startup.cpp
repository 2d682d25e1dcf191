#include "app/startup.h"

#include "forms/program_state.h"
#include "db/connections.h"
#include "db/query.h"
#include "db/settings.h"
#include "db/upgrade.h"
#include "forms/datetext.h"
#include "forms/dialogs.h"
#include "forms/fieldrules.h"

namespace {

const QString attenzione = QStringLiteral("Attenzione!");

// Makes sure the parameters record exists; an existing one is left as it is.
void ensureParametersRecord()
{
    const QSqlDatabase base = db::company();
    if (!db::CercaValore(QString(), QStringLiteral("SELECT param0 FROM ZEB_PARAMETRI WHERE param0 = 1")).isEmpty())
        return;
    db::execute(base, QStringLiteral("INSERT INTO ZEB_PARAMETRI (PARAM0, DATAULTGEN) VALUES (?, ?)"),
                {1, QDate(1900, 1, 1)});
}

} // namespace

QString reportFolderOf(const QString &path)
{
    if (path.size() < 3)
        return QString();
    int last = path.lastIndexOf(QLatin1Char('\\'));
#ifndef Q_OS_WIN
    last = std::max(last, int(path.lastIndexOf(QLatin1Char('/'))));
#endif
    return last < 0 ? QString() : path.left(last + 1);
}

StartupArgument readStartupArgument(const QString &argument, const QDate &today, const QString &workingYear)
{
    StartupArgument read;
    QString arg = argument.size() < 5 ? defaultArgument : argument;
    if (arg.size() <= 10)
        return read;
    read.readable = true;

    // The fields are taken upper-cased. A path keeps its letters where file names are case
    // sensitive, or the file would not be found.
#ifdef Q_OS_WIN
    arg = arg.toUpper();
    read.path = arg.mid(24);
#else
    read.path = arg.mid(24);
    arg = arg.toUpper();
#endif

    read.workingDate = NormalizzaData(arg.mid(14, 10), workingYear);
    if (argument.size() < 3)
        read.workingDate = textOfDate(today);
    read.operatorCode = arg.mid(12, 2).leftJustified(2, QLatin1Char(' '), true);
    return read;
}

bool runStartup(ProgramState &state, const QString &argument, const QDate &today, const db::Settings &settings,
                Dialogs &dialogs)
{
    state.companyPassword = settings.companyPassword();
    state.reportDatabase = settings.reportDatabasePath();

    const StartupArgument read = readStartupArgument(argument, today, state.workingYear);
    if (!read.readable) {
        dialogs.message(QStringLiteral("Parametri ricevuti non validi"), Dialogs::Icon::Information, attenzione);
        return false;
    }
    const QString path = read.path;
    state.workingDate = read.workingDate;
    state.companyDatabase = path;
    // A folder or an empty file is said for what it is, rather than met later as missing tables.
    const QString problem = db::companyFileProblem(path);
    if (!problem.isEmpty()) {
        dialogs.message(problem);
        return false;
    }

    state.operatorCode = read.operatorCode;
    if (state.workingDate.trimmed().isEmpty()) {
        dialogs.message(QStringLiteral("Data ricevuta non valida"), Dialogs::Icon::Information);
        return false;
    }
    state.workingYear = state.workingDate.right(4);

    const QString folderOverride = settings.reportFolderOverride();
    state.reportFolder = folderOverride.isEmpty() ? reportFolderOf(path) : folderOverride;

    db::openCompany(path, state.companyPassword);
    // The code arrives upper-cased; the accounting suite may keep it in lower case ("ab").
    if (db::CercaValore(QString(), QStringLiteral("SELECT codice FROM operatori WHERE UPPER(codice) = ?"),
                        {state.operatorCode.toUpper()})
            .isEmpty()) {
        dialogs.message(QStringLiteral("Operatore inesistente: ") + state.operatorCode);
        return false;
    }

    state.customerLedger = QStringLiteral("0104");
    db::upgradeSchema(db::company());
    ensureParametersRecord();
    state.monthNames = monthNames();
    return true;
}
