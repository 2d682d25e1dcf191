/*
 * Shows a screen, makes it the active window and waits until it becomes active.
 */
#include "support/controls.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

bool showActive(QWidget *screen)
{
    screen->show();
    QApplication::setActiveWindow(screen);
    return QTest::qWaitForWindowActive(screen);
}
