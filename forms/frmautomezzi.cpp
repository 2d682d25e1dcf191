/*
 * The vehicles screen, built on RecordScreen. The constructor fills a Definition with the table,
 * fields, grid and layout, hands it to setUp, then adds toolbar commands that open related
 * screens. Each command first copies the current vehicle's code and description into the shared
 * ProgramState, then prepares a print when it has a preparation, and only then opens its screen.
 * The two month-period fields are checked when left and again before a save. Removing a vehicle
 * also removes its placeholders.
 */
#include "forms/frmautomezzi.h"

#include "forms/program_state.h"
#include "forms/automezzirules.h"
#include "forms/opener.h"
#include "forms/vehicleprints.h"

#include <QPushButton>

#include <utility>

namespace {

using Field = RecordScreen::Field;

// Named once because checkField and checkBeforeSave find these two period fields by name.
const QString periodPolicy = QStringLiteral("txtFields_8");
const QString periodTax = QStringLiteral("txtFields_9");

QList<Field> vehicleFields()
{
    const QString policy = QStringLiteral("Polizza");
    const QString tax = QStringLiteral("Bollo");
    const QString checks = QStringLiteral("Revisione ed ENPI");
    const QString weights = QStringLiteral("Pesi");
    const QString use = QStringLiteral("Uso");
    return {
        Field("txtid", "CODICE", "Codice").limit(6).upper().filter(KeyFilter::Digits),
        Field("txtFields_1", "DESCRIZIONE", "Descrizione :").tagged("OBB").limit(50).upper(),
        Field("txtFields_26", "SiglaBreve", "Sigla nel planning:").limit(30).upper(),
        Field("txtFields_2", "TARGA", "Targa :").limit(20).upper(),
        Field("txtFields_3", "TELAIO", "Telaio  :").limit(30).upper(),
        Field("txtFields_4", "DATIMM", "Data imm.  :").tagged("DAT").limit(10).upper(),
        Field("txtFields_23", "COSTRUTTORE", "Costruttore:").limit(30).upper(),
        Field("txtFields_21", "MATRICOLA", "Matricola:").limit(10).upper(),
        Field("txtFields_22", "NUMERO", "Num.:").limit(5).upper(),
        Field("Check1", "DISABILITATO", "Disabilitato").check(),

        Field("txtFields_5", "CODASS", "Assicurazione : ").limit(50).upper().in(policy),
        Field("txtFields_7", "POLIZZA", "Num. Polizza :").limit(30).upper().in(policy),
        Field("txtFields_0", "importopolizza", "Importo  :").tagged("DEC").limit(15).upper().in(policy),
        Field("txtFields_6", "SCADPOL", "Scadenza  :").tagged("DAT").limit(10).upper().in(policy),
        Field(periodPolicy, "mesipolizza", "Periodo polizza (mesi ):").tagged("INT").limit(2).upper().in(policy),

        Field("txtFields_11", "importobollo", "Importo  :").tagged("DEC").limit(15).upper().in(tax),
        // Typed freely: only its completion on leaving makes it a date.
        Field("txtFields_10", "SCADBOLLO", "Scadenza  :").tagged("DAT").limit(10).upper().filter(KeyFilter::None).in(tax),
        Field(periodTax, "mesibollo", "Periodo Bollo (mesi ) :").tagged("INT").limit(2).upper().in(tax),

        Field("txtFields_12", "SCADREVISIONE", "Scadenza Revisione  :").tagged("DAT").limit(10).upper().in(checks),
        Field("txtFields_13", "SCADENPI", "Scadenza  :").tagged("DAT").limit(10).upper().in(checks),
        Field("txtFields_16", "ENPIMATR", "Num.Matricola Enpi  :").limit(20).upper().in(checks),

        Field("txtFields_17", "TARA", "Tara  :").tagged("DEC").limit(15).upper().in(weights),
        Field("txtFields_18", "PORTATA", "Portata  :").tagged("DEC").limit(15).upper().in(weights),
        Field("txtFields_19", "COMPLESSIVA", "Complessiva:").tagged("DEC").limit(15).upper().in(weights),
        Field("txtFields_20", "RIMORCHIABILE", "Rimorchi. :").tagged("DEC").limit(15).upper().in(weights),

        Field("txtFields_14", "sinistri", "Sinistri  :").tagged("INT").limit(5).upper().in(use),
        // Kept by the work on the vehicle: a field left empty does not wipe the stored value.
        Field("txtFields_24", "KMORE", "Km/ore:").tagged("DEC").limit(15).upper().writtenWhenFilled().in(use),
        Field("txtFields_25", "DATAFOGLIOINT", "Data su foglio int.:").tagged("DAT").limit(10).upper()
            .writtenWhenFilled().in(use),

        Field("txtFields_15", "NOTE2", "Note :").notes().in(QStringLiteral("Note")),
    };
}

} // namespace

