/*
 * Builds the widgets that screens share: command buttons that Enter presses but that never act as
 * the dialog's default, captions for icon-only buttons, selectable content labels, and read-only
 * row grids. EnterPresses is an event filter owned by its button and added by commandButton().
 * setUpRowView() sets up any table view and then hands it on to setUpGridBehaviour(). rowGrid()
 * creates a QTableWidget with no rows and passes it through the same setup.
 */
#include "forms/screenparts.h"

#include "forms/gridview.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QTableWidget>

namespace {

// Enter on a focused button presses it, as the Space bar does.
class EnterPresses final : public QObject {
public:
    // Being parented to the button, the filter is deleted along with it.
    explicit EnterPresses(QAbstractButton *button) : QObject(button) { button->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        // Only a bare Return or Enter is handled; the keypad Enter may carry the keypad modifier.
        // Keys with Ctrl, Shift or Alt, and every other key, pass on.
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        auto *button = static_cast<QAbstractButton *>(watched);
        if (button->isEnabled())
            button->click();
        // The key is consumed even when the button is disabled, so it never reaches the dialog as
        // well.
        return true;
    }
};

} // namespace

QPushButton *commandButton(QWidget *parent, const QString &name, const QString &caption)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    // Without this, a focused push button in a dialog would become the default and take the Enter
    // meant for fields.
    button->setAutoDefault(false);
    new EnterPresses(button);
    return button;
}

void describeButton(QAbstractButton *button, const QString &text)
{
    button->setAccessibleName(text);
    button->setToolTip(text);
}

QLabel *contentLabel(QWidget *parent, const QString &name, const QString &description)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setAccessibleDescription(description);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

void setUpRowView(QTableView *view)
{
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Each row is the font's line height plus 6 pixels.
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 6);
    // A list is worked row by row: the corner's "select all" is not offered.
    view->setCornerButtonEnabled(false);
    // The arrows move between rows; Tab leaves the list for the next control.
    view->setTabKeyNavigation(false);
    setUpGridBehaviour(view);
}

QTableWidget *rowGrid(QWidget *parent, const QString &name, const QString &accessibleName,
                      const QList<GridColumn> &columns)
{
    // Starts with no rows; the screen fills them.
    auto *grid = new QTableWidget(0, int(columns.size()), parent);
    grid->setObjectName(name);
    grid->setAccessibleName(accessibleName);
    setUpRowView(grid);
    grid->verticalHeader()->hide();
    QStringList headers;
    for (int column = 0; column < columns.size(); ++column) {
        headers << columns.at(column).header;
        // A width of 0 sets no minimum and leaves the column to size itself.
        if (columns.at(column).width > 0)
            setColumnMinimum(grid, column, columns.at(column).width);
    }
    grid->setHorizontalHeaderLabels(headers);
    return grid;
}
