/*
 * Shows a month calendar in the Italian locale, selected on the working date, and stores the
 * clicked or activated day in ProgramState::pickedDate as text before accepting. The close button
 * clears pickedDate and rejects; any other way out leaves pickedDate as it was.
 */
#include "app/frmcalendario.h"

#include "forms/program_state.h"
#include "forms/datetext.h"
#include "forms/screenparts.h"
#include "forms/windowplace.h"

#include <QAbstractButton>
#include <QCalendarWidget>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

FrmCalendario::FrmCalendario(ProgramState &state, QWidget *parent) : QDialog(parent), m_state(state)
{
    setObjectName(QStringLiteral("frmCalendario"));
    setWindowTitle(QStringLiteral("Seleziona Giorno"));

    auto *calendar = new QCalendarWidget(this);
    calendar->setObjectName(QStringLiteral("Calendar1"));
    calendar->setAccessibleName(QStringLiteral("Calendario"));
    calendar->setLocale(QLocale(QLocale::Italian, QLocale::Italy));
    calendar->setGridVisible(true);
    // The month arrows show only an icon.
    for (const auto &[arrow, text] : {std::pair{"qt_calendar_prevmonth", "Mese precedente"},
                                      std::pair{"qt_calendar_nextmonth", "Mese successivo"}}) {
        // The arrows are the calendar's internal children found by object name; one that is not
        // found is skipped.
        if (auto *button = calendar->findChild<QAbstractButton *>(QString::fromLatin1(arrow)))
            describeButton(button, QString::fromLatin1(text));
    }
    calendar->setSelectedDate(dateFromText(m_state.workingDate));

    QPushButton *close = commandButton(this, QStringLiteral("Command1"), QStringLiteral("Chiudi"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(calendar);
    layout->addWidget(close, 0, Qt::AlignRight);

    // A mouse click picks the day; Enter on the keyboard-chosen day does the same.
    connect(calendar, &QCalendarWidget::clicked, this, &FrmCalendario::pick);
    connect(calendar, &QCalendarWidget::activated, this, &FrmCalendario::pick);
    connect(close, &QPushButton::clicked, this, [this] {
        // Cleared here too, so the answer is empty even when the caller did not clear it first.
        m_state.pickedDate.clear();
        reject();
    });
    placeWindow(this);
    calendar->setFocus();
}

void FrmCalendario::pick(const QDate &day)
{
    // Stored as "dd/mm/yyyy" text, ten characters, which is the length DayBar checks before moving
    // the day.
    m_state.pickedDate = textOfDate(day);
    accept();
}
