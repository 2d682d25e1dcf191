#pragma once

#include <QList>
#include <QString>

class QAbstractButton;
class QLabel;
class QPushButton;
class QTableView;
class QTableWidget;
class QWidget;

// Pieces that every screen builds the same way.

// A command button. It is never the dialog's default, so Enter stays with the field or list
// that has the focus; Enter on the button itself presses it.
QPushButton *commandButton(QWidget *parent, const QString &name, const QString &caption);

// What a screen reader says and the tooltip shows for a button that shows only an icon.
void describeButton(QAbstractButton *button, const QString &text);

// A label that shows content (a name looked up, a formula, a total). Assistive tools read the
// content itself, with what it is as its description: a fixed name never takes the place of
// its text. The text can be selected with the mouse and copied.
QLabel *contentLabel(QWidget *parent, const QString &name, const QString &description);

// A list of rows in a grid, read only: whole rows chosen (Shift and Ctrl choose several to
// copy; no "select all" corner), rows as high as their text, Tab moving on to the next
// control, and what gridview.h says every list does (columns fitted, sorting by a heading,
// Ctrl+C). Call it once the view has its model.
void setUpRowView(QTableView *view);

struct GridColumn {
    QString header;
    int width = 0; // the least width in pixels; 0 = as its heading and content ask
};

// A grid of rows filled by the screen, with its columns and no row numbers.
QTableWidget *rowGrid(QWidget *parent, const QString &name, const QString &accessibleName,
                      const QList<GridColumn> &columns);
