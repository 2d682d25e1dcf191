/*
 * The job orders screen of one customer: a RecordScreen over the COMMESSE rows of the account left
 * in the state. A header shows the job id and the customer. Toolbar commands hand the shown job to
 * other screens through the shared state. The remaining methods check, complete, guard and find
 * the rows being edited. The constructor builds the header before setUp and closes the screen when
 * no customer name is found.
 */
#include "jobs/frmcommesse.h"

#include "db/settings.h"
#include "forms/datetext.h"
#include "forms/fieldrules.h"
#include "forms/folders.h"
#include "forms/messages.h"
#include "forms/numberformat.h"
#include "forms/opener.h"
#include "forms/program_state.h"
#include "forms/screenparts.h"
#include "jobs/joborders.h"

#include <QCheckBox>
#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using Field = RecordScreen::Field;

const QString attenzione = QStringLiteral("Attenzione!");
const QString codeField = QStringLiteral("txtid");
const QString createdField = QStringLiteral("txtFields_0");
const QString descriptionField = QStringLiteral("txtFields_1");
const QString amountField = QStringLiteral("txtFields_10");
const QString amountMask = QStringLiteral("###,##0.00");
const QString workSheetsScreen = QStringLiteral("Frmprintnoleggi2019");
const QString movementsScreen = QStringLiteral("FrmprintMovimenti");

// Describes the screen: rows of COMMESSE for the account, newest creation date first, the edited
// fields with their columns, the list columns and the mandatory-field message.
RecordScreen::Definition definition(const QString &account)
{
    RecordScreen::Definition d;
    d.name = QStringLiteral("frmcommesse");
    d.title = QStringLiteral("Tabella Commesse");
    // The account is the only bound value of the query, so the screen only lists that customer's
    // jobs.
    d.table = {QStringLiteral("COMMESSE"),
               QStringLiteral("SELECT * FROM COMMESSE WHERE CODCONTO = ? ORDER BY DATAINS DESC"),
               {account},
               {QStringLiteral("IDCOMMESSA")}};
    d.fields = {
        // The accelerators leave the commands' letters (A, M, R, T, E, C, U, and S, L of the
        // job's commands) to the commands; "Data Ordine", "Data inizio" and "Data fine" have no
        // letter left. The internal number is always the next one; nobody types it.
        Field(codeField, "codice", "Numero interno :").limit(6).filter(KeyFilter::Digits).readOnly(),
        Field(createdField, "DATAINS", "&Data creazione:").tagged("DAT OBB").limit(10),
        Field(descriptionField, "DESCRIZIONE", "Descri&zione :").tagged("OBB").limit(100),
        Field("txtFields_2", "UBICAZIONE", "U&bicazione  cantiere  :").limit(100),
        Field("txtFields_3", "CITTA", "C&ittà :").limit(50),
        Field("txtFields_4", "TELEFONI", "Tele&foni :").limit(50),
        Field("txtFields_5", "RESPONSABILE", "Res&ponsabile :").limit(50),
        Field("txtFields_6", "NRORDINE", "Nr. &ordine :").limit(30),
        Field("txtFields_7", "Dataordine", "Data Ordine :").tagged("DAT").limit(10),
        Field("txtFields_8", "Datainizio", "Data inizio :").tagged("DAT").limit(10),
        Field("txtFields_9", "Datafine", "Data fine :").tagged("DAT").limit(10),
        Field(amountField, "IMPORTO", "Importo pre&ventivato :").tagged("DEC=2").limit(14),
        Field("chkClose", "Stato", "C&hiusa").check(),
        Field("txtFields_12", "DESEXT", "Attività da svol&gere :").notes(),
        Field("txtFields_11", "NOTE", "An&notazioni :").notes(),
    };
    d.codeField = codeField;
    d.fieldColumns = 2;
    d.grid = {{QStringLiteral("IDCOMMESSA"), QStringLiteral("ID"), QString()},
              {QStringLiteral("DATAINS"), QStringLiteral("Data Ins."), QStringLiteral("DAT")},
              {QStringLiteral("DESCRIZIONE"), QStringLiteral("DESCRIZIONE"), QString()},
              {QStringLiteral("Stato"), QStringLiteral("Chiusa"), QString(), {{QStringLiteral("99"), QStringLiteral("Sì")}}}};
    d.mandatory = {QStringLiteral("Dato obbligatorio non immesso o non valido"), Dialogs::Icon::Information,
                   QStringLiteral("Attenzione !")};
    // Find picks one of the customer's jobs.
    d.findScreen = QStringLiteral("frmcommesse_trova");
    d.size = QSize(860, 680);
    return d;
}

} // namespace

