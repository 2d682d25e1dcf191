/*
 * Builds the dialog that lists the working year's cold-rental delivery notes. Series, number,
 * customer, job and date range make a NoteFilter; extract runs the search into m_notes and the
 * grid, and choose writes the selected note's id to ProgramState::searchResult and accepts. The
 * constructor clears searchResult first, so after the dialog closes an empty result means no note
 * was chosen. All fields share one FieldBehaviour, whose fieldEntered signal is also used to fill
 * in empty date fields.
 */
#include "rentals/frmfreddofinddoc.h"

#include "forms/datetext.h"
#include "forms/dialogs.h"
#include "forms/fieldbehaviour.h"
#include "forms/messages.h"
#include "forms/program_state.h"
#include "forms/screenparts.h"
#include "forms/windowplace.h"
#include "reports/busycursor.h"
#include "rentals/customerjobfilter.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

FrmFreddoFindDoc::FrmFreddoFindDoc(ProgramState &state, Dialogs &dialogs, Opener &opener, QWidget *parent)
    : QDialog(parent), m_state(state), m_dialogs(dialogs)
{
    setObjectName(QStringLiteral("frmfreddoFindDoc"));
    setWindowTitle(QStringLiteral("Elenco D.d.t noleggi a freddo in archivio"));
    // Cleared here so a result left by an earlier search cannot be read as this dialog's choice.
    m_state.searchResult.clear();

    auto *behaviour = new FieldBehaviour(m_state.workingYear, {}, this);

    behaviour->setDialogs(&m_dialogs);
    m_series = new QComboBox(this);
    m_series->setObjectName(QStringLiteral("Combo1"));
    // The combo's index is cast straight to NoteFilter::Series in extract, so these five entries
    // must keep the order of that enum: "Tutti", a blank series, then A, B and C.
    m_series->addItems({QStringLiteral("Tutti"), QString(), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    behaviour->install(m_series);
    m_number = new QLineEdit(this);
    m_number->setObjectName(QStringLiteral("txtFields_2"));
    m_number->setMaxLength(7);
    setFieldTag(m_number, QStringLiteral("INT"));
    behaviour->install(m_number);
    m_filter = new CustomerJobFilter(m_state, m_dialogs, opener, behaviour, QStringLiteral("txtFields_3"),
                                     QStringLiteral("txtFields_0"), QStringLiteral("Commessa:"), QString(), this);
    m_from = createDateField(this, QStringLiteral("txtFields_1"), behaviour);
    m_to = createDateField(this, QStringLiteral("txtFields_5"), behaviour);
    // An empty date field offers the year's first or last day.
    connect(behaviour, &FieldBehaviour::fieldEntered, this, [this](QWidget *field) {
        // In working year 2024, for example, entering an empty from field fills in "01/01/2024". A
        // field that already holds text, or any other field, is left untouched and nothing is
        // selected.
        if (field == m_from && m_from->text().isEmpty())
            m_from->setText(QStringLiteral("01/01/") + m_state.workingYear);
        else if (field == m_to && m_to->text().isEmpty())
            m_to->setText(QStringLiteral("31/12/") + m_state.workingYear);
        else
            return;
        // Selecting the whole offered date lets the first key typed replace it.
        static_cast<QLineEdit *>(field)->selectAll();
    });

    auto *grid = new QGridLayout;
    const auto captioned = [this, grid](const QString &caption, QWidget *field, int row, int column) {
        auto *label = new QLabel(caption, this);
        label->setBuddy(field);
        grid->addWidget(label, row, column);
        grid->addWidget(field, row, column + 1, Qt::AlignLeft);
    };
    captioned(QStringLiteral("Numerazione:"), m_series, 0, 0);
    captioned(QStringLiteral("Progressivo :"), m_number, 0, 2);
    // The filter takes rows 1 and 2, so the dates go on row 3.
    m_filter->place(grid, 1);
    captioned(QStringLiteral("dalla Data :"), m_from, 3, 0);
    captioned(QStringLiteral("Alla Data :"), m_to, 3, 2);
    grid->setColumnStretch(3, 1);

    QList<GridColumn> columns;
    // The widths follow the header order, one for each of the 12 headers; widths.value(i) would
    // give 0 past the end of the list.
    const QList<int> widths{50, 70, 80, 80, 80, 80, 220, 90, 220, 60, 80, 80};
    const QStringList headers{QStringLiteral("Id"),        QStringLiteral("Numero"),   QStringLiteral("Data ddt"),
                              QStringLiteral("Presa il"),  QStringLiteral("Automezzo"), QStringLiteral("Cliente"),
                              QStringLiteral("Ragione soc."), QStringLiteral("Data prev.ric."), QStringLiteral("Commessa"),
                              QStringLiteral("Ore Lav"),   QStringLiteral("Importo"),  QStringLiteral("Data Ric.")};
    for (int i = 0; i < headers.size(); ++i)
        columns.append({headers.at(i), widths.value(i)});
    m_grid = rowGrid(this, QStringLiteral("Grid1"), QStringLiteral("DDT trovati"), columns);
    connect(m_grid, &QTableWidget::cellDoubleClicked, this, &FrmFreddoFindDoc::choose);

    auto *extractButton = commandButton(this, QStringLiteral("CmdEstrai"), QStringLiteral("&Estrai"));
    connect(extractButton, &QPushButton::clicked, this, &FrmFreddoFindDoc::extract);
    auto *chooseButton = commandButton(this, QStringLiteral("CMDOK"), QStringLiteral("&Richiama"));
    connect(chooseButton, &QPushButton::clicked, this, &FrmFreddoFindDoc::choose);
    auto *close = commandButton(this, QStringLiteral("cmdEsci"), QStringLiteral("&Uscita"));
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    auto *commands = new QHBoxLayout;
    commands->addWidget(extractButton);
    commands->addWidget(chooseButton);
    commands->addStretch(1);
    commands->addWidget(close);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(m_grid, 1);
    layout->addLayout(commands);
    placeWindow(this, QSize(1330, 600));
}

void FrmFreddoFindDoc::extract()
{
    rentals::NoteFilter filter;
    filter.year = m_state.workingYear.toInt();
    filter.series = rentals::NoteFilter::Series(m_series->currentIndex());
    filter.number = m_number->text().trimmed().toLong();
    filter.account = m_filter->account();
    filter.job = m_filter->job();
    filter.from = dateFromText(m_from->text());
    filter.to = dateFromText(m_to->text());
    const reports::BusyCursor busy;
    m_notes.clear();
    // m_notes is cleared just before the search, so if the search does not assign it, the grid
    // below ends up empty.
    guardedStep(m_dialogs, objectName() + QStringLiteral(".CmdEstrai"), [&] { m_notes = rentals::findNotes(filter); });
    m_grid->clearContents();
    m_grid->setRowCount(int(m_notes.size()));
    for (int row = 0; row < m_notes.size(); ++row) {
        const rentals::NoteFound &n = m_notes.at(row);
        // The cells follow the header order; Id, Ore Lav and Importo (columns 0, 9 and 10) are
        // right-aligned as numbers.
        const QStringList cells{QString::number(n.id), n.number, n.noteDate, n.handOver, n.vehicle, n.account,
                                n.customer, n.plannedReturn, n.job, n.hours, n.amount, n.endOfRental};
        for (int column = 0; column < cells.size(); ++column) {
            auto *item = new QTableWidgetItem(cells.at(column));
            if (column == 0 || column == 9 || column == 10)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_grid->setItem(row, column, item);
        }
    }
    if (m_notes.isEmpty())
        m_dialogs.message(QStringLiteral("Nessun DDT trovato."), Dialogs::Icon::Information, QStringLiteral("Attenzione!"));
    else
        m_grid->selectRow(0);
}

void FrmFreddoFindDoc::choose()
{
    const int row = m_grid->currentRow();
    // The current row counts only while a selection exists and the row lies within m_notes;
    // otherwise the user is told and the dialog stays open.
    if (row < 0 || row >= m_notes.size() || !m_grid->selectionModel()->hasSelection()) {
        m_dialogs.message(QStringLiteral("Nessuna riga selezionata..."), Dialogs::Icon::Information,
                          QStringLiteral("Attenzione!"));
        return;
    }
    // The id goes back as text in the shared state, and accept then closes the dialog with an
    // accepted result.
    m_state.searchResult = QString::number(m_notes.at(row).id);
    accept();
}
