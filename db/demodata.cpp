#include "db/demodata.h"

namespace db {

void fillDemoData(const QSqlDatabase &base, const QDate &workingDay)
{
    Q_UNUSED(base);
    Q_UNUSED(workingDay);
}

} // namespace db
