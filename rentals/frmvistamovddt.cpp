/*
 * Shows, in a read-only grid, the movements of the rental whose id is in state.documentId, and
 * lets the clerk delete one. fill reloads the list through rentals::rentalMovements and rewrites
 * every cell. removeSelected deletes by the movement's numreg and then calls fill again, so the
 * grid always shows what the reload returned and the selection stays near the deleted row.
 */
#include "rentals/frmvistamovddt.h"

#include "forms/datetext.h"
#include "forms/dialogs.h"
#include "forms/messages.h"
#include "forms/numberformat.h"
#include "forms/program_state.h"
#include "forms/screenparts.h"
#include "forms/windowplace.h"
#include "rentals/names.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

const QString attenzione = QStringLiteral("Attenzione!");

// The mask is passed to formatNumber as Latin-1, e.g. "##0.00" for hours.
QString number(double value, const char *mask)
{
    return formatNumber(value, QLatin1String(mask));
}

} // namespace

FrmVistaMovDdt::FrmVistaMovDdt(ProgramState &state, Dialogs &dialogs, QWidget *parent)
    : QDialog(parent), m_state(state), m_dialogs(dialogs), m_rentalId(state.documentId)
{
    setObjectName(QStringLiteral("frmvistamovddt"));
    setWindowTitle(QStringLiteral("Vista movimenti ddt selezionato"));
    m_grid = rowGrid(this, QStringLiteral("DBGrid1"), QStringLiteral("Movimenti del noleggio"),
                     {{QStringLiteral("Numreg"), 70}, {QStringLiteral("Data"), 90}, {QStringLiteral("Tipo"), 90},
                      {QStringLiteral("Automezzo"), 80}, {QStringLiteral("Autista"), 80},
                      {QStringLiteral("Ore lav."), 70}, {QStringLiteral("Importo"), 90},
                      {QStringLiteral("Ore tra."), 70}, {QStringLiteral("Importo tra."), 90}, {QStringLiteral("Note"), 220}});
    // The note as the office knows it, not its internal id.
    QString note;
    // If the step does not finish, note stays empty and the heading shows only its fixed prefix.
    guardedStep(m_dialogs, objectName(), [&] { note = rentals::noteName(m_rentalId); });
    auto *heading = new QLabel(QStringLiteral("Movimenti del noleggio ") + note, this);
    heading->setObjectName(QStringLiteral("lblID"));

    auto *remove = commandButton(this, QStringLiteral("cmddelete"), QStringLiteral("&Cancella"));
    connect(remove, &QPushButton::clicked, this, &FrmVistaMovDdt::removeSelected);
    auto *close = commandButton(this, QStringLiteral("cmdclose"), QStringLiteral("&Uscita"));
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto *commands = new QHBoxLayout;
    commands->addWidget(remove);
    commands->addStretch(1);
    commands->addWidget(close);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(m_grid, 1);
    layout->addLayout(commands);
    placeWindow(this, QSize(1000, 560));
    // The first fill selects row 0 when there are any rows.
    fill(0);
}

void FrmVistaMovDdt::fill(int selectRow)
{
    // m_rows is cleared before the load, so a failed load leaves an empty grid rather than stale
    // rows that removeSelected could still act on.
    m_rows.clear();
    guardedStep(m_dialogs, objectName() + QStringLiteral(".Form_Load"), [&] { m_rows = rentals::rentalMovements(m_rentalId); });
    m_grid->clearContents();
    m_grid->setRowCount(int(m_rows.size()));
    for (int row = 0; row < m_rows.size(); ++row) {
        const rentals::RentalMovement &m = m_rows.at(row);
        const QStringList cells{QString::number(m.numreg),
                                textOfDate(m.day),
                                m.transport ? QStringLiteral("Trasporto") : QStringLiteral("Giornaliero"),
                                m.vehicle,
                                m.driver,
                                number(m.hours, "##0.00"),
                                number(m.amount, "###,##0.00"),
                                number(m.travelHours, "##0.00"),
                                number(m.travelAmount, "###,##0.00"),
                                m.note};
        for (int column = 0; column < cells.size(); ++column) {
            auto *item = new QTableWidgetItem(cells.at(column));
            // Column 0 (Numreg) and columns 5 to 8 (hours, amount, travel hours, travel amount)
            // are numbers and are right-aligned.
            if (column == 0 || (column >= 5 && column <= 8))
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_grid->setItem(row, column, item);
        }
    }
    if (!m_rows.isEmpty())
        m_grid->selectRow(qBound(0, selectRow, int(m_rows.size()) - 1));
}

void FrmVistaMovDdt::removeSelected()
{
    const int row = m_grid->currentRow();
    // The bounds check against m_rows is needed because the grid's current row is only meaningful
    // while the grid and m_rows were filled together.
    if (row < 0 || row >= m_rows.size()) {
        m_dialogs.message(QStringLiteral("Nessuna riga selezionata..."), Dialogs::Icon::Information, attenzione);
        return;
    }
    // The movement is copied because fill replaces m_rows before its numreg and day are no longer
    // needed.
    const rentals::RentalMovement movement = m_rows.at(row);
    const std::optional<QString> word = m_dialogs.input(
        QStringLiteral("Vuoi proprio cancellare questo record ? Se si cancella il record il programma memorizzerà la "
                       "data nella tabella delle fermate con descrizione CANCELLATO. In questo modo non saranno più "
                       "rigenerati i movimenti per questa data, a meno chè non si cancelli il record nella tabella "
                       "delle fermate. Per procedere digitare la password che è STRALCO"),
        textOfDate(movement.day));
    if (!word || *word != QLatin1String("STRALCO"))
        return;
    bool deleted = false;
    // If the step fails, the grid is left untouched. A movement already gone is reported, and the
    // grid is still refilled so it matches the table.
    if (!guardedStep(m_dialogs, objectName() + QStringLiteral(".cmddelete"),
                     [&] { deleted = rentals::deleteRentalMovement(m_rentalId, movement.numreg); }))
        return;
    if (!deleted)
        m_dialogs.message(QStringLiteral("Il movimento non esiste più: nulla è stato cancellato."),
                          Dialogs::Icon::Information, attenzione);
    fill(row);
    if (m_rows.isEmpty())
        m_dialogs.message(QStringLiteral("Tabella vuota.Aggiungete un record o uscire"), Dialogs::Icon::Information,
                          attenzione);
}
