/*
 * Looks a code up in one of three tables of the company database and copies the first matching row
 * into the program state. The state's fields are emptied before the query, so a code not found
 * leaves them blank. The code is passed as the query's one parameter. Codes and most texts lose
 * trailing blanks, and names are also cut to 35 characters.
 */
#include "forms/lookups.h"

#include "forms/program_state.h"
#include "db/connections.h"
#include "db/query.h"

#include <QSqlQuery>

namespace {

QString withoutTrailingBlanks(QString text)
{
    qsizetype end = text.size();
    // Only spaces are dropped, and only at the end; leading blanks and other whitespace stay.
    while (end > 0 && text.at(end - 1) == QLatin1Char(' '))
        --end;
    text.truncate(end);
    return text;
}

// Names are cut to the 35 characters the screens and the work-report columns hold.
QString shortName(const QVariant &value)
{
    // Cut before the trailing blanks go, so blanks at the cut are dropped too and the result may
    // be shorter than 35.
    return withoutTrailingBlanks(db::valueText(value).left(35));
}

} // namespace

bool CercaAutomezzo(ProgramState &state, const QString &code)
{
    // Emptied first, so a missing code leaves no values from an earlier lookup.
    state.vehicleCode.clear();
    state.vehicleDescription.clear();
    QSqlQuery query = db::select(db::company(),
                                 QStringLiteral("SELECT CODICE, DESCRIZIONE FROM ZEB_AUTOMEZZI WHERE CODICE = ?"),
                                 {code});
    // Only the first matching row is read.
    if (!query.next())
        return false;
    state.vehicleCode = withoutTrailingBlanks(db::valueText(query.value(0)));
    state.vehicleDescription = shortName(query.value(1));
    return true;
}

bool CercaAutista(ProgramState &state, const QString &code)
{
    state.driverCode.clear();
    state.driverName.clear();
    state.driverRole.clear();
    QSqlQuery query = db::select(db::company(),
                                 QStringLiteral("SELECT Codice, nominativo, QUALIFICA FROM ZEB_AUTISTI WHERE Codice = ?"),
                                 {code});
    if (!query.next())
        return false;
    state.driverCode = withoutTrailingBlanks(db::valueText(query.value(0)));
    state.driverName = shortName(query.value(1));
    // The role is kept as read, trailing blanks included.
    state.driverRole = db::valueText(query.value(2));
    return true;
}

bool CercaScadenza(ProgramState &state, const QString &code)
{
    state.deadlineCode.clear();
    state.deadlineDescription.clear();
    QSqlQuery query = db::select(db::company(),
                                 QStringLiteral("SELECT codice, descrizione FROM Scadenze WHERE codice = ?"), {code});
    if (!query.next())
        return false;
    state.deadlineCode = withoutTrailingBlanks(db::valueText(query.value(0)));
    state.deadlineDescription = withoutTrailingBlanks(db::valueText(query.value(1)));
    return true;
}
