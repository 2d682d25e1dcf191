#pragma once

#include <QDate>
#include <QSqlDatabase>
#include <QHash>
#include <QList>
#include <QString>

// The four tables that hang off a rental by its id (IDFREDDO): rates by date range, stop days,
// day notes and invoices. Each has the same record form; only these declarations differ.
namespace rentals {

enum class Satellite { Rates, Stops, Notes, Invoices };

struct SatelliteField {
    int number = 0;          // the field's number: txtFields_<number>
    QString column;
    QString caption;
    QString tag;             // input rule
    int maxLength = 0;
};

struct SatelliteGridColumn {
    QString column;
    QString header;
    QString tag;
};

struct SatelliteDefinition {
    QString name;            // objectName of the screen
    QString title;
    QString table;
    QList<SatelliteField> fields;  // in tab order
    QList<SatelliteGridColumn> grid;
    QString orderBy;
    QStringList explanation; // lines shown under the fields
};

const SatelliteDefinition &satelliteDefinition(Satellite satellite);

// The screen of each satellite by its name; none for another name.
std::optional<Satellite> satelliteNamed(const QString &name);

struct SatelliteCheck {
    int field = -1;          // the field to go back to; -1 when the row may be written
    QString message;
    QString title;

    bool passed() const { return field < 0; }
};

// The save checks: a mandatory field missing (ascending number, the last one found reported)
// or a day (a range's start) before the rental's hand-over gives "Dato obbligatorio non
// inserito"; a rate range ending before it starts is refused with its own message.
SatelliteCheck checkSatellite(Satellite satellite, const QHash<int, QString> &texts, const QDate &handOver);

// Deletes the rental's rates, stops, notes and invoices, in the caller's transaction (the
// deletion of its delivery note): nothing is left hanging off a note that is gone. Returns the
// rows deleted. Throws db::DbError.
int deleteSatelliteRows(const QSqlDatabase &base, long rentalId);

} // namespace rentals
