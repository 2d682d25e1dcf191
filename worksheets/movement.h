#pragma once

#include <QString>

#include <array>
#include <optional>

// Rules of the movement record (one row of ZEB_MOVIMENTI entered or corrected by hand): its
// load, totals, checks, save and deletion, with the operator rule on priced movements.
namespace worksheets {

constexpr int movementDrivers = 4;

// A movement as the screen shows it; numbers as texts with the Italian decimal comma.
struct Movement {
    long number = 0;                                // NUMREG; 0 = not written yet
    QString date;                                   // DATAREG, "dd/mm/yyyy"
    QString customer;                               // CODCONTO
    QString job;                                    // IDCOMMESSA
    QString vehicle;                                // AUTOMEZZO
    std::array<QString, movementDrivers> drivers;   // AUTISTA, AUTISTA2..4
    std::array<QString, movementDrivers> hours;     // ORELAV1..4
    QString workedHours;                            // ORELAVORATE
    QString travelHours;                            // ORETRASFERTA
    QString workPrice;                              // IMPORTOOLEURO
    QString travelPrice;                            // IMPORTOOTEURO
    QString note;                                   // NOTE
    QString description;                            // DESCRIZIONELAVORO
};

// The movement of that number; none when no row has it. Throws db::DbError.
std::optional<Movement> loadMovement(long number);

// The totals: the hours of a row without driver are emptied; the worked hours are the sum of
// the rows that have both a driver and hours.
void totaliMovimento(Movement &movement);

// Which field a refused save points at.
enum class MovementField { Date, Customer, Job, FirstDriver, WorkedHours };

struct MovementRefusal {
    QString message;
    MovementField field;
};

// The checks of "&Registra" on a movement whose totals are up to date, in their order; the
// last failing one is the one shown: a movement without a date (it would never be listed
// again), no customer, no job, no first driver, no worked hours above 0.
std::optional<MovementRefusal> controllaMovimento(const Movement &movement);

// Only operator "01" may change or delete a movement whose stored work price is not 0: the
// refusal to show, empty when the operator may.
QString operatorRefusal(const QString &operatorCode, double storedWorkPrice);

// Whether the operator may change or delete the movement as stored (a new one always).
bool operatorMayChange(const QString &operatorCode, const Movement &stored);

struct MovementWrite {
    long number = 0;  // of the row written or deleted; 0 when nothing was
    QString refusal;  // why nothing was written or deleted
};

// Writes the movement: the row of its number when there is one, a new row otherwise; every
// column of the record except NUMREG, the others left as they are. The stored row's price is
// checked against the operator in the same transaction. Throws db::DbError.
MovementWrite saveMovement(const Movement &movement, const QString &operatorCode);

// Deletes the movement of that number, under the same operator rule. Throws db::DbError.
MovementWrite deleteMovement(long number, const QString &operatorCode);

// Whether a row of ZEB_MOVIMENTI has that number (it may have been deleted meanwhile).
bool movementExists(long number);

// The word typed to confirm a deletion, in any letter case.
bool confirmsDeletion(const QString &typed);

} // namespace worksheets
