#include "app/frmpianificazione.h"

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

#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include <functional>
#include <iterator>

#ifndef ZEB_REVISION
#define ZEB_REVISION 0
#endif

namespace {

const QString workReportScreen = QStringLiteral("FrmRapportino");
const QString calendarScreen = QStringLiteral("frmCalendario");
const QString customerSearchScreen = QStringLiteral("frmfindclifor");
const QString jobOrdersScreen = QStringLiteral("frmcommesse");

// Sized to their content and the room there is, so that a customer or a job is not cut while
// the two columns left empty take the space.
const QList<GridColumn> gridColumns = {
    {QStringLiteral("Id")},          {QStringLiteral("Tipo")},        {QStringLiteral("Data")},
    {QStringLiteral("Cliente")},     {QStringLiteral("Commessa")},    {QStringLiteral("Riferimento")},
    {QStringLiteral("Attività da svolgere")}};

QLineEdit *dateBox(const QString &name, QWidget *parent)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setReadOnly(true);
    box->setMaxLength(10);
    box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 12);
    return box;
}

// A day arrow, also reached from anywhere in the window with its keys.
QPushButton *arrowButton(const QString &name, QStyle::StandardPixmap icon, const QString &text, const QKeySequence &keys,
                         const QString &keysText, QWidget *parent)
{
    QPushButton *button = commandButton(parent, name, QString());
    button->setIcon(parent->style()->standardIcon(icon));
    describeButton(button, text);
    button->setToolTip(text + QStringLiteral(" (") + keysText + QLatin1Char(')'));
    button->setShortcut(keys);
    return button;
}

} // namespace

FrmPianificazione::FrmPianificazione(ProgramState &state, Dialogs &dialogs, Opener &opener, QWidget *parent)
    : QMainWindow(parent), m_state(state), m_dialogs(dialogs), m_opener(opener)
{
    setObjectName(QStringLiteral("frmpianificazione"));
    auto *central = new QWidget(this);
    // Created in the order Tab walks them: the day bar, the grid, the commands.
    QWidget *dayBar = buildDayBar(central);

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

    m_txtvaiAllaData->setText(m_state.workingDate);
    showDay(m_state.workingDate);
    m_grid->setFocus();
}

QWidget *FrmPianificazione::buildDayBar(QWidget *parent)
{
    auto *bar = new QWidget(parent);
    m_txtDataSys = dateBox(QStringLiteral("txtDataSys"), bar);
    auto *dayLabel = new QLabel(QStringLiteral("&Giorno :"), bar);
    dayLabel->setBuddy(m_txtDataSys);
    m_txtvaiAllaData = dateBox(QStringLiteral("txtvaiAllaData"), bar);
    auto *goLabel = new QLabel(QStringLiteral("&Vai alla data :"), bar);
    goLabel->setBuddy(m_txtvaiAllaData);

    auto *back = arrowButton(QStringLiteral("CMDINDIETRO"), QStyle::SP_ArrowLeft, QStringLiteral("Giorno precedente"),
                             QKeySequence(Qt::ALT | Qt::Key_Left), QStringLiteral("Alt+Freccia sinistra"), bar);
    connect(back, &QPushButton::clicked, this, [this] { moveDay(-1); });
    auto *forward = arrowButton(QStringLiteral("CMDAVANTI"), QStyle::SP_ArrowRight, QStringLiteral("Giorno successivo"),
                                QKeySequence(Qt::ALT | Qt::Key_Right), QStringLiteral("Alt+Freccia destra"), bar);
    connect(forward, &QPushButton::clicked, this, [this] { moveDay(1); });

    QPushButton *pick = commandButton(bar, QStringLiteral("CmdVaiAllaData"), QStringLiteral("Se&leziona una data"));
    pick->setEnabled(m_opener.canOpen(calendarScreen));
    connect(pick, &QPushButton::clicked, this, &FrmPianificazione::goToDate);

    QPushButton *refresh = commandButton(bar, QStringLiteral("cmdAggiorna"), QStringLiteral("Agg&iorna"));
    connect(refresh, &QPushButton::clicked, this, &FrmPianificazione::fillGrid);

    m_chkordxcli = new QCheckBox(QStringLiteral("&Ordina per cliente/commessa"), bar);
    m_chkordxcli->setObjectName(QStringLiteral("chkordxcli"));

    auto *layout = new QHBoxLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(back);
    layout->addWidget(dayLabel);
    layout->addWidget(m_txtDataSys);
    layout->addWidget(forward);
    layout->addSpacing(12);
    layout->addWidget(pick);
    layout->addWidget(goLabel);
    layout->addWidget(m_txtvaiAllaData);
    layout->addSpacing(12);
    layout->addWidget(refresh);
    layout->addWidget(m_chkordxcli);
    layout->addStretch(1);
    return bar;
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
    };
    const QList<Command> commands = {
        {QStringLiteral("cmdRapportino"), QStringLiteral("&Rapportino"), {workReportScreen}, [this] { newWorkReport(); }},
        {QStringLiteral("cmdFreddo"), QStringLiteral("&DDT Noleggi a freddo"), {QStringLiteral("frmnoleggiafreddo")}, {}},
        {QStringLiteral("cmdFreddoGeneraMOV"), QStringLiteral("G&enera i movimenti delle macchine a freddo"),
         {QStringLiteral("frmfreddogeneramov")}, {}},
        {QStringLiteral("cmdTrovaNoleggi"), QStringLiteral("&Trova rapportini di noleggio"),
         {QStringLiteral("frmfindnoleggio")}, {}},
        {QStringLiteral("cmdPrenotazioni"), QStringLiteral("&Commesse"), {customerSearchScreen, jobOrdersScreen},
         [this] { openJobOrders(); }},
        {QStringLiteral("cmdZoomCommesse"), QStringLiteral("&Situazione commesse"), {QStringLiteral("frmcommesse_zoom")}, {}},
        {QStringLiteral("CmdAutisti"), QStringLiteral("&Autisti"), {QStringLiteral("frmautisti")}, {}},
        {QStringLiteral("cmdOspiti"), QStringLiteral("Auto&mezzi"), {QStringLiteral("frmautomezzi")}, {}},
        {QStringLiteral("CmdStampe"), QStringLiteral("Stam&pe Rapportini"), {QStringLiteral("Frmprintnoleggi2019")}, {}},
        {QStringLiteral("Command1"), QStringLiteral("&NUOVO!"), {QStringLiteral("frmplanning_Automezzi")}, {}},
        {QStringLiteral("cmdDatiAzienda"), QStringLiteral("Dati a&zienda"), {QStringLiteral("frmdatiazienda")}, {}},
    };
    for (const Command &command : commands) {
        QPushButton *button = addCommand(panel, command.name, command.caption, command.screens);
        const QString screen = command.screens.first();
        const std::function<void()> handler = command.handler ? command.handler : [this, screen] { m_opener.open(screen, this); };
        connect(button, &QPushButton::clicked, this, handler);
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
    m_txtDataSys->setText(day);
    fillGrid();
}

