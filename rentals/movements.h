#pragma once

#include <QDate>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

// The rows a rental writes into the two movement tables: FREDDO_MOVIMENTI, the rentals' own,
// and ZEB_MOVIMENTI, where every movement of the company meets. A transport row (the hand-over,
// the return and the accompanying vehicles of a delivery note) carries FlagNoleggioaFreddo
// true; a daily row of the generation carries false. Each writer deletes only its own kind.
namespace rentals {

struct MovementRow {
    QDate day;
    QString account;
    long job = 0;
    QVariant vehicle;
    QVariant driver;
    QVariant hours;          // OreLavorate
    QVariant travelHours;    // OreTrasferta
    QVariant amount;         // importoollire
    QVariant travelAmount;   // Importootlire
    QVariant note;
    QVariant group;          // Gruppo
    bool transport = false;  // FlagNoleggioaFreddo
    long rentalId = 0;       // IdNoleggioafreddo

    bool operator==(const MovementRow &) const = default;
};

// The columns a movement row is written with, in the order of the values below.
enum MovementColumn {
    Year, Day, Account, Customer, Site, Job, Vehicle, Driver, Hours, TravelHours, Amount, TravelAmount, Note, Group,
    Transport, Rental
};
const QStringList &movementColumns();
// The values a row is written with, as the statement binds them (a null text is stored as null).
QVariantList movementValues(const MovementRow &row);

// Writes movement rows into one table through a statement prepared once. A Null value is not
// written: the column keeps its default. The row's year (fOGLIOANNO) is the year of its own
// day, so a row keeps its year whenever it is written again.
class MovementInsert final {
public:
    MovementInsert(const QSqlDatabase &base, const QString &table);

    void write(const MovementRow &row);

    // The rows of one rental differ only by day, hours, amount and note: the rest is bound once
    // by start(), then each day() writes a row of it.
    void start(const MovementRow &row);
    void day(const QDate &day, const QVariant &hours, const QVariant &amount, const QVariant &note);

private:
    QSqlQuery m_query;
};

// Writes movement rows into FREDDO_MOVIMENTI and, with alsoZeb, the same rows into
// ZEB_MOVIMENTI.
class MovementWriter final {
public:
    explicit MovementWriter(const QSqlDatabase &base);

    void write(const MovementRow &row, bool alsoZeb);

private:
    MovementInsert m_freddo;
    MovementInsert m_zeb;
};

// Deletes a rental's rows of one kind from FREDDO_MOVIMENTI and, with alsoZeb, from
// ZEB_MOVIMENTI; returns the rows deleted from FREDDO_MOVIMENTI.
int deleteRentalMovements(const QSqlDatabase &base, long rentalId, bool transport, bool alsoZeb);

// Every row of the rental is removed from both tables; returns the rows deleted from
// FREDDO_MOVIMENTI.
int deleteAllRentalMovements(const QSqlDatabase &base, long rentalId);

// The rental's daily rows from its end of rental on (the return day belongs to its transport
// rows, the days after it are not charged), from both tables; returns the rows deleted from
// FREDDO_MOVIMENTI. An invalid end (an open rental) deletes nothing.
int deleteDailyRowsFrom(const QSqlDatabase &base, long rentalId, const QDate &endOfRental);

} // namespace rentals
