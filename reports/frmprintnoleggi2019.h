#pragma once

#include <QDialog>

class Dialogs;
class Opener;
class QCheckBox;
class QComboBox;
struct ProgramState;

namespace reports {

class MovementFilterFields;

// "Stampa noleggi automezzi": the lists of the rental and work-report movements of a period, by
// vehicle, by customer, site and vehicle, by driver or slinger, or by type of work, printed
// through the print dialog after the report database is refilled.
class FrmPrintNoleggi2019 final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FrmPrintNoleggi2019)

public:
    FrmPrintNoleggi2019(ProgramState &state, Dialogs &dialogs, Opener &opener, QWidget *parent = nullptr);

private:
    void ok();
    void applySheetPreset();

    ProgramState &m_state;
    Dialogs &m_dialogs;
    Opener &m_opener;
    MovementFilterFields *m_fields = nullptr;
    QComboBox *m_combo1 = nullptr;
    QComboBox *m_combo2 = nullptr;
    QComboBox *m_combo3 = nullptr;
    QCheckBox *m_unpaid = nullptr;
    QCheckBox *m_rentalsOnly = nullptr;
    QCheckBox *m_ddtSummary = nullptr;
    QCheckBox *m_continuous = nullptr;
};

} // namespace reports
