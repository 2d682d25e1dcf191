/*
 * Edits one vehicle's maintenance interventions in INTERVENTI, with the vehicle fixed at
 * construction from the program state's vehicle text and only that vehicle's rows read, keyed by
 * AUTOMEZZO and numreg. The fields come from interventionFields, and the grid and layout from the
 * Definition passed to setUp. The RecordScreen hooks keep the vehicle in view: rowShown and
 * newRecord repaint its code and description, and newRecord proposes the next registration number.
 * checkBeforeSave refuses an empty vehicle, completeValues writes the vehicle into the saved
 * values, and findRecord hands it to the search through the state.
 */
#include "fleet/frminterventi.h"

#include "db/dberror.h"
#include "fleet/fleetparts.h"
#include "fleet/fleetrules.h"
#include "forms/program_state.h"

namespace {

using Field = RecordScreen::Field;

// The vehicle field comes first, then the typed fields; the six staff fields are grouped under one
// caption and the check boxes under another.
QList<Field> interventionFields()
{
    const QString checklist = QStringLiteral("Tipologia  intevento: ");
    const QString staff = QStringLiteral("Personale");
    QList<Field> fields = {
        fleet::vehicleField(),
        Field("txtid", "numreg", "Num reg. :").limit(9).filter(KeyFilter::Digits),
        Field("txtFields_1", "datareg", "Data :").tagged("DAT OBB").limit(10),
        Field("txtFields_0", "notabreve", "Breve descrizione : ").limit(50).upper(),
        Field("txtFields_3", "km", "KM :").tagged("INT").limit(9),
        Field("txtFields_5", "oregru", "Ore : ").tagged("INT").limit(6),
        Field("txtFields_2", "importo", "Importo :").tagged("DEC=2").limit(15),
        Field("txtFields_4", "note", "Note  :").limit(255).upper(),
        Field("txtFields_6", "PERSONALETORVA", "Personale TORVA - Nome :").limit(20).upper().in(staff),
        Field("txtFields_7", "PERSONALETORVAORE", "Ore: ").tagged("DEC=2").limit(6).in(staff),
        Field("txtFields_8", "PERSONALEGRUPPO", "Personale Gr. Corvale - Nome:").limit(20).upper().in(staff),
        Field("txtFields_9", "PERSONALEGRUPPOORE", "Ore: ").tagged("DEC=2").limit(6).in(staff),
        Field("txtFields_10", "PERSONALEESTERNO", "Fornitore - Nome:").limit(20).upper().in(staff),
        Field("txtFields_11", "PERSONALEESTERNOORE", "Ore: ").tagged("DEC=2").limit(6).in(staff),
    };
    // Each pair is a column name and its check box caption.
    const char *const checks[][2] = {
        {"CHKOLIO", "Olio"},         {"CHKFILOLIO", "Fil.Olio"},     {"CHKFILARIA", "Fil.Aria"},
        {"CHKFILNAFTA", "Fil.nafta"}, {"CHKFILACQUA", "Fil.Acqua"},  {"CHKOLIODIFF", "Olio diff."},
        {"CHKOLIOCAMB", "Olio cambio"}, {"CHKFILCAMB", "Fil.cambio"}, {"CHKFILOLIOIDR", "Fil.Olio idr."},
        {"CHKINGRAS", "Ingrass."}};
    // Widget names follow the position in the table: CHKOLIO becomes Check1_0 and CHKINGRAS
    // becomes Check1_9, so reordering the table renames the widgets.
    for (int i = 0; i < int(std::size(checks)); ++i)
        fields.append(Field(QStringLiteral("Check1_%1").arg(i), QLatin1String(checks[i][0]), QLatin1String(checks[i][1]))
                          .check()
                          .in(checklist));
    return fields;
}

} // namespace

FrmInterventi::FrmInterventi(ProgramState &state, Dialogs &dialogs, Opener &opener, QWidget *parent)
    : RecordScreen(state, dialogs, opener, parent), m_vehicle(state.vehicleText.trimmed())
{
    // If the description lookup throws, the screen is still built and the vehicle shows with an
    // empty description.
    try {
        m_vehicleDescription = fleet::vehicleDescription(m_vehicle);
    } catch (const db::DbError &) {
        // The rows below will not be read either; the screen says why when it loads them.
    }

    Definition definition;
    definition.name = QStringLiteral("frminterventi");
    definition.title = QStringLiteral("Interventi Automezzo");
    // The vehicle is the query's only bound parameter, so a different vehicle needs a new screen.
    definition.table = {QStringLiteral("INTERVENTI"),
                        QStringLiteral("SELECT * FROM INTERVENTI WHERE AUTOMEZZO = ? ORDER BY datareg, numreg"),
                        {m_vehicle},
                        {QStringLiteral("AUTOMEZZO"), QStringLiteral("numreg")}};
    definition.fields = interventionFields();
    definition.codeField = QStringLiteral("txtid");
    // The registration number is neither proposed nor padded here; newRecord fills it from the
    // vehicle's own numbering.
    definition.proposeCode = false;
    definition.padCode = false;
    definition.findKind = 4;
    definition.grid = {{QStringLiteral("numreg"), QStringLiteral("Num reg."), QString()},
                       {QStringLiteral("datareg"), QStringLiteral("Data"), QStringLiteral("DAT")},
                       {QStringLiteral("importo"), QStringLiteral("Importo"), QStringLiteral("DEC=2")},
                       {QStringLiteral("notabreve"), QStringLiteral("Breve descrizione"), QString()}};
    definition.fieldColumns = 2;
    definition.groupFieldColumns = 2;
    definition.groupColumns = 2;
    definition.mandatory = {QStringLiteral("Dato NON INDICATO"), Dialogs::Icon::Information, QStringLiteral("ATTENZIONE !")};
    definition.size = QSize(1100, 700);
    setUp(std::move(definition));
}

void FrmInterventi::showVehicle()
{
    setText(QStringLiteral("Text1"), m_vehicle);
    setNameText(QStringLiteral("Text1"), m_vehicleDescription);
}

void FrmInterventi::rowShown()
{
    showVehicle();
}

void FrmInterventi::newRecord()
{
    showVehicle();
    // The number is the next one for this vehicle, written into txtid inside a step guarded under
    // the command name cmdadd.
    guarded(QStringLiteral("cmdadd"), [&] { setText(QStringLiteral("txtid"), QString::number(fleet::prossimoIntervento(m_vehicle))); });
}

bool FrmInterventi::checkBeforeSave()
{
    // The vehicle is empty when the opening screen left no vehicle text; nothing can then be
    // saved.
    if (!m_vehicle.isEmpty())
        return true;
    dialogs().message(QStringLiteral("Automezzo non indicato"), Dialogs::Icon::Information, QStringLiteral("ATTENZIONE !"));
    return false;
}

// The mode is ignored, so adding and editing both write the same vehicle.
void FrmInterventi::completeValues(QVariantMap &values, Mode)
{
    // Whatever was typed, the intervention is the screen's vehicle's.
    values.insert(QStringLiteral("AUTOMEZZO"), m_vehicle);
}

void FrmInterventi::findRecord()
{
    // The table search lists the interventions of the current vehicle.
    state().vehicleCode = m_vehicle;
    RecordScreen::findRecord();
}
