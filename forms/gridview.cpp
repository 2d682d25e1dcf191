/*
 * Gives a table view its shared list behaviour through a GridKeeper parented to the view and found
 * again by object name. The keeper watches the view, its viewport, header and model to refit
 * column widths, sort rows on heading clicks, and answer tooltips and the copy key. Model signals
 * only set a pending flag and queue one zero-delay pass, so a burst of changes is refitted once.
 * Sorting goes through the view's sort proxy when it has one (a CellOrder from sortedModel orders
 * by compareCells), or else by moving a QTableWidget's items.
 */
#include "forms/gridview.h"

#include "forms/gridorder.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QFontMetricsF>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QSortFilterProxyModel>
#include <QStyle>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QToolTip>

#include <algorithm>
#include <array>
#include <numeric>

namespace {

// Object names by which keeperOf and setEmptyText find a view's single helper among its direct
// children.
const QString keeperName = QStringLiteral("zebGridKeeper");
const QString emptyTextName = QStringLiteral("zebEmptyText");

// Sort proxy ordering on each cell's display text by compareCells, so a proxied list sorts as
// sortRows orders a QTableWidget.
class CellOrder final : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

protected:
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override
    {
        return compareCells(left.data().toString(), right.data().toString()) < 0;
    }
};

// Keeps a list's columns fitted and its rows in the order the user chose; copies its rows.
class GridKeeper final : public QObject {
public:
    explicit GridKeeper(QTableView *view);

