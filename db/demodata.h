#pragma once

#include <QDate>
#include <QSqlDatabase>

namespace db {

// Fills a new company file with a deterministic, realistic sample for the working year of the
// given day: customers, job orders, vehicles, drivers, sites, deadlines, dry-hire rentals with
// rates, stops, notes and invoices, a month of movements and work reports.
void fillDemoData(const QSqlDatabase &base, const QDate &workingDay);

} // namespace db
