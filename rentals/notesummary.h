#pragma once

#include <QDate>
#include <QString>

// "&Riepilogo": where a rental stands, from its movements and invoices.
namespace rentals {

struct NoteSummary {
    QDate handOver;
    QDate endOfRental;        // invalid while the rental is open
    int daysOut = 0;          // hand-over to return day, or to the working date, both included
    QDate generatedUpTo;      // the last daily row; invalid when none was generated
    int chargedDays = 0;      // daily rows with hours or an amount
    int unchargedDays = 0;    // daily rows at zero: stops and uncharged weekend days
    double dailyAmount = 0;   // the daily rows' amounts
    double transportAmount = 0; // the transport rows' machine and transfer amounts
    int invoices = 0;
    double invoiced = 0;

    double charged() const { return dailyAmount + transportAmount; }
    double toInvoice() const { return charged() - invoiced; }
};

NoteSummary noteSummary(long noteId, const QDate &workingDate);

// The summary as lines of text for a message box.
QString summaryText(const NoteSummary &summary);

} // namespace rentals
