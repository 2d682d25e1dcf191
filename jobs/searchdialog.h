#pragma once

#include "jobs/searchline.h"

#include <QDialog>
#include <QList>

class Dialogs;
class QLineEdit;
class QListWidget;
struct ProgramState;

namespace jobs {

// What both search screens share. The list is filled when it gets the focus after the search
// fields changed; Enter in a field lists and moves to the list; Enter or a double-click on a
// line chooses it (so does the confirm button, with no choice when no line is selected); Escape
// and the cancel button leave with no choice.
class SearchDialog : public QDialog {
    Q_OBJECT

public:
    SearchDialog(ProgramState &state, Dialogs &dialogs, QWidget *parent);

    void reject() override;

protected:
    // The lines the search fields ask for; may throw db::DbError.
    virtual QList<SearchLine> findLines() = 0;

    // The list; given once by the screen after laying it out.
    void setList(QListWidget *list);
    // A search field: Down arrow moves to the list.
    void addSearchField(QLineEdit *field);
    // A search field changed: the list is filled again when it next gets the focus.
    void markStale() { m_stale = true; }

    // Fills the list now; returns whether it has lines.
    bool fill();
    // Fills the list and moves to it; when nothing was found, back to the given field if any.
    void fillAndGoToList(QWidget *fieldWhenEmpty);
    void confirm();

    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    ProgramState &m_state;
    Dialogs &m_dialogs;

private:
    QWidget *m_firstField = nullptr;
    QListWidget *m_list = nullptr;
    QList<SearchLine> m_lines;
    bool m_stale = true;
};

} // namespace jobs
