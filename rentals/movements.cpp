/*
 * Builds and runs the inserts and deletes for rental movement rows in FREDDO_MOVIMENTI and
 * ZEB_MOVIMENTI. movementColumns() fixes one column order that insertInto(), movementValues() and
 * the MovementColumn positions used by bindValue all follow. MovementInsert binds a rental's
 * shared fields once in start(), then each day() binds the five per-day values and executes.
 * MovementWriter pairs one insert per table. The delete functions pick rows by rental id, and
 * optionally by kind or by first day.
 */
#include "rentals/movements.h"

#include "db/dberror.h"
#include "db/query.h"

#include <QSqlError>

namespace rentals {
namespace {

// The sixteen placeholders match the sixteen names of movementColumns(). A new column needs a name
// there, a placeholder here and an enum entry in the same position.
QString insertInto(const QString &table)
{
    return QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (") + movementColumns().join(QStringLiteral(", "))
        + QStringLiteral(") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
}

// An empty text becomes a typed null, so the column stores null rather than an empty string.
QVariant textOrNull(const QString &text)
{
    return text.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(text);
}

QVariant yearOf(const QDate &day)
{
    return day.isValid() ? QVariant(day.year()) : QVariant(QMetaType(QMetaType::Int));
}

// Dates are stored as ISO text.
QVariant dayText(const QDate &day)
{
    return day.isValid() ? QVariant(day.toString(Qt::ISODate)) : QVariant(QMetaType(QMetaType::QString));
}

// The job goes into Cantiere as its decimal text (job 7 gives "7") and into IDCommessa as a
// number. Job 0 means no job and gives null in both.
QVariant siteOf(long job)
{
    return job != 0 ? QVariant(QString::number(job)) : QVariant(QMetaType(QMetaType::QString));
}

QVariant jobOf(long job)
{
    return job != 0 ? QVariant(qlonglong(job)) : QVariant(QMetaType(QMetaType::LongLong));
}

} // namespace

// Built once, on the first call. Its order is the order of the placeholders and of MovementColumn.
const QStringList &movementColumns()
{
    static const QStringList columns = {
        QStringLiteral("fOGLIOANNO"),    QStringLiteral("datareg"),       QStringLiteral("codconto"),
        QStringLiteral("Cliente"),       QStringLiteral("Cantiere"),      QStringLiteral("IDCommessa"),
        QStringLiteral("automezzo"),     QStringLiteral("autista"),       QStringLiteral("OreLavorate"),
        QStringLiteral("OreTrasferta"),  QStringLiteral("importoollire"), QStringLiteral("Importootlire"),
        QStringLiteral("Note"),          QStringLiteral("Gruppo"),        QStringLiteral("FlagNoleggioaFreddo"),
        QStringLiteral("IdNoleggioafreddo")};
    return columns;
}

QVariantList movementValues(const MovementRow &row)
{
    // The customer is the last four characters of the account: "12340056" gives "0056". An account
    // shorter than four characters is taken whole.
    return {yearOf(row.day),  dayText(row.day), textOrNull(row.account), textOrNull(row.account.right(4)),
            siteOf(row.job),  jobOf(row.job),   row.vehicle,            row.driver,
            row.hours,        row.travelHours,  row.amount,             row.travelAmount,
            row.note,         row.group,        row.transport,          qlonglong(row.rentalId)};
}

MovementInsert::MovementInsert(const QSqlDatabase &base, const QString &table) : m_query(db::prepare(base, insertInto(table)))
{
}

// Binds every column except year, day, hours, amount and note. These bindings stay on the
// statement across executions, so each following day() replaces only the five per-day values.
void MovementInsert::start(const MovementRow &row)
{
    m_query.bindValue(Account, textOrNull(row.account));
    m_query.bindValue(Customer, textOrNull(row.account.right(4)));
    m_query.bindValue(Site, siteOf(row.job));
    m_query.bindValue(Job, jobOf(row.job));
    m_query.bindValue(Vehicle, row.vehicle);
    m_query.bindValue(Driver, row.driver);
    m_query.bindValue(TravelHours, row.travelHours);
    m_query.bindValue(TravelAmount, row.travelAmount);
    m_query.bindValue(Group, row.group);
    m_query.bindValue(Transport, row.transport);
    m_query.bindValue(Rental, qlonglong(row.rentalId));
}

// Must follow a start() for the same rental; otherwise the row takes whatever the previous start()
// bound. A failed execution throws db::DbError, carrying the statement text and the driver's
// error.
void MovementInsert::day(const QDate &day, const QVariant &hours, const QVariant &amount, const QVariant &note)
{
    m_query.bindValue(Year, yearOf(day));
    m_query.bindValue(Day, dayText(day));
    m_query.bindValue(Hours, hours);
    m_query.bindValue(Amount, amount);
    m_query.bindValue(Note, note);
    if (!m_query.exec())
        throw db::DbError(m_query.lastQuery(), m_query.lastError());
}

void MovementInsert::write(const MovementRow &row)
{
    start(row);
    day(row.day, row.hours, row.amount, row.note);
}

MovementWriter::MovementWriter(const QSqlDatabase &base)
    : m_freddo(base, QStringLiteral("FREDDO_MOVIMENTI")), m_zeb(base, QStringLiteral("ZEB_MOVIMENTI"))
{
}

// FREDDO_MOVIMENTI is written first. If that insert throws, the ZEB_MOVIMENTI copy is not
// attempted.
void MovementWriter::write(const MovementRow &row, bool alsoZeb)
{
    m_freddo.write(row);
    if (alsoZeb)
        m_zeb.write(row);
}

int deleteRentalMovements(const QSqlDatabase &base, long rentalId, bool transport, bool alsoZeb)
{
    // Hand-entered movements carry no rental (0 or Null): they are never a rental's rows.
    if (rentalId <= 0)
        return 0;
    const QString where = QStringLiteral(" WHERE IdNoleggioafreddo = ? AND FlagNoleggioaFreddo = ?");
    const QVariantList values{qlonglong(rentalId), transport};
    const int deleted = db::execute(base, QStringLiteral("DELETE FROM FREDDO_MOVIMENTI") + where, values);
    // Only the FREDDO_MOVIMENTI count is returned. The number of rows deleted from ZEB_MOVIMENTI
    // is not reported.
    if (alsoZeb)
        db::execute(base, QStringLiteral("DELETE FROM ZEB_MOVIMENTI") + where, values);
    return deleted;
}

// Unlike deleteRentalMovements, this ignores the kind and always clears ZEB_MOVIMENTI as well.
int deleteAllRentalMovements(const QSqlDatabase &base, long rentalId)
{
    if (rentalId <= 0)
        return 0;
    const QString where = QStringLiteral(" WHERE IdNoleggioafreddo = ?");
    const int deleted = db::execute(base, QStringLiteral("DELETE FROM FREDDO_MOVIMENTI") + where, {qlonglong(rentalId)});
    db::execute(base, QStringLiteral("DELETE FROM ZEB_MOVIMENTI") + where, {qlonglong(rentalId)});
    return deleted;
}

// Kind false selects daily rows only. A daily row on the return day or on any later day is deleted
// from both tables; earlier days stay.
int deleteDailyRowsFrom(const QSqlDatabase &base, long rentalId, const QDate &endOfRental)
{
    if (rentalId <= 0 || !endOfRental.isValid())
        return 0;
    const QString where = QStringLiteral(" WHERE IdNoleggioafreddo = ? AND FlagNoleggioaFreddo = ? AND datareg >= ?");
    const QVariantList values{qlonglong(rentalId), false, endOfRental};
    const int deleted = db::execute(base, QStringLiteral("DELETE FROM FREDDO_MOVIMENTI") + where, values);
    db::execute(base, QStringLiteral("DELETE FROM ZEB_MOVIMENTI") + where, values);
    return deleted;
}

} // namespace rentals
