/*
 * Resizes a window to a display size and lists the ways it fails to fit: its minimum size, buttons
 * that fall outside or are squeezed, and short fields too narrow for their text.
 */
#include "support/layoutcheck.h"

#include <QAbstractButton>
#include <QLayout>
#include <QLineEdit>
#include <QWidget>

QStringList fitFaults(QWidget *window, const QSize &display)
{
    QStringList faults;
    // Each dimension takes the larger of the size hint and the explicit minimum.
    const QSize smallest = window->minimumSizeHint().expandedTo(window->minimumSize());
    if (smallest.width() > display.width() || smallest.height() > display.height())
        faults << QStringLiteral("needs %1x%2").arg(smallest.width()).arg(smallest.height());
    window->resize(display);
    // Applies the new size to child geometries now, without waiting for the event loop.
    if (window->layout())
        window->layout()->activate();
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        if (!button->isVisibleTo(window))
            continue;
        // The button's rectangle in window coordinates, so it can be tested against the window's
        // rectangle.
        const QRect place(button->mapTo(window, QPoint(0, 0)), button->size());
        const QString name = button->objectName().isEmpty() ? button->text() : button->objectName();
        if (!window->rect().contains(place))
            faults << QStringLiteral("%1 lies outside").arg(name);
        else if (button->width() < button->minimumSizeHint().width())
            faults << QStringLiteral("%1 is squeezed").arg(name);
    }
    // A short field (a date, a code, a number) shows its longest text whole.
    for (QLineEdit *line : window->findChildren<QLineEdit *>()) {
        const int length = line->maxLength();
        // Fields longer than 12 characters, including unlimited ones, are skipped.
        if (!line->isVisibleTo(window) || length > 12)
            continue;
        // With a maximum length of 10, the field must be at least as wide as "0000000000" plus 6
        // pixels.
        if (line->width() < line->fontMetrics().horizontalAdvance(QString(length, QLatin1Char('0'))) + 6)
            faults << QStringLiteral("%1 cuts its text").arg(line->objectName());
    }
    return faults;
}
