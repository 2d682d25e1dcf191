/*
 * Shows on a main-window button how many vehicle deadlines are overdue and how many fall due soon,
 * using fleet::deadlinesOverview for the working date held in ProgramState, and colours the button
 * red or amber to match. Clicking opens the deadlines list through the Opener and then counts
 * again. The button also counts at construction and each time its top-level window is activated;
 * it learns of activation by filtering that window's events, hooked up the first time the button
 * is shown. A db::DbError while counting shows "non disponibili" with alert None instead of
 * reaching the caller.
 */
#include "fleet/deadlinesbutton.h"

#include "db/dberror.h"
#include "fleet/deadlinesoverview.h"
#include "fleet/frmelencoscadenze.h"
#include "forms/datetext.h"
#include "forms/opener.h"
#include "forms/program_state.h"

#include <QEvent>

namespace {

// The name passed to the Opener both to ask whether the list may be opened and to open it.
const QString listScreen = QStringLiteral("frmelencoscadenze");

} // namespace

DeadlinesButton::DeadlinesButton(ProgramState &state, Opener &opener, QWidget *parent)
    : QPushButton(parent), m_state(state), m_opener(opener)
{
    setObjectName(QStringLiteral("cmdScadenze"));
    setAutoDefault(false);
    setToolTip(QStringLiteral("Apre l'elenco delle scadenze degli automezzi"));
    // The enabled state is decided once, here, from the Opener.
    setEnabled(m_opener.canOpen(listScreen));
    connect(this, &QPushButton::clicked, this, [this] {
        m_opener.open(listScreen, window());
        // Counts again as soon as open returns, so a change made in the list shows at once.
        refresh();
    });
    // The first count, so the button never shows without text.
    refresh();
}

void DeadlinesButton::refresh()
{
    fleet::DeadlinesOverview overview;
    try {
        overview = fleet::deadlinesOverview(dateFromText(m_state.workingDate));
    } catch (const db::DbError &) {
        // The count is a reminder: a file it cannot be read from leaves it silent, not the window.
        setText(QStringLiteral("Scadenze &flotta: non disponibili"));
        // Clears a red or amber left by an earlier successful count.
        setStyleSheet(QString());
        m_alert = Alert::None;
        return;
    }
    setText(QStringLiteral("Scadenze &flotta - ") + deadlinesSummary(overview));
    // Overdue wins over due soon: 1 overdue and 4 due soon gives Overdue and a red button.
    m_alert = overview.overdue > 0 ? Alert::Overdue : overview.dueSoon > 0 ? Alert::DueSoon : Alert::None;
    switch (m_alert) {
    case Alert::Overdue:
        setStyleSheet(QStringLiteral("QPushButton { background-color: #c62828; color: white; font-weight: bold; "
                                     "padding: 4px 10px; }"));
        break;
    case Alert::DueSoon:
        setStyleSheet(QStringLiteral("QPushButton { background-color: #f9a825; color: black; font-weight: bold; "
                                     "padding: 4px 10px; }"));
        break;
    case Alert::None:
        // An empty style sheet brings back the default look after an earlier alert.
        setStyleSheet(QString());
        break;
    }
}

void DeadlinesButton::showEvent(QShowEvent *event)
{
    // At construction the button may not yet sit in its final window, so the filter goes on at the
    // first show; m_watching keeps later shows from installing it again.
    if (!m_watching) {
        window()->installEventFilter(this);
        m_watching = true;
    }
    QPushButton::showEvent(event);
}

bool DeadlinesButton::eventFilter(QObject *watched, QEvent *event)
{
    // Back from another screen, where a deadline may have changed.
    if (watched == window() && event->type() == QEvent::WindowActivate)
        refresh();
    // Every event still passes on, so the filter only adds a recount and blocks nothing.
    return QPushButton::eventFilter(watched, event);
}
