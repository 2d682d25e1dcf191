#pragma once

#include "support/companyfixture.h"

// The handful of accounts and table rows the search tests look through.
namespace searchfixture {

// Customers of ledger 0104 (one disabled, one with an apostrophe, names holding "%" and "_", a
// name longer than a line's column) and one supplier of ledger 0201.
void addAccounts(const CompanyFixture &fixture);

// Vehicles, deadline types, deadlines and interventions of vehicle 000001, drivers, local
// customers and sites.
void addTables(const CompanyFixture &fixture);

} // namespace searchfixture