    void fit();
    // A minimum raises both what fit gives the column and the least it may be squeezed to, and
    // what a stretched column reserves; the fit waits for the queued pass.
    void setMinimum(int column, int width)
    {
        m_minimum.insert(column, width);
        schedule();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void schedule();
    void rowsChanged();
    int widestCell(int column) const;
    void headingClicked(int column);
    void sortRows();
    // A cell too narrow for its text shows the whole text as its tooltip.
    bool showCutText(const QHelpEvent *help);

    // The watched view, also this object's parent, which deletes the keeper along with itself.
    QTableView *m_view;
    QHash<int, int> m_minimum;
    // Logical column sorted by, -1 until a heading is clicked; with m_order it is applied again to
    // a QTableWidget after each change.
    int m_sortColumn = -1;
    Qt::SortOrder m_order = Qt::AscendingOrder;
    // True while a queued rowsChanged pass waits, so further changes queue no second pass.
    bool m_pending = false;
    // Set only around fit's own resizeSection calls, so their sectionResized signals are not taken
    // for the user's.
    bool m_fitting = false;
    // Set when the user resizes a column; while set neither the queued pass nor a viewport resize
    // refits, until rows are inserted, removed or reset.
    bool m_userSized = false;
};

GridKeeper::GridKeeper(QTableView *view) : QObject(view), m_view(view)
{
    setObjectName(keeperName);
    // Key presses (copy) arrive at the view; resizes and tooltips at the viewport.
    view->installEventFilter(this);
    view->viewport()->installEventFilter(this);
    QHeaderView *header = view->horizontalHeader();
    // The last column gets the spare room from fit, not from the header.
    header->setStretchLastSection(false);
    header->setSortIndicatorShown(true);
    // No sort indicator until the first heading click.
    header->setSortIndicator(-1, Qt::AscendingOrder);
    // A proxy sorts itself and a QTableWidget by moving items; other views keep unclickable
    // headings. This test and the signals below use the model the view holds now, so the view
    // needs its final model first.
    const bool sortable = qobject_cast<QSortFilterProxyModel *>(view->model()) || qobject_cast<QTableWidget *>(view);
    header->setSectionsClickable(sortable);
    if (sortable)
        connect(header, &QHeaderView::sectionClicked, this, &GridKeeper::headingClicked);
    connect(header, &QHeaderView::sectionResized, this, [this] {
        if (!m_fitting)
            m_userSized = true;
    });
    QAbstractItemModel *model = view->model();
    // New rows are fitted anew, even where the user had widened a column.
    const auto newRows = [this] {
        m_userSized = false;
        schedule();
    };
    connect(model, &QAbstractItemModel::modelReset, this, newRows);
    connect(model, &QAbstractItemModel::rowsInserted, this, newRows);
    connect(model, &QAbstractItemModel::rowsRemoved, this, newRows);
    // Edited cells, a new layout or new headings are refitted, but a width the user chose is kept.
    connect(model, &QAbstractItemModel::dataChanged, this, &GridKeeper::schedule);
    connect(model, &QAbstractItemModel::layoutChanged, this, &GridKeeper::schedule);
    connect(model, &QAbstractItemModel::headerDataChanged, this, &GridKeeper::schedule);
}

void GridKeeper::schedule()
{
    // A list filled cell by cell is fitted once, when the filling is over.
    if (m_pending)
        return;
    m_pending = true;
    // The timer fires once control returns to the event loop; with this object as context it does
    // not fire once the keeper is gone.
    QTimer::singleShot(0, this, &GridKeeper::rowsChanged);
}

void GridKeeper::rowsChanged()
{
    m_pending = false;
    // Only a QTableWidget is sorted again here; a proxy is sorted only when a heading is clicked.
    if (m_sortColumn >= 0 && qobject_cast<QTableWidget *>(m_view))
        sortRows();
    if (!m_userSized)
        fit();
}

void GridKeeper::headingClicked(int column)
{
    // Clicking the sorted column toggles the order. Any other column, and the first click
    // (m_sortColumn starts at -1), starts ascending. Example: column 2 twice gives ascending then
    // descending, then column 4 ascending.
    m_order = column == m_sortColumn && m_order == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    m_sortColumn = column;
    m_view->horizontalHeader()->setSortIndicator(column, m_order);
    if (auto *sorted = qobject_cast<QSortFilterProxyModel *>(m_view->model()))
        sorted->sort(column, m_order);
    else
        sortRows();
}

void GridKeeper::sortRows()
{
    // Reached only for a QTableWidget with a sort column: from a heading click on a view without
    // proxy, or from rowsChanged.
    auto *table = qobject_cast<QTableWidget *>(m_view);
    const int rows = table->rowCount();
    const int columns = table->columnCount();
    const auto cell = [&](int row) {
        const QTableWidgetItem *item = table->item(row, m_sortColumn);
        // A cell without item compares as empty text, so it goes first ascending and last
        // descending.
        return item ? item->text() : QString();
    };
    QList<int> order(rows);
    std::iota(order.begin(), order.end(), 0);
    // Stable, so rows with equal cells keep their present order, keeping an earlier sort by
    // another column within ties. Descending tests compared > 0 instead of reversing, so ties keep
    // their order too.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const int compared = compareCells(cell(a), cell(b));
        return m_order == Qt::AscendingOrder ? compared < 0 : compared > 0;
    });
    // Rows already in order are left untouched; the pass queued by the moves' own change signals
    // therefore ends here.
    if (std::is_sorted(order.cbegin(), order.cend()))
        return;
    const int current = table->currentRow();
    const int currentColumn = table->currentColumn();
    // Every item is taken out before any is put back, because setItem on an occupied cell deletes
    // the item already there.
    QList<QList<QTableWidgetItem *>> taken(rows);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column)
            taken[row].append(table->takeItem(row, column));
    }
    // order.at(row) is the old row that lands on row: with order [2, 0, 1], old row 2 becomes row
    // 0.
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column)
            table->setItem(row, column, taken.at(order.at(row)).at(column));
    }
    // The current cell follows its row: with order [2, 0, 1] an old current row 0 is now row 1; a
    // current column of -1 becomes 0.
    if (current >= 0)
        table->setCurrentCell(int(order.indexOf(current)), qMax(0, currentColumn));
}

