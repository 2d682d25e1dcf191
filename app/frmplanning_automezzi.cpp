/*
 * Dialog showing one day's vehicle planning in a table view backed by PlanningGridModel, with the
 * day bar above and two lines of commands below. Showing a day with preparation first runs
 * PlanningDay::prepare for that date; fillGrid then reads the rows and hands them to the model. A
 * plain refresh, by button or F5, skips the preparation. The PlanningDay object is created on
 * first use from the company connection and reused afterwards. Movements are opened through Opener
 * after documentId, newRecord, vehicleText and dayText are written into ProgramState; on return
 * the day is prepared and shown again, and the selected row is restored by index.
 */
#include "app/frmplanning_automezzi.h"

#include "app/daybar.h"
#include "app/planninggridmodel.h"
#include "db/connections.h"
#include "forms/datetext.h"
#include "forms/dialogs.h"
#include "forms/fieldrules.h"
#include "forms/messages.h"
#include "forms/opener.h"
#include "forms/program_state.h"
#include "forms/screenparts.h"
#include "forms/textcelldelegate.h"
#include "forms/windowplace.h"
#include "jobs/customerjobs.h"
#include "reports/printpreparation.h"
#include "worksheets/planningday.h"
#include "worksheets/planningprint.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

#ifndef ZEB_REVISION
// The label reads "Rev. 0" when the build does not define the revision.
#define ZEB_REVISION 0
#endif

using namespace worksheets;

namespace {

const QString attenzione = QStringLiteral("Attenzione!");
const QString movementScreen = QStringLiteral("frmZeb_Movimenti");
const QString customerSearchScreen = QStringLiteral("frmfindclifor");
const QString jobOrdersScreen = QStringLiteral("frmcommesse");
const QString printScreen = QStringLiteral("frmprint");

// The layout's widths of the visible columns in twips (15 to a pixel), and the characters a
// column shows at least: on today's screens the layout's widths cut names and headers.
constexpr int twips = 15;
struct ColumnWidth {
    int column, twips, characters;
};
// Each width is the largest of three values: twips / 15, the header text plus 24 pixels, and the
// average character width times the characters plus 12. With a 7-pixel average, colHours gives
// max(40, header, 47) and colNote gives max(366, header, 152).
const QList<ColumnWidth> columnWidths = {{colVehicleName, 2000, 26}, {colCustomer, 2800, 26}, {colJob, 2300, 26},
                                         {colHours, 600, 5},         {colDriver, 600, 22},    {colNote, 5500, 20},
                                         {colPrice, 800, 10},        {colTravel, 800, 10},    {colRental, 1000, 6}};

} // namespace

FrmPlanningAutomezzi::FrmPlanningAutomezzi(ProgramState &state, Dialogs &dialogs, Opener &opener, QWidget *parent)
    : QDialog(parent), m_state(state), m_dialogs(dialogs), m_opener(opener)
{
    setObjectName(QStringLiteral("frmplanning_Automezzi"));
    setWindowTitle(QStringLiteral("Planning Automezzi"));
    // Created in the order Tab walks them: the day bar, the grid, the commands.
    QWidget *dayBar = buildDayBar();
    setUpGrid();
    QWidget *commands = buildCommands();

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(dayBar);
    layout->addWidget(m_grid, 1);
    layout->addWidget(commands);
    placeWindow(this, QSize(1340, 700));

    m_dayBar->setGoToDate(m_state.workingDate);
    // Opens on the working date with preparation. The go-to box is set first, because this window
    // does not make it follow the day.
    showDay(m_state.workingDate, true);
    m_grid->setFocus();
}

FrmPlanningAutomezzi::~FrmPlanningAutomezzi() = default;

worksheets::PlanningDay &FrmPlanningAutomezzi::planningDay()
{
    if (!m_day)
        m_day = std::make_unique<PlanningDay>(db::company());
    return *m_day;
}

QWidget *FrmPlanningAutomezzi::buildDayBar()
{
    m_dayBar = new DayBar(m_state, m_opener, {QStringLiteral("&Seleziona una data"), QStringLiteral("&Aggiorna")}, this);
    // A day from the arrows or the calendar is prepared before it is read.
    connect(m_dayBar, &DayBar::dayChosen, this, [this](const QString &day) { showDay(day, true); });
    // Refresh reads the shown day again without preparing it.
    connect(m_dayBar, &DayBar::refreshRequested, this, [this] { showDay(m_dayBar->day(), false); });
    // F5 emits the bar's own refresh signal, so it takes the same path as the refresh button.
    connect(new QShortcut(QKeySequence(Qt::Key_F5), this), &QShortcut::activated, m_dayBar, &DayBar::refreshRequested);
    return m_dayBar;
}

