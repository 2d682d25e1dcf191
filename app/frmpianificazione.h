#pragma once

#include <QMainWindow>

class DayBar;
class Dialogs;
class Opener;
class QCheckBox;
class QPushButton;
class QTableWidget;
struct ProgramState;

// The main window: the documents of one day. Closing it ends the program.
class FrmPianificazione final : public QMainWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FrmPianificazione)

public:
    FrmPianificazione(ProgramState &state, Dialogs &dialogs, Opener &opener, QWidget *parent = nullptr);

    // Shows the documents of a "dd/mm/yyyy" day.
    void showDay(const QString &day);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QWidget *buildDayBar(QWidget *parent);
    QWidget *buildCommands(QWidget *parent);
    QPushButton *addCommand(QWidget *parent, const QString &name, const QString &caption,
                            const QStringList &screens);
    void fillGrid();
    void openRow(int row);
    void newWorkReport();
    void openWorkReport();

    ProgramState &m_state;
    Dialogs &m_dialogs;
    Opener &m_opener;
    DayBar *m_dayBar = nullptr;
    QCheckBox *m_chkordxcli = nullptr;
    QTableWidget *m_grid = nullptr;
};
