/*
 * A dialog that lists the open or closed jobs of one customer and hands the chosen job's number
 * back through the shared program state. The constructor takes the account from the key text,
 * clears any earlier search result, builds the customer row, the open/closed switch, the filter
 * box and the list, and then fills the list. fillList runs again whenever the switch changes and
 * after a new job is added. confirm writes the number kept in the current row's first cell, and
 * reject clears it.
 */
#include "jobs/frmcommesse_trova.h"

#include "forms/numberformat.h"
#include "forms/program_state.h"
#include "forms/dialogs.h"
#include "forms/gridview.h"
#include "forms/messages.h"
#include "forms/opener.h"
#include "forms/screenparts.h"
#include "forms/windowplace.h"
#include "jobs/joborders.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The same screen name is used to enable the Nuova button and to open the jobs screen from addJob.
const QString jobOrdersScreen = QStringLiteral("frmcommesse");

} // namespace

FrmCommesseTrova::FrmCommesseTrova(ProgramState &state, Dialogs &dialogs, Opener &opener, QWidget *parent)
    : QDialog(parent), m_state(state), m_dialogs(dialogs), m_opener(opener), m_account(state.keyText.trimmed())
{
    setObjectName(QStringLiteral("frmcommesse_trova"));
    setWindowTitle(QStringLiteral("Commesse del cliente"));
    // Cleared at once, so a result left by an earlier search is never read back after this dialog.
    m_state.searchResult.clear();

    QLabel *account = contentLabel(this, QStringLiteral("lblcodconto"), QStringLiteral("Conto del cliente"));
    account->setText(m_account);
    QLabel *name = contentLabel(this, QStringLiteral("lblragsoc"), QStringLiteral("Cliente"));
    // The name is looked up only when an account was handed over; with no account the label stays
    // empty and the list stays empty too.
    if (!m_account.isEmpty())
        guardedStep(m_dialogs, objectName() + QStringLiteral(".Form_Load"), [&] { name->setText(customerName(m_account)); });
    auto *customer = new QHBoxLayout;
    customer->addWidget(account);
    customer->addWidget(name, 1);

    auto *open = new QRadioButton(QStringLiteral("A&perte"), this);
    open->setObjectName(QStringLiteral("Option1_0"));
    open->setChecked(true);
    m_closed = new QRadioButton(QStringLiteral("C&hiuse"), this);
    m_closed->setObjectName(QStringLiteral("Option1_1"));
    auto *kinds = new QButtonGroup(this);
    kinds->addButton(open);
    kinds->addButton(m_closed);
    // Only the closed button is connected, but the two buttons are exclusive in the group, so
    // switching either way toggles it and refills the list once.
    connect(m_closed, &QRadioButton::toggled, this, &FrmCommesseTrova::fillList);
    auto *kindRow = new QHBoxLayout;
    kindRow->addWidget(open);
    kindRow->addWidget(m_closed);
    kindRow->addSpacing(24);

    m_list = rowGrid(this, QStringLiteral("Grid1"), QStringLiteral("Commesse"),
                     {{QStringLiteral("Id")}, {QStringLiteral("Data Ins.")}, {QStringLiteral("Descrizione")}});
    // Enter or a double-click on a job confirms it.
    connect(m_list, &QTableWidget::activated, this, &FrmCommesseTrova::confirm);
    // A box over the list narrows it to the jobs holding what is typed; Enter goes to the list.
    m_filter = new QLineEdit(this);
    m_filter->setObjectName(QStringLiteral("txtFiltro"));
    m_filter->setClearButtonEnabled(true);
    connect(m_filter, &QLineEdit::textChanged, this, [this](const QString &text) { filterRows(m_list, text); });
    connect(m_filter, &QLineEdit::returnPressed, this, [this] { m_list->setFocus(Qt::TabFocusReason); });
    connect(m_list->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this] { filterRows(m_list, m_filter->text()); });
    auto *filterCaption = new QLabel(QStringLiteral("&Filtra l'elenco :"), this);
    filterCaption->setBuddy(m_filter);
    kindRow->addWidget(filterCaption);
    kindRow->addWidget(m_filter, 1);

    auto *ok = commandButton(this, QStringLiteral("Command1"), QStringLiteral("&Conferma"));
    connect(ok, &QPushButton::clicked, this, &FrmCommesseTrova::confirm);
    auto *cancel = commandButton(this, QStringLiteral("Command2"), QStringLiteral("&Annulla"));
    connect(cancel, &QPushButton::clicked, this, &FrmCommesseTrova::reject);
    auto *add = commandButton(this, QStringLiteral("cmdadd"), QStringLiteral("&Nuova"));
    // Nuova is enabled only when the opener allows the jobs screen.
    add->setEnabled(m_opener.canOpen(jobOrdersScreen));
    connect(add, &QPushButton::clicked, this, &FrmCommesseTrova::addJob);
    auto *commands = new QHBoxLayout;
    commands->addWidget(add);
    commands->addStretch(1);
    commands->addWidget(ok);
    commands->addWidget(cancel);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(customer);
    layout->addLayout(kindRow);
    layout->addWidget(m_list, 1);
    layout->addLayout(commands);
    placeWindow(this, QSize(720, 450));

    // The list is filled before it takes focus, so the first job is already current.
    fillList();
    m_list->setFocus();
}

