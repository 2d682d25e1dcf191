/*
 * A summary dialog over the jobs of every customer or of one, filtered by a month, a range of
 * entry dates, the open or closed state, and whether unworked jobs are included. buildFilters
 * creates the widgets that extract reads into an OverviewFilter. extract passes that filter to
 * jobOverview and writes one grid row per result through addRow. The hidden last grid columns keep
 * the account and the job number, and newJob and movementReport read them back from the current
 * row. monthStart turns the month combo into a date, and extract, chooseMonth and movementReport
 * all use it. Values for the other screens travel through ProgramState.
 */
#include "jobs/frmcommesse_zoom.h"

#include "forms/program_state.h"
#include "forms/datetext.h"
#include "forms/dialogs.h"
#include "forms/fieldbehaviour.h"
#include "forms/gridview.h"
#include "forms/messages.h"
#include "forms/numberformat.h"
#include "forms/opener.h"
#include "forms/screenparts.h"
#include "forms/windowplace.h"
#include "jobs/joborders.h"
#include "jobs/joboverview.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

const QString customerSearchScreen = QStringLiteral("frmfindclifor");
const QString jobOrdersScreen = QStringLiteral("frmcommesse");
const QString movementReportScreen = QStringLiteral("FrmprintMovimenti");
const QString amountMask = QStringLiteral("###,##0.00");
const QString attenzione = QStringLiteral("Attenzione!");

// Thirteen columns. Their order must match the cells built in addRow and the indexes in Column.
const QList<GridColumn> gridColumns = {
    {QStringLiteral("Id")},         {QStringLiteral("Data")},        {QStringLiteral("Cliente")},
    {QStringLiteral("Commessa")},   {QStringLiteral("Dt 1° Rapp.")}, {QStringLiteral("Dt Ul Rapp.")},
    {QStringLiteral("Dt 1° Fr.")},  {QStringLiteral("Dt Ul Fr.")},   {QStringLiteral("Prevent.")},
    {QStringLiteral("Fatturato")},  {QStringLiteral("Stato")},       {QStringLiteral("Conto")},
    {QStringLiteral("Id_Commessa")}};
// Indexes into gridColumns: 0 is "Id", 11 is "Conto" and 12 is "Id_Commessa".
enum Column { IdColumn = 0, AccountColumn = 11, JobIdColumn = 12 };

} // namespace

FrmCommesseZoom::FrmCommesseZoom(ProgramState &state, Dialogs &dialogs, Opener &opener, QWidget *parent)
    : QDialog(parent), m_state(state), m_dialogs(dialogs), m_opener(opener)
{
    setObjectName(QStringLiteral("frmcommesse_zoom"));
    setWindowTitle(QStringLiteral("Vista riepilogativa commesse"));
    QWidget *filters = buildFilters();

    m_grid = rowGrid(this, QStringLiteral("Grid1"), QStringLiteral("Commesse"), gridColumns);
    // "Id_Commessa" repeats "Id": the list shows the job's number once.
    m_grid->setColumnHidden(JobIdColumn, true);

    auto *add = commandButton(this, QStringLiteral("cmdAdd"), QStringLiteral("&Nuova"));
    add->setEnabled(m_opener.canOpen(jobOrdersScreen));
    connect(add, &QPushButton::clicked, this, &FrmCommesseZoom::newJob);
    auto *movements = commandButton(this, QStringLiteral("CmdStampe"), QStringLiteral("Movimenti"));
    movements->setEnabled(m_opener.canOpen(movementReportScreen));
    connect(movements, &QPushButton::clicked, this, [this] { movementReport(false); });
    auto *note = commandButton(this, QStringLiteral("cmdGeneraNota"), QStringLiteral("Genera nota"));
    note->setEnabled(m_opener.canOpen(movementReportScreen));
    connect(note, &QPushButton::clicked, this, [this] { movementReport(true); });
    auto *close = commandButton(this, QStringLiteral("cmdclose"), QStringLiteral("&Uscita"));
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    auto *commands = new QHBoxLayout;
    commands->addWidget(add);
    commands->addWidget(movements);
    commands->addWidget(note);
    commands->addStretch(1);
    commands->addWidget(close);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(filters);
    layout->addWidget(m_grid, 1);
    layout->addLayout(commands);
    placeWindow(this, QSize(1350, 650));

    // The movement columns look at the working month; the entry dates bound nothing until a
    // month is chosen by hand, so "Estrai" lists every job worked in the month.
    m_month->setCurrentIndex(dateFromText(m_state.workingDate).month() - 1);
}

