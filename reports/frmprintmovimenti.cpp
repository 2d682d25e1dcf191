/*
 * Shows the movement print dialog: the movement filter fields plus a combo choosing which
 * movements to list. On construction the filter is taken from what another screen left in the
 * program state, but only when it names a job that exists; otherwise it covers the month of the
 * working date. OK turns the fields and the combo into a movement report request and lets
 * preparePrint run the preparation against the program state. It opens "frmprint" only when that
 * preparation succeeds.
 */
#include "reports/frmprintmovimenti.h"

#include "forms/datetext.h"
#include "forms/dialogs.h"
#include "forms/messages.h"
#include "forms/opener.h"
#include "forms/printrequest.h"
#include "forms/program_state.h"
#include "forms/screenparts.h"
#include "forms/windowplace.h"
#include "reports/movementfilterfields.h"
#include "reports/movementreport.h"
#include "reports/printpreparation.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <optional>

namespace reports {
namespace {

// What the job overview hands over: the month's dates in the from and to texts, the account and
// the job number in filter texts 1 and 2. Other screens leave other things there (names of an
// earlier print), so the hand-over counts only when it names an existing job.
std::optional<MovementFilter> handedOver(const ProgramState &state)
{
    MovementFilter filter;
    filter.fromDate = state.fromDateText;
    filter.toDate = state.toDateText;
    filter.customer = state.filterTexts[0].trimmed();
    filter.job = state.filterTexts[1].trimmed();
    bool numeric = false;
    // toLong is called only for its success flag, so a job text such as "12a" fails here; the
    // number itself is then read through jobNumber().
    filter.job.toLong(&numeric);
    // Any one of four failures drops the whole hand-over: a job that is not numeric, a job of
    // zero, a filter without a period, or a job whose description comes back empty.
    if (!numeric || filter.jobNumber() == 0 || !filter.hasPeriod() || jobDescription(filter.jobNumber()).isEmpty())
        return std::nullopt;
    // An account with no customer name is cleared rather than rejecting the hand-over, so a valid
    // job with an unknown account still opens on the job alone.
    if (!filter.customer.isEmpty() && customerName(filter.customer).isEmpty())
        filter.customer.clear();
    return filter;
}

} // namespace

FrmPrintMovimenti::FrmPrintMovimenti(ProgramState &state, Dialogs &dialogs, Opener &opener, QWidget *parent)
    : QDialog(parent), m_state(state), m_dialogs(dialogs), m_opener(opener)
{
    setObjectName(QStringLiteral("FrmprintMovimenti"));
    setWindowTitle(QStringLiteral("Stampa noleggi automezzi"));

    m_fields = new MovementFilterFields(state, dialogs, opener, this);
    m_selection = new QComboBox(this);
    m_selection->setObjectName(QStringLiteral("cmbselezione"));
    m_selection->addItems(movementSelections());
    auto *selectionLabel = new QLabel(QStringLiteral("Selezione:"), this);
    selectionLabel->setBuddy(m_selection);

    QPushButton *okButton = commandButton(this, QStringLiteral("Command1"), QStringLiteral("&OK"));
    QPushButton *cancelButton = commandButton(this, QStringLiteral("Command2"), QStringLiteral("Ann&ulla"));
    // OK is disabled when the opener cannot open "frmprint", since ok() ends by opening it.
    okButton->setEnabled(m_opener.canOpen(QStringLiteral("frmprint")));
    connect(okButton, &QPushButton::clicked, this, &FrmPrintMovimenti::ok);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    auto *selection = new QHBoxLayout;
    selection->addWidget(selectionLabel);
    selection->addWidget(m_selection);
    selection->addStretch(1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_fields);
    layout->addLayout(selection);
    layout->addStretch(1);
    layout->addLayout(buttons);
    setTabOrder(m_fields, m_selection);
    setTabOrder(m_selection, okButton);
    setTabOrder(okButton, cancelButton);

    std::optional<MovementFilter> filter;
    // The hand-over is read under guardedStep, labelled with this form's Form_Load name; whenever
    // filter is still empty afterwards, the working month below is used instead.
    guardedStep(m_dialogs, objectName() + QStringLiteral(".Form_Load"), [&] { filter = handedOver(m_state); });
    if (!filter) {
        // The working date's month.
        filter = MovementFilter();
        const QDate day = dateFromText(m_state.workingDate);
        // An invalid working date leaves both dates blank; a valid one spans its whole month, e.g.
        // any day of February in a leap year gives the 1st to the 29th.
        if (day.isValid()) {
            filter->fromDate = textOfDate(QDate(day.year(), day.month(), 1));
            filter->toDate = textOfDate(QDate(day.year(), day.month(), day.daysInMonth()));
        }
    }
    m_fields->setFilter(*filter);

    placeWindow(this);
    m_fields->field(QStringLiteral("txtFields_0"))->setFocus();
}

void FrmPrintMovimenti::ok()
{
    MovementReportRequest movements;
    movements.filter = m_fields->filter();
    // currentIndex is -1 when the combo has no current item; qMax maps that to the first
    // selection.
    movements.selection = MovementReportRequest::Selection(qMax(0, m_selection->currentIndex()));
    // The same preparation as `zebadmin stampa`, so the screen and the command print alike.
    const bool prepared = preparePrint(
        m_dialogs, objectName() + QStringLiteral(".Command1"),
        [&] { prepareMovementReport(m_state, movementPrintRequest(movements)); },
        [this](const QString &parameter) -> QWidget * {
            // Maps a parameter name coming from the preparation back to its widget: "selezione" is
            // the combo, and any other name is looked up among the filter fields.
            return parameter == QLatin1String("selezione") ? m_selection : m_fields->fieldFor(parameter);
        });
    // After a failed preparation this form simply stays open.
    if (prepared)
        m_opener.open(QStringLiteral("frmprint"), this);
}

} // namespace reports
