#pragma once

#include <QMainWindow>

class Dialogs;
class Opener;
class QLabel;
class QLineEdit;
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
    ProgramState &m_state;
    Dialogs &m_dialogs;
    Opener &m_opener;
    QLineEdit *m_txtDataSys = nullptr;
    QLineEdit *m_txtvaiAllaData = nullptr;
    QLabel *m_lblrevision = nullptr;
};
