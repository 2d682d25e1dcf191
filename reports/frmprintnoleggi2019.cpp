/*
 * Shows the rental print dialog: a report choice, the movement filter fields, work type and driver
 * role combos and four check boxes. The filter starts on the working date's month and then takes
 * the account and job from the program state's sheet preset, which is cleared once used. OK reads
 * every widget into a rental report request and runs preparePrint against the program state. It
 * opens "frmprint" only when the preparation succeeds.
 */
#include "reports/frmprintnoleggi2019.h"

#include "forms/datetext.h"
#include "forms/dialogs.h"
#include "forms/opener.h"
#include "forms/printrequest.h"
#include "forms/program_state.h"
#include "forms/screenparts.h"
#include "forms/windowplace.h"
#include "reports/movementfilterfields.h"
#include "reports/printpreparation.h"
#include "reports/rentalreports.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>


namespace reports {
namespace {

QCheckBox *checkBox(QWidget *parent, const QString &name, const QString &caption)
{
    auto *box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    return box;
}

} // namespace

FrmPrintNoleggi2019::FrmPrintNoleggi2019(ProgramState &state, Dialogs &dialogs, Opener &opener, QWidget *parent)
    : QDialog(parent), m_state(state), m_dialogs(dialogs), m_opener(opener)
{
    setObjectName(QStringLiteral("Frmprintnoleggi2019"));
    setWindowTitle(QStringLiteral("Stampa noleggi automezzi"));

    m_combo1 = new QComboBox(this);
    m_combo1->setObjectName(QStringLiteral("Combo1"));
    // Every choice is offered, as the office knows the list; those that print nothing say so.
    const QStringList &reports = rentalReportChoices();
    // rentalChoiceActive is asked by position, so the entries keep the order of
    // rentalReportChoices(); inactive ones get " (non attiva)" appended after their own text.
    for (int choice = 0; choice < reports.size(); ++choice)
        m_combo1->addItem(rentalChoiceActive(choice) ? reports.at(choice) : reports.at(choice) + QStringLiteral(" (non attiva)"));
    m_combo1->setCurrentIndex(4);
    m_fields = new MovementFilterFields(state, dialogs, opener, this);
    m_combo2 = new QComboBox(this);
    m_combo2->setObjectName(QStringLiteral("Combo2"));
    m_combo2->addItems(workTypes());
    m_combo3 = new QComboBox(this);
    m_combo3->setObjectName(QStringLiteral("Combo3"));
    m_combo3->addItems(driverRoles());

    m_unpaid = checkBox(this, QStringLiteral("Check1"), QStringLiteral("Solo non fatturati"));
    m_rentalsOnly = checkBox(this, QStringLiteral("chknoleggiafreddo"), QStringLiteral("Solo noleggi a freddo"));
    m_ddtSummary = checkBox(this, QStringLiteral("chkriepDDT"), QStringLiteral("Riepilogativa per DDT"));
    m_continuous = checkBox(this, QStringLiteral("chknosaltopagina"), QStringLiteral("Stampa continua"));

    QPushButton *okButton = commandButton(this, QStringLiteral("Command1"), QStringLiteral("&OK"));
    QPushButton *cancelButton = commandButton(this, QStringLiteral("Command2"), QStringLiteral("Ann&ulla"));
    okButton->setEnabled(m_opener.canOpen(QStringLiteral("frmprint")));
    connect(okButton, &QPushButton::clicked, this, &FrmPrintNoleggi2019::ok);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    auto *choices = new QGridLayout;
    // Each row puts a label in column 0 with the field as its buddy, so the label's mnemonic moves
    // focus to the field placed in column 1.
    const auto addRow = [this, choices](int row, const QString &caption, QWidget *field) {
        auto *label = new QLabel(caption, this);
        label->setBuddy(field);
        choices->addWidget(label, row, 0);
        choices->addWidget(field, row, 1);
    };
    addRow(0, QStringLiteral("Tipo : "), m_combo1);
    addRow(1, QStringLiteral("Tipo lavoro"), m_combo2);
    addRow(2, QStringLiteral("Ruolo :"), m_combo3);
    // Stretching the empty third column keeps the labels and combos at their natural widths on the
    // left.
    choices->setColumnStretch(2, 1);

    auto *boxes = new QGridLayout;
    boxes->addWidget(m_unpaid, 0, 0);
    boxes->addWidget(m_rentalsOnly, 0, 1);
    boxes->addWidget(m_ddtSummary, 1, 0);
    boxes->addWidget(m_continuous, 1, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(choices);
    layout->addWidget(m_fields);
    layout->addLayout(boxes);
    layout->addStretch(1);
    layout->addLayout(buttons);

    // Tab follows the screen from top to bottom.
    QWidget *order[] = {m_combo1, m_combo2, m_combo3};
    setTabOrder(order[0], order[1]);
    setTabOrder(order[1], order[2]);
    setTabOrder(order[2], m_fields);
    setTabOrder(m_fields, m_unpaid);
    setTabOrder(m_unpaid, m_rentalsOnly);
    setTabOrder(m_rentalsOnly, m_ddtSummary);
    setTabOrder(m_ddtSummary, m_continuous);
    setTabOrder(m_continuous, okButton);
    setTabOrder(okButton, cancelButton);

    // The working date's month, unless a delivery note left its own selection.
    const QDate day = dateFromText(m_state.workingDate);
    MovementFilter filter;
    if (day.isValid()) {
        filter.fromDate = textOfDate(QDate(day.year(), day.month(), 1));
        filter.toDate = textOfDate(QDate(day.year(), day.month(), day.daysInMonth()));
    }
    m_fields->setFilter(filter);
    // The preset is applied after the month default, so its account and job override the filter
    // while the period stays the working month.
    applySheetPreset();

    placeWindow(this);
    m_combo1->setFocus();
}

void FrmPrintNoleggi2019::applySheetPreset()
{
    // A reference, so the reset at the end clears the state's own preset and a later opening finds
    // it empty.
    ProgramState::SheetPreset &preset = m_state.sheetPreset;
    // Nothing changes when both parts are empty; otherwise both are copied, so a preset that holds
    // only a job also empties any customer in the filter.
    if (preset.account.isEmpty() && preset.job.isEmpty())
        return;
    MovementFilter filter = m_fields->filter();
    filter.customer = preset.account;
    filter.job = preset.job;
    m_fields->setFilter(filter);
    // Applied once: the next opening starts afresh.
    preset = ProgramState::SheetPreset();
}

void FrmPrintNoleggi2019::ok()
{
    RentalReportRequest rental;
    // The report number is the text before the first '-': a text such as "5-..." gives 5, and the
    // " (non attiva)" suffix, added after the text, does not disturb it. A text with no leading
    // number gives 0.
    rental.choice = m_combo1->currentText().section(QLatin1Char('-'), 0, 0).toInt();
    rental.filter = m_fields->filter();
    // qMax turns -1, meaning no current item, into the first entry, here and for the role below.
    rental.workType = qMax(0, m_combo2->currentIndex());
    rental.role = RentalReportRequest::Role(qMax(0, m_combo3->currentIndex()));
    rental.unpaidOnly = m_unpaid->isChecked();
    rental.rentalsOnly = m_rentalsOnly->isChecked();
    rental.ddtSummary = m_ddtSummary->isChecked();
    rental.continuous = m_continuous->isChecked();
    // The same preparation as `zebadmin stampa`, so the screen and the command print alike.
    const bool prepared = preparePrint(
        m_dialogs, objectName() + QStringLiteral(".Command1"), [&] { prepareRentalReport(m_state, rentalPrintRequest(rental)); },
        [this](const QString &parameter) -> QWidget * {
            // "scelta", "tipolavoro" and "ruolo" name the three combos; any other parameter name
            // is looked up among the filter fields.
            return parameter == QLatin1String("scelta")       ? m_combo1
                   : parameter == QLatin1String("tipolavoro") ? m_combo2
                   : parameter == QLatin1String("ruolo")      ? m_combo3
                                                              : m_fields->fieldFor(parameter);
        });
    // After a failed preparation the dialog stays open with the user's choices intact.
    if (prepared)
        m_opener.open(QStringLiteral("frmprint"), this);
}

} // namespace reports
