#include "jobs/searchdialog.h"

#include "db/dberror.h"
#include "forms/gridview.h"
#include "forms/messages.h"
#include "forms/screenparts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>

namespace jobs {

SearchDialog::SearchDialog(ProgramState &state, Dialogs &dialogs, QWidget *parent)
    : QDialog(parent), m_state(state), m_dialogs(dialogs)
{
    beginSearch(m_state);
}

void SearchDialog::reject()
{
    endSearch(m_state, nullptr);
    QDialog::reject();
}

SearchDialog::SearchText SearchDialog::createSearchText(const QString &name)
{
    SearchText text{new QLabel(QStringLiteral("Testo da ce&rcare :"), this), new QLineEdit(this)};
    text.field->setObjectName(name);
    text.caption->setBuddy(text.field);
    return text;
}

QLabel *SearchDialog::createList(int lineWidth)
{
    auto *caption = new QLabel(QStringLiteral("E&lenco :"), this);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("List1"));
    m_list->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_list->setMinimumWidth(m_list->fontMetrics().horizontalAdvance(QString(lineWidth, QLatin1Char('M')))
                            + m_list->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 8);
    m_list->setMinimumHeight(m_list->fontMetrics().height() * 16);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->installEventFilter(this);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &SearchDialog::confirm);
    caption->setBuddy(m_list);
    return caption;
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
    if (!m_firstField)
        m_firstField = field;
    field->installEventFilter(this);
    connect(field, &QLineEdit::textChanged, this, &SearchDialog::markStale);
}

bool SearchDialog::fill()
{
    m_stale = false;
    m_list->clear();
    m_lines.clear();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        m_lines = findLines();
    } catch (const db::DbError &error) {
        QApplication::restoreOverrideCursor();
        MostraErrore(m_dialogs, objectName(), error);
        return false;
    }
    for (const SearchLine &line : std::as_const(m_lines))
        m_list->addItem(line.text);
    QApplication::restoreOverrideCursor();
    setEmptyText(m_list, m_lines.isEmpty() ? QStringLiteral("Nessun risultato per la ricerca indicata") : QString());
    if (m_lines.isEmpty())
        return false;
    m_list->setCurrentRow(0);
    return true;
}

void SearchDialog::fillAndGoToList(QWidget *fieldWhenEmpty)
{
    if (fill() || !fieldWhenEmpty) {
        m_list->setFocus(Qt::OtherFocusReason);
    } else {
        fieldWhenEmpty->setFocus(Qt::OtherFocusReason);
        if (auto *edit = qobject_cast<QLineEdit *>(fieldWhenEmpty))
            edit->selectAll();
    }
}

void SearchDialog::confirm()
{
    const QList<QListWidgetItem *> selected = m_list->selectedItems();
    const int row = selected.isEmpty() ? -1 : m_list->row(selected.first());
    endSearch(m_state, row >= 0 && row < m_lines.size() ? &m_lines.at(row) : nullptr);
    m_list->clear();
    m_lines.clear();
    accept();
}

void SearchDialog::keyPressEvent(QKeyEvent *event)
{
    // Buttons take their own Enter; anywhere else it lists what the fields ask for.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        fillAndGoToList(m_firstField);
        return;
    }
    QDialog::keyPressEvent(event);
}

bool SearchDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_list) {
        if (event->type() == QEvent::FocusIn && m_stale)
            fill();
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                confirm();
                return true;
            }
        }
    } else if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Down) {
        m_list->setFocus(Qt::TabFocusReason);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace jobs
