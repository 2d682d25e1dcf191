/*
 * Shows the fleet schedule dialog: a choice among four schedules and a from/to date pair. OK turns
 * the choice into report number 100 plus its leading number and passes the two dates as "dadata"
 * and "adata". It runs the schedule preparation through preparePrint. On success it copies the
 * program state's from and to date texts back into the fields before opening "frmprint".
 */
#include "reports/frmstampeautomezzi.h"

#include "forms/program_state.h"
#include "forms/dialogs.h"
#include "forms/fieldbehaviour.h"
#include "forms/opener.h"
#include "forms/printrequest.h"
#include "forms/windowplace.h"
#include "reports/printpreparation.h"
#include "reports/schedules.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace reports {

FrmStampeAutomezzi::FrmStampeAutomezzi(ProgramState &state, Dialogs &dialogs, Opener &opener, QWidget *parent)
    : QDialog(parent), m_state(state), m_dialogs(dialogs), m_opener(opener)
{
    setObjectName(QStringLiteral("Frmstampeautomezzi"));
    setWindowTitle(QStringLiteral("Stampe automezzi"));
    setMinimumWidth(360);

    m_combo1 = new QComboBox(this);
    m_combo1->setObjectName(QStringLiteral("Combo1"));
    // ok() reads the number before the '-' of each text, so every entry needs its own number as a
    // prefix.
    m_combo1->addItems({QStringLiteral("1-Scadenzario polizze"), QStringLiteral("2-Scadenzario bollo"),
                        QStringLiteral("3-Scadenzario revisioni"), QStringLiteral("4-Scadenzario ENPI")});
    // One FieldBehaviour, built on the working year and given the dialogs, serves both date
    // fields.
    auto *behaviour = new FieldBehaviour(m_state.workingYear, {}, this);
    behaviour->setDialogs(&m_dialogs);
    m_from = createDateField(this, QStringLiteral("txtFields_0"), behaviour);
    m_to = createDateField(this, QStringLiteral("txtFields_1"), behaviour);

    auto *form = new QFormLayout;
    const auto addRow = [this, form](const QString &caption, QWidget *field) {
        auto *label = new QLabel(caption, this);
        label->setBuddy(field);
        form->addRow(label, field);
    };
    addRow(QStringLiteral("Tipo : "), m_combo1);
    addRow(QStringLiteral("Dalla data : "), m_from);
    addRow(QStringLiteral("Alla data : "), m_to);

    auto *okButton = new QPushButton(QStringLiteral("&OK"), this);
    okButton->setObjectName(QStringLiteral("Command1"));
    auto *cancelButton = new QPushButton(QStringLiteral("Ann&ulla"), this);
    cancelButton->setObjectName(QStringLiteral("Command2"));
    // With autoDefault off, neither button becomes the default one, so pressing Enter in a date
    // field does not press either button.
    for (QPushButton *button : {okButton, cancelButton})
        button->setAutoDefault(false);
    connect(okButton, &QPushButton::clicked, this, &FrmStampeAutomezzi::ok);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);

    setTabOrder(m_combo1, m_from);
    setTabOrder(m_from, m_to);
    setTabOrder(m_to, okButton);
    setTabOrder(okButton, cancelButton);
    placeWindow(this);
    m_combo1->setFocus();
}

void FrmStampeAutomezzi::ok()
{
    // "3-Scadenzario revisioni" gives 3, and so report 103.
    const int choice = m_combo1->currentText().section(QLatin1Char('-'), 0, 0).toInt();
    const PrintRequest request{100 + choice, {{QStringLiteral("dadata"), m_from->text()}, {QStringLiteral("adata"), m_to->text()}}};
    // The same preparation as `zebadmin stampa`, so the screen and the command print alike.
    const bool prepared = preparePrint(
        m_dialogs, objectName() + QStringLiteral(".Command1"), [&] { prepareSchedule(m_state, request); },
        [this](const QString &parameter) -> QWidget * { return parameter == QLatin1String("adata") ? m_to : m_from; });
    if (!prepared)
        return;
    // This runs only after a successful preparation; the fields then show the from and to texts
    // held in the program state.
    m_from->setText(m_state.fromDateText);
    m_to->setText(m_state.toDateText);
    m_opener.open(QStringLiteral("frmprint"), this);
}

} // namespace reports
