/*
 * Builds the dialog that searches movements by date range, number, customer and job, lists the
 * hits in a grid and opens the highlighted one in the movement screen. Customer and job codes are
 * padded and looked up when their field is left, and a code with no name found is cleared, so it
 * filters nothing. Estrai runs search, which refills the grid. The grid's current row writes its
 * number into the shared ProgramState.searchResult. recall stores that number as the document to
 * open, opens the movement screen and then searches again to refresh the list.
 */
#include "worksheets/frmfindmovimento.h"

#include "forms/dialogs.h"
#include "forms/fieldbehaviour.h"
#include "forms/messages.h"
#include "forms/opener.h"
#include "forms/program_state.h"
#include "forms/screenparts.h"
#include "forms/windowplace.h"
#include "reports/busycursor.h"
#include "worksheets/codekeys.h"
#include "worksheets/movement.h"
#include "worksheets/movementsearch.h"
#include "worksheets/names.h"
#include "worksheets/numbertext.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace worksheets;

namespace {

// Shown in place of a name when the customer or job field holds no code, meaning that filter is
// off.
const QString any = QStringLiteral("Qualsiasi");
// Screen names handed to Opener; canOpen on each decides whether the matching button, key or
// command does anything.
const QString movementScreen = QStringLiteral("frmZeb_Movimenti");
const QString customerSearch = QStringLiteral("frmfindclifor");
const QString jobSearch = QStringLiteral("frmcommesse_trova");
const QString jobOrdersScreen = QStringLiteral("frmcommesse");
const QString sitesScreen = QStringLiteral("frmcantieri");

// A small ".." command button with a description, placed beside a code field to open its picker.
QPushButton *pickButton(QWidget *parent, const QString &name, const QString &text)
{
    QPushButton *button = commandButton(parent, name, QStringLiteral(".."));
    describeButton(button, text);
    return button;
}

} // namespace

