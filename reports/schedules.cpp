#include "reports/schedules.h"

namespace reports {
namespace {

QString dateLiteral(const QString &date)
{
    return QStringLiteral("DATE(%1,%2,%3)").arg(date.mid(6, 4), date.mid(3, 2), date.left(2));
}

} // namespace

SchedulePrint schedulePrint(int choice, const QString &fromDate, const QString &toDate)
{
    SchedulePrint print;
    print.fromDate = fromDate.isEmpty() ? QStringLiteral("01/01/1900") : fromDate;
    print.toDate = toDate.isEmpty() ? QStringLiteral("31/12/2999") : toDate;
    static const char *const columns[] = {"scadpol", "scadbollo", "scadrevisione", "scadenpi"};
    if (choice < 1 || choice > 4)
        return print;
    const QString field = QStringLiteral("{automezzi.%1}").arg(QLatin1String(columns[choice - 1]));
    print.selectionFormula = (choice == 4 ? QStringLiteral("  (") : QStringLiteral(" (")) + field + QStringLiteral(" >= ")
        + dateLiteral(print.fromDate) + QStringLiteral(" and ") + field + QStringLiteral(" <= ") + dateLiteral(print.toDate)
        + QStringLiteral(")") + QStringLiteral(" AND {automezzi.disabilitato}=False");
    print.reportCode = choice + 100;
    return print;
}

} // namespace reports
