/*
 * Builds and runs the "Ricerca noleggi" dialog. Date, customer, job and number fields make a
 * WorkSheetFilter; extract runs the search into m_sheets and the grid, and recall opens the chosen
 * sheet in the work report screen. m_sheets keeps the found rows in grid order, so recall can map
 * the current grid row back to a sheet id. For that reason recall means something only after
 * extract. Every field of the dialog, including those of the CustomerJobFilter, is installed on
 * one FieldBehaviour.
 */
#include "rentals/frmfindnoleggio.h"

#include "forms/datetext.h"
#include "forms/dialogs.h"
#include "forms/fieldbehaviour.h"
#include "forms/messages.h"
#include "forms/opener.h"
#include "forms/program_state.h"
#include "forms/screenparts.h"
#include "forms/windowplace.h"
#include "reports/busycursor.h"
#include "rentals/customerjobfilter.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

const QString attenzione = QStringLiteral("Attenzione!");
const QString workReportScreen = QStringLiteral("FrmRapportino");

// Makes a named, tagged line edit of the given maximum length and installs it on the shared
// behaviour. Its width is one zero more than that length plus 12 pixels, so a 10-character date is
// sized for 11 zeros.
QLineEdit *field(const QString &name, const QString &tag, int length, FieldBehaviour *behaviour, QWidget *parent)
{
    auto *line = new QLineEdit(parent);
    line->setObjectName(name);
    line->setMaxLength(length);
    line->setFixedWidth(line->fontMetrics().horizontalAdvance(QString(length + 1, QLatin1Char('0'))) + 12);
    setFieldTag(line, tag);
    behaviour->install(line);
    return line;
}

} // namespace

FrmFindNoleggio::FrmFindNoleggio(ProgramState &state, Dialogs &dialogs, Opener &opener, QWidget *parent)
    : QDialog(parent), m_state(state), m_dialogs(dialogs), m_opener(opener)
{
    setObjectName(QStringLiteral("frmfindnoleggio"));
    // This title lasts only until the dialog is shown, because showEvent replaces it each time.
    setWindowTitle(QStringLiteral(" Ricerca fogli di lavoro esercizio: ") + m_state.workingYear);

    auto *behaviour = new FieldBehaviour(m_state.workingYear, {}, this);

    behaviour->setDialogs(&m_dialogs);
    m_from = field(QStringLiteral("txtFields_1"), QStringLiteral("DAT"), 10, behaviour, this);
    m_to = field(QStringLiteral("txtFields_5"), QStringLiteral("DAT"), 10, behaviour, this);
    // The same behaviour goes to the filter, so the customer and job fields are installed on it as
    // well.
    m_filter = new CustomerJobFilter(m_state, m_dialogs, m_opener, behaviour, QStringLiteral("txtFields_3"),
                                     QStringLiteral("txtFields_0"), QStringLiteral("Cantiere:"),
                                     QStringLiteral("Qualsiasi"), this);
    m_number = field(QStringLiteral("txtFields_2"), QStringLiteral("INT"), 10, behaviour, this);

    auto *grid = new QGridLayout;
    // Puts a caption in one column and its field in the next, with the caption as the field's
    // buddy so the caption's mnemonic moves focus to the field.
    const auto captioned = [this, grid](const QString &caption, QWidget *widget, int row, int column) {
        auto *label = new QLabel(caption, this);
        label->setBuddy(widget);
        grid->addWidget(label, row, column);
        grid->addWidget(widget, row, column + 1, Qt::AlignLeft);
    };
    captioned(QStringLiteral("Dalla data :"), m_from, 0, 0);
    captioned(QStringLiteral("Alla data :"), m_to, 0, 2);
    // The filter takes rows 1 and 2 (customer, then job), so the number goes on row 3.
    m_filter->place(grid, 1);
    captioned(QStringLiteral("Progressivo :"), m_number, 3, 0);
    // Column 3, right of the second date, takes the spare width, which keeps the fields packed on
    // the left.
    grid->setColumnStretch(3, 1);

    QList<GridColumn> columns;
    for (const QString &header : rentals::workSheetColumns())
        columns.append({header, 0});
    m_grid = rowGrid(this, QStringLiteral("Grid1"), QStringLiteral("Fogli di lavoro"), columns);
    // The columns start with width 0 and are sized to their contents instead.
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    connect(m_grid, &QTableWidget::cellDoubleClicked, this, &FrmFindNoleggio::recall);

    auto *extractButton = commandButton(this, QStringLiteral("cmdTrovaNoleggi"), QStringLiteral("Estrai"));
    connect(extractButton, &QPushButton::clicked, this, &FrmFindNoleggio::extract);
    m_recall = commandButton(this, QStringLiteral("cmdrichiama"), QStringLiteral("&Richiama "));
    m_recall->setToolTip(QStringLiteral("Richiama il movimento evidenziato nella griglia"));
    // The work report screen is not part of every build: without it, nothing to open.
    m_recall->setEnabled(m_opener.canOpen(workReportScreen));
    connect(m_recall, &QPushButton::clicked, this, &FrmFindNoleggio::recall);
    auto *close = commandButton(this, QStringLiteral("Command2"), QStringLiteral("&Annulla"));
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    auto *commands = new QHBoxLayout;
    commands->addWidget(extractButton);
    commands->addWidget(m_recall);
    commands->addStretch(1);
    commands->addWidget(close);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(m_grid, 1);
    layout->addLayout(commands);
    placeWindow(this, QSize(1330, 600));
}