FrmCommesse::FrmCommesse(ProgramState &state, Dialogs &dialogs, Opener &opener, QWidget *parent)
    : RecordScreen(state, dialogs, opener, parent), m_account(state.customerAccount)
{
    // The header is built before the rows are shown, which fills it.
    auto *header = new QFormLayout;
    m_id = contentLabel(this, QStringLiteral("lblid"), QStringLiteral("Id Commessa"));
    header->addRow(QStringLiteral("Id Commessa:"), m_id);
    auto *customer = new QHBoxLayout;
    QLabel *account = contentLabel(this, QStringLiteral("lblcodconto"), QStringLiteral("Conto del cliente"));
    // The account label is set once, since the screen stays on this one account.
    account->setText(m_account);
    QLabel *name = contentLabel(this, QStringLiteral("lblragsoc"), QStringLiteral("Cliente"));
    customer->addWidget(account);
    customer->addWidget(name, 1);
    header->addRow(QStringLiteral("Cliente :"), customer);

    QString found;
    // found starts empty, so a lookup that fails before assigning leaves it empty and leads to the
    // closing message below.
    guarded(QStringLiteral("Form_Load"), [&] { found = customerName(m_account); });
    name->setText(found);

    setUp(definition(m_account));
    // setUp creates the screen's layout, so the header can only be inserted after it, at index 0
    // above what setUp placed.
    static_cast<QVBoxLayout *>(layout())->insertLayout(0, header);
    // The check box is found by the name its field has in the definition; rowShown allows for it
    // being null.
    m_closed = findChild<QCheckBox *>(QStringLiteral("chkClose"));
    // The commands on the job shown: its work sheets, the customer's other jobs, its movements,
    // its documents' folder and the folder of every job's documents.
    const QList<std::pair<QString, std::function<void()>>> commands{
        {QStringLiteral("Rapportini"), [this] { openWorkSheets(); }},
        {QStringLiteral("&Sottocommesse"), [this] { findRecord(); }},
        {QStringLiteral("&Lista movim."), [this] { openMovements(); }},
        {QStringLiteral("Archivio"), [this] { openDocuments(false); }},
        {QStringLiteral("Documenti"), [this] { openDocuments(true); }}};
    QList<QPushButton *> buttons;
    // Buttons are named cmdtoolbar_0 to cmdtoolbar_4 in list order; the enabling below relies on
    // that order, with index 0 for work sheets and 2 for movements.
    for (int index = 0; index < commands.size(); ++index) {
        buttons << addToolbarButton(QStringLiteral("cmdtoolbar_") + QString::number(index), commands.at(index).first);
        connect(buttons.last(), &QPushButton::clicked, this, commands.at(index).second);
    }
    buttons.at(0)->setEnabled(opener.canOpen(workSheetsScreen));
    buttons.at(2)->setEnabled(opener.canOpen(movementsScreen));
    // Called once m_closed is known, so the current row's id, closed state and amount are shown
    // from the start.
    rowShown();

    // An empty name covers both a missing customer and a failed lookup. The queued done runs after
    // exec has started; a direct call here would come before the caller runs the dialog.
    if (found.isEmpty()) {
        dialogs.message(QStringLiteral("Non è indicato un committente per questa commessa o il committente non esiste"),
                        Dialogs::Icon::Information, attenzione);
        // Closed once the caller has started it.
        QMetaObject::invokeMethod(this, [this] { done(QDialog::Rejected); }, Qt::QueuedConnection);
    }
}