void GridKeeper::fit()
{
    QHeaderView *header = m_view->horizontalHeader();
    // Columns are walked in visual order, so the last entry of shown is the rightmost measured
    // column.
    int available = m_view->viewport()->width();
    QList<int> shown;
    bool stretched = false;
    for (int visual = 0; visual < header->count(); ++visual) {
        const int column = header->logicalIndex(visual);
        if (header->isSectionHidden(column))
            continue;
        // A column the header stretches over the room left is not measured: its heading stays
        // whole.
        if (header->sectionResizeMode(column) == QHeaderView::Stretch) {
            available -= std::max(header->sectionSizeHint(column), m_minimum.value(column));
            stretched = true;
            continue;
        }
        shown.append(column);
    }
    // Nothing is fitted when every column is hidden or stretched, or the stretched ones leave no
    // room.
    if (shown.isEmpty() || available <= 0)
        return;
    QHash<int, int> need;  // content and heading whole
    QHash<int, int> least; // the heading whole
    int total = 0;
    for (const int column : std::as_const(shown)) {
        // least covers heading and minimum; need adds the widest cell, so need is never below
        // least.
        least[column] = std::max(header->sectionSizeHint(column), m_minimum.value(column));
        need[column] = std::max(least[column], widestCell(column));
        total += need[column];
    }
    QHash<int, int> width = need;
    // Spare room goes to the rightmost measured column, unless a stretched column is there to take
    // it.
    if (total <= available) {
        if (!stretched)
            width[shown.last()] += available - total;
    } else {
        // The narrow columns keep their width; the wide ones share the room left equally, none
        // below its heading.
        QList<int> byNeed = shown;
        std::sort(byNeed.begin(), byNeed.end(), [&](int a, int b) { return need[a] < need[b]; });
        int left = available;
        for (qsizetype i = 0; i < byNeed.size(); ++i) {
            // Each pass offers what is left, shared equally among the remaining columns, narrowest
            // first. Example: room 300 and needs 50, 120, 200: 50 fits a share of 100 (250 left),
            // 120 fits 125 (130 left), 200 gets 130. With needs 50, 200, 200 the last two get 125
            // each.
            const int share = left / int(byNeed.size() - i);
            const int column = byNeed.at(i);
            if (need[column] <= share) {
                left -= need[column];
                continue;
            }
            for (qsizetype j = i; j < byNeed.size(); ++j)
                width[byNeed.at(j)] = std::max(share, least[byNeed.at(j)]);
            break;
        }
    }
    m_fitting = true;
    for (const int column : std::as_const(shown))
        header->resizeSection(column, width[column]);
    m_fitting = false;
}

// The width a column's widest cell needs, as the view measures it. Measuring a cell lays its
// text out, which for every cell of a day sheet (550 rows) took longer than reading the rows:
// the texts are ranked by the sum of their characters' advances (each character measured once)
// and only the few widest are measured.
int GridKeeper::widestCell(int column) const
{
    // Only this many texts, the widest by summed advances, are measured by the view.
    constexpr qsizetype measured = 3;
    const QAbstractItemModel *model = m_view->model();
    const QModelIndex root = m_view->rootIndex();
    const int rows = model->rowCount(root);
    const QFontMetricsF metrics(m_view->font());
    // Advances of characters below 256 go in this array, -1 meaning not yet measured; others go in
    // the hash.
    std::array<qreal, 256> latin;
    latin.fill(-1);
    QHash<char16_t, qreal> others;
    const auto advance = [&](QChar c) {
        const char16_t code = c.unicode();
        if (code < latin.size()) {
            qreal &width = latin[code];
            if (width < 0)
                width = metrics.horizontalAdvance(c);
            return width;
        }
        auto found = others.constFind(code);
        if (found == others.cend())
            found = others.insert(code, metrics.horizontalAdvance(c));
        return *found;
    };
    // The widest so far, widest first.
    QList<std::pair<qreal, int>> widest;
    widest.reserve(measured + 1);
    for (int row = 0; row < rows; ++row) {
        // Rows hidden by filterRows do not count.
        if (m_view->isRowHidden(row))
            continue;
        const QString text = model->index(row, column, root).data().toString();
        qreal width = 0;
        for (const QChar c : text)
            width += advance(c);
        // Once the list is full, a text no wider than its narrowest entry is skipped.
        if (widest.size() == measured && width <= widest.last().first)
            continue;
        // Inserted before the first narrower entry, so equal widths stay in row order. Example:
        // holding 90, 60, 40, a text of 70 gives 90, 70, 60.
        const auto at = std::find_if(widest.begin(), widest.end(), [&](const auto &entry) { return entry.first < width; });
        widest.insert(at, {width, row});
        if (widest.size() > measured)
            widest.removeLast();
    }
    int hint = 0;
    // Summed advances only rank the texts; the width returned is the view's size hint for each
    // cell, including what the delegate adds. Without visible rows this gives 0, and fit keeps the
    // heading's width.
    for (const auto &[width, row] : std::as_const(widest))
        hint = std::max(hint, m_view->sizeHintForIndex(model->index(row, column, root)).width());
    // The grid line is part of the column.
    return m_view->showGrid() ? hint + 1 : hint;
}

