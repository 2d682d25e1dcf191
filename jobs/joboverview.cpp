/*
 * Builds the month's job overview as one SQL statement. A fixed select joins each job to its
 * customer and to three per-job aggregates, and jobOverview then appends the filter's conditions.
 * Values are bound in the order their placeholders appear, so the four month bounds of the two
 * aggregates come first. Each result row becomes an OverviewRow with its dates as text and a
 * missing invoice total left empty.
 */
#include "jobs/joboverview.h"

#include "db/connections.h"
#include "db/query.h"
#include "forms/datetext.h"

#include <QSqlQuery>

namespace {

// The work dates of the month and the dry-hire dates of the month come from two aggregates
// bound to the same month range; the invoiced amount covers every invoice of the job's notes.
// Hours are single precision: a stored 0.1 may read back as 0.10000000149, which must not
// count as more than 0.1, hence the threshold a little above it (hours go by hundredths).
const char *const overviewSql =
    "SELECT c.IDCOMMESSA, c.DATAINS, p.RagSoc, c.DESCRIZIONE, w.primo, w.ultimo, r.primo, r.ultimo,"
    " c.Importo, i.totale, c.Stato, c.CODCONTO"
    " FROM COMMESSE c INNER JOIN PIACON p ON c.CODCONTO = p.RIFCONTO"
    " LEFT JOIN (SELECT IDCommessa, MIN(datareg) AS primo, MAX(datareg) AS ultimo FROM ZEB_MOVIMENTI"
    "  WHERE datareg >= ? AND datareg < ? AND (OreLavorate > 0.1001 OR OreTrasferta > 0)"
    "  GROUP BY IDCommessa) w ON w.IDCommessa = c.IDCOMMESSA"
    " LEFT JOIN (SELECT n.IDCOMMESSA, MIN(m.datareg) AS primo, MAX(m.datareg) AS ultimo"
    "  FROM FREDDO_MOVIMENTI m INNER JOIN NOLEGGIFREDDO n ON m.IdNoleggioafreddo = n.ID"
    "  WHERE m.datareg >= ? AND m.datareg < ? GROUP BY n.IDCOMMESSA) r ON r.IDCOMMESSA = c.IDCOMMESSA"
    " LEFT JOIN (SELECT n.IDCOMMESSA, SUM(f.IMPORTO) AS totale"
    "  FROM FREDDO_FATTURE f INNER JOIN NOLEGGIFREDDO n ON f.IDFREDDO = n.ID"
    "  GROUP BY n.IDCOMMESSA) i ON i.IDCOMMESSA = c.IDCOMMESSA"
    " WHERE c.IDCOMMESSA > 0";

} // namespace

QList<OverviewRow> jobOverview(const OverviewFilter &filter)
{
    // The month runs from its first day up to, but not including, the first day of the next month.
    // Any day in December gives a range that ends on January 1 of the following year.
    const QDate monthStart(filter.month.year(), filter.month.month(), 1);
    const QDate nextMonth = monthStart.addMonths(1);
    QString sql = QLatin1String(overviewSql);
    // The range is listed twice because the work and dry-hire subqueries each hold their own pair
    // of placeholders, and both sit before any appended condition.
    QVariantList values{monthStart, nextMonth, monthStart, nextMonth};
    switch (filter.state) {
    case OverviewFilter::State::Any:
        break;
    case OverviewFilter::State::Open:
        sql += QStringLiteral(" AND c.Stato = 0");
        break;
    case OverviewFilter::State::Closed:
        sql += QStringLiteral(" AND c.Stato = 99");
        break;
    }
    if (!filter.account.isEmpty()) {
        sql += QStringLiteral(" AND c.CODCONTO = ?");
        values << filter.account;
    }
    // Adding a day makes the upper bound exclusive while keeping the whole of enteredTo. If only
    // one of the two dates is valid, no range applies.
    if (filter.enteredFrom.isValid() && filter.enteredTo.isValid()) {
        sql += QStringLiteral(" AND c.DATAINS >= ? AND c.DATAINS < ?");
        values << filter.enteredFrom << filter.enteredTo.addDays(1);
    }
    // Without this option a job needs a qualifying work movement in the month, and dry-hire
    // movements alone do not keep it listed.
    if (!filter.includeUnworked)
        sql += QStringLiteral(" AND w.primo IS NOT NULL");
    // NULLS FIRST puts jobs with no customer name or no description ahead of the named ones.
    sql += QStringLiteral(" ORDER BY p.RagSoc NULLS FIRST, c.DESCRIZIONE NULLS FIRST");

    QList<OverviewRow> rows;
    QSqlQuery query = db::select(db::company(), sql, values);
    while (query.next()) {
        OverviewRow row;
        row.id = long(query.value(0).toLongLong());
        row.entered = dateText(query.value(1));
        row.customer = db::valueText(query.value(2)).trimmed();
        row.job = db::valueText(query.value(3)).trimmed();
        row.firstWork = dateText(query.value(4));
        row.lastWork = dateText(query.value(5));
        row.firstRental = dateText(query.value(6));
        row.lastRental = dateText(query.value(7));
        row.estimate = query.value(8).toDouble();
        // A job with no invoices has no joined total, so the null leaves invoiced empty rather
        // than 0.
        if (!query.value(9).isNull())
            row.invoiced = query.value(9).toDouble();
        // Any state other than 99 shows as open.
        row.closed = query.value(10).toInt() == 99;
        row.account = db::valueText(query.value(11));
        rows.append(row);
    }
    return rows;
}
