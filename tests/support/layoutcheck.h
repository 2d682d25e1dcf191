#pragma once

#include <QSize>
#include <QStringList>

class QWidget;

// The usable part of a 1366x768 display once the taskbar and the window's title bar are taken.
inline constexpr QSize officeDisplay(1366, 700);

// What keeps a window from being used on a display of that size: its smallest size is larger,
// or, sized to the display, one of its buttons lies outside it or is squeezed below the size
// its text needs, or a short field (a date, a code, a number) is too narrow for its longest
// text. The window is left at the display's size.
QStringList fitFaults(QWidget *window, const QSize &display = officeDisplay);
