/*
 * Provides the behaviour the search screens share. A subclass builds its parts with the create
 * helpers, registers its fields with addSearchField, and supplies findLines and headings, which
 * fill calls to load the list. The search state in ProgramState is opened in the constructor and
 * closed by confirm or reject, which hand back the chosen line or nothing. Editing a search field
 * only marks the list stale. The event filter refills the list when it gains the focus, and routes
 * Enter, Down and typed characters between the fields, the filter box and the list.
 */
#include "jobs/searchdialog.h"

#include "db/dberror.h"
#include "forms/gridview.h"
#include "forms/messages.h"
#include "forms/screenparts.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>

namespace jobs {

SearchDialog::SearchDialog(ProgramState &state, Dialogs &dialogs, QWidget *parent)
    : QDialog(parent), m_state(state), m_dialogs(dialogs)
{
    // Clearing the result here keeps a previous search's choice from surviving into this one.
    beginSearch(m_state);
}

void SearchDialog::reject()
{
    // Escape, the cancel button and closing the window all end here, so every exit that does not
    // confirm hands back no choice.
    endSearch(m_state, nullptr);
    QDialog::reject();
}

SearchDialog::SearchText SearchDialog::createSearchText(const QString &name)
{
    SearchText text{new QLabel(QStringLiteral("Testo da ce&rcare :"), this), new QLineEdit(this)};
    text.field->setObjectName(name);
    // The buddy lets the label's &r shortcut move the focus to the field.
    text.caption->setBuddy(text.field);
    return text;
}

QHBoxLayout *SearchDialog::createList(int lineWidth)
{
    auto *caption = new QLabel(QStringLiteral("E&lenco :"), this);
    m_list = rowGrid(this, QStringLiteral("List1"), QStringLiteral("Elenco"), {});
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    // The list is wide enough for lineWidth average characters plus a vertical scroll bar and a
    // small margin. For example, 60 characters at 7 pixels with a 17-pixel bar give 420 + 17 + 8 =
    // 445 pixels.
    m_list->setMinimumWidth(m_list->fontMetrics().averageCharWidth() * lineWidth
                            + m_list->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 8);
    // This leaves room for 16 rows at the default row height.
    m_list->setMinimumHeight(m_list->verticalHeader()->defaultSectionSize() * 16);
    m_list->installEventFilter(this);
    connect(m_list, &QTableWidget::cellDoubleClicked, this, &SearchDialog::confirm);
    // Sorted by a heading, the rows move: the filter follows them.
    connect(m_list->horizontalHeader(), &QHeaderView::sectionClicked, this, &SearchDialog::applyFilter);
    caption->setBuddy(m_list);

    m_filter = new QLineEdit(this);
    m_filter->setObjectName(QStringLiteral("txtFiltro"));
    m_filter->setClearButtonEnabled(true);
    m_filter->setPlaceholderText(QStringLiteral("parte di un nome o di un codice"));
    m_filter->installEventFilter(this);
    // Each keystroke in the filter box narrows the rows already loaded; nothing is fetched again.
    connect(m_filter, &QLineEdit::textChanged, this, &SearchDialog::applyFilter);
    auto *filterCaption = new QLabel(QStringLiteral("&Filtra l'elenco :"), this);
    filterCaption->setBuddy(m_filter);

    auto *line = new QHBoxLayout;
    line->addWidget(caption);
    line->addStretch(1);
    line->addWidget(filterCaption);
    line->addWidget(m_filter, 1);
    return line;
}

QHBoxLayout *SearchDialog::createConfirmRow()
{
    QPushButton *ok = commandButton(this, QStringLiteral("cmdOK"), QStringLiteral("Conferma"));
    connect(ok, &QPushButton::clicked, this, &SearchDialog::confirm);
    QPushButton *cancel = commandButton(this, QStringLiteral("cmdCanc"), QStringLiteral("&Annulla"));
    connect(cancel, &QPushButton::clicked, this, &SearchDialog::reject);
    auto *row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancel);
    return row;
}

void SearchDialog::addSearchField(QLineEdit *field)
{
    // Only the first registered field becomes the one that Enter returns to when nothing is found.
    if (!m_firstField)
        m_firstField = field;
    field->installEventFilter(this);
    // A change only marks the list stale, so the query runs when the list next takes the focus.
    connect(field, &QLineEdit::textChanged, this, &SearchDialog::markStale);
}

