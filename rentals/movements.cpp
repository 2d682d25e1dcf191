#include "rentals/movements.h"

#include "db/query.h"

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

void MovementWriter::write(const MovementRow &row, bool alsoZeb)
{
    const QVariant job = row.job != 0 ? QVariant(qlonglong(row.job)) : QVariant(QMetaType(QMetaType::LongLong));
    const QVariantList values{row.day.year(),
                              row.day,
                              textOrNull(row.account),
                              textOrNull(row.account.right(4)),
                              row.job != 0 ? QVariant(QString::number(row.job)) : QVariant(QMetaType(QMetaType::QString)),
                              job,
                              row.vehicle,
                              row.driver,
                              row.hours,
                              row.travelHours,
                              row.amount,
                              row.travelAmount,
                              row.note,
                              row.group,
                              row.transport,
                              qlonglong(row.rentalId)};
    db::run(m_freddo, values);
    if (alsoZeb)
        db::run(m_zeb, values);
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

} // namespace rentals
