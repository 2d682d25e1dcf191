#pragma once

#include <QObject>
#include <QString>

class Dialogs;
class FieldBehaviour;
class Opener;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
struct ProgramState;

// The customer and job fields of the rental finders: each with its ".." search and the name it
// stands for beside it; a code is padded with "0" when left.
class CustomerJobFilter final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CustomerJobFilter)

public:
    // The fields are named customerField and jobField ("txtFields_3", "txtFields_0"); an empty
    // name shows emptyName ("Qualsiasi" or nothing).
    CustomerJobFilter(ProgramState &state, Dialogs &dialogs, Opener &opener, FieldBehaviour *behaviour,
                      const QString &customerField, const QString &jobField, const QString &jobCaption,
                      const QString &emptyName, QWidget *parent);

    // Customer on one line, job on the next, from that row: caption, field, button, name.
    void place(QGridLayout *grid, int row) const;

    QString account() const;
    long job() const;

    QLineEdit *customerField() const { return m_customer; }
    QLineEdit *jobField() const { return m_job; }

private:
    void left(QWidget *field);
    void pickCustomer();
    void pickJob();
    void showNames();

    ProgramState &m_state;
    Dialogs &m_dialogs;
    Opener &m_opener;
    QString m_emptyName;
    QLabel *m_customerCaption = nullptr;
    QLabel *m_jobCaption = nullptr;
    QLineEdit *m_customer = nullptr;
    QLineEdit *m_job = nullptr;
    QPushButton *m_customerButton = nullptr;
    QPushButton *m_jobButton = nullptr;
    QLabel *m_customerName = nullptr;
    QLabel *m_jobName = nullptr;
};
