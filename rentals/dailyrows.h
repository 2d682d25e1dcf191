#pragma once

#include "rentals/movements.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

// The daily rows of one rental in one movement table, brought in step with the days the rental
// gives: a row already as it should be is left alone, a row whose hours, amount or note changed
// is updated where it is, a day without a row gets one, and a row of a day no longer given (or
// a second row of a day) is deleted. The rows end up as deleting them all and writing them anew
// would leave them, but a rental that did not change costs a read and writes nothing: no page
// of the file changes, and saving it does not wait for the disk.
namespace rentals {

// What a generated day writes beside the rental's own columns.
struct GeneratedDay {
    QDate day;
    double hours = 0;
    double amount = 0;
    QString note; // a null text is stored as null
};

class DailyRows final {
public:
    // Every statement is prepared once, for a whole run.
    DailyRows(const QSqlDatabase &base, const QString &table);

    // Whether a rental without any daily row in the table gets its days written there.
    enum Reach { Always, WhereRowsAre };

    // `rental` holds the columns alike on every row of the rental (customer, job, vehicle, its
    // id, ...); `days` are in day order. Throws db::DbError.
    void bringInStep(const MovementRow &rental, const QList<GeneratedDay> &days, Reach reach);

private:
    QSqlQuery m_rows;
    QSqlQuery m_update;
    QSqlQuery m_delete;
    MovementInsert m_insert;
};

} // namespace rentals
