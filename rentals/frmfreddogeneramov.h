#pragma once

#include "rentals/rentallist.h"

#include <QDialog>

class Dialogs;
class Opener;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QTableWidget;
struct ProgramState;

// "Genera movimenti per i noleggi a freddo aperti": the rentals listed, their daily movements
// generated up to the working date (or the day before their return), and the list of a day's
// rental movements printed.
class FrmFreddoGeneraMov final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FrmFreddoGeneraMov)

public:
    FrmFreddoGeneraMov(ProgramState &state, Dialogs &dialogs, Opener &opener, QWidget *parent = nullptr);

    // Not left while a run goes on: it is stopped with its progress dialog.
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void fillList();
    void generate();
    void printDay();

    ProgramState &m_state;
    Dialogs &m_dialogs;
    Opener &m_opener;
    QList<rentals::RentalListRow> m_rows;
    QTableWidget *m_grid = nullptr;
    QCheckBox *m_closedToo = nullptr;
    QCheckBox *m_zeb = nullptr;
    QLineEdit *m_day = nullptr;
    QPushButton *m_print = nullptr;
    QList<QWidget *> m_commands; // switched off while a run goes on
    bool m_running = false;
};