void FrmPianificazione::fillGrid()
{
    const QString day = m_txtDataSys->text();
    setWindowTitle(QStringLiteral("Rapportini del giorno : ") + day + QStringLiteral(" - ") + NomeGiorno(day));

    m_grid->clearContents();
    m_grid->setRowCount(0);
    QList<DayDocument> documents;
    guardedStep(m_dialogs, objectName() + QStringLiteral(".Grid2"),
                [&] { documents = dayDocuments(dateFromText(day), m_chkordxcli->isChecked()); });
    m_grid->setRowCount(int(documents.size()));
    for (int row = 0; row < documents.size(); ++row) {
        const DayDocument &document = documents.at(row);
        const QString cells[] = {QString::number(document.id), document.kind, document.date, document.customer,
                                 document.job};
        for (int column = 0; column < int(std::size(cells)); ++column)
            m_grid->setItem(row, column, new QTableWidgetItem(cells[column]));
    }
}

void FrmPianificazione::moveDay(int days)
{
    const QString day = shiftDay(m_txtDataSys->text(), days);
    if (!day.isEmpty())
        showDay(day);
}

void FrmPianificazione::goToDate()
{
    m_state.pickedDate.clear();
    m_opener.open(calendarScreen, this);
    m_txtvaiAllaData->setText(m_state.pickedDate);
    if (m_state.pickedDate.size() == 10)
        showDay(m_state.pickedDate);
}

void FrmPianificazione::openRow(int row)
{
    const QTableWidgetItem *idCell = m_grid->item(row, 0);
    const QTableWidgetItem *kindCell = m_grid->item(row, 1);
    if (!idCell || !kindCell)
        return;
    const long id = idCell->text().toLong();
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
        return;
    }
}

void FrmPianificazione::newWorkReport()
{
    m_state.openedFromOtherScreen = true;
    m_state.newRecord = true;
    m_state.documentId = 0;
    m_state.dayText = m_txtDataSys->text();
    openWorkReport();
}

void FrmPianificazione::openWorkReport()
{
    if (!m_opener.canOpen(workReportScreen))
        return;
    m_opener.open(workReportScreen, this);
    fillGrid();
}

void FrmPianificazione::openJobOrders()
{
    // The job screens default to the day shown; a stale key text must not pre-fill the search.
    m_state.dayText = m_txtDataSys->text();
    m_state.keyText.clear();
    m_state.searchResult.clear();
    m_opener.open(customerSearchScreen, this);
    if (m_state.searchResult.isEmpty())
        return;
    m_state.customerAccount = m_state.searchResult;
    m_opener.open(jobOrdersScreen, this);
}

void FrmPianificazione::closeEvent(QCloseEvent *event)
{
    m_state.openedFromOtherScreen = false;
    event->accept();
}
