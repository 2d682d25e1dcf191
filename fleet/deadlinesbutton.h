#pragma once

#include <QPushButton>

class Dialogs;
class Opener;
struct ProgramState;

// The deadlines overview of the main window: how many deadlines are overdue and how many fall
// due within 30 days of the working date, red when any is overdue, amber when some fall due
// soon. Pressing it opens the list of them. It counts again whenever its window comes back.
class DeadlinesButton final : public QPushButton {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DeadlinesButton)

public:
    enum class Alert { None, DueSoon, Overdue };

    DeadlinesButton(ProgramState &state, Opener &opener, QWidget *parent = nullptr);

    void refresh();
    Alert alert() const { return m_alert; }

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ProgramState &m_state;
    Opener &m_opener;
    Alert m_alert = Alert::None;
    bool m_watching = false;
};
