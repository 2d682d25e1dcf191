#pragma once

#include "rentals/worksheetsearch.h"

#include <QDialog>

class CustomerJobFilter;
class Dialogs;
class Opener;
class QLineEdit;
class QPushButton;
class QTableWidget;
struct ProgramState;

// "Ricerca noleggi": the work sheets found by date range, customer, job and number; "Richiama"
// opens the chosen one in the work report screen.
class FrmFindNoleggio final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FrmFindNoleggio)

public:
    FrmFindNoleggio(ProgramState &state, Dialogs &dialogs, Opener &opener, QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void extract();
    void recall();

    ProgramState &m_state;
    Dialogs &m_dialogs;
    Opener &m_opener;
    QList<rentals::WorkSheetFound> m_sheets;
    QLineEdit *m_from = nullptr;
    QLineEdit *m_to = nullptr;
    QLineEdit *m_number = nullptr;
    CustomerJobFilter *m_filter = nullptr;
    QTableWidget *m_grid = nullptr;
    QPushButton *m_recall = nullptr;
};
