#pragma once

#include <QList>
#include <QString>
#include <QVariantList>

// The search over the movements entered by hand: worked hours above 0 and no rental they were
// generated from, filtered by dates, job and customer.
namespace worksheets {

struct MovementSearch {
    QString from, to; // "dd/mm/yyyy"; either alone is an open-ended range
    long job = 0;     // 0 = any
    QString customer; // empty = any
    long number = 0;  // one movement by its number ("Progressivo"); 0 = any
};

struct Statement {
    QString sql;
    QVariantList values;
};

// The statement of a search, its values bound in order.
Statement movementSearchStatement(const MovementSearch &search);

// One line of the list: "Num.", "Data", "Cliente", "Cantiere", "Automezzo", "Autista1",
// "Ore Lav.", "Ore Trasf".
struct FoundMovement {
    long number = 0;
    QStringList cells;
};

// The movements found, by date then number. Throws db::DbError.
QList<FoundMovement> findMovements(const MovementSearch &search);

// The headers of the list.
const QStringList &foundMovementHeaders();

} // namespace worksheets
