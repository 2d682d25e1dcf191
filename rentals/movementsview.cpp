/*
 * Lists one rental's rows of FREDDO_MOVIMENTI for display, and deletes one of them on the company
 * connection. The deletion first reads the row's day, kind, vehicle and driver. It then uses them
 * to find the row's ZEB_MOVIMENTI copy and to record the day as a cancelled stop. All of this
 * happens inside one db::Transaction, which is committed only after the last statement.
 */
#include "rentals/movementsview.h"

#include "db/connections.h"
#include "db/query.h"
#include "db/transaction.h"

#include <QSqlQuery>

namespace rentals {
namespace {

// Keeps the first ten characters, the yyyy-mm-dd part, so any time after it is ignored. A null
// value gives an invalid date.
QDate storedDate(const QVariant &value)
{
    return value.isNull() ? QDate() : QDate::fromString(value.toString().left(10), Qt::ISODate);
}

} // namespace

QList<RentalMovement> rentalMovements(long rentalId)
{
    QSqlQuery query = db::select(db::company(),
                                 QStringLiteral("SELECT NUMREG, datareg, automezzo, autista, OreLavorate, OreTrasferta, "
                                                "importoollire, Importootlire, Note, FlagNoleggioaFreddo "
                                                "FROM FREDDO_MOVIMENTI WHERE IdNoleggioafreddo = ? ORDER BY datareg, NUMREG"),
                                 {qlonglong(rentalId)});
    QList<RentalMovement> rows;
    while (query.next()) {
        RentalMovement row;
        row.numreg = long(query.value(0).toLongLong());
        row.day = storedDate(query.value(1));
        row.vehicle = db::valueText(query.value(2));
        row.driver = db::valueText(query.value(3));
        row.hours = query.value(4).toDouble();
        row.travelHours = query.value(5).toDouble();
        row.amount = query.value(6).toDouble();
        row.travelAmount = query.value(7).toDouble();
        row.note = db::valueText(query.value(8));
        row.transport = query.value(9).toBool();
        rows.append(row);
    }
    return rows;
}

bool deleteRentalMovement(long rentalId, long numreg)
{
    const QSqlDatabase base = db::company();
    db::Transaction transaction(base);
    // COALESCE turns a null vehicle or driver into empty text. The ZEB_MOVIMENTI match below then
    // compares plain strings, where a null under = would match nothing.
    QSqlQuery row = db::select(base,
                               QStringLiteral("SELECT datareg, FlagNoleggioaFreddo, COALESCE(automezzo, ''), "
                                              "COALESCE(autista, '') FROM FREDDO_MOVIMENTI "
                                              "WHERE NUMREG = ? AND IdNoleggioafreddo = ?"),
                               {qlonglong(numreg), qlonglong(rentalId)});
    // The row must carry the number and also belong to the given rental. Otherwise false is
    // returned, nothing is written and the transaction is never committed.
    if (!row.next())
        return false;
    const QVariant day = row.value(0);
    const bool transport = row.value(1).toBool();
    const QString vehicle = row.value(2).toString();
    const QString driver = row.value(3).toString();
    // The four values are copied out and the result released before the deletes run on the same
    // connection.
    row.finish();

    // Deleted by NUMREG alone, since the select above already tied that number to the rental.
    db::execute(base, QStringLiteral("DELETE FROM FREDDO_MOVIMENTI WHERE NUMREG = ?"), {qlonglong(numreg)});
    // The copy the same writer put into the general movements: a charge of a day the office
    // has just removed must not stay there until the next generation.
    db::execute(base,
                QStringLiteral("DELETE FROM ZEB_MOVIMENTI WHERE NUMREG = (SELECT MIN(NUMREG) FROM ZEB_MOVIMENTI "
                               "WHERE IdNoleggioafreddo = ? AND datareg = ? AND FlagNoleggioaFreddo = ? "
                               "AND COALESCE(automezzo, '') = ? AND COALESCE(autista, '') = ?)"),
                {qlonglong(rentalId), day, transport, vehicle, driver});
    // The stop is recorded even when no ZEB_MOVIMENTI copy matched. Its day is parsed from the
    // same stored text the row carried.
    db::execute(base, QStringLiteral("INSERT INTO FREDDO_FERMATE (IDFREDDO, DATA, NOTE) VALUES (?, ?, ?)"),
                {qlonglong(rentalId), storedDate(day), cancelledStopNote});
    transaction.commit();
    return true;
}

} // namespace rentals
