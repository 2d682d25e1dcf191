#include "app/frmpianificazione.h"

#include "app/program_state.h"
#include "forms/fieldrules.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#ifndef ZEB_REVISION
#define ZEB_REVISION 0
#endif

FrmPianificazione::FrmPianificazione(ProgramState &state, Dialogs &dialogs, Opener &opener, QWidget *parent)
    : QMainWindow(parent), m_state(state), m_dialogs(dialogs), m_opener(opener)
{
    setObjectName(QStringLiteral("frmpianificazione"));
    auto *central = new QWidget(this);
    auto *form = new QFormLayout;

    m_txtDataSys = new QLineEdit(central);
    m_txtDataSys->setObjectName(QStringLiteral("txtDataSys"));
    m_txtDataSys->setReadOnly(true);
    auto *dayLabel = new QLabel(QStringLiteral("&Giorno :"), central);
    dayLabel->setBuddy(m_txtDataSys);
    form->addRow(dayLabel, m_txtDataSys);

    m_txtvaiAllaData = new QLineEdit(central);
    m_txtvaiAllaData->setObjectName(QStringLiteral("txtvaiAllaData"));
    m_txtvaiAllaData->setReadOnly(true);
    auto *goLabel = new QLabel(QStringLiteral("&Vai alla data :"), central);
    goLabel->setBuddy(m_txtvaiAllaData);
    form->addRow(goLabel, m_txtvaiAllaData);

    m_lblrevision = new QLabel(QStringLiteral("Rev. ") + QString::number(ZEB_REVISION), central);
    m_lblrevision->setObjectName(QStringLiteral("lblrevision"));

    auto *layout = new QVBoxLayout(central);
    layout->addLayout(form);
    layout->addStretch(1);
    layout->addWidget(m_lblrevision, 0, Qt::AlignRight);
    setCentralWidget(central);
    resize(1000, 650);

    m_txtvaiAllaData->setText(m_state.workingDate);
    showDay(m_state.workingDate);
}

void FrmPianificazione::showDay(const QString &day)
{
    m_txtDataSys->setText(day);
    setWindowTitle(QStringLiteral("Rapportini del giorno : ") + day + QStringLiteral(" - ") + NomeGiorno(day));
}

void FrmPianificazione::closeEvent(QCloseEvent *event)
{
    m_state.openedFromOtherScreen = false;
    event->accept();
}
