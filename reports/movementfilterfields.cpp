/*
 * Edits a movement filter on screen: two date fields, then customer, job, vehicle and driver
 * codes, each with a search button and a label for the name it finds. Leaving a code field raises
 * FieldBehaviour::fieldLeft, which pads the code and looks its name up again. filter() and
 * setFilter() copy the fields to and from a MovementFilter. fieldFor() finds the field behind a
 * print parameter name. Searches pass their input through the shared ProgramState: keyText for the
 * job picker, tableKind for the table search.
 */
#include "reports/movementfilterfields.h"

#include "forms/fieldbehaviour.h"
#include "forms/messages.h"
#include "forms/opener.h"
#include "forms/program_state.h"
#include "forms/recordtable.h"
#include "forms/screenparts.h"

#include <QGridLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>

namespace reports {
namespace {

// The names of the screens the search buttons open. The buttons are enabled only if the opener can
// open these screens.
const QString customerSearch = QStringLiteral("frmfindclifor");
const QString jobPicker = QStringLiteral("frmcommesse_trova");
const QString tableSearch = QStringLiteral("frmfindtabella");

// Field index, caption, width, search and its name, the screen F5 opens, per code.
struct CodeSpec {
    int index;
    const char *caption;
    int width;
    const char *searchName;
    const char *nameDescription;
    const char *keeper;
};
// Rows are indexed by Code, so they must follow its order: customer, job, vehicle, driver. The
// index gives the object names "txtFields_N", "cmdtrova_N" and "Label1_N". The width is both the
// field's length limit and the width padCode pads to.
const CodeSpec codeSpecs[] = {
    {3, "Cliente :", 8, "Cerca cliente", "Ragione sociale del cliente", nullptr},
    {5, "Cantiere :", 6, "Cerca commessa del cliente", "Descrizione della commessa", "frmcantieri"},
    {2, "Automezzo :", 6, "Cerca automezzo", "Descrizione dell'automezzo", "frmautomezzi"},
    {4, "Autista  :", 6, "Cerca autista o imbracatore", "Nome dell'autista", "frmautisti"},
};

} // namespace

MovementFilterFields::MovementFilterFields(ProgramState &state, Dialogs &dialogs, Opener &opener, QWidget *parent)
    : QWidget(parent), m_state(state), m_dialogs(dialogs), m_opener(opener)
{
    // The working year is passed to FieldBehaviour for its date rule, and the same object handles
    // leaving the code fields.
    m_behaviour = new FieldBehaviour(m_state.workingYear, {}, this);
    m_behaviour->setDialogs(&m_dialogs);
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);

    m_from = createDateField(this, QStringLiteral("txtFields_0"), m_behaviour);
    m_to = createDateField(this, QStringLiteral("txtFields_1"), m_behaviour);
    const auto addDate = [this, grid](int row, const QString &caption, QLineEdit *field) {
        auto *label = new QLabel(caption, this);
        label->setBuddy(field);
        grid->addWidget(label, row, 0);
        grid->addWidget(field, row, 1);
    };
    addDate(0, QStringLiteral("dalla Data :"), m_from);
    addDate(1, QStringLiteral("Alla Data :"), m_to);
    // Code rows start at grid row 2, below the two dates.
    for (int code = 0; code < CodeCount; ++code)
        addCode(Code(code), grid, code + 2);
    grid->setColumnStretch(3, 1);

    // Every field installed in the behaviour raises this signal. Only the four code fields react,
    // and the dates are left to the behaviour.
    connect(m_behaviour, &FieldBehaviour::fieldLeft, this, [this](QWidget *left) {
        for (int code = 0; code < CodeCount; ++code) {
            if (left == m_codes[code].field)
                codeLeft(Code(code));
        }
    });
}

