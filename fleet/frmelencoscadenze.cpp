/*
 * Shows the list of vehicle deadlines and holds two text helpers used by it and by the main-window
 * button. The dialog builds a summary label, a five-column grid and buttons; fill then reads
 * fleet::deadlinesOverview for the working date and keeps the result in m_deadlines, so grid row n
 * is m_deadlines[n]. openRow hands the row's vehicle to ProgramState and opens either the vehicles
 * screen or, for a typed deadline, the vehicle deadlines screen, then calls fill again.
 * deadlinesSummary and daysToGo turn counts and day differences into Italian text.
 */
#include "fleet/frmelencoscadenze.h"

#include "forms/datetext.h"
#include "forms/dialogs.h"
#include "forms/gridview.h"
#include "forms/messages.h"
#include "forms/opener.h"
#include "forms/program_state.h"
#include "forms/screenparts.h"
#include "forms/windowplace.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

const QString vehiclesScreen = QStringLiteral("frmautomezzi");
const QString deadlinesScreen = QStringLiteral("frmscadenzeaut");

// Headers and widths, in the order of the cells that fill writes for each row.
const QList<GridColumn> gridColumns = {{QStringLiteral("Scadenza"), 90},   {QStringLiteral("Quando"), 150},
                                       {QStringLiteral("Automezzo"), 80},  {QStringLiteral("Descrizione"), 380},
                                       {QStringLiteral("Scadenza di"), 220}};

} // namespace

QString deadlinesSummary(const fleet::DeadlinesOverview &overview)
{
    // 0 overdue and 0 due soon gives "Nessuna scadenza entro 30 giorni"; 2 and 5 gives "Scadute: 2
    // - entro 30 giorni: 5".
    if (overview.overdue == 0 && overview.dueSoon == 0)
        return QStringLiteral("Nessuna scadenza entro %1 giorni").arg(fleet::DeadlinesOverview::dueSoonDays);
    return QStringLiteral("Scadute: %1 - entro %2 giorni: %3")
        .arg(overview.overdue)
        .arg(fleet::DeadlinesOverview::dueSoonDays)
        .arg(overview.dueSoon);
}

QString daysToGo(const QDate &workingDay, const QDate &due)
{
    // Positive for a future date: working day 10 March and due 7 March gives -3 and "scaduta da 3
    // giorni", due 12 March gives "tra 2 giorni"; 0, 1 and -1 have wordings of their own.
    const qint64 days = workingDay.daysTo(due);
    if (days == 0)
        return QStringLiteral("oggi");
    if (days == 1)
        return QStringLiteral("domani");
    if (days == -1)
        return QStringLiteral("scaduta ieri");
    if (days < 0)
        return QStringLiteral("scaduta da %1 giorni").arg(-days);
    return QStringLiteral("tra %1 giorni").arg(days);
}

FrmElencoScadenze::FrmElencoScadenze(ProgramState &state, Dialogs &dialogs, Opener &opener, QWidget *parent)
    : QDialog(parent), m_state(state), m_dialogs(dialogs), m_opener(opener)
{
    setObjectName(QStringLiteral("frmelencoscadenze"));
    setWindowTitle(QStringLiteral("Scadenzario automezzi"));

    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("lblriepilogo"));
    QFont bold = m_summary->font();
    bold.setBold(true);
    m_summary->setFont(bold);
    m_grid = rowGrid(this, QStringLiteral("Grid1"), QStringLiteral("Scadenze"), gridColumns);
    setEmptyText(m_grid, QStringLiteral("Nessuna scadenza entro 30 giorni"));
    m_grid->horizontalHeader()->setStretchLastSection(true);
    // The row of the activated index, by double click or Enter as the hint says, goes straight to
    // openRow.
    connect(m_grid, &QTableWidget::activated, this, [this](const QModelIndex &index) { openRow(index.row()); });

    QPushButton *openButton = commandButton(this, QStringLiteral("cmdapri"), QStringLiteral("&Apri"));
    openButton->setToolTip(QStringLiteral("Apre l'automezzo o la scadenza della riga"));
    // Enabled when either screen may be opened; openRow still checks the screen its own row needs.
    openButton->setEnabled(m_opener.canOpen(vehiclesScreen) || m_opener.canOpen(deadlinesScreen));
    // currentRow is -1 when no row is current, and openRow ignores it.
    connect(openButton, &QPushButton::clicked, this, [this] { openRow(m_grid->currentRow()); });
    QPushButton *close = commandButton(this, QStringLiteral("cmdclose"), QStringLiteral("&Uscita"));
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    auto *hint = new QLabel(QStringLiteral("Doppio click (o Invio) sulla riga per aprire l'automezzo o la scadenza"), this);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(hint, 1);
    buttons->addWidget(openButton);
    buttons->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_summary);
    layout->addWidget(m_grid, 1);
    layout->addLayout(buttons);
    placeWindow(this, QSize(960, 560));

    fill();
    m_grid->setFocus();
}

