#include "forms/screenparts.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QTableWidget>

QPushButton *commandButton(QWidget *parent, const QString &name, const QString &caption)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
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
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 6);
    // One row is chosen at a time: the corner's "select all" has nothing to do.
    view->setCornerButtonEnabled(false);
    // The arrows move between rows; Tab leaves the list for the next control.
    view->setTabKeyNavigation(false);
}

QTableWidget *rowGrid(QWidget *parent, const QString &name, const QString &accessibleName,
                      const QList<GridColumn> &columns)
{
    auto *grid = new QTableWidget(0, int(columns.size()), parent);
    grid->setObjectName(name);
    grid->setAccessibleName(accessibleName);
    setUpRowView(grid);
    grid->verticalHeader()->hide();
    QStringList headers;
    for (int column = 0; column < columns.size(); ++column) {
        headers << columns.at(column).header;
        if (columns.at(column).width > 0)
            grid->setColumnWidth(column, columns.at(column).width);
    }
    grid->setHorizontalHeaderLabels(headers);
    return grid;
}
