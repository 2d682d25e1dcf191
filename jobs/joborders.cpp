/*
 * Reads and prepares the job orders (COMMESSE) of a customer account, with no state shared between
 * the functions. Names and job lists come from single-value lookups and a select on the company
 * connection. Numbering and the duplicate check look across the whole table. The save helpers
 * normalize the amount and add the account and state that a save needs.
 */
#include "jobs/joborders.h"

#include "db/connections.h"
#include "db/query.h"
#include "forms/fieldrules.h"
#include "forms/datetext.h"
#include "forms/numberformat.h"
#include "forms/recordtable.h"

#include <QSqlQuery>

QString customerName(const QString &account)
{
    return db::CercaValore(QString(), QStringLiteral("SELECT RagSoc FROM PIACON WHERE RIFCONTO = ?"), {account})
        .trimmed();
}

QList<JobListItem> customerJobs(const QString &account, bool closed)
{
    // Stato 99 marks a closed job, and any other value lists as open.
    const QString sql = QStringLiteral("SELECT IDCOMMESSA, DATAINS, DESCRIZIONE FROM COMMESSE WHERE CODCONTO = ?")
                        + (closed ? QStringLiteral(" AND Stato = 99") : QStringLiteral(" AND Stato <> 99"))
                        + QStringLiteral(" ORDER BY DATAINS DESC");
    QList<JobListItem> jobs;
    QSqlQuery query = db::select(db::company(), sql, {account});
    while (query.next())
        jobs.append({long(query.value(0).toLongLong()), dateText(query.value(1)), db::valueText(query.value(2))});
    return jobs;
}

QString nextInternalNumber()
{
    // ProssimoCodice gives the current highest number, and one is added before padCode pads it to
    // six characters, so a highest of 41 becomes 42 before padding.
    return padCode(QString::number(ProssimoCodice(QStringLiteral("COMMESSE")) + 1), 6);
}

bool internalNumberTaken(const QString &number, long exceptId)
{
    // Any row found means the number is taken. exceptId leaves out the job being edited so that it
    // does not collide with itself, and a new job passes 0.
    return !db::CercaValore(QString(), QStringLiteral("SELECT IDCOMMESSA FROM COMMESSE WHERE codice = ? AND IDCOMMESSA <> ?"),
                            {number, qlonglong(exceptId)})
                .isEmpty();
}

bool jobOrderComplete(const QString &description, const QString &created)
{
    // Ten characters is the length of a full "dd/mm/yyyy" date; the date's content is not checked
    // here.
    return !description.trimmed().isEmpty() && created.size() == 10;
}

QString amountForSave(const QString &shown)
{
    const std::optional<double> amount = readNumber(shown);
    // formatNumber with "0.00" keeps two decimals, so an amount read as 1215000.5 is written back
    // with both decimal digits.
    return amount ? formatNumber(*amount, QStringLiteral("0.00")) : shown.trimmed();
}

void completeJobOrder(QVariantMap &values, const QString &account, bool closed)
{
    values.insert(QStringLiteral("CODCONTO"), account);
    values.insert(QStringLiteral("Stato"), closed ? 99 : 0);
    // A null amount, whether it is missing from the map or inserted as null, becomes 0.0, so the
    // row gets 0 rather than null.
    if (values.value(QStringLiteral("IMPORTO")).isNull())
        values.insert(QStringLiteral("IMPORTO"), 0.0);
}

int workReportCount(long jobId)
{
    // COUNT returns one row even for a job without reports, so the lookup always yields a number.
    return db::CercaValore(QString(), QStringLiteral("SELECT COUNT(IDFOGLIO) FROM ZEB_FOGLILAV WHERE IDCOMMESSA = ?"),
                           {qlonglong(jobId)})
        .toInt();
}