FrmFindMovimento::FrmFindMovimento(ProgramState &state, Dialogs &dialogs, Opener &opener, QWidget *parent)
    : QDialog(parent), m_state(state), m_dialogs(dialogs), m_opener(opener)
{
    setObjectName(QStringLiteral("frmfindMOVIMENTO"));
    setWindowTitle(QStringLiteral(" Ricerca fogli di lavoro esercizio: ") + m_state.workingYear);
    // Cleared first, so a caller reading searchResult after the dialog closes finds a number only
    // if a row was highlighted in this session.
    m_state.searchResult.clear();
    m_state.searchResultName.clear();

    // Installed below on all five fields; its fieldLeft signal drives the padding and lookup of
    // the customer and job codes.
    auto *behaviour = new FieldBehaviour(m_state.workingYear, {true, false}, this);

    behaviour->setDialogs(&m_dialogs);
    connect(behaviour, &FieldBehaviour::fieldLeft, this, &FrmFindMovimento::fieldLeft);
    auto *parameters = new QGroupBox(QStringLiteral("Parametri ricerca :"), this);
    // The tags mark the two dates and the number for the field behaviour; the customer and job
    // codes get an empty tag.
    m_from = addField(QStringLiteral("txtFields_1"), 10, QStringLiteral("DAT"));
    m_to = addField(QStringLiteral("txtFields_5"), 10, QStringLiteral("DAT"));
    m_number = addField(QStringLiteral("txtFields_2"), 10, QStringLiteral("INT"));
    m_customer = addField(QStringLiteral("txtFields_3"), 8, QString());
    m_job = addField(QStringLiteral("txtFields_0"), 6, QString());
    // The job code takes digits only, so wholeValue can read it as a number in jobChanged and
    // search.
    setKeyFilter(m_job, KeyFilter::Digits);
    // The fields are created with the dialog as parent and moved into the group box here, so that
    // the box's grid can lay them out.
    for (QLineEdit *field : {m_from, m_to, m_number, m_customer, m_job}) {
        field->setParent(parameters);
        behaviour->install(field);
    }
    QPushButton *findCustomer = pickButton(parameters, QStringLiteral("cmdtrova_1"), QStringLiteral("Cerca il cliente (F6)"));
    QPushButton *findJob = pickButton(parameters, QStringLiteral("cmdtrova_0"), QStringLiteral("Cerca la commessa (F6)"));
    // A picker the user may not open leaves its button disabled; chooseCustomer and chooseJob
    // check again because F6 reaches them without the button.
    findCustomer->setEnabled(m_opener.canOpen(customerSearch));
    findJob->setEnabled(m_opener.canOpen(jobSearch));
    connect(findCustomer, &QPushButton::clicked, this, &FrmFindMovimento::chooseCustomer);
    connect(findJob, &QPushButton::clicked, this, &FrmFindMovimento::chooseJob);
    // In the customer field F6 picks a customer and F5 opens the job orders; in the job field F6
    // picks a job and F5 opens the sites screen.
    auto *keys = new CodeKeys(this);
    keys->add(m_customer, [this] { chooseCustomer(); }, [this] { openJobOrders(); });
    keys->add(m_job, [this] { chooseJob(); }, [this] { openSites(); });
    m_customerName = new QLabel(any, parameters);
    m_customerName->setObjectName(QStringLiteral("Label1_1"));
    m_jobName = new QLabel(any, parameters);
    m_jobName->setObjectName(QStringLiteral("Label1_3"));

    auto *grid = new QGridLayout(parameters);
    // Each caption is made the buddy of its field, so the ampersand shortcut in its text moves
    // focus to that field.
    const auto caption = [parameters](const QString &text, QWidget *field) {
        auto *label = new QLabel(text, parameters);
        label->setBuddy(field);
        return label;
    };
    grid->addWidget(caption(QStringLiteral("&Dalla data :"), m_from), 0, 0);
    grid->addWidget(m_from, 0, 1);
    grid->addWidget(caption(QStringLiteral("A&lla data :"), m_to), 0, 3);
    grid->addWidget(m_to, 0, 4);
    grid->addWidget(caption(QStringLiteral("&Progressivo :"), m_number), 0, 5);
    grid->addWidget(m_number, 0, 6);
    grid->addWidget(caption(QStringLiteral("&Cliente :"), m_customer), 1, 0);
    grid->addWidget(m_customer, 1, 1);
    grid->addWidget(findCustomer, 1, 2);
    grid->addWidget(m_customerName, 1, 3, 1, 4);
    grid->addWidget(caption(QStringLiteral("Ca&ntiere:"), m_job), 2, 0);
    grid->addWidget(m_job, 2, 1);
    grid->addWidget(findJob, 2, 2);
    grid->addWidget(m_jobName, 2, 3, 1, 4);
    grid->setColumnStretch(7, 1);
    // All five fields share the width of a sample date string plus a margin, so they line up in
    // the grid's columns.
    const int dateWidth = m_from->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 16;
    for (QLineEdit *field : {m_from, m_to, m_number, m_customer, m_job})
        field->setFixedWidth(dateWidth);

    QPushButton *extract = commandButton(this, QStringLiteral("cmdTrovaNoleggi"), QStringLiteral("&Estrai"));
    connect(extract, &QPushButton::clicked, this, &FrmFindMovimento::search);
    auto *top = new QHBoxLayout;
    top->addWidget(parameters, 1);
    top->addWidget(extract, 0, Qt::AlignBottom);

    QList<GridColumn> columns;
    // One width per column. The loop reads as many headers as there are widths, so
    // foundMovementHeaders must hold at least eight entries.
    const QList<int> widths = {60, 90, 230, 230, 210, 170, 70, 70};
    for (int i = 0; i < widths.size(); ++i)
        columns.append({foundMovementHeaders().at(i), widths.at(i)});
    m_grid = rowGrid(this, QStringLiteral("Grid1"), QStringLiteral("Movimenti trovati"), columns);
    m_grid->setWordWrap(false);
    m_grid->horizontalHeader()->setStretchLastSection(true);
    // The highlighted row's number is the search result; Enter or a double-click recalls it.
    connect(m_grid, &QTableWidget::currentCellChanged, this, [this](int row) {
        // Column 0 holds the movement number; a row with no item there, such as row -1 after the
        // grid is emptied, leaves the result empty.
        const QTableWidgetItem *number = m_grid->item(row, 0);
        m_state.searchResult = number ? number->text() : QString();
    });
    connect(m_grid, &QTableWidget::activated, this, &FrmFindMovimento::recall);
    m_found = new QLabel(this);
    m_found->setObjectName(QStringLiteral("lblTrovati"));

    m_recall = commandButton(this, QStringLiteral("cmdrichiama"), QStringLiteral("&Richiama "));
    m_recall->setToolTip(QStringLiteral("Richiama il movimento evidenziato nella griglia"));
    // Recall stays disabled until a search returns at least one row.
    m_recall->setEnabled(false);
    connect(m_recall, &QPushButton::clicked, this, &FrmFindMovimento::recall);
    QPushButton *close = commandButton(this, QStringLiteral("Command2"), QStringLiteral("&Annulla"));
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    auto *commands = new QHBoxLayout;
    commands->addWidget(m_found, 1);
    commands->addWidget(m_recall);
    commands->addWidget(close);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_grid, 1);
    layout->addLayout(commands);
    placeWindow(this, QSize(1180, 620));
    m_from->setFocus();
}

