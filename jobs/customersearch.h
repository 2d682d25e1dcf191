#pragma once

#include "jobs/searchline.h"

#include <QList>
#include <QString>

struct ProgramState;

namespace jobs {

// What the customer search looks in; the values are the indexes of its option buttons.
enum class CustomerSearchBy { Name = 0, AccountCode = 1, Town = 2, TaxCode = 3, ExternalCode = 4 };

struct CustomerSearch {
    CustomerSearchBy by = CustomerSearchBy::Name;
    QString text;
    bool containing = false;     // by name: the text anywhere in the name or the second name
    bool withDisabled = false;   // disabled accounts are listed too
    bool withoutTaxCode = false; // only accounts whose fiscal code is shorter than 11 characters
};

// Starts a customer search and returns the text to search for: the key text the caller left,
// without trailing blanks; none when it is an account code (it begins with the customer
// ledger or with "0"), which is cleared from the key text as well.
QString openCustomerSearch(ProgramState &state);

// Whether the company asks for names containing the text by default (a CONFIGURAZIONE row
// "FINDCLIXDES").
bool containingByDefault();

// The matching accounts, one line each. By account code any ledger is searched, and a text
// longer than an account code lists the whole customer ledger; the other searches stay within
// the customer ledger.
QList<SearchLine> findCustomers(const CustomerSearch &search, const QString &customerLedger);

// The headings of the list's columns for that search.
QStringList customerHeadings(CustomerSearchBy by);

} // namespace jobs