QWidget *FrmCommesseZoom::buildFilters()
{
    auto *panel = new QWidget(this);
    auto *grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);

    m_month = new QComboBox(panel);
    m_month->setObjectName(QStringLiteral("CmbMese"));
    // Item i stands for month i + 1, which is what monthStart assumes.
    m_month->addItems(m_state.monthNames);
    // activated is emitted only on a user's choice and not on setCurrentIndex, so the
    // constructor's month selection leaves the date fields blank.
    connect(m_month, &QComboBox::activated, this, &FrmCommesseZoom::chooseMonth);
    auto *monthLabel = new QLabel(QStringLiteral("&Mese :"), panel);
    monthLabel->setBuddy(m_month);

    m_stateFilter = new QComboBox(panel);
    m_stateFilter->setObjectName(QStringLiteral("cmbStato"));
    // extract casts the index straight to OverviewFilter::State, so this order (any, open, closed)
    // must follow that enum.
    m_stateFilter->addItems({QStringLiteral(" Qualsiasi"), QStringLiteral("Aperte"), QStringLiteral("Chiuse")});
    auto *stateLabel = new QLabel(QStringLiteral("S&tato :"), panel);
    stateLabel->setBuddy(m_stateFilter);

    // One FieldBehaviour, built on the working year, is shared by both date fields.
    auto *behaviour = new FieldBehaviour(m_state.workingYear, {}, this);
    behaviour->setDialogs(&m_dialogs);
    m_from = createDateField(panel, QStringLiteral("txtdata_0"), behaviour);
    auto *fromLabel = new QLabel(QStringLiteral("Data inserimento &da :"), panel);
    fromLabel->setBuddy(m_from);
    m_to = createDateField(panel, QStringLiteral("txtdata_1"), behaviour);
    auto *toLabel = new QLabel(QStringLiteral("a&l :"), panel);
    toLabel->setBuddy(m_to);

    auto *find = commandButton(panel, QStringLiteral("cmdtrova"), QStringLiteral(".."));
    describeButton(find, QStringLiteral("Cerca cliente"));
    find->setEnabled(m_opener.canOpen(customerSearchScreen));
    connect(find, &QPushButton::clicked, this, &FrmCommesseZoom::chooseCustomer);
    auto *customerLabel = new QLabel(QStringLiteral("&Cliente :"), panel);
    customerLabel->setBuddy(find);
    m_account = contentLabel(panel, QStringLiteral("lblcodconto"), QStringLiteral("Conto del cliente"));
    // The width fits eight zeros plus 8 pixels, so an account code does not shift the row.
    m_account->setMinimumWidth(m_account->fontMetrics().horizontalAdvance(QStringLiteral("00000000")) + 8);
    m_customer = contentLabel(panel, QStringLiteral("lblragsoc"), QStringLiteral("Cliente"));

    m_unworked = new QCheckBox(QStringLiteral("Mostra anche commesse non movimentate"), panel);
    m_unworked->setObjectName(QStringLiteral("chknonmov"));

    auto *extract = commandButton(panel, QStringLiteral("cmdestrai"), QStringLiteral("Estrai"));
    extract->setDefault(true);
    connect(extract, &QPushButton::clicked, this, &FrmCommesseZoom::extract);

    grid->addWidget(monthLabel, 0, 0);
    grid->addWidget(m_month, 0, 1);
    grid->addWidget(fromLabel, 0, 2);
    grid->addWidget(m_from, 0, 3);
    grid->addWidget(toLabel, 0, 4);
    grid->addWidget(m_to, 0, 5);
    grid->addWidget(stateLabel, 0, 6);
    grid->addWidget(m_stateFilter, 0, 7);
    grid->addWidget(customerLabel, 1, 0);
    grid->addWidget(find, 1, 1, Qt::AlignLeft);
    grid->addWidget(m_account, 1, 2);
    grid->addWidget(m_customer, 1, 3, 1, 5);
    grid->addWidget(m_unworked, 2, 0, 1, 4);
    grid->addWidget(extract, 2, 7);
    // Column 8 takes the spare width, so the filters keep their sizes at the left.
    grid->setColumnStretch(8, 1);
    return panel;
}

QDate FrmCommesseZoom::monthStart() const
{
    // The month is the combo index plus one. For example, index 2 gives day 1 of month 3 in the
    // working year.
    return QDate(m_state.workingYear.toInt(), m_month->currentIndex() + 1, 1);
}

// Month 3 gives a range from the 1st of month 3 to the 1st of month 4 minus one day. QDate's
// calendar arithmetic gets the last day right for 30-day months and for February.
void FrmCommesseZoom::chooseMonth(int)
{
    const QDate first = monthStart();
    m_from->setText(textOfDate(first));
    m_to->setText(textOfDate(first.addMonths(1).addDays(-1)));
}