void MovementFilterFields::addCode(Code code, QGridLayout *grid, int row)
{
    const CodeSpec &spec = codeSpecs[code];
    CodeField &parts = m_codes[code];
    parts.field = new QLineEdit(this);
    parts.field->setObjectName(QStringLiteral("txtFields_%1").arg(spec.index));
    parts.field->setMaxLength(spec.width);
    // As wide as the dates above, so that the search buttons stand in a column beside them.
    parts.field->setFixedWidth(m_from->width());
    setKeyFilter(parts.field, KeyFilter::Digits);
    m_behaviour->install(parts.field);
    auto *caption = new QLabel(QString::fromUtf8(spec.caption), this);
    caption->setBuddy(parts.field);

    parts.search = commandButton(this, QStringLiteral("cmdtrova_%1").arg(spec.index), QStringLiteral(".."));
    describeButton(parts.search, QString::fromUtf8(spec.searchName));
    // A job search may first ask for a customer, so it needs both the customer search and the job
    // picker. Vehicle and driver both use the table search.
    const bool searchable = code == Job ? m_opener.canOpen(customerSearch) && m_opener.canOpen(jobPicker)
                                        : m_opener.canOpen(code == Customer ? customerSearch : tableSearch);
    parts.search->setEnabled(searchable);
    connect(parts.search, &QPushButton::clicked, this, [this, code] { search(code); });
    // F6 does what the button does, but only while the button is enabled, so the shortcut keeps
    // the same permission.
    connect(new QShortcut(QKeySequence(Qt::Key_F6), parts.field, nullptr, nullptr, Qt::WidgetShortcut),
            &QShortcut::activated, this, [this, code] {
                if (m_codes[code].search->isEnabled())
                    search(code);
            });
    if (spec.keeper) {
        // F5 exists only for codes with a keeper screen, so the customer field has none.
        connect(new QShortcut(QKeySequence(Qt::Key_F5), parts.field, nullptr, nullptr, Qt::WidgetShortcut),
                &QShortcut::activated, this, [this, code] { openKeeper(code); });
    }

    parts.name = contentLabel(this, QStringLiteral("Label1_%1").arg(spec.index), QString::fromUtf8(spec.nameDescription));
    // A name of 35 characters fits.
    parts.name->setMinimumWidth(parts.name->fontMetrics().horizontalAdvance(QString(35, QLatin1Char('N'))));

    grid->addWidget(caption, row, 0);
    grid->addWidget(parts.field, row, 1);
    grid->addWidget(parts.search, row, 2);
    grid->addWidget(parts.name, row, 3);
}

MovementFilter MovementFilterFields::filter() const
{
    MovementFilter filter;
    filter.fromDate = m_from->text();
    filter.toDate = m_to->text();
    // Codes are trimmed here, while the dates are passed on exactly as typed.
    filter.customer = m_codes[Customer].field->text().trimmed();
    filter.job = m_codes[Job].field->text().trimmed();
    filter.vehicle = m_codes[Vehicle].field->text().trimmed();
    filter.driver = m_codes[Driver].field->text().trimmed();
    return filter;
}

void MovementFilterFields::setFilter(const MovementFilter &filter)
{
    m_from->setText(filter.fromDate);
    m_to->setText(filter.toDate);
    const QString codes[CodeCount] = {filter.customer, filter.job, filter.vehicle, filter.driver};
    for (int code = 0; code < CodeCount; ++code) {
        // Codes are set as given, without padding, and each name is looked up at once. That means
        // one query for every code that is not blank.
        m_codes[code].field->setText(codes[code]);
        showName(Code(code));
    }
}

QWidget *MovementFilterFields::field(const QString &name) const
{
    // Looks up a field by object name, trying the dates first and then the codes. An unknown name
    // gives nullptr.
    for (QLineEdit *date : {m_from, m_to}) {
        if (date->objectName() == name)
            return date;
    }
    for (const CodeField &code : m_codes) {
        if (code.field->objectName() == name)
            return code.field;
    }
    return nullptr;
}