void FrmPlanningAutomezzi::setUpGrid()
{
    m_grid = new QTableView(this);
    m_grid->setObjectName(QStringLiteral("Grid2"));
    m_grid->setAccessibleName(QStringLiteral("Movimenti del giorno"));
    m_model = new PlanningGridModel(this);
    m_grid->setModel(m_model);
    setUpRowView(m_grid);
    // Hundreds of rows are painted at every day switch.
    m_grid->setItemDelegate(new TextCellDelegate(m_grid));
    m_grid->verticalHeader()->hide();
    m_grid->setWordWrap(false);
    m_grid->horizontalHeader()->setStretchLastSection(false);
    // The number and the vehicle code are carried, not shown.
    m_grid->setColumnHidden(colId, true);
    // Hidden columns stay in the model, so openRow and newMovement can still read the id and the
    // vehicle code from them.
    m_grid->setColumnHidden(colVehicle, true);
    const QFontMetrics metrics = m_grid->fontMetrics();
    for (const ColumnWidth &width : columnWidths) {
        const int header = metrics.horizontalAdvance(planningHeaders().at(width.column)) + 24;
        const int text = metrics.averageCharWidth() * width.characters + 12;
        m_grid->setColumnWidth(width.column, std::max({width.twips / twips, header, text}));
    }
    // The room left goes to the names and the note.
    for (int column : {colVehicleName, colCustomer, colJob, colNote})
        m_grid->horizontalHeader()->setSectionResizeMode(column, QHeaderView::Stretch);
    // Enter on a row does what a double-click does.
    connect(m_grid, &QTableView::activated, this, [this](const QModelIndex &index) { openRow(index.row()); });
}

QWidget *FrmPlanningAutomezzi::buildCommands()
{
    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("FrmToolbar"));
    auto *layout = new QGridLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);

    struct Command {
        QString name, caption, tooltip;
        QStringList screens;
        std::function<void()> handler; // none: opens its one screen
    };
    const QList<Command> commands = {
        {QStringLiteral("cmdRapportino"), QStringLiteral("&Nuova prestazione"),
         QStringLiteral("Aggiungi una riga di prestazione per l'automezzo"), {movementScreen}, [this] { newMovement(); }},
        {QStringLiteral("CmdStampaFoglio"), QStringLiteral("Stam&pa foglio"), QStringLiteral("Stampa Foglio Corrente"),
         {printScreen}, [this] { printSheet(); }},
        {QStringLiteral("CmdStampe"), QStringLiteral("Stampe Rapportini"), QStringLiteral("Stampe Rapportini"),
         {QStringLiteral("FrmprintMovimenti")}, {}},
        {QStringLiteral("cmdTrovaNoleggi"), QStringLiteral("&Trova rapportini di noleggio"),
         QStringLiteral("Trova rapportini di noleggio"), {QStringLiteral("frmfindMOVIMENTO")}, {}},
        {QStringLiteral("cmdFreddo"), QStringLiteral("DDT Noleggi a freddo"), QStringLiteral("DDT Noleggi a freddo"),
         {QStringLiteral("frmnoleggiafreddo")}, {}},
        {QStringLiteral("cmdFreddoGeneraMOV"), QStringLiteral("Genera i movimenti delle macchine a freddo"),
         QStringLiteral("Genera i movimenti delle macchine a freddo"), {QStringLiteral("frmfreddogeneramov")}, {}},
        {QStringLiteral("cmdZoomCommesse"), QStringLiteral("Situazione commesse"), QStringLiteral("Situazione commesse"),
         {QStringLiteral("frmcommesse_zoom")}, {}},
        {QStringLiteral("cmdPrenotazioni"), QStringLiteral("Commesse"), QStringLiteral("Commesse"),
         {customerSearchScreen, jobOrdersScreen}, [this] { openCustomerJobOrders(m_state, m_opener, m_dayBar->day(), this); }},
        {QStringLiteral("cmdOspiti"), QStringLiteral("Automezzi"), QStringLiteral("Automezzi"),
         {QStringLiteral("frmautomezzi")}, {}},
        {QStringLiteral("CmdAutisti"), QStringLiteral("Autisti"), QStringLiteral("Autisti"),
         {QStringLiteral("frmautisti")}, {}},
    };
    // Two lines of commands under the grid, the exit and the revision at the end of the second.
    constexpr int perLine = 6;
    for (int i = 0; i < commands.size(); ++i) {
        const Command &command = commands.at(i);
        QPushButton *button = commandButton(panel, command.name, command.caption);
        button->setToolTip(command.tooltip);
        // A command whose screen is not part of this build stays inert.
        button->setEnabled(std::all_of(command.screens.cbegin(), command.screens.cend(),
                                       [this](const QString &screen) { return m_opener.canOpen(screen); }));
        // Each command lists at least one screen, and first() is the one opened when there is no
        // handler.
        const QString screen = command.screens.first();
        // Both kinds of handler take no arguments, and the connection drops the clicked signal's
        // checked flag.
        connect(button, &QPushButton::clicked, this,
                command.handler ? command.handler : [this, screen] { m_opener.open(screen, this); });
        layout->addWidget(button, i / perLine, i % perLine);
    }
    QPushButton *close = commandButton(panel, QStringLiteral("cmdclose"), QStringLiteral("&Uscita"));
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(close, 1, perLine - 1);
    auto *revision = new QLabel(QStringLiteral("Rev. ") + QString::number(ZEB_REVISION), panel);
    revision->setObjectName(QStringLiteral("lblrevision"));
    layout->addWidget(revision, 2, perLine - 1, Qt::AlignRight);
    return panel;
}

