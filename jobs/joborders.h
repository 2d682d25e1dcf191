#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>

// Job orders (COMMESSE) of the customers of the chart of accounts.

// The customer's name, trimmed; empty when the account does not exist.
QString customerName(const QString &account);

struct JobListItem {
    long id = 0;
    QString entered;      // "dd/mm/yyyy"
    QString description;
};

// The open (or the closed) jobs of a customer, newest entry first.
QList<JobListItem> customerJobs(const QString &account, bool closed);

// The next internal number: the highest one in numeric order plus 1, six digits.
QString nextInternalNumber();

// Whether a job other than exceptId (0 for a new job) already has that internal number. The
// numbers run across every customer, so every job counts.
bool internalNumberTaken(const QString &number, long exceptId);

// A job can be saved with a description and a creation date of exactly ten characters.
bool jobOrderComplete(const QString &description, const QString &created);

// The amount field's text as the save reads it: "1.215.000,50" and "1215000.50" give
// "1215000,50"; a text that is no number is left for the save to refuse.
QString amountForSave(const QString &shown);

// What a save writes besides the fields: the customer, and Stato 99 for a closed job, else 0.
// An amount left empty is stored as 0.
void completeJobOrder(QVariantMap &values, const QString &account, bool closed);

// Work reports recorded on the job; a job with any cannot be deleted.
int workReportCount(long jobId);

// The word typed to confirm a deletion.
inline const QString deleteConfirmationWord = QStringLiteral("STRALCO");
