#pragma once

#include <QDialog>

class QDate;
struct ProgramState;

// Picks a day: the picked date becomes "dd/mm/yyyy", or empty when closed without a choice.
// Each opening starts from the working date, not from the day the caller shows.
class FrmCalendario final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FrmCalendario)

public:
    explicit FrmCalendario(ProgramState &state, QWidget *parent = nullptr);

private:
    void pick(const QDate &day);

    ProgramState &m_state;
};
