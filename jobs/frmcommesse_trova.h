#pragma once

#include <QDialog>

class Dialogs;
class Opener;
class QLabel;
class QRadioButton;
class QLineEdit;
class QTableWidget;
struct ProgramState;

// Picks a job of the customer in the key text; the chosen job number is handed back in the
// search result, empty when cancelled.
class FrmCommesseTrova final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FrmCommesseTrova)

public:
    FrmCommesseTrova(ProgramState &state, Dialogs &dialogs, Opener &opener, QWidget *parent = nullptr);

    // However the screen is left without confirming (Annulla, Escape, the window's close),
    // no job is handed back.
    void reject() override;

private:
    void fillList();
    void confirm();
    void addJob();

    ProgramState &m_state;
    Dialogs &m_dialogs;
    Opener &m_opener;
    QString m_account;
    QRadioButton *m_closed = nullptr;
    QTableWidget *m_list = nullptr;
    QLineEdit *m_filter = nullptr;
};
