/*
 * Routes F6 and F5 presses in registered fields to their callbacks: add stores each field's pair
 * of actions and makes this object the field's event filter, and eventFilter looks the pressed
 * field up in that table.
 */
#include "worksheets/codekeys.h"

#include <QKeyEvent>
#include <QWidget>

void CodeKeys::add(QWidget *field, std::function<void()> pickList, std::function<void()> masterData)
{
    m_fields.insert(field, {std::move(pickList), std::move(masterData)});
    field->installEventFilter(this);
}

bool CodeKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto found = m_fields.constFind(watched);
    if (found == m_fields.constEnd())
        return false;
    const int key = static_cast<QKeyEvent *>(event)->key();
    // Any key other than F6 or F5, or an action left empty, calls nothing and lets the event
    // through to the field.
    const std::function<void()> &action = key == Qt::Key_F6 ? found->pickList : key == Qt::Key_F5 ? found->masterData
                                                                                                     : std::function<void()>();
    if (!action)
        return false;
    action();
    return true;
}