QWidget *MovementFilterFields::fieldFor(const QString &parameter) const
{
    // In the order of movementFilterParameters().
    QWidget *const fields[] = {m_from, m_to, m_codes[Customer].field, m_codes[Job].field, m_codes[Vehicle].field,
                               m_codes[Driver].field};
    const qsizetype index = movementFilterParameters().indexOf(parameter);
    // An unknown parameter gives index -1 and therefore nullptr. Any other index relies on the
    // array above matching the order of the parameter list.
    return index < 0 ? nullptr : fields[index];
}

void MovementFilterFields::codeLeft(Code code)
{
    QLineEdit *field = m_codes[code].field;
    const QString typed = field->text().trimmed();
    // Only text that is not blank is padded. A cleared field stays empty, and its name label is
    // cleared.
    if (!typed.isEmpty())
        field->setText(padCode(typed, codeSpecs[code].width));
    showName(code);
}

void MovementFilterFields::showName(Code code)
{
    const QString text = m_codes[code].field->text().trimmed();
    QString name;
    if (!text.isEmpty()) {
        // The lookup runs inside guardedStep, with "window.txtFields_N" naming where it happened.
        // name starts empty and only a lookup sets it.
        guardedStep(m_dialogs, QStringLiteral("%1.txtFields_%2").arg(window()->objectName()).arg(codeSpecs[code].index),
                    [&] {
                        switch (code) {
                        case Customer:
                            name = customerName(text);
                            break;
                        case Job: {
                            MovementFilter typed;
                            typed.job = text;
                            // A job that is not a positive number is not looked up and shows no
                            // name.
                            name = typed.jobNumber() > 0 ? jobDescription(typed.jobNumber()) : QString();
                            break;
                        }
                        case Vehicle:
                            name = vehicleDescription(text);
                            break;
                        case Driver:
                        // CodeCount is not a real field. It shares the driver branch only so that
                        // the switch covers the whole enum.
                        case CodeCount:
                            name = driverName(text);
                            break;
                        }
                    });
    }
    m_codes[code].name->setText(name);
}

bool MovementFilterFields::chooseCustomer()
{
    // This calls the global chooser, not this member. An empty result means nothing was chosen,
    // and the field stays as it was.
    const QString chosen = ::chooseCustomer(m_state, m_opener, window());
    if (chosen.isEmpty())
        return false;
    m_codes[Customer].field->setText(chosen);
    showName(Customer);
    return true;
}

void MovementFilterFields::search(Code code)
{
    QLineEdit *field = m_codes[code].field;
    switch (code) {
    case Customer:
        chooseCustomer();
        break;
    case Job: {
        // A job is chosen among its customer's.
        if (m_codes[Customer].field->text().trimmed().isEmpty() && !chooseCustomer())
            break;
        // The job picker is given the customer code through the shared state, so it lists only
        // that customer's jobs.
        m_state.keyText = m_codes[Customer].field->text().trimmed();
        const QString chosen = chooseInSearch(m_state, m_opener, jobPicker, window());
        if (!chosen.isEmpty()) {
            field->setText(chosen);
            showName(Job);
        }
        break;
    }
    case Vehicle:
    case Driver: {
        // Before the table search opens, the shared state is set to 1 for vehicles or 11 for
        // drivers.
        m_state.tableKind = code == Vehicle ? 1 : 11;
        const QString chosen = chooseInSearch(m_state, m_opener, tableSearch, window());
        if (!chosen.isEmpty()) {
            field->setText(chosen);
            showName(code);
        }
        break;
    }
    case CodeCount:
        break;
    }
    // Focus goes back to the code field even when the search was cancelled.
    field->setFocus();
}

void MovementFilterFields::openKeeper(Code code)
{
    const QString keeper = QString::fromLatin1(codeSpecs[code].keeper);
    // If the keeper cannot be opened, nothing happens and the name is not looked up again.
    if (!m_opener.canOpen(keeper))
        return;
    m_opener.open(keeper, window());
    // The name is fetched again once the keeper has been opened.
    showName(code);
}

} // namespace reports
