/*
 * Builds the movement search as one parameterized SELECT over Qry_Movimenti and turns its rows
 * into the eight display cells of the list. The fixed conditions keep only numbered rows with
 * worked hours above 0 and no IdFreddo. Each optional filter appends its condition and its value
 * in the same order, so the placeholders and bound values stay paired. findMovements runs the
 * statement and builds each line's cells in the order of foundMovementHeaders.
 */
#include "worksheets/movementsearch.h"

#include "db/connections.h"
#include "db/query.h"
#include "forms/datetext.h"
#include "forms/numberformat.h"

#include <QDate>
#include <QSqlQuery>

namespace worksheets {

Statement movementSearchStatement(const MovementSearch &search)
{
    Statement statement;
    statement.sql = QStringLiteral(
        "SELECT Numreg, datareg, RagSoc, CommDescr, AutomDescr, Autista, AutistaDescr, OreLavorate, OreTrasferta"
        " FROM Qry_Movimenti WHERE Numreg > 0 AND OreLavorate > 0 AND IdFreddo IS NULL");
    // A text that does not parse as a date adds no condition, exactly like a blank one.
    const QDate from = dateFromText(search.from);
    const QDate to = dateFromText(search.to);
    // One date alone is an open-ended range: from that day on, or up to it.
    if (from.isValid()) {
        // Example: with only the start date given, the statement gets a single "datareg >= ?" and
        // a single bound date.
        statement.sql += QStringLiteral(" AND (datareg >= ?)");
        statement.values << from;
    }
    if (to.isValid()) {
        statement.sql += QStringLiteral(" AND (datareg <= ?)");
        statement.values << to;
    }
    // A job or number of 0 or below adds no condition, so it means any.
    if (search.job > 0) {
        statement.sql += QStringLiteral(" AND (IDCommessa = ?)");
        statement.values << qlonglong(search.job);
    }
    if (!search.customer.isEmpty()) {
        statement.sql += QStringLiteral(" AND (Codconto = ?)");
        statement.values << search.customer;
    }
    if (search.number > 0) {
        statement.sql += QStringLiteral(" AND (Numreg = ?)");
        statement.values << qlonglong(search.number);
    }
    statement.sql += QStringLiteral(" ORDER BY datareg, Numreg");
    return statement;
}

QList<FoundMovement> findMovements(const MovementSearch &search)
{
    const Statement statement = movementSearchStatement(search);
    QSqlQuery query = db::select(db::company(), statement.sql, statement.values);
    // Both hour columns use this mask; a NULL value reads as 0 and is still formatted.
    const QString hoursMask = QStringLiteral("###.00");
    QList<FoundMovement> found;
    while (query.next()) {
        FoundMovement line;
        line.number = long(query.value(0).toLongLong());
        // A driver's name only for a driver code that is given.
        const bool driver = !db::valueText(query.value(5)).isEmpty();
        line.cells = {QString::number(line.number),
                      dateText(query.value(1)),
                      db::valueText(query.value(2)),
                      db::valueText(query.value(3)),
                      db::valueText(query.value(4)),
                      driver ? db::valueText(query.value(6)) : QString(),
                      formatNumber(query.value(7).toDouble(), hoursMask),
                      formatNumber(query.value(8).toDouble(), hoursMask)};
        found.append(line);
    }
    return found;
}

const QStringList &foundMovementHeaders()
{
    static const QStringList headers = {QStringLiteral("Num."),     QStringLiteral("Data"),
                                        QStringLiteral("Cliente"),  QStringLiteral("Cantiere"),
                                        QStringLiteral("Automezzo"), QStringLiteral("Autista1"),
                                        QStringLiteral("Ore Lav."), QStringLiteral("Ore Trasf")};
    return headers;
}

} // namespace worksheets
