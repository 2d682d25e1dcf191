/*
 * Shows one movement: date, customer, job site, vehicle, one row of code and hours per driver,
 * total hours, prices, note and description. The constructor builds every field through addField,
 * which installs it in the FieldBehaviour; leaving a field then runs fieldLeft, which pads codes
 * and refreshes names and totals. setEditing switches between browsing and editing. A save checks
 * the typed values, then controllaMovimento, then saveMovement; a deletion needs a typed word.
 * m_closing gates reject() and closeEvent, so the dialog goes only through its commands.
 * ProgramState brings in the number, day, vehicle and new-record flag, and carries tableKind and
 * keyText to the searches.
 */
#include "worksheets/frmzeb_movimenti.h"

#include "forms/dialogs.h"
#include "forms/fieldbehaviour.h"
#include "forms/messages.h"
#include "forms/opener.h"
#include "forms/program_state.h"
#include "forms/screenparts.h"
#include "forms/windowplace.h"
#include "worksheets/codekeys.h"
#include "worksheets/names.h"
#include "worksheets/numbertext.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPushButton>
#include <QVBoxLayout>

using namespace worksheets;

namespace {

const QString attenzione = QStringLiteral("Attenzione!");
const QString cancelCaption = QStringLiteral("&Annulla");
const QString deleteCaption = QStringLiteral("&Cancella");
const QString tableSearch = QStringLiteral("frmfindtabella");
const QString customerSearch = QStringLiteral("frmfindclifor");
const QString jobSearch = QStringLiteral("frmcommesse_trova");
// Table kind written into m_state.tableKind just before the table search opens in pickDriver.
constexpr int driversTable = 11;

// Left-pads a code with zeros, e.g. "42" at width 6 gives "000042". An empty code stays empty, so
// a cleared field is not filled with zeros. A longer code is kept whole, since rightJustified does
// not truncate by default.
QString padded(const QString &code, int width)
{
    return code.isEmpty() ? code : code.rightJustified(width, QLatin1Char('0'));
}

} // namespace