bool SearchDialog::fill()
{
    // The stale mark is cleared before the query, so a failing search is not retried on every
    // later focus until a field changes again. The old lines go first, so a failure leaves an
    // empty list.
    m_stale = false;
    m_list->clearContents();
    m_list->setRowCount(0);
    m_lines.clear();
    // The wait cursor is restored on both the error path and the normal path.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        m_lines = findLines();
    } catch (const db::DbError &error) {
        QApplication::restoreOverrideCursor();
        MostraErrore(m_dialogs, objectName(), error);
        return false;
    }
    const QStringList columns = headings();
    m_list->setColumnCount(int(columns.size()));
    m_list->setHorizontalHeaderLabels(columns);
    m_list->setRowCount(int(m_lines.size()));
    for (int row = 0; row < m_lines.size(); ++row) {
        const SearchLine &line = m_lines.at(row);
        for (int column = 0; column < columns.size(); ++column) {
            // value(column) gives an empty cell when a line has fewer values than there are
            // headings.
            auto *cell = new QTableWidgetItem(line.cells.value(column));
            // The line it shows, whatever order a heading sorts the rows in.
            cell->setData(Qt::UserRole, row);
            m_list->setItem(row, column, cell);
        }
    }
    QApplication::restoreOverrideCursor();
    // The message shows only for an empty result and is cleared otherwise.
    setEmptyText(m_list, m_lines.isEmpty() ? QStringLiteral("Nessun risultato per la ricerca indicata") : QString());
    // The filter box's current text is applied again to the new rows.
    applyFilter();
    return !m_lines.isEmpty();
}

void SearchDialog::applyFilter()
{
    filterRows(m_list, m_filter->text());
}

void SearchDialog::fillAndGoToList(QWidget *fieldWhenEmpty)
{
    // With no field to return to, the focus goes to the list even when the list is empty.
    if (fill() || !fieldWhenEmpty) {
        m_list->setFocus(Qt::OtherFocusReason);
    } else {
        fieldWhenEmpty->setFocus(Qt::OtherFocusReason);
        // Selecting the text lets the next typing replace the search.
        if (auto *edit = qobject_cast<QLineEdit *>(fieldWhenEmpty))
            edit->selectAll();
    }
}

void SearchDialog::confirm()
{
    const QList<QTableWidgetItem *> selected = m_list->selectedItems();
    // A selected row that the filter hides counts as no choice. Otherwise the UserRole index
    // stored by fill picks the line, not the row's visual position, so sorting by a heading does
    // not change the result.
    const int line = selected.isEmpty() || m_list->isRowHidden(selected.first()->row())
                         ? -1
                         : selected.first()->data(Qt::UserRole).toInt();
    // An index outside m_lines also gives no choice.
    endSearch(m_state, line >= 0 && line < m_lines.size() ? &m_lines.at(line) : nullptr);
    // The lines are dropped only after endSearch has copied the chosen key and name into the
    // state.
    m_list->clearContents();
    m_list->setRowCount(0);
    m_lines.clear();
    accept();
}

void SearchDialog::keyPressEvent(QKeyEvent *event)
{
    // Buttons take their own Enter; anywhere else it lists what the fields ask for.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // When no field was registered, m_firstField is null and the list takes the focus whatever
        // was found.
        fillAndGoToList(m_firstField);
        return;
    }
    QDialog::keyPressEvent(event);
}

bool SearchDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_list) {
        // Because the refill happens on focus, Tab or a click into the list after editing runs the
        // search.
        if (event->type() == QEvent::FocusIn && m_stale)
            fill();
        if (event->type() == QEvent::KeyPress) {
            auto *key = static_cast<QKeyEvent *>(event);
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                confirm();
                return true;
            }
            // A name typed in the list narrows it, as in the filter box.
            const QString text = key->text();
            // Only a single printable character without Ctrl or Alt goes to the filter, so
            // shortcuts and navigation keys keep working in the list. Shift is allowed.
            if (text.size() == 1 && text.at(0).isPrint() && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
                m_filter->setFocus(Qt::OtherFocusReason);
                m_filter->insert(text);
                return true;
            }
        }
    } else if (watched == m_filter && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Down || key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Return in the filter box does not confirm; it moves to the list, where a second
            // Return chooses the line.
            m_list->setFocus(Qt::TabFocusReason);
            return true;
        }
    } else if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Down) {
        m_list->setFocus(Qt::TabFocusReason);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace jobs
