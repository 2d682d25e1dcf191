#pragma once

#include <QList>
#include <QString>
#include <QVariant>

// What holds a code of the master data: the movements, work reports, delivery notes, deadlines
// and interventions the office bills and plans from. Deleting a code they hold would leave them
// pointing at nothing, so the deletion is refused and the clerk told what holds it.

enum class MasterRecord { Vehicle, Driver, Site, Job };

struct RecordUse {
    QString singular; // "movimento"
    QString plural;   // "movimenti"
    int count = 0;
};

// The rows that hold the code, by kind of row; kinds without rows are left out. The day
// sheet's placeholders (a vehicle, a day, 0 hours and nothing else) hold nothing. Throws
// db::DbError.
QList<RecordUse> recordUses(MasterRecord record, const QVariant &code);

// "Impossibile eliminare l'autista BELLERI MAURO: è usato da 3 movimenti e 1 rapportino." with,
// where the record can be switched off instead, the advice to tick "Disabilitato" ("Chiusa" for
// a job). Empty when nothing holds the code. Throws db::DbError.
QString deletionRefusal(MasterRecord record, const QVariant &code, const QString &name);

// How the delete question and the refusal name the record: "l'autista BELLERI MAURO".
QString recordSubject(MasterRecord record, const QString &name);

// The condition a movement row (under that alias) meets when it is one of the day sheet's
// placeholders: 0 worked hours and nothing else but its day and vehicle. A row carrying a
// customer, a job, a rental, drivers or their hours, amounts, a note, a work description, a
// group, a sheet year or a site is a movement of its own.
QString placeholderMovement(const QString &alias);
