#pragma once

#include <QDate>
#include <QList>
#include <QString>

// The movements of one rental as its movements view lists them, and the deletion of one of them
// that also keeps the daily generation from writing that day again.
namespace rentals {

struct RentalMovement {
    long numreg = 0;
    QDate day;
    QString vehicle;
    QString driver;
    double hours = 0;
    double travelHours = 0;
    double amount = 0;
    double travelAmount = 0;
    QString note;
    bool transport = false;
};

// The rental's rows of FREDDO_MOVIMENTI by day, then by number.
QList<RentalMovement> rentalMovements(long rentalId);

// The note of the stop that a deletion records; a stop whose note begins with "CANC" is a day
// the generation skips.
inline const QString cancelledStopNote = QStringLiteral("CANCELLATO");

// In one transaction: deletes the row of FREDDO_MOVIMENTI, its copy in ZEB_MOVIMENTI (the row
// of the same rental, day, kind, vehicle and driver; one of them when there are several) and
// records the day as a stop "CANCELLATO" of the rental. False when the row no longer exists.
bool deleteRentalMovement(long rentalId, long numreg);

} // namespace rentals