// Order matters: the FieldBehaviour and the frame must exist before the first addField, which
// parents the field to m_frame and installs it in m_behaviour.
FrmZebMovimenti::FrmZebMovimenti(ProgramState &state, Dialogs &dialogs, Opener &opener, QWidget *parent)
    : QDialog(parent), m_state(state), m_dialogs(dialogs), m_opener(opener), m_number(state.documentId)
{
    setObjectName(QStringLiteral("frmZeb_Movimenti"));
    setWindowTitle(QStringLiteral("Gestione movimenti"));
    // Left only through its commands: no close button.
    setWindowFlags((windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
                   & ~(Qt::WindowCloseButtonHint | Qt::WindowContextHelpButtonHint));

    m_behaviour = new FieldBehaviour(m_state.workingYear, {true, false}, this);
    m_behaviour->setDialogs(&m_dialogs);
    connect(m_behaviour, &FieldBehaviour::fieldLeft, this, &FrmZebMovimenti::fieldLeft);
    m_frame = new QFrame(this);
    m_frame->setObjectName(QStringLiteral("Frame1"));
    auto *grid = new QGridLayout(m_frame);
    grid->setContentsMargins(0, 0, 0, 0);
    auto *keys = new CodeKeys(this);
    const auto caption = [this](const QString &text, QWidget *field) {
        auto *label = new QLabel(text, m_frame);
        label->setBuddy(field);
        return label;
    };
    const auto nameLabel = [this](const QString &name) {
        auto *label = new QLabel(m_frame);
        label->setObjectName(name);
        return label;
    };

    // The DAT and DEC tags go to setFieldTag; fields with an empty tag get no tag.
    m_date = addField(QStringLiteral("txtFields_1"), 10, QStringLiteral("DAT"));
    grid->addWidget(caption(QStringLiteral("&Data  :"), m_date), 0, 0);
    grid->addWidget(m_date, 0, 1);

    m_customer = addField(QStringLiteral("txtFields_2"), 8, QString());
    m_customerName = nameLabel(QStringLiteral("Lbltesta_0"));
    grid->addWidget(caption(QStringLiteral("Cod. c&liente :"), m_customer), 1, 0);
    grid->addWidget(m_customer, 1, 1);
    grid->addWidget(addPick(QStringLiteral("Command2_0"), QStringLiteral("Cerca il cliente (F6)"), [this] { pickCustomer(); }), 1, 2);
    grid->addWidget(m_customerName, 1, 3, 1, 4);
    // Binds F6 in the customer field to the same search as its ".." button; the job and driver
    // fields are bound the same way below.
    keys->add(m_customer, [this] { pickCustomer(); }, {});

    m_job = addField(QStringLiteral("txtFields_5"), 6, QString());
    setKeyFilter(m_job, KeyFilter::Digits);
    m_jobName = nameLabel(QStringLiteral("Lbltesta_1"));
    grid->addWidget(caption(QStringLiteral("Ca&ntiere:"), m_job), 2, 0);
    grid->addWidget(m_job, 2, 1);
    grid->addWidget(addPick(QStringLiteral("Command2_1"), QStringLiteral("Cerca la commessa (F6)"), [this] { pickJob(); }), 2, 2);
    grid->addWidget(m_jobName, 2, 3, 1, 4);
    keys->add(m_job, [this] { pickJob(); }, {});

    m_vehicle = addField(QStringLiteral("txtFields_0"), 6, QString());
    m_vehicleName = nameLabel(QStringLiteral("lblautomezzo"));
    grid->addWidget(caption(QStringLiteral("Aut&omezzo:"), m_vehicle), 3, 0);
    grid->addWidget(m_vehicle, 3, 1);
    grid->addWidget(m_vehicleName, 3, 3, 1, 4);

    // Each driver takes grid row 4 + i, and the totals start at row 8, so more than four drivers
    // would share rows with them. The hours fields are named from txtFields_8 upward.
    for (int i = 0; i < movementDrivers; ++i) {
        const int row = 4 + i;
        m_drivers[i] = addField(QStringLiteral("txtAutista_%1").arg(i), 6, QString());
        m_drivers[i]->setAccessibleName(QStringLiteral("Autista %1").arg(i + 1));
        m_driverNames[i] = nameLabel(QStringLiteral("lblautista_%1").arg(i));
        m_hours[i] = addField(QStringLiteral("txtFields_%1").arg(8 + i), 5, QStringLiteral("DEC"));
        m_hours[i]->setAccessibleName(QStringLiteral("Ore autista %1").arg(i + 1));
        if (i == 0)
            grid->addWidget(caption(QStringLiteral("Autist&i:"), m_drivers[i]), row, 0);
        grid->addWidget(m_drivers[i], row, 1);
        grid->addWidget(addPick(QStringLiteral("cmdfindautista_%1").arg(i),
                                QStringLiteral("Cerca l'autista %1 (F6)").arg(i + 1), [this, i] { pickDriver(i); }),
                        row, 2);
        grid->addWidget(m_driverNames[i], row, 3);
        if (i == 0)
            grid->addWidget(caption(QStringLiteral("Ore:"), m_hours[i]), row, 4);
        grid->addWidget(m_hours[i], row, 5);
        keys->add(m_drivers[i], [this, i] { pickDriver(i); }, {});
    }

    m_workedHours = addField(QStringLiteral("txtFields_4"), 10, QStringLiteral("DEC"));
    // The sum of the drivers' hours: it is read, not typed.
    setFieldEditable(m_workedHours, false);
    grid->addWidget(caption(QStringLiteral("Ore Lavorate Totali(*):"), m_workedHours), 8, 0);
    grid->addWidget(m_workedHours, 8, 1);
    auto *idle = new QLabel(QStringLiteral("Per indicare macchina sia ferma indicare un valore di ore lavorate = 0,1"), m_frame);
    idle->setObjectName(QStringLiteral("Label5"));
    grid->addWidget(idle, 9, 1, 1, 6);
    m_travelHours = addField(QStringLiteral("txtFields_3"), 10, QStringLiteral("DEC"));
    grid->addWidget(caption(QStringLiteral("Ore &Trasferta Totali:"), m_travelHours), 10, 0);
    grid->addWidget(m_travelHours, 10, 1);
    m_workPrice = addField(QStringLiteral("txtFields_7"), 12, QStringLiteral("DEC"));
    grid->addWidget(caption(QStringLiteral("&Prezzo totale lavoro:"), m_workPrice), 11, 0);
    grid->addWidget(m_workPrice, 11, 1);
    m_travelPrice = addField(QStringLiteral("txtFields_12"), 12, QStringLiteral("DEC"));
    grid->addWidget(caption(QStringLiteral("Pre&zzo totale trasferta:"), m_travelPrice), 12, 0);
    grid->addWidget(m_travelPrice, 12, 1);
    m_note = addField(QStringLiteral("txtFields_6"), 255, QString());
    grid->addWidget(caption(QStringLiteral("Not&e:"), m_note), 13, 0);
    grid->addWidget(m_note, 13, 1, 1, 6);
    m_description = addField(QStringLiteral("txtFields_13"), 255, QString());
    grid->addWidget(caption(QStringLiteral("Descrizione attività &svolta:"), m_description), 14, 0);
    grid->addWidget(m_description, 14, 1, 1, 6);
    // Column 3 holds the looked-up names, so it keeps room for about 30 average characters.
    grid->setColumnMinimumWidth(3, m_date->fontMetrics().averageCharWidth() * 30);
    grid->setColumnStretch(6, 1);
    // Code and hours fields get the width of a full date mask plus 16 pixels of margin; the driver
    // hours fields take half of it plus 10.
    const int codeWidth = m_date->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 16;
    for (QLineEdit *field : {m_date, m_customer, m_job, m_vehicle, m_workedHours, m_travelHours})
        field->setFixedWidth(codeWidth);
    // A price may fill all its twelve places.
    const int priceWidth = m_date->fontMetrics().horizontalAdvance(QString(13, QLatin1Char('0'))) + 16;
    for (QLineEdit *field : {m_workPrice, m_travelPrice})
        field->setFixedWidth(priceWidth);
    for (int i = 0; i < movementDrivers; ++i) {
        m_drivers[i]->setFixedWidth(codeWidth);
        m_hours[i]->setFixedWidth(codeWidth / 2 + 10);
    }

    auto *header = new QHBoxLayout;
    auto *idCaption = new QLabel(QStringLiteral("Registrazione ID:"), this);
    m_lblID = new QLabel(this);
    m_lblID->setObjectName(QStringLiteral("lblID"));
    header->addWidget(idCaption);
    header->addWidget(m_lblID);
    header->addStretch(1);
    // Stays hidden; setEditing ticks it only while an already stored movement is being edited.
    m_chkModifica = new QCheckBox(this);
    m_chkModifica->setObjectName(QStringLiteral("chkModifica"));
    m_chkModifica->hide();

    m_cmdedit = commandButton(this, QStringLiteral("cmdedit"), QStringLiteral("&Modifica"));
    m_cmdupdate = commandButton(this, QStringLiteral("cmdupdate"), QStringLiteral("&Registra"));
    m_cmddelete = commandButton(this, QStringLiteral("cmddelete"), deleteCaption);
    m_cmdclose = commandButton(this, QStringLiteral("cmdclose"), QStringLiteral("&Uscita"));
    connect(m_cmdedit, &QPushButton::clicked, this, &FrmZebMovimenti::edit);
    connect(m_cmdupdate, &QPushButton::clicked, this, &FrmZebMovimenti::save);
    connect(m_cmddelete, &QPushButton::clicked, this, &FrmZebMovimenti::deleteOrCancel);
    connect(m_cmdclose, &QPushButton::clicked, this, &FrmZebMovimenti::leave);
    // Cancel and exit abandon what was typed; the save checks every field itself.
    for (QPushButton *command : {m_cmdupdate, m_cmddelete, m_cmdclose})
        setLeavesFieldsUnchecked(command);
    auto *commands = new QHBoxLayout;
    commands->addStretch(1);
    for (QPushButton *button : {m_cmdedit, m_cmdupdate, m_cmddelete, m_cmdclose})
        commands->addWidget(button);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(header);
    layout->addWidget(m_frame, 1);
    layout->addLayout(commands);
    // The window is at least 860 pixels wide, whatever the layout asks for.
    placeWindow(this, QSize(std::max(sizeHint().width(), 860), sizeHint().height()));

    // The day and vehicle from ProgramState prefill a new movement; for a stored one, load
    // overwrites them.
    m_lblID->setText(QString::number(m_number));
    m_vehicle->setText(m_state.vehicleText);
    m_date->setText(m_state.dayText);
    refreshNames();
    if (m_number > 0) {
        load(m_number);
        return;
    }
    // A new movement opens in editing only if the new-record flag is set. Otherwise it is browsed
    // with number 0, so Delete stays disabled.
    setEditing(m_state.newRecord);
    if (m_state.newRecord)
        m_date->setFocus();
}

// Every field, hours and prices included, is upper-cased on leave and watched by the
// FieldBehaviour.
QLineEdit *FrmZebMovimenti::addField(const QString &name, int maxLength, const QString &tag)
{
    auto *field = new QLineEdit(m_frame);
    field->setObjectName(name);
    field->setMaxLength(maxLength);
    setFieldTag(field, tag);
    setUpperCaseOnLeave(field, true);
    m_behaviour->install(field);
    return field;
}

QPushButton *FrmZebMovimenti::addPick(const QString &name, const QString &text, const std::function<void()> &pick)
{
    QPushButton *button = commandButton(m_frame, name, QStringLiteral(".."));
    describeButton(button, text);
    // Reached by mouse; from the keyboard F6 in the field does the same.
    button->setFocusPolicy(Qt::NoFocus);
    connect(button, &QPushButton::clicked, this, pick);
    return button;
}

// A failed read inside guardedStep is treated like a missing row: stored is reset and the same
// message follows.
void FrmZebMovimenti::load(long number)
{
    std::optional<Movement> stored;
    if (!guardedStep(m_dialogs, objectName() + QStringLiteral(".Form_Load"), [&] { stored = loadMovement(number); }))
        stored.reset();
    if (!stored) {
        m_dialogs.message(QStringLiteral("Impossibile leggere registrazione numero ") + QString::number(number),
                          Dialogs::Icon::Information, attenzione);
        // setEditing(false) enables Modify and Delete for a number above 0, so they are disabled
        // after it; the same order is kept on success below.
        setEditing(false);
        m_cmdedit->setEnabled(false);
        m_cmddelete->setEnabled(false);
        // Closed once the caller has started it.
        m_closing = true;
        QMetaObject::invokeMethod(this, [this] { done(QDialog::Rejected); }, Qt::QueuedConnection);
        return;
    }
    showMovement(*stored);
    // Recomputes the driver hours and the worked total from the values just shown, so these fields
    // may differ from what was stored.
    refreshTotals();
    setEditing(false);
    // Only operator "01" may change or delete a priced movement; the save and the deletion check
    // it again where the row is written.
    const bool allowed = operatorMayChange(m_state.operatorCode, *stored);
    m_cmdedit->setEnabled(allowed);
    m_cmddelete->setEnabled(allowed);
    if (!allowed) {
        const QString why = operatorRefusal(m_state.operatorCode, numberValue(stored->workPrice));
        m_cmdedit->setToolTip(why);
        m_cmddelete->setToolTip(why);
    }
}

void FrmZebMovimenti::showMovement(const Movement &m)
{
    m_date->setText(m.date);
    m_customer->setText(m.customer);
    m_job->setText(m.job);
    m_vehicle->setText(m.vehicle);
    for (int i = 0; i < movementDrivers; ++i) {
        m_drivers[i]->setText(m.drivers[i]);
        m_hours[i]->setText(m.hours[i]);
    }
    m_workedHours->setText(m.workedHours);
    m_travelHours->setText(m.travelHours);
    m_workPrice->setText(m.workPrice);
    m_travelPrice->setText(m.travelPrice);
    m_note->setText(m.note);
    m_description->setText(m.description);
    refreshNames();
}

// Collects the field texts into a Movement for the totals, the check and the save. Only the note
// and description are upper-cased here; the other values go as they stand.
Movement FrmZebMovimenti::typed() const
{
    Movement m;
    m.number = m_number;
    m.date = m_date->text();
    m.customer = m_customer->text();
    m.job = m_job->text();
    m.vehicle = m_vehicle->text();
    for (int i = 0; i < movementDrivers; ++i) {
        m.drivers[i] = m_drivers[i]->text();
        m.hours[i] = m_hours[i]->text();
    }
    m.workedHours = m_workedHours->text();
    m.travelHours = m_travelHours->text();
    m.workPrice = m_workPrice->text();
    m.travelPrice = m_travelPrice->text();
    m.note = m_note->text().toUpper();
    m.description = m_description->text().toUpper();
    return m;
}

// Does nothing while browsing. For a code field it pads with zeros (customer to 8, job, vehicle
// and drivers to 6; e.g. "7" becomes "00000007" for a customer). After any field it refreshes the
// names and totals.
void FrmZebMovimenti::fieldLeft(QWidget *field)
{
    if (!m_editing)
        return;
    if (field == m_customer)
        m_customer->setText(padded(m_customer->text(), 8));
    else if (field == m_job)
        m_job->setText(padded(m_job->text(), 6));
    else if (field == m_vehicle)
        m_vehicle->setText(padded(m_vehicle->text(), 6));
    for (QLineEdit *driver : m_drivers) {
        if (field == driver)
            driver->setText(padded(driver->text(), 6));
    }
    refreshNames();
    refreshTotals();
}

// All lookups run in one guardedStep, so a failure is reported once and the later labels keep
// their text. Customer, vehicle and driver names are cleared when the code is empty; the job
// description is looked up even for an empty job.
void FrmZebMovimenti::refreshNames()
{
    guardedStep(m_dialogs, objectName() + QStringLiteral(".Nomi"), [&] {
        m_customerName->setText(m_customer->text().isEmpty() ? QString() : customerName(m_customer->text()));
        m_jobName->setText(jobDescription(wholeValue(m_job->text())));
        m_vehicleName->setText(m_vehicle->text().isEmpty() ? QString() : vehicleDescription(m_vehicle->text()));
        for (int i = 0; i < movementDrivers; ++i)
            m_driverNames[i]->setText(m_drivers[i]->text().isEmpty() ? QString() : driverName(m_drivers[i]->text()));
    });
}

// Runs totaliMovimento on the typed values and writes back only the driver hours and the worked
// total; the other fields are left as typed.
void FrmZebMovimenti::refreshTotals()
{
    Movement m = typed();
    totaliMovimento(m);
    for (int i = 0; i < movementDrivers; ++i)
        m_hours[i]->setText(m.hours[i]);
    m_workedHours->setText(m.workedHours);
}

// While editing, the last button reads Cancel and Exit is disabled, so leaving goes through the
// cancel question. While browsing, it reads Delete and is enabled only for a stored movement. The
// ".." buttons follow the editing state, and the worked total is never made editable.
void FrmZebMovimenti::setEditing(bool editing)
{
    m_editing = editing;
    m_chkModifica->setChecked(editing && m_number > 0);
    m_cmdedit->setEnabled(!editing);
    m_cmdupdate->setEnabled(editing);
    m_cmddelete->setEnabled(editing || m_number > 0);
    m_cmddelete->setText(editing ? cancelCaption : deleteCaption);
    m_cmdclose->setEnabled(!editing);
    if (!editing)
        m_cmdclose->setFocus();
    // Browsing, the fields are read-only rather than switched off, so the movement stays legible.
    for (QLineEdit *field : m_frame->findChildren<QLineEdit *>())
        if (field != m_workedHours)
            setFieldEditable(field, editing);
    for (QPushButton *pick : m_frame->findChildren<QPushButton *>())
        pick->setEnabled(editing);
}

void FrmZebMovimenti::edit()
{
    setEditing(true);
    m_date->setFocus();
}

// The steps run in order: typed-value check, totals recomputed so the check sees the current sums,
// controllaMovimento, then the write. Any refusal leaves the dialog open and still editing.
void FrmZebMovimenti::save()
{
    if (!m_editing)
        return;
    // A date or a figure that does not read is never saved as empty or as another value.
    if (!m_behaviour->checkTypedValues())
        return;
    refreshTotals();
    const Movement movement = typed();
    if (const std::optional<MovementRefusal> refusal = controllaMovimento(movement)) {
        m_dialogs.message(refusal->message, Dialogs::Icon::Information, attenzione);
        // A refusal about any other field puts the focus on the first driver's hours.
        QLineEdit *focus = refusal->field == MovementField::Date       ? m_date
                           : refusal->field == MovementField::Customer ? m_customer
                           : refusal->field == MovementField::Job      ? m_job
                           : refusal->field == MovementField::FirstDriver ? m_drivers[0]
                                                                          : m_hours[0];
        focus->setFocus();
        return;
    }
    MovementWrite written;
    if (!guardedStep(m_dialogs, objectName() + QStringLiteral(".cmdupdate"),
                     [&] { written = saveMovement(movement, m_state.operatorCode); }))
        return;
    // A refusal from the write, such as an operator not allowed, is shown and the dialog stays
    // open.
    if (!written.refusal.isEmpty()) {
        m_dialogs.message(written.refusal, Dialogs::Icon::Information, attenzione);
        return;
    }
    m_closing = true;
    accept();
}

// While editing, the button cancels after a confirmation and closes. While browsing, it deletes
// the stored movement, but only after the confirmation word. An abandoned prompt (no value) or a
// word that confirmsDeletion rejects stops it.
void FrmZebMovimenti::deleteOrCancel()
{
    if (m_editing) {
        if (m_dialogs.question(QStringLiteral("Confermi annullamento modifiche apportate?"), attenzione, false)) {
            m_closing = true;
            reject();
        }
        return;
    }
    if (m_number <= 0)
        return;
    const std::optional<QString> word =
        m_dialogs.input(QStringLiteral("Per eliminare la registrazione digita la password che è : STRALCO"), attenzione);
    if (!word || !confirmsDeletion(*word))
        return;
    MovementWrite deleted;
    if (!guardedStep(m_dialogs, objectName() + QStringLiteral(".cmddelete"),
                     [&] { deleted = deleteMovement(m_number, m_state.operatorCode); }))
        return;
    if (!deleted.refusal.isEmpty()) {
        m_dialogs.message(deleted.refusal, Dialogs::Icon::Information, attenzione);
        return;
    }
    m_closing = true;
    accept();
}

// The table kind is set in the shared state before the search opens, since chooseInSearch receives
// m_state. An empty choice keeps the code. Names and totals are refreshed either way, and the
// chosen code is not padded here, only when the field is left.
void FrmZebMovimenti::pickDriver(int row)
{
    if (!m_editing || !m_opener.canOpen(tableSearch))
        return;
    m_state.tableKind = driversTable;
    const QString chosen = chooseInSearch(m_state, m_opener, tableSearch, this);
    if (!chosen.isEmpty())
        m_drivers[row]->setText(chosen);
    refreshNames();
    refreshTotals();
    m_drivers[row]->setFocus();
}

void FrmZebMovimenti::pickCustomer()
{
    if (!m_editing || !m_opener.canOpen(customerSearch))
        return;
    const QString chosen = chooseCustomer(m_state, m_opener, this);
    if (chosen.isEmpty())
        return;
    m_customer->setText(chosen);
    refreshNames();
    m_customer->setFocus();
}

void FrmZebMovimenti::pickJob()
{
    if (!m_editing || !m_opener.canOpen(jobSearch))
        return;
    // The customer code goes to the job search through m_state.keyText. The chosen job is padded
    // to 6 like a typed one.
    m_state.keyText = m_customer->text();
    const QString chosen = chooseInSearch(m_state, m_opener, jobSearch, this);
    if (chosen.isEmpty())
        return;
    m_job->setText(padded(chosen, 6));
    refreshNames();
    m_job->setFocus();
}

// Reached only while browsing, since setEditing disables Exit during editing.
void FrmZebMovimenti::leave()
{
    m_closing = true;
    reject();
}

// The base reject runs only once m_closing is set by leave, a confirmed cancel or a failed load;
// otherwise Esc is ignored.
void FrmZebMovimenti::reject()
{
    if (m_closing)
        QDialog::reject();
}

// The close button is removed, and any other close request is refused until a command has set
// m_closing.
void FrmZebMovimenti::closeEvent(QCloseEvent *event)
{
    if (m_closing)
        event->accept();
    else
        event->ignore();
}