// Creates a line edit owned by the dialog, capped at maxLength characters, tagged for the field
// behaviour and set to turn its text upper-case when the field is left.
QLineEdit *FrmFindMovimento::addField(const QString &name, int maxLength, const QString &tag)
{
    auto *field = new QLineEdit(this);
    field->setObjectName(name);
    field->setMaxLength(maxLength);
    setFieldTag(field, tag);
    setUpperCaseOnLeave(field, true);
    return field;
}

// Called when the field behaviour reports a field left; only the customer and job fields react. A
// customer typed as "123" becomes "00000123" and a job "45" becomes "000045" before the name is
// looked up.
void FrmFindMovimento::fieldLeft(QWidget *field)
{
    if (field == m_customer) {
        if (!m_customer->text().isEmpty())
            m_customer->setText(m_customer->text().rightJustified(8, QLatin1Char('0')));
        customerChanged();
    } else if (field == m_job) {
        if (!m_job->text().isEmpty())
            m_job->setText(m_job->text().rightJustified(6, QLatin1Char('0')));
        jobChanged();
    }
}

// The lookup runs through guardedStep under a label built from the dialog's object name; any
// outcome that leaves name empty also clears the code.
void FrmFindMovimento::customerChanged()
{
    QString name;
    if (!m_customer->text().isEmpty())
        guardedStep(m_dialogs, objectName() + QStringLiteral(".Cliente"), [&] { name = customerName(m_customer->text()); });
    // A customer that does not exist is no filter.
    if (name.isEmpty())
        m_customer->clear();
    // The label shows "Qualsiasi" when the field is empty, otherwise the name found.
    m_customerName->setText(m_customer->text().isEmpty() ? any : name);
}

void FrmFindMovimento::jobChanged()
{
    QString description;
    // A job number below 1 is not looked up, so description stays empty and the field is cleared.
    const long job = wholeValue(m_job->text());
    if (job >= 1)
        guardedStep(m_dialogs, objectName() + QStringLiteral(".Cantiere"), [&] { description = jobDescription(job); });
    if (description.isEmpty())
        m_job->clear();
    m_jobName->setText(m_job->text().isEmpty() ? any : description);
}

// Runs the customer picker; an empty choice leaves the field and its label untouched.
void FrmFindMovimento::chooseCustomer()
{
    if (!m_opener.canOpen(customerSearch))
        return;
    const QString chosen = ::chooseCustomer(m_state, m_opener, this);
    if (chosen.isEmpty())
        return;
    m_customer->setText(chosen);
    customerChanged();
    m_customer->setFocus();
}

void FrmFindMovimento::chooseJob()
{
    if (!m_opener.canOpen(jobSearch))
        return;
    // The jobs of the customer chosen, as the job picker lists them.
    m_state.keyText = m_customer->text();
    const QString chosen = chooseInSearch(m_state, m_opener, jobSearch, this);
    if (chosen.isEmpty())
        return;
    // Padded here as fieldLeft would pad it, because setting the text from code does not pass
    // through leaving the field.
    m_job->setText(chosen.rightJustified(6, QLatin1Char('0')));
    jobChanged();
    m_job->setFocus();
}

