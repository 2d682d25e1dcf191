#pragma once

#include <QSize>

class QWidget;

// Sizes and places a screen while it loads: where the user left it the last time (remembered in
// the settings by the screen's objectName), else at its preferred size (its size hint when none
// is given) within the display, centred. From then on the screen's place is remembered each
// time it is closed.
void placeWindow(QWidget *window, const QSize &preferred = QSize());

// Shrinks and moves a window, frame included, onto the display it stands on: none of its
// commands is out of reach.
void keepOnDisplay(QWidget *window);
