#pragma once

#include <QObject>
#include <QString>
#include <QtGlobal>

class QWidget;

// A screen's control by its objectName; a missing one stops the test run with its name.
template <class T = QWidget>
T *control(const QObject *screen, const QString &name)
{
    T *found = screen->findChild<T *>(name);
    if (!found)
        qFatal("no control %s", qPrintable(name));
    return found;
}

// Shows a screen as the window the user works in: the focus rules of the fields apply only
// to the active window. False when the window never became active.
bool showActive(QWidget *screen);
