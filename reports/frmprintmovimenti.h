#pragma once

#include <QDialog>

class Dialogs;
class Opener;
class QComboBox;
struct ProgramState;

namespace reports {

class MovementFilterFields;

// "Stampa noleggi automezzi" of the movements: the daily movements of a period, optionally of
// one customer, job, vehicle or driver, all of them, those generated from dry-hire rentals or
// the others (report 237). The job overview hands over the month, the account and the job.
class FrmPrintMovimenti final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FrmPrintMovimenti)

public:
    FrmPrintMovimenti(ProgramState &state, Dialogs &dialogs, Opener &opener, QWidget *parent = nullptr);

private:
    void ok();

    ProgramState &m_state;
    Dialogs &m_dialogs;
    Opener &m_opener;
    MovementFilterFields *m_fields = nullptr;
    QComboBox *m_selection = nullptr;
};

} // namespace reports
