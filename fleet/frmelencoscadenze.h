#pragma once

#include "fleet/deadlinesoverview.h"

#include <QDialog>

class Dialogs;
class Opener;
class QLabel;
class QTableWidget;
struct ProgramState;

// "Scadenzario automezzi": the deadlines overdue and those due within 30 days of the working
// date, by due date. A row opens its vehicle, or its deadline among the vehicle's deadlines.
class FrmElencoScadenze final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FrmElencoScadenze)

public:
    FrmElencoScadenze(ProgramState &state, Dialogs &dialogs, Opener &opener, QWidget *parent = nullptr);

private:
    void fill();
    void openRow(int row);

    ProgramState &m_state;
    Dialogs &m_dialogs;
    Opener &m_opener;
    QLabel *m_summary = nullptr;
    QTableWidget *m_grid = nullptr;
    QList<fleet::Deadline> m_deadlines;
};

// "Scadute: 2 - entro 30 giorni: 5", or that none is due.
QString deadlinesSummary(const fleet::DeadlinesOverview &overview);

// How many days from the working date: "scaduta da 3 giorni", "oggi", "tra 5 giorni".
QString daysToGo(const QDate &workingDay, const QDate &due);
