#pragma once

#include <QString>

class QAbstractItemModel;
class QAbstractItemView;
class QObject;
class QSortFilterProxyModel;
class QTableView;
class QTableWidget;

// What every list of rows does, once setUpRowView() has set it up:
// - its columns are sized to their content and to the room there is: the short ones (codes,
//   dates, amounts) whole, the long ones sharing what is left, the last one taking any room to
//   spare, so that no empty column pushes the others out of sight; columns the header stretches
//   (QHeaderView::Stretch) share the room the others leave instead; a column the user widened
//   keeps its width until the rows change; a cell too narrow for its text shows the whole text
//   as its tooltip;
// - a click on a column heading sorts the rows by that column, a second click reverses them
//   (compareCells: numbers by value, dates by date, texts in Italian order). A list over a
//   model of its own sorts when that model is given through sortedModel();
// - Ctrl+C copies the selected rows as lines of tab-separated cells, as a spreadsheet pastes
//   them;
// - switched off (while a record is being edited), its text stays legible.
void setUpGridBehaviour(QTableView *view);

// A sorting layer over a list's own model, to give to the view in its place.
QSortFilterProxyModel *sortedModel(QAbstractItemModel *source, QObject *parent);

// Sizes the columns now (they are sized by themselves once the rows change).
void fitColumns(QTableView *view);
// A column never narrower than that many pixels.
void setColumnMinimum(QTableView *view, int column, int width);

// The text the list shows in place of its rows while it has none ("Nessun documento in questo
// giorno"); an empty text shows nothing.
void setEmptyText(QAbstractItemView *view, const QString &text);
QString emptyTextShown(const QAbstractItemView *view); // what the list shows now, if anything

// Shows only the rows with a cell holding the text, whatever its letter case (all rows for an
// empty text); the first row shown becomes the selected one. Returns how many rows are shown.
int filterRows(QTableWidget *grid, const QString &text);

// The selected rows as the clipboard gets them.
QString copiedRows(const QTableView *view);
