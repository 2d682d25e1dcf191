#include "rentals/movements.h"

#include "db/dberror.h"
#include "db/query.h"

#include <QSqlError>

namespace rentals {
namespace {

QString insertInto(const QString &table)
{
    return QStringLiteral("INSERT INTO ") + table
        + QStringLiteral(" (fOGLIOANNO, datareg, codconto, Cliente, Cantiere, IDCommessa, automezzo, autista, "
                         "OreLavorate, OreTrasferta, importoollire, Importootlire, Note, Gruppo, "
                         "FlagNoleggioaFreddo, IdNoleggioafreddo) "
                         "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
}

QVariant textOrNull(const QString &text)
{
    return text.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(text);
}

} // namespace

MovementWriter::MovementWriter(const QSqlDatabase &base)
    : m_freddo(db::prepare(base, insertInto(QStringLiteral("FREDDO_MOVIMENTI")))),
      m_zeb(db::prepare(base, insertInto(QStringLiteral("ZEB_MOVIMENTI"))))
{
}

// The columns in the order of the statement.
enum Column {
    Year, Day, Account, Customer, Site, Job, Vehicle, Driver, Hours, TravelHours, Amount, TravelAmount, Note, Group,
    Transport, Rental
};

void MovementWriter::bind(int column, const QVariant &value)
{
    m_freddo.bindValue(column, value);
    if (m_alsoZeb)
        m_zeb.bindValue(column, value);
}

void MovementWriter::exec()
{
    if (!m_freddo.exec())
        throw db::DbError(m_freddo.lastQuery(), m_freddo.lastError());
    if (m_alsoZeb && !m_zeb.exec())
        throw db::DbError(m_zeb.lastQuery(), m_zeb.lastError());
}

void MovementWriter::start(const MovementRow &row, bool alsoZeb)
{
    m_alsoZeb = alsoZeb;
    const QVariant job = row.job != 0 ? QVariant(qlonglong(row.job)) : QVariant(QMetaType(QMetaType::LongLong));
    bind(Account, textOrNull(row.account));
    bind(Customer, textOrNull(row.account.right(4)));
    bind(Site, row.job != 0 ? QVariant(QString::number(row.job)) : QVariant(QMetaType(QMetaType::QString)));
    bind(Job, job);
    bind(Vehicle, row.vehicle);
    bind(Driver, row.driver);
    bind(TravelHours, row.travelHours);
    bind(TravelAmount, row.travelAmount);
    bind(Group, row.group);
    bind(Transport, row.transport);
    bind(Rental, qlonglong(row.rentalId));
}

void MovementWriter::day(const QDate &day, const QVariant &hours, const QVariant &amount, const QVariant &note)
{
    // Dates are stored as ISO text; formatted once for both tables.
    bind(Year, day.isValid() ? QVariant(day.year()) : QVariant(QMetaType(QMetaType::Int)));
    bind(Day, day.isValid() ? QVariant(day.toString(Qt::ISODate)) : QVariant(QMetaType(QMetaType::QString)));
    bind(Hours, hours);
    bind(Amount, amount);
    bind(Note, note);
    exec();
}

void MovementWriter::write(const MovementRow &row, bool alsoZeb)
{
    start(row, alsoZeb);
    day(row.day, row.hours, row.amount, row.note);
}

int deleteRentalMovements(const QSqlDatabase &base, long rentalId, bool transport, bool alsoZeb)
{
    // Hand-entered movements carry no rental (0 or Null): they are never a rental's rows.
    if (rentalId <= 0)
        return 0;
    const QString where = QStringLiteral(" WHERE IdNoleggioafreddo = ? AND FlagNoleggioaFreddo = ?");
    const QVariantList values{qlonglong(rentalId), transport};
    const int deleted = db::execute(base, QStringLiteral("DELETE FROM FREDDO_MOVIMENTI") + where, values);
    if (alsoZeb)
        db::execute(base, QStringLiteral("DELETE FROM ZEB_MOVIMENTI") + where, values);
    return deleted;
}

int deleteAllRentalMovements(const QSqlDatabase &base, long rentalId)
{
    if (rentalId <= 0)
        return 0;
    const QString where = QStringLiteral(" WHERE IdNoleggioafreddo = ?");
    const int deleted = db::execute(base, QStringLiteral("DELETE FROM FREDDO_MOVIMENTI") + where, {qlonglong(rentalId)});
    db::execute(base, QStringLiteral("DELETE FROM ZEB_MOVIMENTI") + where, {qlonglong(rentalId)});
    return deleted;
}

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