void FrmCommesseTrova::fillList()
{
    QList<JobListItem> jobs;
    if (!m_account.isEmpty())
        guardedStep(m_dialogs, objectName() + QStringLiteral(".Grid1"),
                    [&] { jobs = customerJobs(m_account, m_closed->isChecked()); });
    m_list->clearContents();
    // With no account, or when the guarded query fills nothing, jobs stays empty and the list
    // shows its empty text.
    m_list->setRowCount(int(jobs.size()));
    for (int row = 0; row < jobs.size(); ++row) {
        const JobListItem &job = jobs.at(row);
        auto *number = new QTableWidgetItem(jobCodeText(job.id));
        // The cell shows jobCodeText's form of the number, while the plain number is kept in
        // UserRole; for job 57 confirm hands back "57" whatever the cell displays.
        number->setData(Qt::UserRole, QString::number(job.id));
        m_list->setItem(row, 0, number);
        m_list->setItem(row, 1, new QTableWidgetItem(job.entered));
        m_list->setItem(row, 2, new QTableWidgetItem(job.description));
    }
    setEmptyText(m_list, m_closed->isChecked() ? QStringLiteral("Nessuna commessa chiusa per questo cliente")
                                               : QStringLiteral("Nessuna commessa aperta per questo cliente"));
    // Making the first row current lets Enter or Conferma choose it without a click.
    if (!jobs.isEmpty())
        m_list->setCurrentCell(0, 0);
    // Reapplying the typed text means a refill after a switch or a new job stays narrowed the same
    // way.
    filterRows(m_list, m_filter->text());
}

void FrmCommesseTrova::confirm()
{
    // A job the filter hides is not chosen.
    const int row = m_list->currentRow() >= 0 && !m_list->isRowHidden(m_list->currentRow()) ? m_list->currentRow() : -1;
    // Confirming with no usable row still accepts the dialog, but with an empty result, as a
    // cancel would.
    m_state.searchResult = row >= 0 && m_list->item(row, 0) ? m_list->item(row, 0)->data(Qt::UserRole).toString() : QString();
    accept();
}

void FrmCommesseTrova::reject()
{
    m_state.searchResult.clear();
    QDialog::reject();
}

void FrmCommesseTrova::addJob()
{
    // Without an account there is no customer to give the new job to, so the jobs screen is not
    // opened.
    if (m_account.isEmpty()) {
        m_dialogs.message(QStringLiteral("Non è indicato il cliente al quale riferire le commesse"),
                          Dialogs::Icon::Information, QStringLiteral("Attenzione!"));
        return;
    }
    // The jobs screen reads the customer from customerAccount. The list is refilled after open
    // returns, so a job saved there can appear.
    m_state.customerAccount = m_account;
    m_opener.open(jobOrdersScreen, this);
    fillList();
}