bool GridKeeper::eventFilter(QObject *watched, QEvent *event)
{
    // The kind of event first: the view also sends events while it is taken down, when it may
    // no longer be asked for anything.
    const bool viewport = (event->type() == QEvent::Resize || event->type() == QEvent::ToolTip)
                          && watched == m_view->viewport();
    // A viewport resize refits unless the user has sized a column.
    if (viewport && event->type() == QEvent::Resize && !m_userSized)
        fit();
    if (viewport && event->type() == QEvent::ToolTip)
        return showCutText(static_cast<QHelpEvent *>(event));
    // Returning true keeps the view from handling the copy key itself.
    if (event->type() == QEvent::KeyPress && watched == m_view
        && static_cast<QKeyEvent *>(event)->matches(QKeySequence::Copy)) {
        QApplication::clipboard()->setText(copiedRows(m_view));
        return true;
    }
    // Every other event goes on to its object unchanged.
    return false;
}

bool GridKeeper::showCutText(const QHelpEvent *help)
{
    const QModelIndex index = m_view->indexAt(help->pos());
    // A tooltip of the list's own comes first.
    if (!index.isValid() || index.data(Qt::ToolTipRole).isValid())
        return false;
    const QString text = index.data().toString();
    const QRect cell = m_view->visualRect(index);
    // Twice the style's focus-frame margin plus one, added to the text's advance before it is
    // compared with the cell width.
    const int margin = 2 * (m_view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_view) + 1);
    // Text that fits hides any tooltip still shown; the event is consumed either way.
    if (m_view->fontMetrics().horizontalAdvance(text) + margin <= cell.width()) {
        QToolTip::hideText();
        return true;
    }
    // Given the cell's rectangle, the tooltip goes once the pointer leaves that cell.
    QToolTip::showText(help->globalPos(), text, m_view->viewport(), cell);
    return true;
}

GridKeeper *keeperOf(QTableView *view)
{
    // Only a direct child named keeperName counts; dynamic_cast gives null for any other object of
    // that name, and the callers then do nothing.
    return dynamic_cast<GridKeeper *>(view->findChild<QObject *>(keeperName, Qt::FindDirectChildrenOnly));
}

// The text shown over a list without rows.
class EmptyText final : public QLabel {
public:
    // A child of the viewport, covering the rows' area; setEmptyText makes one per viewport and
    // reuses it by name.
    explicit EmptyText(QAbstractItemView *view) : QLabel(view->viewport()), m_view(view)
    {
        setObjectName(emptyTextName);
        setAlignment(Qt::AlignCenter);
        setWordWrap(true);
        setTextInteractionFlags(Qt::NoTextInteraction);
        view->viewport()->installEventFilter(this);
        QAbstractItemModel *model = view->model();
        for (const auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
            connect(model, signal, this, &EmptyText::follow);
        connect(model, &QAbstractItemModel::modelReset, this, &EmptyText::follow);
        connect(model, &QAbstractItemModel::layoutChanged, this, &EmptyText::follow);
    }

    // Fills the viewport and shows only with a text and no model rows at the top level; rows
    // hidden by filterRows still count as rows.
    void follow()
    {
        setGeometry(m_view->viewport()->rect());
        setVisible(!text().isEmpty() && m_view->model()->rowCount() == 0);
    }

protected:
    // Watches only viewport resizes; the event still reaches the viewport.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Resize)
            follow();
        return false;
    }

private:
    QAbstractItemView *m_view;
};

} // namespace

