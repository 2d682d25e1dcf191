#pragma once

#include <QWidget>

class Opener;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
struct ProgramState;

// The bar over a day's list: the day shown between its arrows (also Alt+Left and Alt+Right from
// anywhere in the window), the calendar's go-to date and the refresh command. The window shows
// the day it is told; the bar only asks for one.
class DayBar final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DayBar)

public:
    // The two commands' captions: each window gives them Alt letters free among its own.
    struct Captions {
        QString pick;
        QString refresh;
    };

    DayBar(ProgramState &state, Opener &opener, const Captions &captions, QWidget *parent);

    // The "dd/mm/yyyy" day shown.
    QString day() const;
    void setDay(const QString &day);
    void setGoToDate(const QString &day);
    // The go-to box shows the day shown, whatever moved it (the main window); otherwise it
    // keeps what the calendar last gave.
    void setGoToFollowsDay(bool follows) { m_goToFollowsDay = follows; }

    // A control of the window's own, after the refresh command.
    void addControl(QWidget *control);

Q_SIGNALS:
    // An arrow moved the day, or a day was chosen in the calendar.
    void dayChosen(const QString &day);
    void refreshRequested();

private:
    void moveDay(int days);
    void goToDate();

    ProgramState &m_state;
    Opener &m_opener;
    QLineEdit *m_txtDataSys = nullptr;
    QLineEdit *m_txtvaiAllaData = nullptr;
    QHBoxLayout *m_layout = nullptr;
    bool m_goToFollowsDay = false;
};
