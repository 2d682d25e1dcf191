#include "jobs/joborders.h"

#include "db/connections.h"
#include "db/query.h"
#include "forms/fieldvalues.h"

#include <QSqlQuery>

QString customerName(const QString &account)
{
    return db::CercaValore(QString(), QStringLiteral("SELECT RagSoc FROM PIACON WHERE RIFCONTO = ?"), {account})
        .trimmed();
}

QList<JobListItem> customerJobs(const QString &account, bool closed)
{
    const QString sql = QStringLiteral("SELECT IDCOMMESSA, DATAINS, DESCRIZIONE FROM COMMESSE WHERE CODCONTO = ?")
                        + (closed ? QStringLiteral(" AND Stato = 99") : QStringLiteral(" AND Stato <> 99"))
                        + QStringLiteral(" ORDER BY DATAINS DESC");
    QList<JobListItem> jobs;
    QSqlQuery query = db::select(db::company(), sql, {account});
    while (query.next())
        jobs.append({long(query.value(0).toLongLong()), dateText(query.value(1)), db::valueText(query.value(2))});
    return jobs;
}