long FrmCommesse::shownJob()
{
    // Without a current row, or with a null or non-numeric IDCOMMESSA, the id is 0, which counts
    // as no job.
    const long id = currentRow() >= 0 ? currentValue(QStringLiteral("IDCOMMESSA")).toLongLong() : 0;
    if (id <= 0)
        dialogs().message(QStringLiteral("Nessuna commessa selezionata"), Dialogs::Icon::Information, attenzione);
    return id;
}

void FrmCommesse::openWorkSheets()
{
    const long id = shownJob();
    if (id <= 0)
        return;
    // The rental and work-sheet lists open on this customer and job.
    state().sheetPreset = {0, m_account, QString::number(id).rightJustified(6, QLatin1Char('0'))};
    opener().open(workSheetsScreen, this);
}

void FrmCommesse::openMovements()
{
    const long id = shownJob();
    if (id <= 0)
        return;
    // The movement lists open on this job, from the day it was entered to the working date.
    const QDate created = dateFromText(text(createdField));
    const QDate working = dateFromText(state().workingDate);
    // The start is the creation date only if it is valid and earlier than the working date.
    // Otherwise, for example for a job created later or with an unreadable date, both ends are the
    // working date.
    state().fromDateText = textOfDate(created.isValid() && created < working ? created : working);
    state().toDateText = state().workingDate;
    // The account and the unpadded job id are the filters the movements screen receives.
    state().filterTexts[0] = m_account;
    state().filterTexts[1] = QString::number(id);
    opener().open(movementsScreen, this);
}

void FrmCommesse::openDocuments(bool ownFolder)
{
    if (shownJob() <= 0)
        return;
    // Every job keeps its documents in a folder named after its internal number.
    const QString job = QStringLiteral("COM_") + text(codeField);
    const QString documents = db::Settings().documentsFolder(state().companyDatabase);
    if (ownFolder) {
        const QString folder = QDir(documents).filePath(job);
        // keyText receives the full native path ending in a separator here, and only the folder
        // name when the common folder opens.
        state().keyText = QDir::toNativeSeparators(folder) + QDir::separator();
        openFolder(dialogs(), folder);
    } else {
        state().keyText = job;
        openFolder(dialogs(), documents);
    }
}

void FrmCommesse::newRecord()
{
    // The engine numbers the new job when it is written.
    m_id->clear();
    // A new job starts dated on the working date.
    setText(createdField, state().workingDate);
}

void FrmCommesse::checkField(QWidget *left)
{
    // Only leaving the amount field triggers anything here.
    if (left == field(amountField))
        showAmount();
}

void FrmCommesse::showAmount()
{
    double amount = 0;
    // The shown text is first brought to its saved form so that an already formatted amount parses
    // again. An amount that is empty or unreadable is left as typed.
    const QString shown = amountForSave(text(amountField));
    if (!shown.isEmpty() && parseDecimal(shown, &amount))
        setText(amountField, formatNumber(amount, amountMask));
}

