#pragma once

#include <QDialog>

class Dialogs;
class Opener;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
struct ProgramState;

// The search over the movements entered by hand, by dates, customer, job and number; the
// chosen one opens in the movement record.
class FrmFindMovimento final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FrmFindMovimento)

public:
    FrmFindMovimento(ProgramState &state, Dialogs &dialogs, Opener &opener, QWidget *parent = nullptr);

private:
    QLineEdit *addField(const QString &name, int maxLength, const QString &tag);
    void fieldLeft(QWidget *field);
    void customerChanged();
    void jobChanged();
    void chooseCustomer();
    void chooseJob();
    void openJobOrders();
    void openSites();
    void search();
    void recall();

    ProgramState &m_state;
    Dialogs &m_dialogs;
    Opener &m_opener;
    QLineEdit *m_from = nullptr;
    QLineEdit *m_to = nullptr;
    QLineEdit *m_customer = nullptr;
    QLineEdit *m_job = nullptr;
    QLineEdit *m_number = nullptr;
    QLabel *m_customerName = nullptr;
    QLabel *m_jobName = nullptr;
    QLabel *m_found = nullptr;
    QTableWidget *m_grid = nullptr;
    QPushButton *m_recall = nullptr;
};
