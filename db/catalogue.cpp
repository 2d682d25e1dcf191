#include "db/schema.h"

// Tables of a company file as they stand before the upgrade first runs: the accounting
// suite's own tables and the program's older tables. Columns the upgrade adds (and the tables
// it creates: FOGLILAV, FREDDO_FERMATE, ZEB_PARAMETRI) are deliberately absent here.
//
// Index names must be unique across the whole file, so each one carries its table's name.
// The names the program seeks by are kept as the suffix: "<table>_idx1", "<table>_idx2",
// "PIACON_Idx2". A counter key (autoIncrement) is the table's row key
// itself, so no separate "PrimaryKey" index is declared for it.

namespace db {
namespace {

using T = ColType;

TableDef piacon()
{
    // Chart of accounts; ledger "0104" holds the customers.
    return {"PIACON",
            {{"Mastro", T::Text, 4},
             {"Codice", T::Text, 4},
             {"RifConto", T::Text, 8},
             {"RagSoc", T::Text, 60},
             {"Denominazione", T::Text, 60},
             {"Indirizzo", T::Text, 60},
             {"Cap", T::Text, 10},
             {"Citta", T::Text, 50},
             {"Provincia", T::Text, 4},
             {"codfisc", T::Text, 16},
             {"partitaIva", T::Text, 16},
             {"CodiceEsterno", T::Text, 20},
             {"disattivato", T::YesNo}},
            {{"PIACON_Idx2", {"RifConto"}}, // seek name Idx2
             {"PIACON_Mastro", {"Mastro", "Codice"}}}};
}

TableDef commesse()
{
    // Job orders; IDCOMMESSA is the counter key (sought as PrimaryKey).
    return {"COMMESSE",
            {{"IDCOMMESSA", T::Long, 0, true},
             {"codice", T::Text, 6},
             {"DESCRIZIONE", T::Text, 100},
             {"CODCONTO", T::Text, 8},
             {"Stato", T::Long},
             {"DATAINS", T::DateTime},
             {"Importo", T::Double},
             {"Dataordine", T::DateTime},
             {"Datainizio", T::DateTime},
             {"Datafine", T::DateTime},
             {"UBICAZIONE", T::Text, 100},
             {"CITTA", T::Text, 50},
             {"RESPONSABILE", T::Text, 50},
             {"TELEFONI", T::Text, 50},
             {"NRORDINE", T::Text, 30},
             {"DESEXT", T::Memo},
             {"NOTE", T::Memo}},
            {{"COMMESSE_CODCONTO", {"CODCONTO"}}}};
}

TableDef operatori()
{
    return {"operatori", {{"codice", T::Text, 2}}, {{"operatori_codice", {"codice"}}}};
}

TableDef configurazione()
{
    return {"CONFIGURAZIONE", {{"COMANDO", T::Text, 50}}, {}};
}

// Accounting tables the job-order and print screens read or clear; the program uses none of
// their columns by name, so only their key and description are declared.
TableDef umisura()
{
    return {"UMISURA", {{"CODICE", T::Text, 6}, {"DESCRIZIONE", T::Text, 50}}, {}};
}

TableDef movcomm()
{
    return {"MovCOMM",
            {{"IDCOMMESSA", T::Long},
             {"DATAREG", T::DateTime},
             {"DESCRIZIONE", T::Text, 100},
             {"IMPORTO", T::Double}},
            {}};
}

TableDef tabfat(const QString &name)
{
    return {name, {{"CODICE", T::Text, 6}, {"DESCRIZIONE", T::Text, 50}}, {}};
}

TableDef clienti()
{
    // Local customers (table search kind 12).
    return {"clienti",
            {{"codice", T::Text, 6}, {"ragione soc", T::Text, 60}, {"disabilitato", T::YesNo}},
            {{"clienti_codice", {"codice"}}}};
}

TableDef automezzi()
{
    return {"ZEB_AUTOMEZZI",
            {{"CODICE", T::Text, 6},
             {"DESCRIZIONE", T::Text, 50},
             {"TARGA", T::Text, 20},
             {"TELAIO", T::Text, 30},
             {"DATIMM", T::DateTime},
             {"CODASS", T::Text, 50},
             {"POLIZZA", T::Text, 30},
             {"importopolizza", T::Double},
             {"SCADPOL", T::DateTime},
             {"mesipolizza", T::Long},
             {"importobollo", T::Double},
             {"SCADBOLLO", T::DateTime},
             {"mesibollo", T::Long},
             {"SCADREVISIONE", T::DateTime},
             {"SCADENPI", T::DateTime},
             {"sinistri", T::Long}},
            {{"ZEB_AUTOMEZZI_idx1", {"CODICE"}}}}; // seek name idx1
}

TableDef autisti()
{
    // Drivers and slingers.
    return {"ZEB_AUTISTI",
            {{"Codice", T::Text, 6},
             {"nominativo", T::Text, 50},
             {"indirizzo", T::Text, 50},
             {"citta", T::Text, 50},
             {"telefoni", T::Text, 50}},
            {{"ZEB_AUTISTI_idx1", {"Codice"}}}}; // seek name idx1
}

TableDef cantieri()
{
    return {"CANTIERI",
            {{"Codice", T::Text, 6},
             {"descrizione", T::Text, 50},
             {"indirizzo", T::Text, 50},
             {"Citta", T::Text, 50}},
            {{"CANTIERI_Codice", {"Codice"}}}};
}

TableDef scadenze()
{
    // Deadline types.
    return {"Scadenze",
            {{"codice", T::Text, 6}, {"descrizione", T::Text, 50}},
            {{"Scadenze_idx1", {"codice"}}}}; // seek name idx1
}

TableDef automezziScad()
{
    // Deadlines of each vehicle, one row per deadline type.
    return {"AUTOMEZZISCAD",
            {{"AUTOMEZZO", T::Text, 6},
             {"TIPOSCADENZA", T::Text, 6},
             {"datascadenza", T::DateTime},
             {"importo", T::Double},
             {"note", T::Text, 255}},
            {{"AUTOMEZZISCAD_automezzo", {"AUTOMEZZO", "TIPOSCADENZA"}}}};
}

TableDef interventi()
{
    // Maintenance interventions; numreg is chosen by the user, not by the engine.
    return {"ZEB_INTERVENTI",
            {{"numreg", T::Long},
             {"datareg", T::DateTime},
             {"AUTOMEZZO", T::Text, 6},
             {"notabreve", T::Text, 50},
             {"km", T::Long},
             {"importo", T::Double},
             {"note", T::Text, 255}},
            {{"ZEB_INTERVENTI_automezzo", {"AUTOMEZZO", "datareg"}}}};
}

TableDef fogliLav()
{
    // Work reports; IDFOGLIO is the counter key, NUMREG the progressive within ANNREG.
    TableDef table{"ZEB_FOGLILAV",
                   {{"IDFOGLIO", T::Long, 0, true},
                    {"ANNREG", T::Integer},
                    {"NUMREG", T::Long},
                    {"DATREG", T::DateTime},
                    {"TIPOLAVORO", T::Integer}},
                   {{"ZEB_FOGLILAV_DATREG", {"DATREG"}},
                    {"ZEB_FOGLILAV_numreg", {"ANNREG", "NUMREG"}}}};
    table.columns += numberedColumns("AUTOM", 1, 6, T::Text, 6);
    table.columns += numberedColumns("AUTISTA", 1, 6, T::Text, 6);
    table.columns += numberedColumns("IMBRAC", 1, 6, T::Text, 6);
    table.columns += numberedColumns("GRUPPO", 1, 6, T::Text, 1);
    table.columns += numberedColumns("ORELAV", 1, 6, T::Single);
    table.columns += numberedColumns("ORETRA", 1, 6, T::Single);
    table.columns += numberedColumns("IMPLAV", 1, 6, T::Double);
    table.columns += numberedColumns("IMPTRA", 1, 6, T::Double);
    table.columns += numberedColumns("OREIMB", 1, 6, T::Single);
    table.columns += numberedColumns("TRAIMB", 1, 6, T::Single);
    table.columns += numberedColumns("IMPIMB", 1, 6, T::Double);
    // Names shown beside the codes (filled by the master tables, never by the work report).
    table.columns += numberedColumns("DESCRautomezzo", 1, 6, T::Text, 35);
    table.columns += numberedColumns("DESCRAUTISTA", 1, 6, T::Text, 35);
    table.columns += numberedColumns("DESIMBRAC", 1, 6, T::Text, 35);
    table.columns += QList<ColumnDef>{{"TOTIMP", T::Double},
                                      {"NOTE", T::Memo},
                                      {"NUMFAT", T::Text, 20},
                                      {"DATFAT", T::DateTime}};
    return table;
}

TableDef zebMovimenti()
{
    // Movements, one row per vehicle and day; NUMREG is given by the engine on insert.
    TableDef table{"ZEB_MOVIMENTI",
                   {{"NUMREG", T::Long, 0, true},
                    {"datareg", T::DateTime},
                    {"fOGLIOANNO", T::Long},
                    {"codconto", T::Text, 8},
                    {"IDCommessa", T::Long},
                    {"Cliente", T::Text, 8},
                    {"Cantiere", T::Text, 10},
                    {"automezzo", T::Text, 6},
                    {"autista", T::Text, 6}},
                   {{"ZEB_MOVIMENTI_idx1", {"datareg"}},              // by date
                    {"ZEB_MOVIMENTI_idx2", {"automezzo", "datareg"}}, // seek name idx2
                    {"ZEB_MOVIMENTI_IdNoleggioafreddo", {"IdNoleggioafreddo"}},
                    {"ZEB_MOVIMENTI_IDCommessa", {"IDCommessa", "datareg"}}}};
    table.columns += numberedColumns("Autista", 2, 4, T::Text, 6);
    table.columns += QList<ColumnDef>{{"OreLavorate", T::Single},
                                      {"OreTrasferta", T::Single},
                                      {"importoollire", T::Double},
                                      {"Importootlire", T::Double},
                                      {"ImportoOLEuro", T::Double},
                                      {"importooteuro", T::Double},
                                      {"Note", T::Text, 255},
                                      {"Gruppo", T::Text, 1},
                                      {"FlagNoleggioaFreddo", T::YesNo},
                                      {"IdNoleggioafreddo", T::Long}};
    return table;
}

TableDef freddoMovimenti()
{
    // Rental movements: transport rows of the delivery note and the generated daily rows.
    // Besides the movement columns it carries the work-sheet columns the rental reports copy.
    return {"FREDDO_MOVIMENTI",
            {{"NUMREG", T::Long, 0, true},
             {"datareg", T::DateTime},
             {"fOGLIOANNO", T::Long},
             {"FOGLIONUMERO", T::Long},
             {"CodConto", T::Text, 8},
             {"Cliente", T::Text, 8},
             {"Cantiere", T::Text, 10},
             {"IDCommessa", T::Long},
             {"automezzo", T::Text, 6},
             {"autista", T::Text, 6},
             {"IMBRACATORE", T::Text, 6},
             {"OreLavorate", T::Single},
             {"OreTrasferta", T::Single},
             {"importoollire", T::Double},
             {"Importootlire", T::Double},
             {"IMBOREL", T::Single},
             {"IMBOREt", T::Single},
             {"IMBIMPORTO", T::Double},
             {"TOTIMP", T::Double},
             {"Note", T::Text, 255},
             {"GRUPPO", T::Text, 1},
             {"TIPOLAVORO", T::Integer},
             {"FLAG", T::YesNo},
             {"FlagNoleggioaFreddo", T::YesNo},
             {"IdNoleggioafreddo", T::Long}},
            {{"FREDDO_MOVIMENTI_IdNoleggioafreddo", {"IdNoleggioafreddo", "datareg"}},
             {"FREDDO_MOVIMENTI_datareg", {"datareg"}}}};
}

TableDef noleggiFreddo()
{
    // Dry-hire delivery notes; ID is the counter key (sought as PrimaryKey).
    TableDef table{"NOLEGGIFREDDO",
                   {{"ID", T::Long, 0, true},
                    {"anndoc", T::Long},
                    {"numdoc", T::Long},
                    {"rifdoc", T::Text, 12},
                    {"datdoc", T::DateTime},
                    {"datapresa", T::DateTime},
                    {"orapresa", T::Text, 10},
                    {"dataprevistariconsegna", T::DateTime},
                    {"DATARICONSEGNA", T::DateTime},
                    {"orarientro", T::Text, 10},
                    {"automezzo", T::Text, 6},
                    {"OreAutomezzo", T::Double},
                    {"CostoAutomezzo", T::Double},
                    {"Oregiono1", T::Double},
                    {"Costogiorno1", T::Double},
                    {"Oregiono1_RIENTRO", T::Double},
                    {"CostoAutomezzo_RIENTRO", T::Double},
                    // accompanying vehicles and drivers at hand-over
                    {"automezzoacc", T::Text, 6},
                    {"autistaacc", T::Text, 6},
                    {"Oreautista", T::Double},
                    {"CostoAutista", T::Double},
                    {"automezzoacc2", T::Text, 6},
                    {"autistaacc2", T::Text, 6},
                    {"Oreautista2", T::Double},
                    {"CostoAutista2", T::Double},
                    // accompanying vehicles and drivers at return
                    {"automezzoacc_RIENTRO", T::Text, 6},
                    {"autistaacc_RIENTRO", T::Text, 6},
                    {"Oreautista_RIENTRO", T::Double},
                    {"CostoAutista_RIENTRO", T::Double},
                    {"automezzoacc2_RIENTRO", T::Text, 6},
                    {"autistaacc2_RIENTRO", T::Text, 6},
                    {"Oreautista2_RIENTRO", T::Double},
                    {"CostoAutista2_RIENTRO", T::Double},
                    {"vsriferimento", T::Text, 50},
                    {"nsriferimento", T::Text, 50},
                    {"nota1", T::Text, 100},
                    {"nota2", T::Text, 100},
                    {"FRANCHIGIA", T::Text, 100},
                    {"Versataamezzo", T::Text, 100},
                    {"Versata", T::Integer},
                    {"Trasporto", T::Integer},
                    {"Carbuscita1", T::Integer},
                    {"Carbrientro1", T::Integer},
                    {"kmuscita", T::Long},
                    {"kmrientro", T::Long},
                    {"oreuscita", T::Long},
                    {"orerientro", T::Long},
                    {"dotazione1", T::Text, 100},
                    {"dotazione2", T::Text, 100},
                    {"dotazione3", T::Text, 100},
                    {"Note", T::Text, 255},
                    {"FLAG_PNEUMATICI", T::YesNo}},
                   {{"NOLEGGIFREDDO_datdoc", {"datdoc"}},
                    {"NOLEGGIFREDDO_rifdoc", {"rifdoc"}},
                    {"NOLEGGIFREDDO_anndoc", {"anndoc", "numdoc"}}}};
    // Machine condition (" ", "OK", "KO") and equipment (" ", "SI") lists, stored as positions.
    table.columns += numberedColumns("condizioniuscita", 1, 18, T::Integer);
    table.columns += numberedColumns("condizionirientro", 1, 18, T::Integer);
    table.columns += numberedColumns("Dotazioniuscita", 1, 7, T::Integer);
    table.columns += numberedColumns("Dotazionirientro", 1, 7, T::Integer);
    return table;
}

TableDef freddoTariffe()
{
    return {"FREDDO_TARIFFE",
            {{"ID", T::Long, 0, true},
             {"IDFREDDO", T::Long},
             {"DADATA", T::DateTime},
             {"ADATA", T::DateTime},
             {"TARIFFA", T::Double}},
            {{"FREDDO_TARIFFE_IDFREDDO", {"IDFREDDO", "DADATA"}}}};
}

TableDef freddoNote()
{
    return {"FREDDO_NOTE",
            {{"ID", T::Long, 0, true},
             {"IDFREDDO", T::Long},
             {"DATA", T::DateTime},
             {"NOTE", T::Text, 255}},
            {{"FREDDO_NOTE_IDFREDDO", {"IDFREDDO", "DATA"}}}};
}

TableDef freddoFatture()
{
    return {"FREDDO_FATTURE",
            {{"ID", T::Long, 0, true},
             {"IDFREDDO", T::Long},
             {"DATA", T::DateTime},
             {"NUMERO", T::Long},
             {"IMPORTO", T::Double}},
            {{"FREDDO_FATTURE_IDFREDDO", {"IDFREDDO", "DATA"}}}};
}

QList<TableDef> build()
{
    return {
        // accounting suite
        piacon(),
        commesse(),
        operatori(),
        configurazione(),
        umisura(),
        movcomm(),
        tabfat("TABFAT01"),
        tabfat("TABFAT02"),
        clienti(),
        // fleet
        automezzi(),
        autisti(),
        cantieri(),
        scadenze(),
        automezziScad(),
        interventi(),
        // work reports and movements
        fogliLav(),
        zebMovimenti(),
        // dry-hire rentals
        freddoMovimenti(),
        noleggiFreddo(),
        freddoTariffe(),
        freddoNote(),
        freddoFatture(),
    };
}

} // namespace

const QList<TableDef> &baseCatalogue()
{
    static const QList<TableDef> tables = build();
    return tables;
}

} // namespace db