void FrmFindMovimento::openJobOrders()
{
    // Without a customer there is nothing to show; the account is handed over in
    // ProgramState.customerAccount before the screen opens.
    if (m_customer->text().isEmpty() || !m_opener.canOpen(jobOrdersScreen))
        return;
    m_state.customerAccount = m_customer->text();
    m_opener.open(jobOrdersScreen, this);
}

void FrmFindMovimento::openSites()
{
    if (m_opener.canOpen(sitesScreen))
        m_opener.open(sitesScreen, this);
}

// Builds the filter from all five fields, with the dates and the customer as typed and the job and
// number as whole values, then empties the grid and the shared result before querying.
void FrmFindMovimento::search()
{
    const MovementSearch parameters{m_from->text(), m_to->text(), wholeValue(m_job->text()), m_customer->text(),
                                    wholeValue(m_number->text())};
    m_grid->clearContents();
    m_grid->setRowCount(0);
    m_state.searchResult.clear();
    QList<FoundMovement> found;
    {
        // The inner scope limits the busy cursor to the query; it ends before the grid is filled.
        const reports::BusyCursor busy;
        guardedStep(m_dialogs, objectName() + QStringLiteral(".cmdTrovaNoleggi"), [&] { found = findMovements(parameters); });
    }
    // Each found movement becomes one row, and its cells fill the columns from left to right.
    m_grid->setRowCount(int(found.size()));
    for (int row = 0; row < found.size(); ++row) {
        const QStringList &cells = found.at(row).cells;
        for (int column = 0; column < cells.size(); ++column) {
            auto *item = new QTableWidgetItem(cells.at(column));
            // Column 0, which holds the movement number, and every column from 6 on are
            // right-aligned.
            if (column == 0 || column >= 6)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_grid->setItem(row, column, item);
        }
    }
    m_recall->setEnabled(!found.isEmpty());
    m_found->setText(found.isEmpty() ? QStringLiteral("Nessun movimento trovato.")
                                     : QStringLiteral("Movimenti trovati: %1").arg(found.size()));
    // Making the first cell current fires currentCellChanged, which puts that row's number into
    // searchResult.
    if (!found.isEmpty())
        m_grid->setCurrentCell(0, 0);
}

// Opens the highlighted movement: its number goes into ProgramState.documentId with newRecord
// false, then the movement screen opens.
void FrmFindMovimento::recall()
{
    const int row = m_grid->currentRow();
    const QTableWidgetItem *numberCell = row >= 0 ? m_grid->item(row, 0) : nullptr;
    // Both are required: a current row with a number cell, and a selected row, since a row can
    // stay current with nothing selected.
    if (!numberCell || m_grid->selectionModel()->selectedRows().isEmpty()) {
        m_dialogs.message(QStringLiteral("Nessuna riga selezionata..."), Dialogs::Icon::Information);
        return;
    }
    // toLong yields 0 for text that is not a number; a number of 0 or below returns after
    // documentId and newRecord are set, without opening anything.
    const long number = numberCell->text().toLong();
    m_state.documentId = number;
    m_state.newRecord = false;
    if (number <= 0)
        return;
    bool exists = false;
    // A false result from guardedStep ends the recall without opening the movement screen.
    if (!guardedStep(m_dialogs, objectName() + QStringLiteral(".cmdrichiama"), [&] { exists = movementExists(number); }))
        return;
    if (!exists) {
        m_dialogs.message(QStringLiteral("Il movimento non esiste.  "), Dialogs::Icon::Information, QStringLiteral("Attenzione!"));
        return;
    }
    // These values are set in ProgramState for the movement screen: it is opened from another
    // screen, with no day or vehicle preset.
    m_state.openedFromOtherScreen = true;
    m_state.dayText.clear();
    m_state.vehicleText.clear();
    m_opener.open(movementScreen, this);
    // The list shows what the movement record left: changed, or deleted.
    search();
    // Restores the previously highlighted row when the refreshed list still has that many rows;
    // otherwise the first row, made current by search, stays current.
    if (row < m_grid->rowCount())
        m_grid->setCurrentCell(row, 0);
}