void setUpGridBehaviour(QTableView *view)
{
    // The keeper is parented to the view and lives as long as it.
    new GridKeeper(view);
    // Switched off while a record is being edited, the rows stay legible (7:1 on white).
    const QColor dimmed(0x55, 0x55, 0x55);
    QPalette palette = view->palette();
    palette.setColor(QPalette::Disabled, QPalette::Text, dimmed);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, dimmed);
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, dimmed);
    palette.setColor(QPalette::Disabled, QPalette::Highlight, QColor(0xd4, 0xd4, 0xd4));
    // Disabled selected rows keep the active text colour on a light grey highlight.
    palette.setColor(QPalette::Disabled, QPalette::HighlightedText, palette.color(QPalette::Active, QPalette::Text));
    view->setPalette(palette);
    // The header gets the same palette, so its headings dim alike.
    view->horizontalHeader()->setPalette(palette);
}

QSortFilterProxyModel *sortedModel(QAbstractItemModel *source, QObject *parent)
{
    // The proxy belongs to parent; setting the source does not take ownership of it.
    auto *sorted = new CellOrder(parent);
    sorted->setSourceModel(source);
    return sorted;
}

void fitColumns(QTableView *view)
{
    if (GridKeeper *keeper = keeperOf(view))
        keeper->fit();
}

void setColumnMinimum(QTableView *view, int column, int width)
{
    if (GridKeeper *keeper = keeperOf(view))
        keeper->setMinimum(column, width);
}

void setEmptyText(QAbstractItemView *view, const QString &text)
{
    auto *label = dynamic_cast<EmptyText *>(view->viewport()->findChild<QLabel *>(emptyTextName, Qt::FindDirectChildrenOnly));
    if (!label)
        label = new EmptyText(view);
    label->setText(text);
    label->follow();
}

QString emptyTextShown(const QAbstractItemView *view)
{
    const auto *label = view->viewport()->findChild<QLabel *>(emptyTextName, Qt::FindDirectChildrenOnly);
    return label && label->isVisibleTo(view) ? label->text() : QString();
}

int filterRows(QTableWidget *grid, const QString &text)
{
    const QString wanted = text.trimmed();
    int shown = 0;
    int first = -1;
    for (int row = 0; row < grid->rowCount(); ++row) {
        // A text empty after trimming matches every row; otherwise the first cell holding it, case
        // ignored, ends that row's search. Example: "ros" shows a row holding "Rossi".
        bool holds = wanted.isEmpty();
        for (int column = 0; column < grid->columnCount() && !holds; ++column) {
            const QTableWidgetItem *cell = grid->item(row, column);
            holds = cell && cell->text().contains(wanted, Qt::CaseInsensitive);
        }
        grid->setRowHidden(row, !holds);
        if (holds) {
            ++shown;
            if (first < 0)
                first = row;
        }
    }
    // The selection moves to the first row shown, or is cleared when none is shown.
    if (first >= 0)
        grid->selectRow(first);
    else
        grid->clearSelection();
    return shown;
}

QString copiedRows(const QTableView *view)
{
    const QAbstractItemModel *model = view->model();
    const QHeaderView *header = view->horizontalHeader();
    QList<int> rows;
    // selectedRows gives the rows whose every column is selected; with none, only the current row
    // is copied.
    for (const QModelIndex &index : view->selectionModel()->selectedRows())
        rows.append(index.row());
    if (rows.isEmpty() && view->currentIndex().isValid())
        rows.append(view->currentIndex().row());
    // Rows go in the model's order, not the order they were picked.
    std::sort(rows.begin(), rows.end());
    QStringList lines;
    for (const int row : std::as_const(rows)) {
        QStringList cells;
        // Columns go in the order shown, hidden ones left out.
        for (int visual = 0; visual < header->count(); ++visual) {
            const int column = header->logicalIndex(visual);
            if (header->isSectionHidden(column))
                continue;
            QString cell = model->index(row, column).data().toString();
            // Tabs and line breaks become spaces, so each cell stays one spreadsheet cell and each
            // row one line.
            for (const QChar breaking : {QLatin1Char('\t'), QLatin1Char('\n'), QLatin1Char('\r')})
                cell.replace(breaking, QLatin1Char(' '));
            cells.append(cell);
        }
        lines.append(cells.join(QLatin1Char('\t')));
    }
    // Each line ends with a line break; nothing to copy gives an empty text.
    return lines.isEmpty() ? QString() : lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}
