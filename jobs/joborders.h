#pragma once

#include <QList>
#include <QString>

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
