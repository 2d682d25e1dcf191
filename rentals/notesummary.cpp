/*
 * Summarises one rental with three queries on the company database. The first reads the hand-over
 * and end dates from NOLEGGIFREDDO. The second aggregates FREDDO_MOVIMENTI rows, split by
 * FlagNoleggioaFreddo into daily rows (false) and transport rows (true). The third counts and
 * totals FREDDO_FATTURE. summaryText only formats the resulting struct into Italian lines;
 * charged() and toInvoice() derive the totals.
 */
#include "rentals/notesummary.h"

#include "db/connections.h"
#include "db/query.h"
#include "forms/datetext.h"
#include "forms/numberformat.h"

#include <QSqlQuery>
#include <QStringList>

namespace rentals {
namespace {

QDate storedDate(const QVariant &value)
{
    // Only the first ten characters are read as an ISO date, so a stored timestamp such as
    // "2019-03-05T00:00:00" gives that day. An unparsable value gives an invalid date.
    return value.isNull() ? QDate() : QDate::fromString(value.toString().left(10), Qt::ISODate);
}

QString money(double amount)
{
    return formatNumber(amount, QStringLiteral("###,###,##0.00"));
}

} // namespace

NoteSummary noteSummary(long noteId, const QDate &workingDate)
{
    const QSqlDatabase base = db::company();
    NoteSummary summary;
    QSqlQuery note = db::select(base, QStringLiteral("SELECT datapresa, DATARICONSEGNA FROM NOLEGGIFREDDO WHERE ID = ?"),
                                {qlonglong(noteId)});
    if (note.next()) {
        summary.handOver = storedDate(note.value(0));
        summary.endOfRental = storedDate(note.value(1));
    }
    // An open rental counts up to the working date. For example, hand-over on 1 March and working
    // date 3 March give a daysTo of 2, and the +1 makes 3 days.
    const QDate last = summary.endOfRental.isValid() ? summary.endOfRental : workingDate;
    // A last day before the hand-over, or a missing hand-over, leaves daysOut at 0.
    if (summary.handOver.isValid() && last >= summary.handOver)
        summary.daysOut = int(summary.handOver.daysTo(last)) + 1;

    // COALESCE turns Null hours or amounts into 0, so a daily row with both Null counts as
    // uncharged. Transport rows add the machine amount (importoollire) and the transfer amount
    // (Importootlire). generatedUpTo takes the latest date of the daily rows only.
    QSqlQuery rows = db::select(
        base,
        QStringLiteral("SELECT "
                       "SUM(CASE WHEN NOT FlagNoleggioaFreddo AND (COALESCE(OreLavorate, 0) <> 0 "
                       "OR COALESCE(importoollire, 0) <> 0) THEN 1 ELSE 0 END), "
                       "SUM(CASE WHEN NOT FlagNoleggioaFreddo AND COALESCE(OreLavorate, 0) = 0 "
                       "AND COALESCE(importoollire, 0) = 0 THEN 1 ELSE 0 END), "
                       "SUM(CASE WHEN NOT FlagNoleggioaFreddo THEN COALESCE(importoollire, 0) ELSE 0 END), "
                       "SUM(CASE WHEN FlagNoleggioaFreddo THEN COALESCE(importoollire, 0) "
                       "+ COALESCE(Importootlire, 0) ELSE 0 END), "
                       "MAX(CASE WHEN NOT FlagNoleggioaFreddo THEN datareg END) "
                       "FROM FREDDO_MOVIMENTI WHERE IdNoleggioafreddo = ?"),
        {qlonglong(noteId)});
    if (rows.next()) {
        // SUM over no rows yields Null, which converts to 0 here, so a rental without movements
        // shows zeros.
        summary.chargedDays = rows.value(0).toInt();
        summary.unchargedDays = rows.value(1).toInt();
        summary.dailyAmount = rows.value(2).toDouble();
        summary.transportAmount = rows.value(3).toDouble();
        // With no daily rows this date is invalid, and summaryText then prints "Nessun movimento
        // giornaliero generato".
        summary.generatedUpTo = storedDate(rows.value(4));
    }
    QSqlQuery invoices = db::select(base, QStringLiteral("SELECT COUNT(*), SUM(COALESCE(IMPORTO, 0)) FROM FREDDO_FATTURE "
                                                         "WHERE IDFREDDO = ?"),
                                    {qlonglong(noteId)});
    if (invoices.next()) {
        summary.invoices = invoices.value(0).toInt();
        summary.invoiced = invoices.value(1).toDouble();
    }
    return summary;
}

QString summaryText(const NoteSummary &summary)
{
    QStringList lines;
    // toInvoice is charged minus invoiced, so "Da fatturare" turns negative when the invoices
    // exceed what has been charged.
    lines << QStringLiteral("Presa in consegna: ") + textOfDate(summary.handOver)
          << (summary.endOfRental.isValid() ? QStringLiteral("Fine noleggio: ") + textOfDate(summary.endOfRental)
                                            : QStringLiteral("Noleggio aperto"))
          << QStringLiteral("Giorni fuori: %1").arg(summary.daysOut)
          << (summary.generatedUpTo.isValid()
                  ? QStringLiteral("Movimenti giornalieri generati fino al ") + textOfDate(summary.generatedUpTo)
                  : QStringLiteral("Nessun movimento giornaliero generato"))
          << QStringLiteral("Giorni addebitati: %1").arg(summary.chargedDays)
          << QStringLiteral("Giorni non addebitati (fermi, sabati, domeniche): %1").arg(summary.unchargedDays)
          << QStringLiteral("Importo giornaliero addebitato: ") + money(summary.dailyAmount)
          << QStringLiteral("Importo trasporti e consegna/rientro: ") + money(summary.transportAmount)
          << QStringLiteral("Totale addebitato finora: ") + money(summary.charged())
          << QStringLiteral("Fatture emesse: %1 per ").arg(summary.invoices) + money(summary.invoiced)
          << QStringLiteral("Da fatturare: ") + money(summary.toInvoice());
    return lines.join(QLatin1Char('\n'));
}

} // namespace rentals
