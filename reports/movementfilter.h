#pragma once

#include <QDate>
#include <QMap>
#include <QString>
#include <QStringList>

class PrintParameters;

namespace reports {

// The period and the codes a movement report is restricted to, as its screen has them. An
// empty code restricts nothing.
struct MovementFilter {
    QString fromDate;  // "dd/mm/yyyy"
    QString toDate;
    QString customer;  // account code
    QString job;       // job number as typed ("000012" is job 12)
    QString vehicle;
    QString driver;

    QDate from() const;
    QDate to() const;
    // Both dates set: the report covers that period.
    bool hasPeriod() const { return from().isValid() && to().isValid(); }
    // 0 when no job is given.
    long jobNumber() const;
    // The job number as the report rows hold it ("12"); empty when no job is given.
    QString jobText() const;
};

// "DATE(y,m,d)" of a "dd/mm/yyyy" text: year, month and day as plain numbers.
QString formulaDate(const QDate &date);

// The names the print screens show beside the codes; empty when the code is not found.
// Throw db::DbError.
QString customerName(const QString &account);
QString jobDescription(long job);
QString vehicleDescription(const QString &code);
QString driverName(const QString &code);

// The print parameters of a filter, as its screen's fields give them and `zebadmin stampa` takes
// them: "dadata", "adata", "cliente", "commessa", "automezzo", "autista".
const QStringList &movementFilterParameters();
void addFilterParameters(QMap<QString, QString> &parameters, const MovementFilter &filter);

// The filter of a request's parameters: dates through the field date rule, codes padded with
// zeros as their fields pad them. Throws PrintRequestError for a date that is no date, for one
// date without the other (naming the one missing: the heading would not say the period the rows
// were chosen by), for a code that names nothing (which would print an empty list without
// saying why), and db::DbError.
MovementFilter movementFilterOf(const PrintParameters &parameters, const QString &workingYear);

} // namespace reports