void FrmElencoScadenze::fill()
{
    const QDate day = dateFromText(m_state.workingDate);
    fleet::DeadlinesOverview overview;
    // A read that throws never assigns, leaving overview default-constructed with zero counts and
    // no rows.
    guardedStep(m_dialogs, objectName() + QStringLiteral(".Grid1"), [&] { overview = fleet::deadlinesOverview(day); });
    m_deadlines = overview.deadlines;
    m_summary->setText(deadlinesSummary(overview) + QStringLiteral(" (al ") + m_state.workingDate + QLatin1Char(')'));

    // The row to select again after refilling; -1, for no current row, becomes 0.
    const int current = qMax(0, m_grid->currentRow());
    // Old items go before the row count changes, so no cell of the earlier list stays behind.
    m_grid->clearContents();
    m_grid->setRowCount(int(m_deadlines.size()));
    for (int row = 0; row < m_deadlines.size(); ++row) {
        const fleet::Deadline &deadline = m_deadlines.at(row);
        const QString cells[] = {textOfDate(deadline.due), daysToGo(day, deadline.due), deadline.vehicle,
                                 deadline.vehicleDescription, deadline.what};
        for (int column = 0; column < int(std::size(cells)); ++column) {
            auto *item = new QTableWidgetItem(cells[column]);
            // Overdue rows stand out.
            if (deadline.due < day)
                item->setForeground(QColor(0xb7, 0x1c, 0x1c));
            m_grid->setItem(row, column, item);
        }
    }
    if (!m_deadlines.isEmpty())
        m_grid->selectRow(qMin(current, int(m_deadlines.size()) - 1));
}

void FrmElencoScadenze::openRow(int row)
{
    // Rejects -1 and any row beyond the list as it was last filled.
    if (row < 0 || row >= m_deadlines.size())
        return;
    const fleet::Deadline &deadline = m_deadlines.at(row);
    // Only typed deadlines carry a type code, so insurance, road tax, inspection and ENPI rows
    // open the vehicle itself.
    const bool typed = !deadline.typeCode.isEmpty();
    const QString screen = typed ? deadlinesScreen : vehiclesScreen;
    if (!m_opener.canOpen(screen))
        return;
    // As the vehicles screen hands its vehicle to the deadlines screen.
    m_state.vehicleText = deadline.vehicle;
    m_state.vehicleCode = deadline.vehicle;
    m_state.vehicleDescription = deadline.vehicleDescription.left(35);
    // The key to open at: the type code on the deadlines screen, the vehicle code on the vehicles
    // screen.
    m_state.openAtKey = typed ? deadline.typeCode : deadline.vehicle;
    m_opener.open(screen, this);
    // Set just for this opening and cleared once open returns, so it is not left in the shared
    // state for later openings.
    m_state.openAtKey.clear();
    // Fills again, since a deadline may have changed on the screen just opened.
    fill();
}
