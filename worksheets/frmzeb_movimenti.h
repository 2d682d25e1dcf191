/*
 * Declares the dialog for one movement row, with one field and name label per driver held in fixed
 * arrays of movementDrivers entries. Its three flags work together: m_number says whether a stored
 * movement is open, m_editing whether changes are allowed, and m_closing whether Esc and close
 * requests may end the dialog.
 */
#pragma once

#include "worksheets/movement.h"

#include <QDialog>

#include <array>

class Dialogs;
class FieldBehaviour;
class Opener;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
struct ProgramState;

// "Gestione movimenti": one movement of ZEB_MOVIMENTI, entered or corrected by hand. Opened
// with the movement's number in the document identifier (0 for a new one); it closes after a
// save, a deletion or a confirmed cancel.
class FrmZebMovimenti final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FrmZebMovimenti)

public:
    FrmZebMovimenti(ProgramState &state, Dialogs &dialogs, Opener &opener, QWidget *parent = nullptr);

    void reject() override; // Esc: leaves, or while editing asks to drop the changes

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QLineEdit *addField(const QString &name, int maxLength, const QString &tag);
    QPushButton *addPick(const QString &name, const QString &text, const std::function<void()> &pick);
    void load(long number);
    void showMovement(const worksheets::Movement &movement);
    worksheets::Movement typed() const;
    void fieldLeft(QWidget *field);
    void refreshNames();
    void refreshTotals();
    void setEditing(bool editing);
    void edit();
    void save();
    void deleteOrCancel();
    void pickDriver(int row);
    void pickCustomer();
    void pickJob();
    void leave();

    ProgramState &m_state;
    Dialogs &m_dialogs;
    Opener &m_opener;
    // Movement number from ProgramState; 0 or less means a new movement, which cannot be deleted.
    long m_number = 0;
    // True while fields may be changed; fieldLeft, save and the picks do nothing without it.
    bool m_editing = false;
    // Set only on the way out; until then reject() and closeEvent keep the dialog open.
    bool m_closing = false;
    FieldBehaviour *m_behaviour = nullptr;
    QFrame *m_frame = nullptr;
    QLabel *m_lblID = nullptr;
    QCheckBox *m_chkModifica = nullptr;
    QLineEdit *m_date = nullptr;
    QLineEdit *m_customer = nullptr;
    QLineEdit *m_job = nullptr;
    QLineEdit *m_vehicle = nullptr;
    // Indexed by driver row, 0 to movementDrivers - 1, matching Movement::drivers and
    // Movement::hours.
    std::array<QLineEdit *, worksheets::movementDrivers> m_drivers{};
    std::array<QLineEdit *, worksheets::movementDrivers> m_hours{};
    std::array<QLabel *, worksheets::movementDrivers> m_driverNames{};
    // Read-only sum filled by refreshTotals.
    QLineEdit *m_workedHours = nullptr;
    QLineEdit *m_travelHours = nullptr;
    QLineEdit *m_workPrice = nullptr;
    QLineEdit *m_travelPrice = nullptr;
    QLineEdit *m_note = nullptr;
    QLineEdit *m_description = nullptr;
    QLabel *m_customerName = nullptr;
    QLabel *m_jobName = nullptr;
    QLabel *m_vehicleName = nullptr;
    QPushButton *m_cmdedit = nullptr;
    QPushButton *m_cmdupdate = nullptr;
    QPushButton *m_cmddelete = nullptr;
    QPushButton *m_cmdclose = nullptr;
};
