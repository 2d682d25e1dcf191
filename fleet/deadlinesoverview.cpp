/*
 * Gathers the vehicle deadlines due up to dueSoonDays after the working day with one UNION ALL
 * query on the company database. The query takes four date columns of ZEB_AUTOMEZZI, each with a
 * fixed label, and the typed rows of AUTOMEZZISCAD joined to their vehicle and, where one exists,
 * to their type's description in Scadenze. Each row whose date parses is counted as overdue or due
 * soon and kept in the query's order: due date, then vehicle, then label.
 */
#include "fleet/deadlinesoverview.h"

#include "db/connections.h"
#include "db/query.h"
#include "forms/datetext.h"

#include <QSqlQuery>

namespace fleet {
namespace {

// The vehicle's own due dates, each under its name, then the typed deadlines; all up to the
// last day of the period. The bound values are: enabled, last day, five times over.
const char *const deadlinesSql = R"(
SELECT CODICE, DESCRIZIONE, SCADPOL AS due, 'Assicurazione' AS what, '' AS kind FROM ZEB_AUTOMEZZI
 WHERE (DISABILITATO IS NULL OR DISABILITATO = ?) AND SCADPOL <= ?
UNION ALL
SELECT CODICE, DESCRIZIONE, SCADBOLLO, 'Bollo', '' FROM ZEB_AUTOMEZZI
 WHERE (DISABILITATO IS NULL OR DISABILITATO = ?) AND SCADBOLLO <= ?
UNION ALL
SELECT CODICE, DESCRIZIONE, SCADREVISIONE, 'Revisione', '' FROM ZEB_AUTOMEZZI
 WHERE (DISABILITATO IS NULL OR DISABILITATO = ?) AND SCADREVISIONE <= ?
UNION ALL
SELECT CODICE, DESCRIZIONE, SCADENPI, 'ENPI', '' FROM ZEB_AUTOMEZZI
 WHERE (DISABILITATO IS NULL OR DISABILITATO = ?) AND SCADENPI <= ?
UNION ALL
SELECT s.AUTOMEZZO, a.DESCRIZIONE, s.datascadenza, COALESCE(t.descrizione, s.TIPOSCADENZA), s.TIPOSCADENZA
  FROM AUTOMEZZISCAD s
  INNER JOIN ZEB_AUTOMEZZI a ON a.CODICE = s.AUTOMEZZO
  LEFT JOIN Scadenze t ON t.codice = s.TIPOSCADENZA
 WHERE (a.DISABILITATO IS NULL OR a.DISABILITATO = ?) AND s.datascadenza <= ?
ORDER BY 3, 1, 4)";

} // namespace

DeadlinesOverview deadlinesOverview(const QDate &workingDay)
{
    // The only bound is an upper one, so every past date is fetched as well: working day 1 March
    // gives last 31 March.
    const QDate last = workingDay.addDays(DeadlinesOverview::dueSoonDays);
    QVariantList values;
    // One pair for each of the five UNION branches, in the order of their placeholders: false
    // matches an enabled vehicle's DISABILITATO, and last is the date bound.
    for (int i = 0; i < 5; ++i)
        values << false << last;
    DeadlinesOverview overview;
    QSqlQuery query = db::select(db::company(), QString::fromLatin1(deadlinesSql), values);
    while (query.next()) {
        Deadline deadline;
        // The value passes through its text form; a null or unparsable date gives an invalid
        // QDate, and the row is dropped without being counted.
        deadline.due = dateFromText(dateText(query.value(2)));
        if (!deadline.due.isValid())
            continue;
        deadline.vehicle = db::valueText(query.value(0)).trimmed();
        deadline.vehicleDescription = db::valueText(query.value(1)).trimmed();
        deadline.what = db::valueText(query.value(3)).trimmed();
        // The query's fifth column is '' for the vehicle's own dates, so typeCode is empty exactly
        // for those rows.
        deadline.typeCode = db::valueText(query.value(4)).trimmed();
        // A deadline due on the working day itself counts as due soon, not overdue.
        if (deadline.due < workingDay)
            ++overview.overdue;
        else
            ++overview.dueSoon;
        overview.deadlines.append(deadline);
    }
    return overview;
}

} // namespace fleet
