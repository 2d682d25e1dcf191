/*
 * Builds and drives a pair of code fields, a customer account and one of its jobs, each with a
 * search button and a label showing the name found. The constructor makes the widgets on the
 * parent, and place puts them in two grid rows. FieldBehaviour's fieldLeft signal pads a code when
 * its field is left, and the search buttons fill the fields from the customer and job searches.
 * Every change ends in showNames, which looks both names up again.
 */
#include "rentals/customerjobfilter.h"

#include "forms/fieldbehaviour.h"
#include "forms/messages.h"
#include "forms/opener.h"
#include "forms/program_state.h"
#include "forms/screenparts.h"
#include "rentals/names.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

QLineEdit *codeField(const QString &name, int length, FieldBehaviour *behaviour, QWidget *parent)
{
    auto *field = new QLineEdit(parent);
    field->setObjectName(name);
    field->setMaxLength(length);
    // The width fits one digit more than allowed plus 12 pixels. For example, an 8-digit field is
    // measured as 9 zeros, which at 7 pixels give 63 + 12 = 75 pixels.
    field->setFixedWidth(field->fontMetrics().horizontalAdvance(QString(length + 1, QLatin1Char('0'))) + 12);
    setKeyFilter(field, KeyFilter::Digits);
    // This is the same behaviour object whose fieldLeft signal the constructor connects to left.
    behaviour->install(field);
    return field;
}

} // namespace

CustomerJobFilter::CustomerJobFilter(ProgramState &state, Dialogs &dialogs, Opener &opener, FieldBehaviour *behaviour,
                                     const QString &customerField, const QString &jobField, const QString &jobCaption,
                                     const QString &emptyName, QWidget *parent)
    : QObject(parent), m_state(state), m_dialogs(dialogs), m_opener(opener), m_emptyName(emptyName)
{
    m_customer = codeField(customerField, 8, behaviour, parent);
    m_job = codeField(jobField, 6, behaviour, parent);
    m_customerCaption = new QLabel(QStringLiteral("Cliente :"), parent);
    m_customerCaption->setBuddy(m_customer);
    m_jobCaption = new QLabel(jobCaption, parent);
    m_jobCaption->setBuddy(m_job);
    m_customerButton = commandButton(parent, QStringLiteral("cmdtrova_cliente"), QStringLiteral(".."));
    describeButton(m_customerButton, QStringLiteral("Cerca cliente"));
    // Each button is enabled only when the opener can open its search screen.
    m_customerButton->setEnabled(m_opener.canOpen(QStringLiteral("frmfindclifor")));
    m_jobButton = commandButton(parent, QStringLiteral("cmdtrova_commessa"), QStringLiteral(".."));
    describeButton(m_jobButton, QStringLiteral("Cerca commessa del cliente"));
    m_jobButton->setEnabled(m_opener.canOpen(QStringLiteral("frmcommesse_trova")));
    for (QPushButton *button : {m_customerButton, m_jobButton})
        button->setFixedWidth(button->minimumSizeHint().width());
    m_customerName = contentLabel(parent, QStringLiteral("lblragsoc"), QStringLiteral("Nome del cliente"));
    m_jobName = contentLabel(parent, QStringLiteral("lblcommessa"), QStringLiteral("Descrizione della commessa"));
    connect(m_customerButton, &QPushButton::clicked, this, &CustomerJobFilter::pickCustomer);
    connect(m_jobButton, &QPushButton::clicked, this, &CustomerJobFilter::pickJob);
    connect(behaviour, &FieldBehaviour::fieldLeft, this, &CustomerJobFilter::left);
    // Both fields start empty, so both labels start with the empty name.
    showNames();
}

void CustomerJobFilter::place(QGridLayout *grid, int row) const
{
    // Column 0 holds the caption, 1 the field, 2 the button and 3 the name. The job takes the next
    // row, so both row and row + 1 must be free.
    grid->addWidget(m_customerCaption, row, 0);
    grid->addWidget(m_customer, row, 1);
    grid->addWidget(m_customerButton, row, 2);
    grid->addWidget(m_customerName, row, 3);
    grid->addWidget(m_jobCaption, row + 1, 0);
    grid->addWidget(m_job, row + 1, 1);
    grid->addWidget(m_jobButton, row + 1, 2);
    grid->addWidget(m_jobName, row + 1, 3);
}

QString CustomerJobFilter::account() const
{
    return m_customer->text().trimmed();
}

long CustomerJobFilter::job() const
{
    // toLong gives 0 for empty text, which showNames treats as no job.
    return m_job->text().trimmed().toLong();
}

void CustomerJobFilter::left(QWidget *field)
{
    // Padding applies only to this filter's two fields; any other field reported by the same
    // behaviour is ignored, with no lookup.
    if (field == m_customer)
        m_customer->setText(rentals::paddedCode(m_customer->text(), 8));
    else if (field == m_job)
        m_job->setText(rentals::paddedCode(m_job->text(), 6));
    else
        return;
    showNames();
}

void CustomerJobFilter::pickCustomer()
{
    const QString chosen = chooseCustomer(m_state, m_opener, m_customer->window());
    // An empty choice leaves the field as it was.
    if (chosen.isEmpty())
        return;
    m_customer->setText(chosen);
    showNames();
    m_customer->setFocus();
}

void CustomerJobFilter::pickJob()
{
    // The job search is handed the current account through keyText before it opens.
    m_state.keyText = account();
    const QString chosen = chooseInSearch(m_state, m_opener, QStringLiteral("frmcommesse_trova"), m_job->window());
    if (chosen.isEmpty())
        return;
    // The chosen number is padded to six digits, like a typed one.
    m_job->setText(rentals::paddedCode(chosen, 6));
    showNames();
    m_job->setFocus();
}

void CustomerJobFilter::showNames()
{
    // Both names start empty, so any lookup that does not run or returns nothing leaves its label
    // showing the empty name.
    QString customer, job;
    guardedStep(m_dialogs, m_customer->window()->objectName(), [&] {
        if (!account().isEmpty())
            customer = rentals::customerName(account());
        // The job lookup runs on the job number alone, whether or not a customer is filled in.
        if (this->job() > 0)
            job = rentals::jobDescription(m_job->text());
    });
    m_customerName->setText(customer.isEmpty() ? m_emptyName : customer);
    m_jobName->setText(job.isEmpty() ? m_emptyName : job);
}
