/*
 * Reads one day's documents from the company database, work reports first and delivery notes
 * after, and turns each row into a DayDocument with its kind label. It also holds the date step
 * behind the day arrows and the choice of what a double-click on a row does.
 */
#include "app/daydocuments.h"

#include "db/connections.h"
#include "db/query.h"
#include "forms/datetext.h"

#include <QSqlQuery>

namespace {

// dayDocuments appends this query's ORDER BY, which depends on byCustomer.
const char *const workReportsSql =
    "SELECT f.IDFOGLIO, f.DATREG, p.RagSoc, c.DESCRIZIONE"
    " FROM (ZEB_FOGLILAV f INNER JOIN COMMESSE c ON f.IDCOMMESSA = c.IDCOMMESSA)"
    " INNER JOIN PIACON p ON f.CODCONTO = p.RIFCONTO"
    " WHERE f.DATREG = ?";

// A note's customer and job are looked up, not joined: a note whose account or job is
// missing is still listed, and an account that appears twice in the chart lists it once.
const char *const deliveryNotesSql =
    "SELECT n.numdoc, n.datdoc,"
    " (SELECT p.RagSoc FROM PIACON p WHERE p.RIFCONTO = n.CODCONTO ORDER BY p.RagSoc LIMIT 1),"
    " (SELECT c.DESCRIZIONE FROM COMMESSE c WHERE c.IDCOMMESSA = n.IDCOMMESSA)"
    " FROM NOLEGGIFREDDO n WHERE n.datdoc = ? ORDER BY n.numdoc";

void appendRows(QList<DayDocument> &documents, QSqlQuery &query, const QString &kind)
{
    while (query.next()) {
        // Columns are read by position, so both queries keep id, date, customer and job in that
        // order.
        documents.append({long(query.value(0).toLongLong()), kind,
                          dateText(query.value(1)), db::valueText(query.value(2)).trimmed(),
                          db::valueText(query.value(3)).trimmed()});
    }
}

} // namespace

QList<DayDocument> dayDocuments(const QDate &day, bool byCustomer)
{
    const QSqlDatabase base = db::company();
    const QString order = byCustomer ? QStringLiteral(" ORDER BY p.RagSoc NULLS FIRST, c.DESCRIZIONE NULLS FIRST, f.IDFOGLIO DESC")
                                     : QStringLiteral(" ORDER BY f.IDFOGLIO DESC");
    QList<DayDocument> documents;
    QSqlQuery reports = db::select(base, QLatin1String(workReportsSql) + order, {day});
    appendRows(documents, reports, QStringLiteral("Rapporto"));
    QSqlQuery notes = db::select(base, QLatin1String(deliveryNotesSql), {day});
    appendRows(documents, notes, QStringLiteral("Freddo"));
    return documents;
}

QString shiftDay(const QString &day, int days)
{
    const QDate date = dateFromText(day);
    // addDays crosses month and year ends, so one day back from a month's first is the previous
    // month's last.
    return date.isValid() ? textOfDate(date.addDays(days)) : QString();
}

RowAction rowAction(long id, const QString &kind)
{
    if (id <= 0)
        return RowAction::Nothing;
    // An id of zero or less, as from an unreadable cell, gives Nothing.
    return kind.startsWith(QLatin1Char('R')) ? RowAction::OpenWorkReport : RowAction::Refuse;
}
