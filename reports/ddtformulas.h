#pragma once

#include "reports/printjob.h"

namespace reports {

// The delivery note's formulas, in order, for a DDT key "account|job number|vehicle code":
// customer name and address, vehicle plate and numbers, job destination. A part left out of
// the key, or a record not found, leaves its values empty.
QList<PrintFormula> ddtFormulas(const QString &ddtKey);

} // namespace reports
