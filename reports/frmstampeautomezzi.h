#pragma once

#include <QDialog>

class Dialogs;
class Opener;
class QComboBox;
class QLineEdit;
struct ProgramState;

namespace reports {

// "Stampe automezzi": the fleet's deadline schedules (insurance, road tax, inspections, ENPI)
// for a period, printed through the print dialog.
class FrmStampeAutomezzi final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FrmStampeAutomezzi)

public:
    FrmStampeAutomezzi(ProgramState &state, Dialogs &dialogs, Opener &opener, QWidget *parent = nullptr);

private:
    void ok();

    ProgramState &m_state;
    Dialogs &m_dialogs;
    Opener &m_opener;
    QComboBox *m_combo1 = nullptr;
    QLineEdit *m_from = nullptr;
    QLineEdit *m_to = nullptr;
};

} // namespace reports
