#include "rentals/dailyrows.h"

#include "db/query.h"
#include "db/schema.h"

#include <QHash>

#include <algorithm>
#include <iterator>

namespace rentals {
namespace {

// A test, in SQL, that the columns a row is not written with still hold what writing it left
// there: nothing, or "no" for a yes/no column. A row changed in them by anything else is
// written anew.
QString untouched(const QString &table)
{
    QStringList tests;
    const auto test = [&](const db::ColumnDef &column) {
        if (column.autoIncrement || movementColumns().contains(column.name, Qt::CaseInsensitive))
            return;
        tests << (column.type == db::ColType::YesNo ? QStringLiteral("NOT ") + column.name
                                                    : column.name + QStringLiteral(" IS NULL"));
    };
    for (const db::TableDef &definition : db::baseCatalogue()) {
        if (definition.name.compare(table, Qt::CaseInsensitive) == 0)
            std::for_each(definition.columns.cbegin(), definition.columns.cend(), test);
    }
    for (const db::UpgradeStep &step : db::upgradeSteps()) {
        if (step.table.compare(table, Qt::CaseInsensitive) == 0)
            std::for_each(step.columns.cbegin(), step.columns.cend(), test);
    }
    return tests.isEmpty() ? QStringLiteral("1 = 1") : tests.join(QStringLiteral(" AND "));
}

// Whether a stored value is the one writing `bound` stores: a null as the driver binds it (no
// value, or a null text), texts as they are, numbers and yes/no by value.
bool storedAs(const QVariant &stored, const QVariant &bound)
{
    const bool text = bound.typeId() == QMetaType::QString;
    const bool boundNull = bound.isNull() || (text && bound.toString().isNull());
    if (stored.isNull() || boundNull)
        return stored.isNull() && boundNull;
    return text ? stored.toString() == bound.toString() : stored.toDouble() == bound.toDouble();
}

QDate storedDay(const QVariant &value)
{
    return value.isNull() ? QDate() : QDate::fromString(value.toString().left(10), Qt::ISODate);
}

// The columns a day changes from one run to the next, rewritten where the row is.
constexpr MovementColumn dayColumns[] = {Year, Hours, Amount, Note};

} // namespace

DailyRows::DailyRows(const QSqlDatabase &base, const QString &table)
    : m_rows(db::prepare(base, QStringLiteral("SELECT NUMREG, ") + movementColumns().join(QStringLiteral(", "))
                                   + QStringLiteral(", CASE WHEN ") + untouched(table)
                                   + QStringLiteral(" THEN 1 ELSE 0 END FROM ") + table
                                   + QStringLiteral(" WHERE IdNoleggioafreddo = ? AND FlagNoleggioaFreddo = ?"
                                                    " ORDER BY datareg, NUMREG"))),
      m_update(db::prepare(base, QStringLiteral("UPDATE ") + table
                                     + QStringLiteral(" SET fOGLIOANNO = ?, OreLavorate = ?, importoollire = ?, Note = ?"
                                                      " WHERE NUMREG = ?"))),
      m_delete(db::prepare(base, QStringLiteral("DELETE FROM ") + table + QStringLiteral(" WHERE NUMREG = ?"))),
      m_insert(base, table)
{
}

void DailyRows::bringInStep(const MovementRow &rental, const QList<GeneratedDay> &days, Reach reach)
{
    struct Stored {
        qlonglong number = 0;
        QVariantList values; // in the order of movementColumns()
        bool untouched = false;
    };
    // The rows there are, the first of each day; the others go.
    QHash<QDate, Stored> byDay;
    QList<qlonglong> surplus;
    db::run(m_rows, {qlonglong(rental.rentalId), rental.transport});
    const int columns = int(movementColumns().size());
    while (m_rows.next()) {
        Stored stored;
        stored.number = m_rows.value(0).toLongLong();
        const QDate day = storedDay(m_rows.value(1 + Day));
        if (!day.isValid() || byDay.contains(day)) {
            surplus << stored.number;
            continue;
        }
        stored.values.reserve(columns);
        for (int c = 0; c < columns; ++c)
            stored.values << m_rows.value(1 + c);
        stored.untouched = m_rows.value(1 + columns).toInt() != 0;
        byDay.insert(day, stored);
    }
    if (reach == WhereRowsAre && byDay.isEmpty() && surplus.isEmpty())
        return;

    MovementRow row = rental;
    bool started = false;
    for (const GeneratedDay &day : days) {
        row.day = day.day;
        row.hours = day.hours;
        row.amount = day.amount;
        row.note = day.note;
        const auto found = byDay.constFind(day.day);
        if (found != byDay.cend()) {
            const Stored stored = *found;
            byDay.erase(found);
            const QVariantList wanted = movementValues(row);
            QList<MovementColumn> differing;
            for (int c = 0; c < columns; ++c) {
                if (!storedAs(stored.values.at(c), wanted.at(c)))
                    differing << MovementColumn(c);
            }
            if (stored.untouched && differing.isEmpty())
                continue;
            const bool dayOnly = std::all_of(differing.cbegin(), differing.cend(), [](MovementColumn c) {
                return std::find(std::cbegin(dayColumns), std::cend(dayColumns), c) != std::cend(dayColumns);
            });
            if (stored.untouched && dayOnly) {
                db::run(m_update, {wanted.at(Year), wanted.at(Hours), wanted.at(Amount), wanted.at(Note), stored.number});
                continue;
            }
            surplus << stored.number;
        }
        if (!started) {
            m_insert.start(row);
            started = true;
        }
        m_insert.day(day.day, day.hours, day.amount, day.note);
    }
    for (const Stored &left : std::as_const(byDay))
        surplus << left.number;
    for (const qlonglong number : std::as_const(surplus))
        db::run(m_delete, {number});
}

} // namespace rentals
