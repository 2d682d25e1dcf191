#pragma once

#include "jobs/searchline.h"

#include <QDialog>
#include <QList>

class Dialogs;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QTableWidget;
struct ProgramState;

namespace jobs {

// What both search screens share. The list is filled when it gets the focus after the search
// fields changed; Enter in a field lists and moves to the list; Enter or a double-click on a
// line chooses it (so does the confirm button, with no choice when no line is selected); Escape
// and the cancel button leave with no choice. The list shows its values in headed columns, and
// the filter box over it narrows the lines shown to those holding what is typed there (typing
// in the list itself types there too).
class SearchDialog : public QDialog {
    Q_OBJECT

public:
    SearchDialog(ProgramState &state, Dialogs &dialogs, QWidget *parent);

    void reject() override;

protected:
    // The lines the search fields ask for; may throw db::DbError.
    virtual QList<SearchLine> findLines() = 0;
    // The headings of the columns of those lines.
    virtual QStringList headings() const = 0;

    // The parts both screens show, made in the order Tab walks them; the screen lays them out.
    struct SearchText {
        QLabel *caption;
        QLineEdit *field;
    };
    // "Testo da ce&rcare :" and its field.
    SearchText createSearchText(const QString &name);
    // The list "List1", wide enough for lines of that many characters; returned, the line over
    // it: its caption "E&lenco :" and the filter box "txtFiltro".
    QHBoxLayout *createList(int lineWidth);
    // "Conferma" and "&Annulla" at the right of a row.
    QHBoxLayout *createConfirmRow();
    // A search field: Down arrow moves to the list.
    void addSearchField(QLineEdit *field);
    // A search field changed: the list is filled again when it next gets the focus.
    void markStale() { m_stale = true; }

    QTableWidget *list() const { return m_list; }

    // Fills the list now; returns whether it has lines.
    bool fill();
    // Fills the list and moves to it; when nothing was found, back to the given field if any.
    void fillAndGoToList(QWidget *fieldWhenEmpty);
    void confirm();
    // Shows only the lines holding the filter's text; the first of them is selected.
    void applyFilter();

    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    ProgramState &m_state;
    Dialogs &m_dialogs;

private:
    QWidget *m_firstField = nullptr;
    QTableWidget *m_list = nullptr;
    QLineEdit *m_filter = nullptr;
    QList<SearchLine> m_lines;
    bool m_stale = true;
};

} // namespace jobs
