/*
 * Main window listing one day's work reports and delivery notes in a table, with the day bar above
 * and a column of commands that open other screens through Opener. Every change of day goes
 * through showDay, which writes the day into the bar and refills the grid from dayDocuments. The
 * bar's refresh, the sort checkbox, each command and each opened report also refill the grid.
 * Report screens are opened after openedFromOtherScreen, newRecord, documentId and, for a new
 * report, dayText have been written into ProgramState.
 */
#include "app/frmpianificazione.h"

#include "app/daybar.h"
#include "app/daydocuments.h"
#include "fleet/deadlinesbutton.h"
#include "forms/program_state.h"
#include "forms/datetext.h"
#include "forms/dialogs.h"
#include "forms/fieldrules.h"
#include "forms/gridview.h"
#include "forms/messages.h"
#include "forms/opener.h"
#include "forms/screenparts.h"
#include "forms/windowplace.h"
#include "jobs/customerjobs.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <functional>
#include <iterator>

#ifndef ZEB_REVISION
// The label reads "Rev. 0" when the build does not define the revision.
#define ZEB_REVISION 0
#endif

namespace {

const QString workReportScreen = QStringLiteral("FrmRapportino");
const QString customerSearchScreen = QStringLiteral("frmfindclifor");
const QString jobOrdersScreen = QStringLiteral("frmcommesse");

// Sized to their content and the room there is, so that a customer or a job is not cut while
// the two columns left empty take the space.
const QList<GridColumn> gridColumns = {
    {QStringLiteral("Id")},          {QStringLiteral("Tipo")},        {QStringLiteral("Data")},
    {QStringLiteral("Cliente")},     {QStringLiteral("Commessa")},    {QStringLiteral("Riferimento")},
    {QStringLiteral("Attività da svolgere")}};

} // namespace

FrmPianificazione::FrmPianificazione(ProgramState &state, Dialogs &dialogs, Opener &opener, QWidget *parent)
    : QMainWindow(parent), m_state(state), m_dialogs(dialogs), m_opener(opener)
{
    setObjectName(QStringLiteral("frmpianificazione"));
    auto *central = new QWidget(this);
    // Created in the order Tab walks them: the day bar, the grid, the commands.
    QWidget *dayBar = buildDayBar(central);

    // Row actions read columns 0 and 1, the Id and Tipo cells, so those two must stay first.
    m_grid = rowGrid(central, QStringLiteral("Grid2"), QStringLiteral("Documenti del giorno"), gridColumns);
    setEmptyText(m_grid, QStringLiteral("Nessun documento in questo giorno"));
    // Enter on a row does what a double-click does.
    connect(m_grid, &QTableWidget::activated, this, [this](const QModelIndex &index) { openRow(index.row()); });

    auto *hint = new QLabel(QStringLiteral("Fai doppio click sulla riga del rapportino da modificare/annullare"), central);
    hint->setObjectName(QStringLiteral("Label1"));

    // The fleet's deadlines, overdue and due soon, under the day's documents.
    auto *footer = new QHBoxLayout;
    footer->addWidget(hint, 1);
    footer->addWidget(new DeadlinesButton(m_state, m_opener, central));

    auto *left = new QVBoxLayout;
    left->addWidget(dayBar);
    left->addWidget(m_grid, 1);
    left->addLayout(footer);

    auto *layout = new QHBoxLayout(central);
    layout->addLayout(left, 1);
    layout->addWidget(buildCommands(central));
    setCentralWidget(central);
    placeWindow(this, QSize(1350, 700));

    // Starts on the working date; showDay also sets the title and fills the grid.
    showDay(m_state.workingDate);
    m_grid->setFocus();
}

