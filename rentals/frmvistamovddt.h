#pragma once

#include "rentals/movementsview.h"

#include <QDialog>

class Dialogs;
class QTableWidget;
struct ProgramState;

// "Vista movimenti ddt selezionato": the rental movements of the note handed over in the
// document identifier; deleting one records its day as a cancelled stop.
class FrmVistaMovDdt final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FrmVistaMovDdt)

public:
    FrmVistaMovDdt(ProgramState &state, Dialogs &dialogs, QWidget *parent = nullptr);

private:
    void fill(int selectRow);
    void removeSelected();

    ProgramState &m_state;
    Dialogs &m_dialogs;
    long m_rentalId = 0;
    QList<rentals::RentalMovement> m_rows;
    QTableWidget *m_grid = nullptr;
};
