#pragma once

#include "reports/preparedreport.h"
#include "rentals/satellites.h"

#include <QString>

// "&Stampe" of the rates, stops, notes and invoices screens: a plain list of the rental's rows.
namespace rentals {

// The rows of the rental in the columns of the screen's list, titled with the screen's caption.
// Throws reports::ReportError or db::DbError.
reports::PreparedReport satelliteReport(Satellite satellite, long rentalId, const QString &companyDatabase);

} // namespace rentals