QWidget *FrmPianificazione::buildDayBar(QWidget *parent)
{
    m_dayBar = new DayBar(m_state, m_opener, {QStringLiteral("Se&leziona una data"), QStringLiteral("Agg&iorna")}, parent);
    // With this set, the go-to box always shows the listed day, even after the calendar is closed
    // without a choice.
    m_dayBar->setGoToFollowsDay(true);
    // showDay, not setDay, so choosing a day also refills the grid.
    connect(m_dayBar, &DayBar::dayChosen, this, &FrmPianificazione::showDay);
    connect(m_dayBar, &DayBar::refreshRequested, this, &FrmPianificazione::fillGrid);
    m_chkordxcli = new QCheckBox(QStringLiteral("&Ordina per cliente/commessa"));
    m_chkordxcli->setObjectName(QStringLiteral("chkordxcli"));
    // Toggling the sort order reads the day from the database again rather than sorting the rows
    // already shown.
    connect(m_chkordxcli, &QCheckBox::toggled, this, &FrmPianificazione::fillGrid);
    // Placed after the refresh button, before the bar's trailing stretch.
    m_dayBar->addControl(m_chkordxcli);
    return m_dayBar;
}

QWidget *FrmPianificazione::buildCommands(QWidget *parent)
{
    auto *panel = new QWidget(parent);
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);

    // A command without its own handler opens its one screen.
    struct Command {
        QString name, caption;
        QStringList screens;
        std::function<void()> handler;
        QString tip; // what a caption that does not say it does
    };
    // An entry without a handler opens its first screen, so no entry may have an empty screen
    // list. cmdPrenotazioni needs both of its screens to be enabled.
    const QList<Command> commands = {
        {QStringLiteral("cmdRapportino"), QStringLiteral("&Rapportino"), {workReportScreen}, [this] { newWorkReport(); }},
        {QStringLiteral("cmdFreddo"), QStringLiteral("&DDT Noleggi a freddo"), {QStringLiteral("frmnoleggiafreddo")}, {}},
        {QStringLiteral("cmdFreddoGeneraMOV"), QStringLiteral("G&enera i movimenti delle macchine a freddo"),
         {QStringLiteral("frmfreddogeneramov")}, {}},
        {QStringLiteral("cmdTrovaNoleggi"), QStringLiteral("&Trova rapportini di noleggio"),
         {QStringLiteral("frmfindnoleggio")}, {}},
        {QStringLiteral("cmdPrenotazioni"), QStringLiteral("&Commesse"), {customerSearchScreen, jobOrdersScreen},
         [this] { openCustomerJobOrders(m_state, m_opener, m_dayBar->day(), this); }},
        {QStringLiteral("cmdZoomCommesse"), QStringLiteral("&Situazione commesse"), {QStringLiteral("frmcommesse_zoom")}, {}},
        {QStringLiteral("CmdAutisti"), QStringLiteral("&Autisti"), {QStringLiteral("frmautisti")}, {}},
        {QStringLiteral("cmdOspiti"), QStringLiteral("Auto&mezzi"), {QStringLiteral("frmautomezzi")}, {}},
        {QStringLiteral("CmdStampe"), QStringLiteral("Stam&pe Rapportini"), {QStringLiteral("Frmprintnoleggi2019")}, {}},
        {QStringLiteral("Command1"), QStringLiteral("&NUOVO!"), {QStringLiteral("frmplanning_Automezzi")}, {},
         QStringLiteral("Apre il planning giornaliero degli automezzi")},
        {QStringLiteral("cmdDatiAzienda"), QStringLiteral("Dati a&zienda"), {QStringLiteral("frmdatiazienda")}, {}},
    };
    for (const Command &command : commands) {
        QPushButton *button = addCommand(panel, command.name, command.caption, command.screens);
        button->setToolTip(command.tip);
        const QString screen = command.screens.first();
        // Captured by value, because the list of commands is local and gone once the constructor
        // returns.
        const std::function<void()> handler = command.handler ? command.handler : [this, screen] { m_opener.open(screen, this); };
        // Whatever was saved or deleted on the way shows in the day's documents at once.
        connect(button, &QPushButton::clicked, this, [this, handler] {
            handler();
            // For cmdRapportino this refill follows the new report's screen; openRow refills on
            // its own.
            fillGrid();
        });
        layout->addWidget(button);
    }
    layout->addStretch(1);

    auto *revision = new QLabel(QStringLiteral("Rev. ") + QString::number(ZEB_REVISION), panel);
    revision->setObjectName(QStringLiteral("lblrevision"));
    layout->addWidget(revision, 0, Qt::AlignRight);
    return panel;
}