void FrmPlanningAutomezzi::showDay(const QString &day, bool prepare)
{
    m_dayBar->setDay(day);
    // Without prepare, the rows already stored for the day are read as they are.
    if (prepare) {
        const QDate date = dateFromText(day);
        guardedStep(m_dialogs, objectName() + QStringLiteral(".PreparaGiorno"), [&] { planningDay().prepare(date); });
    }
    fillGrid();
}

void FrmPlanningAutomezzi::fillGrid()
{
    const QString day = m_dayBar->day();
    setWindowTitle(QStringLiteral("Rapportini del giorno : ") + day + QStringLiteral(" - ") + NomeGiorno(day));
    QList<QStringList> rows;
    // If the step leaves rows empty, the model gets an empty list and the grid shows no rows.
    guardedStep(m_dialogs, objectName() + QStringLiteral(".Grid2"), [&] { rows = planningDay().rows(dateFromText(day)); });
    m_model->setRows(std::move(rows));
}

int FrmPlanningAutomezzi::selectedRow() const
{
    const QModelIndexList rows = m_grid->selectionModel()->selectedRows();
    // Only the first selected row counts; -1 when none is selected.
    return rows.isEmpty() ? -1 : rows.first().row();
}

void FrmPlanningAutomezzi::openRow(int row)
{
    // An activation outside the model's rows, or -1, is ignored.
    if (row < 0 || row >= m_model->rowCount())
        return;
    // Any text left in the rental column after trimming refuses the row; a blank or spaces-only
    // cell lets it open.
    if (!m_model->cell(row, colRental).trimmed().isEmpty()) {
        m_dialogs.message(QStringLiteral("Impossibile modificare questa riga. E' generata da un Ddt freddo"),
                          Dialogs::Icon::Information, attenzione);
        return;
    }
    // A non-numeric id cell gives 0.
    m_state.documentId = m_model->cell(row, colId).toLong();
    m_state.openedFromOtherScreen = true;
    m_state.newRecord = false;
    m_state.vehicleText = m_model->cell(row, colVehicle);
    openMovement();
}

void FrmPlanningAutomezzi::newMovement()
{
    const int row = selectedRow();
    // A new movement takes its vehicle from the selected row, so without a selection nothing
    // opens.
    if (row < 0) {
        m_dialogs.message(QStringLiteral("Nessuna riga selezionata..."), Dialogs::Icon::Information);
        return;
    }
    // A further movement for the row's vehicle, never the row's own movement.
    m_state.documentId = 0;
    m_state.openedFromOtherScreen = true;
    m_state.newRecord = true;
    m_state.vehicleText = m_model->cell(row, colVehicle);
    openMovement();
}

void FrmPlanningAutomezzi::openMovement()
{
    // The movement belongs to the day the grid shows; back from it, that day is shown again.
    m_state.dayText = m_dayBar->day();
    m_opener.open(movementScreen, this);
    // The row is read after the movement screen returns. The day is then prepared and reloaded,
    // and if that index still exists it is selected again, whatever record now sits there.
    const int row = selectedRow();
    showDay(m_dayBar->day(), true);
    if (row >= 0 && row < m_model->rowCount())
        m_grid->selectRow(row);
}

void FrmPlanningAutomezzi::printSheet()
{
    const QString day = m_dayBar->day();
    // Both ends of the print range are the shown day, so the sheet covers that one day.
    const PrintRequest request{2000, {{QStringLiteral("dadata"), day}, {QStringLiteral("adata"), day}}};
    // The print screen opens only when preparePrint returns true.
    if (reports::preparePrint(m_dialogs, objectName() + QStringLiteral(".CmdStampaFoglio"),
                              [&] { preparePlanningSheet(m_state, request); }))
        m_opener.open(printScreen, this);
}

