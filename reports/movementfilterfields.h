#pragma once

#include "reports/movementfilter.h"

#include <QWidget>

class Dialogs;
class FieldBehaviour;
class Opener;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
struct ProgramState;

namespace reports {

// The period and the four codes of the movement report screens: "dalla Data :", "Alla Data :",
// "Cliente :", "Cantiere :", "Automezzo :", "Autista  :". Each code has its search button ".."
// (F6 in the field does the same) and a label with the name found; F5 opens the screen that
// keeps the codes (the drivers screen for the driver, the sites screen for the job, the
// vehicles screen for the vehicle). A code is padded with zeros when the field is left.
class MovementFilterFields final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MovementFilterFields)

public:
    MovementFilterFields(ProgramState &state, Dialogs &dialogs, Opener &opener, QWidget *parent = nullptr);

    MovementFilter filter() const;
    // Shows a filter, with the names of its codes.
    void setFilter(const MovementFilter &filter);
    // The field of that objectName ("txtFields_3"); nullptr for another name.
    QWidget *field(const QString &name) const;
    // The field of a print parameter ("dadata", "cliente"...); nullptr for another name.
    QWidget *fieldFor(const QString &parameter) const;
    FieldBehaviour *behaviour() const { return m_behaviour; }

private:
    enum Code { Customer, Job, Vehicle, Driver, CodeCount };
    struct CodeField {
        QLineEdit *field = nullptr;
        QPushButton *search = nullptr;
        QLabel *name = nullptr;
    };

    void addCode(Code code, QGridLayout *grid, int row);
    void codeLeft(Code code);
    void showName(Code code);
    void search(Code code);
    void openKeeper(Code code);
    bool chooseCustomer();

    ProgramState &m_state;
    Dialogs &m_dialogs;
    Opener &m_opener;
    FieldBehaviour *m_behaviour = nullptr;
    QLineEdit *m_from = nullptr;
    QLineEdit *m_to = nullptr;
    CodeField m_codes[CodeCount];
};

} // namespace reports