void FrmCommesseZoom::chooseCustomer()
{
    // No choice in the search means every customer.
    const QString chosen = ::chooseCustomer(m_state, m_opener, this);
    m_account->setText(chosen);
    QString name;
    // An empty choice clears both labels, and the customer filter then no longer limits the jobs.
    if (!chosen.isEmpty())
        guardedStep(m_dialogs, objectName() + QStringLiteral(".cmdtrova"), [&] { name = customerName(chosen); });
    m_customer->setText(name);
}

void FrmCommesseZoom::extract()
{
    OverviewFilter filter;
    filter.month = monthStart();
    // This cast relies on the item order in m_stateFilter.
    filter.state = OverviewFilter::State(m_stateFilter->currentIndex());
    filter.account = m_account->text();
    filter.enteredFrom = dateFromText(m_from->text());
    filter.enteredTo = dateFromText(m_to->text());
    filter.includeUnworked = m_unworked->isChecked();

    // The wait cursor is pushed onto Qt's override stack and popped once after the grid is
    // rebuilt. Each set needs exactly one restore.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QList<OverviewRow> jobs;
    guardedStep(m_dialogs, objectName() + QStringLiteral(".cmdestrai"), [&] { jobs = jobOverview(filter); });
    // clearContents keeps the headers. The row count is then set to exactly the number of results,
    // and zero shows the empty text.
    m_grid->clearContents();
    m_grid->setRowCount(int(jobs.size()));
    for (int row = 0; row < jobs.size(); ++row)
        addRow(row, jobs.at(row));
    setEmptyText(m_grid, QStringLiteral("Nessuna commessa corrisponde ai filtri indicati"));
    QApplication::restoreOverrideCursor();
}

void FrmCommesseZoom::addRow(int row, const OverviewRow &job)
{
    // The Id column shows jobCodeText's form, while the hidden last column keeps the plain number
    // that is handed to the movement screen.
    const QString id = jobCodeText(job.id);
    // Thirteen cells, in the order of gridColumns.
    const QString cells[] = {id,
                             job.entered,
                             job.customer,
                             job.job,
                             job.firstWork,
                             job.lastWork,
                             job.firstRental,
                             job.lastRental,
                             formatNumber(job.estimate, amountMask),
                             job.invoiced ? formatNumber(*job.invoiced, amountMask) : QString(),
                             job.closed ? QStringLiteral("Chiusa") : QString(),
                             job.account,
                             QString::number(job.id)};
    for (int column = 0; column < int(std::size(cells)); ++column) {
        auto *item = new QTableWidgetItem(cells[column]);
        // Columns 8 and 9 are the estimate and invoiced amounts, aligned right like numbers.
        if (column == 8 || column == 9)
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_grid->setItem(row, column, item);
    }
}

void FrmCommesseZoom::newJob()
{
    // The customer of the filter, else the customer of the selected job.
    QString account = m_account->text();
    // The current row is consulted only when no customer is set in the filter.
    const int row = m_grid->currentRow();
    if (account.isEmpty() && row >= 0 && m_grid->item(row, AccountColumn))
        account = m_grid->item(row, AccountColumn)->text();
    if (account.isEmpty()) {
        m_dialogs.message(QStringLiteral("Non è indicato il cliente al quale riferire le commesse"),
                          Dialogs::Icon::Information, attenzione);
        return;
    }
    // The jobs screen takes its customer from customerAccount. The grid is extracted again after
    // open returns, with the same filters.
    m_state.customerAccount = account;
    m_opener.open(jobOrdersScreen, this);
    extract();
}

void FrmCommesseZoom::movementReport(bool note)
{
    const int row = m_grid->currentRow();
    // A current row with an Id cell is required. addRow fills every cell of a row, so the account
    // and job-number cells read below exist too.
    if (row < 0 || !m_grid->item(row, IdColumn)) {
        m_dialogs.message(QStringLiteral("Selezionare una commessa"), Dialogs::Icon::Information, attenzione);
        return;
    }
    const QDate first = monthStart();
    // The range is the whole chosen month, worked out as in chooseMonth.
    m_state.fromDateText = textOfDate(first);
    m_state.toDateText = textOfDate(first.addMonths(1).addDays(-1));
    // Slot 0 takes the account, slot 1 the job number, and slot 2 the month number for a note or
    // an empty text otherwise.
    m_state.filterTexts[0] = m_grid->item(row, AccountColumn)->text();
    m_state.filterTexts[1] = m_grid->item(row, JobIdColumn)->text();
    // A note of the month's work: the month's number goes with the job, and the movement lists
    // open on it to print the note.
    m_state.filterTexts[2] = note ? QString::number(first.month()) : QString();
    m_opener.open(movementReportScreen, this);
}
