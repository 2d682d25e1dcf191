/*
 * Fills a company database with the rows the search tests look through, using one parameterised
 * INSERT per row so texts with apostrophes, "%", "_" or "=" are stored as written. addAccounts
 * fills PIACON. addTables fills the vehicle, deadline type, deadline, intervention, driver,
 * customer and site tables. Deadlines and interventions refer to vehicle codes and deadline types
 * inserted earlier in the same function.
 */
#include "searchfixture.h"

#include <QDate>

namespace searchfixture {

void addAccounts(const CompanyFixture &fixture)
{
    const QString insert = QStringLiteral(
        "INSERT INTO PIACON (Mastro, Codice, RifConto, RagSoc, Denominazione, Citta, codfisc, partitaIva, "
        "CodiceEsterno, disattivato) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    // A default QVariant binds SQL NULL, so those columns are null rather than empty strings.
    const QVariant null;
    // Columns follow the INSERT: ledger, code, RifConto (ledger then code, e.g. 0104 + 0001 =
    // 01040001), name, second name, town, fiscal code, VAT number, external code, disabled. 0004
    // and 0005 differ only after a shared "SCONTO 50", and 0007 and 0008 only by "_" versus "X",
    // so a search treating "%" or "_" as a wildcard would return both of a pair.
    const QList<QVariantList> rows{
        {"0104", "0001", "01040001", "ROSSI MARIO SRL", "EDILROSSI", "MILANO", "RSSMRA80A01F205X", "01234567890",
         "EXT01", false},
        {"0104", "0002", "01040002", "D'ANGELO COSTRUZIONI", null, "L'AQUILA", "02345678901", "02345678901", "D'7",
         false},
        {"0104", "0003", "01040003", "BIANCHI SPA", "ROSSETTI", "MILANO", null, "03456789012", "EXT03", true},
        {"0104", "0004", "01040004", "SCONTO 50% SRL", null, "ROMA", null, null, null, false},
        {"0104", "0005", "01040005", "SCONTO 500 SRL", null, "ROMA", null, null, null, false},
        {"0104", "0006", "01040006", "COSTRUZIONI GENERALI DEL NORD EST SRL", null, null, null, null, null, false},
        {"0104", "0007", "01040007", "A_B SNC", null, "BARI", null, null, null, false},
        {"0104", "0008", "01040008", "AXB SNC", null, "BARI", null, null, null, false},
        {"0201", "0001", "02010001", "ROSSI FORNITURE", null, "MILANO", null, "09876543210", "EXT09", false},
    };
    for (const QVariantList &row : rows)
        fixture.exec(insert, row);
}

void addTables(const CompanyFixture &fixture)
{
    const QString vehicle = QStringLiteral("INSERT INTO ZEB_AUTOMEZZI (CODICE, DESCRIZIONE, DISABILITATO) VALUES (?, ?, ?)");
    fixture.exec(vehicle, {"000001", "GRU 50 T", false});
    fixture.exec(vehicle, {"000002", "AUTOCARRO IVECO", false});
    // One vehicle has an empty description and 000004 is disabled.
    fixture.exec(vehicle, {"000003", "", false});
    fixture.exec(vehicle, {"000004", "ESCAVATORE", true});
    fixture.exec(vehicle, {"000005", "BETONIERA = VECCHIA", false});

    // Deadline types are inserted out of code order (02 before 01), so a list in code order cannot
    // come from insertion order.
    const QString type = QStringLiteral("INSERT INTO Scadenze (codice, descrizione) VALUES (?, ?)");
    fixture.exec(type, {"02", "BOLLO"});
    fixture.exec(type, {"01", "ASSICURAZIONE"});
    fixture.exec(type, {"03", "REVISIONE"});

    const QString deadline = QStringLiteral(
        "INSERT INTO AUTOMEZZISCAD (AUTOMEZZO, TIPOSCADENZA, datascadenza, importo, note) VALUES (?, ?, ?, ?, ?)");
    fixture.exec(deadline, {"000001", "02", QDate(2019, 6, 30), 350.5, "RATA"});
    // This deadline leaves amount and note null.
    fixture.exec(deadline, {"000001", "01", QDate(2019, 3, 31), QVariant(), QVariant()});
    fixture.exec(deadline, {"000002", "03", QDate(2019, 1, 15), 80.0, QVariant()});

    const QString intervention =
        QStringLiteral("INSERT INTO INTERVENTI (numreg, datareg, AUTOMEZZO, notabreve) VALUES (?, ?, ?, ?)");
    // Registration numbers 7, 3 and 9 go in unsorted, and two interventions share vehicle 000001.
    fixture.exec(intervention, {7, QDate(2019, 2, 10), "000001", "CAMBIO OLIO"});
    fixture.exec(intervention, {3, QDate(2019, 1, 5), "000001", "FILTRI"});
    fixture.exec(intervention, {9, QDate(2019, 3, 1), "000002", "GOMME"});

    const QString driver = QStringLiteral("INSERT INTO ZEB_AUTISTI (Codice, nominativo, DISABILITATO) VALUES (?, ?, ?)");
    fixture.exec(driver, {"000001", "VERDI LUCA", false});
    fixture.exec(driver, {"000002", "NERI ANNA", true});
    // Driver 000003 has a null name, and 000002 is disabled.
    fixture.exec(driver, {"000003", QVariant(), false});

    // The name column holds a space, so it is written as a quoted identifier.
    const QString customer = QStringLiteral("INSERT INTO clienti (codice, \"ragione soc\", disabilitato) VALUES (?, ?, ?)");
    fixture.exec(customer, {"000001", "ALFA COSTRUZIONI", false});
    fixture.exec(customer, {"000002", "ALFIERI SRL", true});
    fixture.exec(customer, {"000003", "BETA'S SNC", false});

    const QString site = QStringLiteral("INSERT INTO CANTIERI (Codice, descrizione) VALUES (?, ?)");
    fixture.exec(site, {"000001", "VIA ROMA 12"});
    fixture.exec(site, {"000002", "VIALE MONZA"});
    fixture.exec(site, {"000003", "PIAZZA L'OLMO"});
}

} // namespace searchfixture
