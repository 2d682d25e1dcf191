/*
 * Builds the strip above a day's list and turns its arrows, calendar button and refresh button
 * into signals, without ever changing the shown day itself. An arrow or a calendar choice emits
 * dayChosen, and the owning window answers with setDay. setDay also copies the day into the go-to
 * box when setGoToFollowsDay was set. The calendar answers through ProgramState::pickedDate, which
 * goToDate clears before opening it and reads once open returns.
 */
#include "app/daybar.h"

#include "app/daydocuments.h"
#include "forms/opener.h"
#include "forms/program_state.h"
#include "forms/screenparts.h"

#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>

namespace {

// Matches the calendar dialog's own object name; the pick button is enabled only if the opener can
// open it.
const QString calendarScreen = QStringLiteral("frmCalendario");

QLineEdit *dateBox(const QString &name, QWidget *parent)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setReadOnly(true);
    box->setMaxLength(10);
    // The box's width follows its font: the advance of a digit-and-slash sample plus 12 pixels.
    box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 12);
    return box;
}

// A day arrow, also reached from anywhere in the window with its keys.
QPushButton *arrowButton(const QString &name, QStyle::StandardPixmap icon, const QString &text, const QKeySequence &keys,
                         const QString &keysText, QWidget *parent)
{
    QPushButton *button = commandButton(parent, name, QString());
    button->setIcon(parent->style()->standardIcon(icon));
    describeButton(button, text);
    button->setToolTip(text + QStringLiteral(" (") + keysText + QLatin1Char(')'));
    // A shortcut of its own, not the button's: the day moves at once, with no pressed look to
    // wait for, however fast the keys repeat.
    QObject::connect(new QShortcut(keys, button), &QShortcut::activated, button, &QPushButton::click);
    return button;
}

} // namespace

DayBar::DayBar(ProgramState &state, Opener &opener, const Captions &captions, QWidget *parent)
    : QWidget(parent), m_state(state), m_opener(opener)
{
    // Creation order is the Tab order: back arrow, day box, forward arrow, pick, go-to box,
    // refresh.
    auto *back = arrowButton(QStringLiteral("CMDINDIETRO"), QStyle::SP_ArrowLeft, QStringLiteral("Giorno precedente"),
                             QKeySequence(Qt::ALT | Qt::Key_Left), QStringLiteral("Alt+Freccia sinistra"), this);
    connect(back, &QPushButton::clicked, this, [this] { moveDay(-1); });
    m_txtDataSys = dateBox(QStringLiteral("txtDataSys"), this);
    auto *dayLabel = new QLabel(QStringLiteral("&Giorno :"), this);
    // The & in the label makes Alt+G put focus in the day box, as Alt+V does for the go-to box.
    dayLabel->setBuddy(m_txtDataSys);
    auto *forward = arrowButton(QStringLiteral("CMDAVANTI"), QStyle::SP_ArrowRight, QStringLiteral("Giorno successivo"),
                                QKeySequence(Qt::ALT | Qt::Key_Right), QStringLiteral("Alt+Freccia destra"), this);
    connect(forward, &QPushButton::clicked, this, [this] { moveDay(1); });

    QPushButton *pick = commandButton(this, QStringLiteral("CmdVaiAllaData"), captions.pick);
    pick->setToolTip(QStringLiteral("Seleziona una data"));
    pick->setEnabled(m_opener.canOpen(calendarScreen));
    connect(pick, &QPushButton::clicked, this, &DayBar::goToDate);
    m_txtvaiAllaData = dateBox(QStringLiteral("txtvaiAllaData"), this);
    auto *goLabel = new QLabel(QStringLiteral("&Vai alla data :"), this);
    goLabel->setBuddy(m_txtvaiAllaData);

    QPushButton *refresh = commandButton(this, QStringLiteral("cmdAggiorna"), captions.refresh);
    refresh->setToolTip(QStringLiteral("Aggiorna"));
    connect(refresh, &QPushButton::clicked, this, &DayBar::refreshRequested);

    m_layout = new QHBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->addWidget(back);
    m_layout->addWidget(dayLabel);
    m_layout->addWidget(m_txtDataSys);
    m_layout->addWidget(forward);
    m_layout->addSpacing(12);
    m_layout->addWidget(pick);
    m_layout->addWidget(goLabel);
    m_layout->addWidget(m_txtvaiAllaData);
    m_layout->addSpacing(12);
    m_layout->addWidget(refresh);
    // The stretch must stay the last item, because addControl inserts before it.
    m_layout->addStretch(1);
}

QString DayBar::day() const
{
    return m_txtDataSys->text();
}

void DayBar::setDay(const QString &day)
{
    m_txtDataSys->setText(day);
    if (m_goToFollowsDay)
        m_txtvaiAllaData->setText(day);
}

void DayBar::setGoToDate(const QString &day)
{
    m_txtvaiAllaData->setText(day);
}

void DayBar::addControl(QWidget *control)
{
    control->setParent(this);
    // count() - 1 is the stretch's index, so each added control lands after the refresh button and
    // after any control added earlier.
    m_layout->insertWidget(m_layout->count() - 1, control);
}

void DayBar::moveDay(int days)
{
    // An unreadable day gives an empty text, and then nothing is emitted.
    const QString day = shiftDay(m_txtDataSys->text(), days);
    if (!day.isEmpty())
        Q_EMIT dayChosen(day);
}

void DayBar::goToDate()
{
    // Cleared first, so a calendar closed in any way without a choice leaves it empty.
    m_state.pickedDate.clear();
    m_opener.open(calendarScreen, window());
    m_txtvaiAllaData->setText(m_state.pickedDate);
    // Only a ten-character text moves the day; an empty answer only empties the go-to box.
    if (m_state.pickedDate.size() == 10)
        Q_EMIT dayChosen(m_state.pickedDate);
    // Here the go-to box is put back to the shown day, which also undoes an empty answer.
    if (m_goToFollowsDay)
        m_txtvaiAllaData->setText(day());
}
