#pragma once

#include <QDialog>

class Dialogs;
class Opener;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTableWidget;
struct OverviewRow;
struct ProgramState;

// The job overview: jobs of every customer or one, with the days worked in a month.
class FrmCommesseZoom final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FrmCommesseZoom)

public:
    FrmCommesseZoom(ProgramState &state, Dialogs &dialogs, Opener &opener, QWidget *parent = nullptr);

private:
    QWidget *buildFilters();
    void chooseMonth(int index);
    void chooseCustomer();
    void extract();
    void addRow(int row, const OverviewRow &job);
    void newJob();
    // The movement lists on the selected job and the month; a note also hands over the month.
    void movementReport(bool note);
    QDate monthStart() const;

    ProgramState &m_state;
    Dialogs &m_dialogs;
    Opener &m_opener;
    QComboBox *m_month = nullptr;
    QComboBox *m_stateFilter = nullptr;
    QLineEdit *m_from = nullptr;
    QLineEdit *m_to = nullptr;
    QLabel *m_account = nullptr;
    QLabel *m_customer = nullptr;
    QCheckBox *m_unworked = nullptr;
    QTableWidget *m_grid = nullptr;
};