bool FrmCommesse::checkBeforeSave()
{
    if (!jobOrderComplete(text(descriptionField), text(createdField))) {
        dialogs().message(QStringLiteral("Dato obbligatorio non immesso o non valido"), Dialogs::Icon::Information,
                          QStringLiteral("Attenzione !"));
        // Focus goes to the description if it is blank, otherwise to the creation date, the other
        // field that jobOrderComplete checks.
        field(text(descriptionField).trimmed().isEmpty() ? descriptionField : createdField)->setFocus();
        return false;
    }
    // Another workstation may have taken the number meanwhile: the next free one is proposed.
    if (mode() == Mode::Adding) {
        bool taken = false;
        // If the check itself fails, the save stops as well.
        if (!guarded(QStringLiteral("cmdupdate"), [&] { taken = internalNumberTaken(text(codeField), 0); }))
            return false;
        if (taken) {
            dialogs().message(QStringLiteral("Codice indicato già esistente"));
            // The proposed number replaces the field, but this save is still refused, so the user
            // sees it before saving again.
            guarded(QStringLiteral("cmdupdate"), [&] { setText(codeField, nextInternalNumber()); });
            return false;
        }
    }
    // The amount is stored in its saved form rather than in the formatted display.
    setText(amountField, amountForSave(text(amountField)));
    return true;
}

void FrmCommesse::completeValues(QVariantMap &values, Mode)
{
    // completeJobOrder receives the screen's account and the state of the closed check box.
    completeJobOrder(values, m_account, m_closed->isChecked());
}

bool FrmCommesse::deleteAllowed()
{
    int reports = 0;
    // A job with work reports cannot be deleted; a count that fails also refuses the deletion.
    if (!guarded(QStringLiteral("cmddelete"), [&] { reports = workReportCount(long(currentValue("IDCOMMESSA").toLongLong())); }))
        return false;
    if (reports > 0) {
        dialogs().message(QStringLiteral("Impossibile eliminare questa commessa esistono dei rapportini"),
                          Dialogs::Icon::Information, attenzione);
        return false;
    }
    // Movements and delivery notes bill the job too.
    QString refusal;
    if (!guarded(QStringLiteral("cmddelete"), [&] {
            // deletionRefusal gives the reason text, and empty text when deletion may go ahead.
            refusal = deletionRefusal(MasterRecord::Job, currentValue("IDCOMMESSA"), text(descriptionField));
        }))
        return false;
    if (refusal.isEmpty())
        return true;
    dialogs().message(refusal, Dialogs::Icon::Information, attenzione);
    return false;
}

bool FrmCommesse::confirmDelete()
{
    // Deletion also needs deleteConfirmationWord typed, as checked by confirmedByWord.
    return confirmedByWord(dialogs(), QStringLiteral("Digitare la password per confermare eliminazione. La passoword è STRALCO"),
                           attenzione, deleteConfirmationWord);
}

void FrmCommesse::rowShown()
{
    // The header and the check box follow the stored row; before setUp there is none.
    if (!m_id)
        return;
    // Without a current row the header and the check box are cleared; a null id shows as empty.
    const QVariant id = currentRow() >= 0 ? currentValue(QStringLiteral("IDCOMMESSA")) : QVariant();
    m_id->setText(id.isNull() ? QString() : id.toString());
    if (m_closed)
        m_closed->setChecked(currentRow() >= 0 && currentValue(QStringLiteral("Stato")).toInt() == 99);
    // A null IMPORTO leaves the amount field as it is; otherwise the stored value is shown with
    // the mask.
    if (currentRow() >= 0 && !currentValue(QStringLiteral("IMPORTO")).isNull())
        setText(amountField, formatNumber(currentValue(QStringLiteral("IMPORTO")).toDouble(), amountMask));
}

void FrmCommesse::findRecord()
{
    // Jobs have no table of the table search: the customer's jobs are picked from the job
    // picker, which hands back the job number.
    state().keyText = m_account;
    const QString chosen = chooseInSearch(state(), opener(), QStringLiteral("frmcommesse_trova"), this);
    if (chosen.isEmpty())
        return;
    // The chosen id is looked up among the loaded rows; a job that is not among them is reported
    // and nothing moves.
    const int row = table().find(QStringLiteral("IDCOMMESSA"), chosen);
    if (row < 0) {
        dialogs().message(QStringLiteral("Non riesco a leggere record ") + chosen, Dialogs::Icon::Information,
                          QStringLiteral("Attenzione"));
        return;
    }
    showRow(row);
}
