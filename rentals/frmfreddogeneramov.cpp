/*
 * Drives the generation of movements for cold rentals. fillList loads the rentals into the grid.
 * generate hands all their ids to rentals::generateRentals, writes each outcome into the count
 * column as it arrives, and sums up at the end. printDay prepares the list of a day's generated
 * movements and opens the print screen. While generation runs, m_running blocks closing and the
 * widgets in m_commands are disabled, because the progress callbacks let events through between
 * rentals.
 */
#include "rentals/frmfreddogeneramov.h"

#include "db/connections.h"
#include "forms/datetext.h"
#include "forms/dialogs.h"
#include "forms/fieldbehaviour.h"
#include "forms/messages.h"
#include "forms/opener.h"
#include "forms/program_state.h"
#include "forms/screenparts.h"
#include "forms/windowplace.h"
#include "reports/busycursor.h"
#include "reports/printpreparation.h"
#include "rentals/generation.h"
#include "rentals/rentalprints.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

const QString attenzione = QStringLiteral("Attenzione!");
// Index of the grid column that receives each rental's outcome.
constexpr int countColumn = 12;

// Gives the rows written for a written rental, "0" for a skipped one and "NON GENERATO" for a
// failure; the empty return only covers a status outside these three.
QString outcomeCell(const rentals::RentalOutcome &outcome)
{
    switch (outcome.status) {
    case rentals::RentalOutcome::Status::Written:
        return QString::number(outcome.rows);
    case rentals::RentalOutcome::Status::Skipped:
        return QStringLiteral("0");
    case rentals::RentalOutcome::Status::Failed:
        return QStringLiteral("NON GENERATO");
    }
    return QString();
}

} // namespace

FrmFreddoGeneraMov::FrmFreddoGeneraMov(ProgramState &state, Dialogs &dialogs, Opener &opener, QWidget *parent)
    : QDialog(parent), m_state(state), m_dialogs(dialogs), m_opener(opener)
{
    setObjectName(QStringLiteral("frmfreddogeneramov"));
    setWindowTitle(QStringLiteral("Genera movimenti per i noleggi a freddo aperti"));

    QList<GridColumn> columns;
    // The names give way first, so that the rows written ("Righe gen.") stay in view.
    const QList<int> widths{50, 70, 80, 80, 80, 80, 150, 90, 150, 60, 80, 80, 90};
    const QStringList headers = rentals::rentalListColumns();
    for (int i = 0; i < headers.size(); ++i)
        columns.append({headers.at(i), widths.value(i)});
    m_grid = rowGrid(this, QStringLiteral("Grid1"), QStringLiteral("Noleggi"), columns);

    // The list holds every rental when the screen opens, closed ones too, so the box says so.
    m_closedToo = new QCheckBox(QStringLiteral("Rigenera anche i chiusi"), this);
    m_closedToo->setObjectName(QStringLiteral("chkanchechiusi"));
    m_closedToo->setChecked(true);
    // Toggling the box reloads the list straight away, with or without the closed rentals.
    connect(m_closedToo, &QCheckBox::toggled, this, &FrmFreddoGeneraMov::fillList);
    m_zeb = new QCheckBox(QStringLiteral("GeneraInZebMov"), this);
    m_zeb->setObjectName(QStringLiteral("chkGenerainZebMov"));

    auto *behaviour = new FieldBehaviour(m_state.workingYear, {}, this);

    behaviour->setDialogs(&m_dialogs);
    m_day = createDateField(this, QStringLiteral("txtfields_1"), behaviour);
    // The day of the list starts as the working date and can be changed before printing.
    m_day->setText(m_state.workingDate);
    auto *dayLabel = new QLabel(QStringLiteral("&Giorno della lista:"), this);
    dayLabel->setBuddy(m_day);

    auto *generateButton = commandButton(this, QStringLiteral("CMDGENERA"), QStringLiteral("Genera movimenti"));
    connect(generateButton, &QPushButton::clicked, this, &FrmFreddoGeneraMov::generate);
    m_print = commandButton(this, QStringLiteral("Command1"), QStringLiteral("Lista movimenti generati oggi"));
    // Stays disabled until a generation has run in this dialog.
    m_print->setEnabled(false);
    connect(m_print, &QPushButton::clicked, this, &FrmFreddoGeneraMov::printDay);
    auto *close = commandButton(this, QStringLiteral("cmdEsci"), QStringLiteral("&Uscita"));
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    // Every widget that could start another action while generation runs; generate disables them
    // all and afterwards restores each one's own state.
    m_commands = {generateButton, m_print, close, m_closedToo, m_zeb, m_day};

    auto *options = new QHBoxLayout;
    options->addWidget(m_closedToo);
    options->addWidget(m_zeb);
    options->addStretch(1);
    auto *commands = new QHBoxLayout;
    commands->addWidget(generateButton);
    commands->addSpacing(24);
    commands->addWidget(dayLabel);
    commands->addWidget(m_day);
    commands->addWidget(m_print);
    commands->addStretch(1);
    commands->addWidget(close);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(options);
    layout->addWidget(m_grid, 1);
    layout->addLayout(commands);
    placeWindow(this, QSize(1330, 640));
    // Filled at once, with closed rentals included, because the checkbox starts checked.
    fillList();
}

