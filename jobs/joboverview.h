#pragma once

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

// The job overview: the jobs of all customers or one, with what was recorded on them in one
// month.
struct OverviewFilter {
    enum class State { Any, Open, Closed };

    QDate month;              // any day of the month looked at
    State state = State::Any;
    QString account;          // empty = every customer
    QDate enteredFrom;        // both valid: only jobs entered in this range
    QDate enteredTo;
    bool includeUnworked = false; // also jobs without work movements in the month
};

struct OverviewRow {
    long id = 0;
    QString entered;           // "dd/mm/yyyy"
    QString customer;
    QString job;
    QString firstWork;         // first and last work movement of the month; empty when none
    QString lastWork;
    QString firstRental;       // first and last dry-hire movement of the month of the job's notes
    QString lastRental;
    double estimate = 0;
    std::optional<double> invoiced; // invoices of the job's delivery notes; none when no invoice
    bool closed = false;
    QString account;
};

// A work movement counts when more than 0.1 hours were worked or travel hours were recorded.
// Listed by customer name, then job description.
QList<OverviewRow> jobOverview(const OverviewFilter &filter);
