/*
 * Each lookup reruns one of three statements prepared once in the constructor. The rate and hours
 * statements share one range filter and one order, so on any day both read the same range.
 */
#include "rentals/lookups.h"

#include "db/query.h"

namespace rentals {
namespace {

const QString rangeOfDay = QStringLiteral(" FROM FREDDO_TARIFFE WHERE IDFREDDO = ? AND DADATA <= ? AND ADATA >= ? "
                                          "ORDER BY DADATA, ID");

// Binds the values in order, runs the statement and takes column 0 of the first row only. No row
// gives a null QVariant, which the callers turn into 0 for a day outside every range. finish()
// frees the result before the same statement runs again.
QVariant firstValue(QSqlQuery &query, const QVariantList &values)
{
    db::run(query, values);
    const QVariant value = query.next() ? query.value(0) : QVariant();
    query.finish();
    return value;
}

} // namespace

RentalLookups::RentalLookups(const QSqlDatabase &base)
    : m_rate(db::prepare(base, QStringLiteral("SELECT TARIFFA") + rangeOfDay)),
      m_hours(db::prepare(base, QStringLiteral("SELECT ORE") + rangeOfDay)),
      m_note(db::prepare(base, QStringLiteral("SELECT NOTE FROM FREDDO_NOTE WHERE IDFREDDO = ? AND DATA = ? ORDER BY ID")))
{
}

double RentalLookups::rate(long rentalId, const QDate &day)
{
    return firstValue(m_rate, {qlonglong(rentalId), day, day}).toDouble();
}

double RentalLookups::hours(long rentalId, const QDate &day)
{
    return firstValue(m_hours, {qlonglong(rentalId), day, day}).toDouble();
}

QString RentalLookups::note(long rentalId, const QDate &day)
{
    return db::valueText(firstValue(m_note, {qlonglong(rentalId), day}));
}

} // namespace rentals