void FrmFindNoleggio::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Set on every show, so this title wins over the one built in the constructor.
    setWindowTitle(QStringLiteral("Ricerca noleggi"));
}

void FrmFindNoleggio::extract()
{
    rentals::WorkSheetFilter filter;
    filter.from = dateFromText(m_from->text());
    filter.to = dateFromText(m_to->text());
    filter.account = m_filter->account();
    filter.job = m_filter->job();
    // A blank or non-numeric number becomes 0.
    filter.number = m_number->text().trimmed().toLong();
    const reports::BusyCursor busy;
    // The results are cleared before the search, so the grid never keeps rows from an earlier
    // extract alongside a new one.
    m_sheets.clear();
    m_grid->clearContents();
    guardedStep(m_dialogs, objectName() + QStringLiteral(".cmdTrovaNoleggi"),
                [&] { m_sheets = rentals::findWorkSheets(filter); });
    // Each sheet's cells fill its row from the left; a sheet with fewer cells than headers leaves
    // the remaining columns empty.
    m_grid->setRowCount(int(m_sheets.size()));
    for (int row = 0; row < m_sheets.size(); ++row) {
        const QStringList &cells = m_sheets.at(row).cells;
        for (int column = 0; column < cells.size(); ++column)
            m_grid->setItem(row, column, new QTableWidgetItem(cells.at(column)));
    }
    // When rows were found, the first one is selected so Richiama works straight away.
    if (m_sheets.isEmpty())
        m_dialogs.message(QStringLiteral("Nessun foglio di lavoro trovato."), Dialogs::Icon::Information, attenzione);
    else
        m_grid->selectRow(0);
}

void FrmFindNoleggio::recall()
{
    const int row = m_grid->currentRow();
    // The current row counts only while a selection exists and the row lies within m_sheets;
    // otherwise the user is told and nothing opens.
    if (row < 0 || row >= m_sheets.size() || !m_grid->selectionModel()->hasSelection()) {
        m_dialogs.message(QStringLiteral("Nessuna riga selezionata..."), Dialogs::Icon::Information, attenzione);
        return;
    }
    // Checked again here because a double click on the grid reaches recall even while the button
    // is disabled.
    if (!m_opener.canOpen(workReportScreen))
        return;
    const long id = m_sheets.at(row).id;
    // A sheet without a positive id has nothing to open.
    if (id <= 0)
        return;
    bool exists = false;
    // If the guarded existence check does not succeed, recall stops without opening anything.
    if (!guardedStep(m_dialogs, objectName() + QStringLiteral(".cmdrichiama"), [&] { exists = rentals::workSheetExists(id); }))
        return;
    if (!exists) {
        m_dialogs.message(QStringLiteral("Il rapoortino non esiste.  "), Dialogs::Icon::Information, attenzione);
        return;
    }
    // As the main window opens an existing work report.
    m_state.openedFromOtherScreen = true;
    // These values are set before open, so they are in place when the work report screen starts.
    m_state.newRecord = false;
    m_state.documentId = id;
    m_opener.open(workReportScreen, this);
}