FrmAutomezzi::FrmAutomezzi(ProgramState &state, Dialogs &dialogs, Opener &opener, QWidget *parent)
    : RecordScreen(state, dialogs, opener, parent)
{
    Definition definition;
    definition.name = QStringLiteral("frmautomezzi");
    definition.title = QStringLiteral("Automezzi");
    // The query leaves out rows with a blank description and sorts by it. CODICE is the only key
    // column, the one removeAlso reads.
    definition.table = {QStringLiteral("ZEB_AUTOMEZZI"),
                        QStringLiteral("SELECT * FROM ZEB_AUTOMEZZI WHERE TRIM(Descrizione) <> '' order by descrizione"),
                        {},
                        {QStringLiteral("CODICE")}};
    definition.fields = vehicleFields();
    definition.codeField = QStringLiteral("txtid");
    definition.findKind = 1;
    definition.grid = {{QStringLiteral("Codice"), QStringLiteral("Codice"), QString()},
                       {QStringLiteral("SiglaBreve"), QStringLiteral("Sigla Planning"), QString()},
                       {QStringLiteral("Descrizione"), QStringLiteral("Descrizione"), QString()}};
    definition.fieldColumns = 3;
    definition.groupFieldColumns = 1;
    definition.groupColumns = 5;
    definition.mandatory = {QStringLiteral("Daro obbligatorio non inserito o non valido"), Dialogs::Icon::None,
                            QString()};
    definition.options.bareDigitDates = true;
    definition.master = MasterRecord::Vehicle;
    definition.masterName = QStringLiteral("DESCRIZIONE");
    definition.size = QSize(1240, 680);
    setUp(std::move(definition));

    // The commands are named cmdtoolbar_0 to cmdtoolbar_4; only the two that open frmprint prepare
    // anything first.
    addToolbarCommand(0, QStringLiteral("Gestione scadenze automezzo"), QStringLiteral("frmscadenzeaut"), {});
    addToolbarCommand(1, QStringLiteral("Gestione interventi automezzo"), QStringLiteral("frminterventi"), {});
    addToolbarCommand(2, QStringLiteral("Scheda interventi automezzo"), QStringLiteral("frmprint"), [this] {
        return preparePrint(prepareInterventionsCard, 10);
    });
    addToolbarCommand(3, QStringLiteral("Stampa scadenze automezzi"), QStringLiteral("Frmstampeautomezzi"), {});
    addToolbarCommand(4, QStringLiteral("Stampa scheda automezzi"), QStringLiteral("frmprint"), [this] {
        return preparePrint(prepareVehicleCard, 21);
    });

    // Opened for one vehicle (the deadlines list): that vehicle is shown first.
    const QString vehicle = std::exchange(state.openAtKey, QString());
    // std::exchange reads the key and clears it, so a later opening of this screen does not jump
    // to the same vehicle. A code not in the table gives -1 and no row is shown here.
    const int row = vehicle.isEmpty() ? -1 : table().find(QStringLiteral("CODICE"), vehicle);
    if (row >= 0)
        showRow(row);
}

void FrmAutomezzi::addToolbarCommand(int index, const QString &caption, const QString &screen,
                                     const std::function<bool()> &prepare)
{
    QPushButton *button = addToolbarButton(QStringLiteral("cmdtoolbar_") + QString::number(index), caption);
    // A screen this build does not have leaves its command switched off.
    button->setEnabled(opener().canOpen(screen));
    // screen and prepare are captured by value: the arguments are references that end with this
    // call, while the lambda lives as long as the connection.
    connect(button, &QPushButton::clicked, this, [this, screen, prepare] {
        // Without a current row nothing is stored and nothing opens.
        if (!storeCurrentVehicle())
            return;
        // A failed print preparation has already told the user why, and it stops the opening.
        if (prepare && !prepare())
            return;
        opener().open(screen, this);
    });
}

bool FrmAutomezzi::storeCurrentVehicle()
{
    if (currentRow() < 0)
        return false;
    // The screens opened from here work on this vehicle: its code is the hand-over vehicle
    // text; code and description are also left as a vehicle lookup would leave them.
    state().vehicleText = text(QStringLiteral("txtid"));
    state().vehicleCode = state().vehicleText;
    // The description is cut to 35 characters before trimming, so blanks left at the end of the
    // cut are dropped too.
    state().vehicleDescription = text(QStringLiteral("txtFields_1")).left(35).trimmed();
    return true;
}

bool FrmAutomezzi::preparePrint(void (*prepare)(ProgramState &, const PrintRequest &), int code)
{
    // The same preparation as `zebadmin stampa`, so the screen and the command print alike.
    bool prepared = false;
    // A PrintRequestError is shown as a notice and leaves prepared false, so the print screen does
    // not open.
    guarded(QStringLiteral("cmdtoolbar"), [&] {
        try {
            // The request carries the print code and the vehicle code under "automezzo".
            prepare(state(), {code, {{QStringLiteral("automezzo"), text(QStringLiteral("txtid"))}}});
            prepared = true;
        } catch (const PrintRequestError &error) {
            dialogs().message(error.message(), Dialogs::Icon::Information, QStringLiteral("Attenzione!"));
        }
    });
    return prepared;
}

bool FrmAutomezzi::periodRefused(QWidget *period)
{
    if (periodoValido(fieldText(period)))
        return false;
    dialogs().message(QStringLiteral("Dato inserito non valido"), Dialogs::Icon::Information,
                      QStringLiteral("Attenzione !"));
    // A refused period is cleared and gets the focus back, so the clerk types it again.
    setFieldText(period, QString());
    period->setFocus();
    return true;
}

void FrmAutomezzi::checkField(QWidget *left)
{
    // The result is not needed here: the message and the cleared field are the whole effect.
    if (left == field(periodPolicy) || left == field(periodTax))
        periodRefused(left);
}

// && stops at the first refusal. A save then gives one message and leaves the focus on the policy
// period before the tax period is looked at.
bool FrmAutomezzi::checkBeforeSave()
{
    // The periods are checked again: a save can come before their field is left.
    return !periodRefused(field(periodPolicy)) && !periodRefused(field(periodTax));
}

// The key's first value is the vehicle's CODICE, the table's only key column.
void FrmAutomezzi::removeAlso(int row)
{
    // The day sheet's placeholders of the vehicle hold nothing and go with it.
    removePlaceholders(table().key(row).value(0).toString());
}