void FrmFreddoGeneraMov::fillList()
{
    const reports::BusyCursor busy;
    m_rows.clear();
    // m_rows is cleared first, so if the load does not assign it the grid ends up empty.
    guardedStep(m_dialogs, objectName() + QStringLiteral(".Form_Load"),
                [&] { m_rows = rentals::rentalList(m_closedToo->isChecked()); });
    m_grid->clearContents();
    m_grid->setRowCount(int(m_rows.size()));
    for (int row = 0; row < m_rows.size(); ++row) {
        const QStringList &cells = m_rows.at(row).cells;
        for (int column = 0; column < cells.size(); ++column) {
            auto *item = new QTableWidgetItem(cells.at(column));
            // The id and every column from 9 on hold numbers and are right-aligned.
            if (column == 0 || column >= 9)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_grid->setItem(row, column, item);
        }
    }
}

void FrmFreddoGeneraMov::generate()
{
    // Every listed rental is sent, in grid order, not only the selected rows.
    QList<long> ids;
    for (const rentals::RentalListRow &row : std::as_const(m_rows))
        ids.append(row.id);
    if (ids.isEmpty()) {
        m_dialogs.message(QStringLiteral("Non ci sono noleggi da generare."), Dialogs::Icon::Information, attenzione);
        return;
    }
    QProgressDialog progressDialog(QStringLiteral("Generazione dei movimenti dei noleggi a freddo..."),
                                   QStringLiteral("&Interrompi"), 0, int(ids.size()), this);
    progressDialog.setObjectName(QStringLiteral("frmProgresso"));
    progressDialog.setWindowTitle(windowTitle());
    progressDialog.setWindowModality(Qt::WindowModal);
    // The progress dialog appears only if the work lasts over half a second, unless waiting shows
    // it sooner.
    progressDialog.setMinimumDuration(500);

    rentals::GenerationProgress progress;
    // The plain working text, put back after each rental in case a wait replaced it.
    const QString working = progressDialog.labelText();
    progress.told = [&](const rentals::RentalOutcome &outcome, int done, int) {
        // done counts handled rentals from 1, so the third outcome (done 3) goes to grid row 2.
        // This holds because the ids were collected in the same order as the grid rows.
        const int row = int(done - 1);
        if (QTableWidgetItem *cell = m_grid->item(row, countColumn)) {
            cell->setText(outcomeCell(outcome));
            cell->setToolTip(outcome.reason);
        }
        progressDialog.setLabelText(working);
        progressDialog.setValue(done);
    };
    // Processing events here is what lets the cancel button, the row updates and the progress bar
    // reach the screen between rentals.
    progress.stopAsked = [&] {
        QCoreApplication::processEvents();
        return progressDialog.wasCanceled();
    };
    // Shows the dialog at once, whatever the minimum duration, together with the reason for the
    // wait.
    progress.waiting = [&](const QString &why) {
        progressDialog.setLabelText(QStringLiteral("In attesa: %1...").arg(why));
        progressDialog.show();
        QCoreApplication::processEvents();
    };
    // The progress dialog lets events through between rentals: nothing else may start meanwhile.
    QList<bool> enabled;
    // Each widget's state is saved in the same order as m_commands, so the loop after generation
    // restores it exactly instead of enabling everything.
    for (QWidget *command : std::as_const(m_commands)) {
        enabled << command->isEnabled();
        command->setEnabled(false);
    }
    // While this is set, both reject and closeEvent refuse to close the dialog.
    m_running = true;
    rentals::GenerationSummary summary;
    {
        const reports::BusyCursor busy;
        guardedStep(m_dialogs, objectName() + QStringLiteral(".CMDGENERA"), [&] {
            summary = rentals::generateRentals(db::company(), ids,
                                               {dateFromText(m_state.workingDate), m_zeb->isChecked()}, progress);
        });
    }
    // reset hides the progress dialog before the summary message appears.
    progressDialog.reset();
    m_running = false;
    for (int i = 0; i < m_commands.size(); ++i)
        m_commands.at(i)->setEnabled(enabled.at(i));
    // Enabled after any run, including a stopped one or one whose guarded step failed.
    m_print->setEnabled(true);

    // Every outcome is told: how much was written, and which rentals could not be generated.
    QString text = QStringLiteral("Noleggi elaborati: %1 di %2. Righe generate: %3.")
                       .arg(summary.outcomes.size())
                       .arg(ids.size())
                       .arg(summary.rows());
    // When generation stopped, the message says the unprocessed rentals keep their earlier
    // movements, with summary.problem added in brackets when it is set.
    if (summary.stopped)
        text += QStringLiteral("\nGenerazione interrotta%1: i noleggi non elaborati hanno i movimenti di prima.")
                    .arg(summary.problem.isEmpty() ? QString() : QStringLiteral(" (") + summary.problem + QLatin1Char(')'));
    QStringList failures;
    for (const rentals::RentalOutcome &outcome : std::as_const(summary.outcomes)) {
        if (outcome.status == rentals::RentalOutcome::Status::Failed)
            failures << QStringLiteral("Id %1, DDT %2: %3").arg(outcome.id).arg(outcome.number, outcome.reason);
    }
    if (!failures.isEmpty())
        text += QStringLiteral("\n\nNoleggi NON generati:\n") + failures.join(QLatin1Char('\n'));
    // The warning icon is used when any rental failed or a problem was reported; a run stopped by
    // the user with neither gets the information icon.
    const bool complete = failures.isEmpty() && summary.problem.isEmpty();
    m_dialogs.message(text, complete ? Dialogs::Icon::Information : Dialogs::Icon::Warning, attenzione);
}

void FrmFreddoGeneraMov::reject()
{
    // Escape reaches reject and is ignored while generation runs, just as closing the window is in
    // closeEvent.
    if (!m_running)
        QDialog::reject();
}

void FrmFreddoGeneraMov::closeEvent(QCloseEvent *event)
{
    if (m_running)
        event->ignore();
    else
        QDialog::closeEvent(event);
}

void FrmFreddoGeneraMov::printDay()
{
    // The day field's text is passed as "dadata"; the second callback always returns the day
    // field, whatever text it is given.
    const bool prepared = reports::preparePrint(
        m_dialogs, objectName() + QStringLiteral(".Command1"),
        [&] { rentals::prepareDayList(m_state, {370, {{QStringLiteral("dadata"), m_day->text()}}}); },
        [this](const QString &) -> QWidget * { return m_day; });
    // The print screen opens only when preparation reports success.
    if (prepared)
        m_opener.open(QStringLiteral("frmprint"), this);
}
