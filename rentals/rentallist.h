#pragma once

#include <QList>
#include <QStringList>

// The rentals the generation screen lists, all years, by year and number.
namespace rentals {

struct RentalListRow {
    long id = 0;
    bool closed = false;     // it has an end of rental
    QStringList cells;       // in the order of rentalListColumns(), the last one empty
};

// "Id", "Numero", "Data ddt", "Presa il", "Automezzo", "Cliente", "Ragione soc.",
// "Data prev.ric.", "Cantiere", "Ore Lav", "Importo", "Data Ric.", "Righe gen.".
QStringList rentalListColumns();

// Every rental, or only the open ones (no end of rental).
QList<RentalListRow> rentalList(bool includeClosed);

} // namespace rentals
