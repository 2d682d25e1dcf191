#include "worksheets/planningprint.h"

#include "db/connections.h"
#include "db/copyrows.h"
#include "db/query.h"
#include "db/transaction.h"
#include "forms/datetext.h"
#include "reports/reportdatabase.h"

#include <QDate>

namespace worksheets {

int fillPlanningPrint(const PlanningPrint &print, const QString &reportDatabase)
{
    QString sql = QStringLiteral(
        "SELECT datareg AS Data, Automezzo, AutomSigla AS Automezzo_ORD, AutomDescr AS Automezzo_DESCR, Autista,"
        " AutistaDescr AS Autista_descr, Codconto,"
        " CASE WHEN length(Codconto) = 8 THEN RagSoc ELSE NULL END AS RagSoc, IDCommessa,"
        " CommDescr AS Commessa_descr, OreLavorate, ImportoOLEuro AS Prezzo, Note"
        " FROM Qry_Movimenti WHERE Numreg > 0");
    QVariantList values;
    const QDate from = dateFromText(print.from);
    const QDate to = dateFromText(print.to);
    if (from.isValid() && to.isValid()) {
        sql += QStringLiteral(" AND (datareg BETWEEN ? AND ?)");
        values << from << to;
    }
    if (!print.account.isEmpty()) {
        sql += QStringLiteral(" AND Codconto = ?");
        values << print.account;
    }
    if (print.job > 0) {
        sql += QStringLiteral(" AND IDCommessa = ?");
        values << qlonglong(print.job);
    }
    if (!print.vehicle.isEmpty()) {
        sql += QStringLiteral(" AND Automezzo = ?");
        values << print.vehicle;
    }
    if (!print.driver.isEmpty()) {
        sql += QStringLiteral(" AND Autista = ?");
        values << print.driver;
    }
    sql += QStringLiteral(" ORDER BY datareg, AutomSigla, Numreg");

    const QSqlDatabase target = reports::openReportDatabase(reportDatabase);
    db::Transaction transaction(target);
    if (print.emptyFirst)
        db::execute(target, QStringLiteral("DELETE FROM TMP_PlanningAUT"));
    const int written = db::copyRows(db::company(), sql, values, target, QStringLiteral("TMP_PlanningAUT"));
    transaction.commit();
    return written;
}

} // namespace worksheets
