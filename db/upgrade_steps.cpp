/*
 * Holds the fixed definitions the upgrade applies: the full layout of each table it may create and
 * the ordered list of columns each step adds. Every definition is built once, on the first call,
 * into a function-local static and handed out by const reference. numberedColumns expands a stem
 * into consecutive names for the repeated per-row columns.
 */
#include "db/schema.h"

namespace db {
namespace {

using T = ColType;

TableDef buildFoglilav()
{
    TableDef table{QStringLiteral("FOGLILAV"), {}, {}};
    // Initializers fill name, type and size in order; a size left out stays 0, the engine default
    // for Text.
    table.columns = {{"ANNREG", T::Integer}, {"NUMREG", T::Integer}, {"DATREG", T::DateTime},
                     {"CLIENTE", T::Text, 6}, {"CANTIERE", T::Text, 6}};
    // Six columns per role, AUTOM1 to AUTOM6 and so on; the table totals 5 + 36 + 4 = 45 columns
    // and has no indexes.
    table.columns += numberedColumns("AUTOM", 1, 6, T::Text, 6);
    table.columns += numberedColumns("AUTISTA", 1, 6, T::Text, 6);
    table.columns += numberedColumns("ORELAV", 1, 6, T::Integer);
    table.columns += numberedColumns("ORETRA", 1, 6, T::Integer);
    table.columns += numberedColumns("IMPLAV", 1, 6, T::Double);
    table.columns += numberedColumns("IMPTRA", 1, 6, T::Double);
    table.columns += QList<ColumnDef>{{"TOTIMP", T::Double}, {"NOTE", T::Text, 255},
                                      {"NUMFAT", T::Text, 20}, {"DATFAT", T::DateTime}};
    return table;
}

QList<UpgradeStep> buildSteps()
{
    QList<UpgradeStep> steps;
    steps.append({"ZEB_AUTOMEZZI",
                  {{"TARA", T::Double}, {"PORTATA", T::Double}, {"COMPLESSIVA", T::Double},
                   {"RIMORCHIABILE", T::Double}, {"ENPIMATR", T::Text, 20}, {"NOTE2", T::Memo},
                   {"MATRICOLA", T::Text, 10}, {"NUMERO", T::Text, 5}, {"KMORE", T::Single},
                   {"COSTRUTTORE", T::Text, 30}, {"DATAFOGLIOINT", T::DateTime},
                   {"DISABILITATO", T::YesNo}, {"SIGLABREVE", T::Text, 30}}});
    steps.append({"ZEB_AUTISTI",
                  {{"MATRICOLA", T::Text, 30}, {"DATAASSUNZIONE", T::DateTime},
                   {"QUALIFICA", T::Text, 30}, {"NUMPATENTE", T::Text, 30},
                   {"RILPATENTE", T::Text, 30}, {"DISABILITATO", T::YesNo}}});
    // These ORELAV1 to ORELAV4 are Single, whereas FOGLILAV's six ORELAV columns are Integer;
    // kinds are per table.
    UpgradeStep movements{"ZEB_MOVIMENTI", numberedColumns("ORELAV", 1, 4, T::Single)};
    movements.columns.append({"DESCRIZIONELAVORO", T::Text, 255});
    steps.append(movements);
    UpgradeStep interventions{"ZEB_INTERVENTI", {{"OREGRU", T::Double}}};
    // Each name becomes a YesNo column, ten in all, appended after OREGRU.
    for (const char *check : {"CHKOLIO", "CHKFILOLIO", "CHKFILARIA", "CHKFILNAFTA", "CHKFILACQUA",
                              "CHKOLIODIFF", "CHKOLIOCAMB", "CHKFILCAMB", "CHKFILOLIOIDR",
                              "CHKINGRAS"})
        interventions.columns.append({check, T::YesNo});
    interventions.columns += QList<ColumnDef>{
        {"PERSONALETORVA", T::Text, 20}, {"PERSONALEGRUPPO", T::Text, 20},
        {"PERSONALEESTERNO", T::Text, 20}, {"PERSONALETORVAORE", T::Single},
        {"PERSONALEGRUPPOORE", T::Single}, {"PERSONALEESTERNOORE", T::Single}};
    steps.append(interventions);
    // This step adds 6 + 6 + 6 + 2 = 20 columns to FOGLILAV; list order is the upgrade's order.
    UpgradeStep foglilav{"FOGLILAV", numberedColumns("DESCRAUTISTA", 1, 6, T::Text, 35)};
    foglilav.columns += numberedColumns("DESCRautomezzo", 1, 6, T::Text, 35);
    foglilav.columns += numberedColumns("GRUPPO", 1, 6, T::Text, 1);
    foglilav.columns += QList<ColumnDef>{{"FLAG", T::YesNo}, {"IDNOLEGGIOAFREDDO", T::Long}};
    steps.append(foglilav);
    steps.append({"ZEB_FOGLILAV",
                  {{"FLAG", T::YesNo}, {"IDNOLEGGIOAFREDDO", T::Long}, {"IDCOMMESSA", T::Long},
                   {"IDCOMMISSIONE", T::Long}, {"CODCONTO", T::Text, 8},
                   {"FLG_FITTIZIO", T::YesNo}}});
    steps.append({"NOLEGGIFREDDO",
                  {{"DATAGENCHIUSURA", T::DateTime}, {"SABATO", T::YesNo},
                   {"DOMENICA", T::YesNo}, {"CODCONTO", T::Text, 8}, {"IDCOMMESSA", T::Long},
                   {"ALFADOC", T::Text, 2}}});
    // FREDDO_FERMATE already has ID, IDFREDDO, DATA and ORE from freddoFermateTable and gains NOTE
    // here.
    steps.append({"FREDDO_FERMATE", {{"NOTE", T::Text, 255}}});
    steps.append({"FREDDO_TARIFFE", {{"ORE", T::Single}}});
    steps.append({"FREDDO_FATTURE", {{"ALFA", T::Text, 3}}});
    return steps;
}

} // namespace

QList<ColumnDef> numberedColumns(const QString &stem, int from, int to, ColType type, int size)
{
    QList<ColumnDef> columns;
    // Both bounds are inclusive: 1 to 6 gives stem1 to stem6, and a "to" below "from" gives an
    // empty list.
    for (int i = from; i <= to; ++i)
        columns.append({stem + QString::number(i), type, size});
    return columns;
}

const TableDef &foglilavTable()
{
    // Built on the first call only; every later call returns the same object.
    static const TableDef table = buildFoglilav();
    return table;
}

const TableDef &freddoFermateTable()
{
    // This ID is the only column flagged autoIncrement in these definitions; ZEB_AZIENDA's ID is a
    // plain Long.
    static const TableDef table{QStringLiteral("FREDDO_FERMATE"),
                                {{"ID", T::Long, 0, true},
                                 {"IDFREDDO", T::Long},
                                 {"DATA", T::DateTime},
                                 {"ORE", T::Integer}},
                                {}};
    return table;
}

const TableDef &zebParametriTable()
{
    static const TableDef table{QStringLiteral("ZEB_PARAMETRI"),
                                {{"PARAM0", T::Integer},
                                 {"DATAULTGEN", T::DateTime},
                                 {"PARAM1", T::Integer},
                                 {"PARAM2", T::Integer}},
                                {}};
    return table;
}

const TableDef &zebAziendaTable()
{
    static const TableDef table{QStringLiteral("ZEB_AZIENDA"),
                                {{"ID", T::Long},
                                 {"RAGSOC", T::Text, 100},
                                 {"INDIRIZZO", T::Text, 100},
                                 {"CAP", T::Text, 10},
                                 {"CITTA", T::Text, 50},
                                 {"PROVINCIA", T::Text, 4},
                                 {"PARTITAIVA", T::Text, 16},
                                 {"CODFISC", T::Text, 16},
                                 {"TELEFONO", T::Text, 50},
                                 {"EMAIL", T::Text, 100},
                                 {"LOGO", T::Binary}},
                                {}};
    return table;
}

const QList<UpgradeStep> &upgradeSteps()
{
    static const QList<UpgradeStep> steps = buildSteps();
    return steps;
}

} // namespace db
