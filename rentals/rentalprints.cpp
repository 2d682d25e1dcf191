#include "rentals/rentalprints.h"

#include "db/connections.h"
#include "db/copyrows.h"
#include "db/query.h"
#include "db/transaction.h"
#include "reports/reportdatabase.h"

namespace rentals {
namespace {

int refill(const QString &reportDatabase, const QString &table, const QString &select, const QVariantList &values)
{
    const QSqlDatabase target = reports::openReportDatabase(reportDatabase);
    db::Transaction transaction(target);
    db::execute(target, QStringLiteral("DELETE FROM ") + table);
    const int copied = db::copyRows(db::company(), select, values, target, table);
    transaction.commit();
    return copied;
}

} // namespace

int refillNotePrint(const QString &reportDatabase, long noteId)
{
    return refill(reportDatabase, QStringLiteral("NoleggiFreddo"), QStringLiteral("SELECT * FROM NOLEGGIFREDDO WHERE ID = ?"),
                  {qlonglong(noteId)});
}

int refillDayList(const QString &reportDatabase, const QDate &day)
{
    return refill(reportDatabase, QStringLiteral("movimenti"),
                  QStringLiteral("SELECT * FROM FREDDO_MOVIMENTI WHERE datareg = ?"), {day});
}

QString ddtKey(const QString &account, const QString &job, const QString &vehicle)
{
    return account + QLatin1Char('|') + job + QLatin1Char('|') + vehicle;
}

} // namespace rentals