QPushButton *FrmPianificazione::addCommand(QWidget *parent, const QString &name, const QString &caption,
                                           const QStringList &screens)
{
    QPushButton *button = commandButton(parent, name, caption);
    // A command whose screen is not part of this build stays inert.
    bool available = true;
    for (const QString &screen : screens)
        available = available && m_opener.canOpen(screen);
    button->setEnabled(available);
    return button;
}

void FrmPianificazione::showDay(const QString &day)
{
    m_dayBar->setDay(day);
    fillGrid();
}

void FrmPianificazione::fillGrid()
{
    const QString day = m_dayBar->day();
    setWindowTitle(QStringLiteral("Rapportini del giorno : ") + day + QStringLiteral(" - ") + NomeGiorno(day));

    m_grid->clearContents();
    // Emptied before the query, so if the step leaves documents empty the grid shows none of the
    // previous day's rows.
    m_grid->setRowCount(0);
    QList<DayDocument> documents;
    guardedStep(m_dialogs, objectName() + QStringLiteral(".Grid2"),
                [&] { documents = dayDocuments(dateFromText(day), m_chkordxcli->isChecked()); });
    m_grid->setRowCount(int(documents.size()));
    // Rows keep the order dayDocuments returns: reports first, then notes.
    for (int row = 0; row < documents.size(); ++row) {
        const DayDocument &document = documents.at(row);
        const QString cells[] = {QString::number(document.id), document.kind, document.date, document.customer,
                                 document.job};
        for (int column = 0; column < int(std::size(cells)); ++column)
            m_grid->setItem(row, column, new QTableWidgetItem(cells[column]));
    }
}

void FrmPianificazione::openRow(int row)
{
    const QTableWidgetItem *idCell = m_grid->item(row, 0);
    const QTableWidgetItem *kindCell = m_grid->item(row, 1);
    if (!idCell || !kindCell)
        return;
    // A text that is not a number gives 0, which rowAction turns into Nothing.
    const long id = idCell->text().toLong();
    // These fields are written before the kind is checked, so a refused or ignored row still
    // leaves them set.
    m_state.openedFromOtherScreen = true;
    m_state.newRecord = false;
    m_state.documentId = id;
    switch (rowAction(id, kindCell->text())) {
    case RowAction::Nothing:
        return;
    case RowAction::Refuse:
        m_dialogs.message(QStringLiteral("Non è possibile da qui aprire documenti con non siano rapportini"),
                          Dialogs::Icon::Information, QStringLiteral("Attenzione!"));
        return;
    case RowAction::OpenWorkReport:
        openWorkReport();
        // Refilled after the report's screen returns, so an edit or a cancellation shows at once.
        fillGrid();
        return;
    }
}

void FrmPianificazione::newWorkReport()
{
    m_state.openedFromOtherScreen = true;
    m_state.newRecord = true;
    // A zero id with newRecord set asks the report screen for a new report on the listed day.
    m_state.documentId = 0;
    m_state.dayText = m_dayBar->day();
    openWorkReport();
}

void FrmPianificazione::openWorkReport()
{
    // Checked here because openRow reaches this path without any button's enabled state.
    if (!m_opener.canOpen(workReportScreen))
        return;
    m_opener.open(workReportScreen, this);
}

void FrmPianificazione::closeEvent(QCloseEvent *event)
{
    // Screens opened after this window closes read openedFromOtherScreen as false.
    m_state.openedFromOtherScreen = false;
    event->accept();
}
