#pragma once

#include <QDialog>

#include <memory>

class DayBar;
class Dialogs;
class Opener;
class PlanningGridModel;
class QTableView;
struct ProgramState;
namespace worksheets {
class PlanningDay;
}

// The vehicle day sheet "Planning Automezzi": every movement of a day, with a placeholder row
// for each vehicle of the fleet, from which movements are opened, added and printed.
class FrmPlanningAutomezzi final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FrmPlanningAutomezzi)

public:
    FrmPlanningAutomezzi(ProgramState &state, Dialogs &dialogs, Opener &opener, QWidget *parent = nullptr);
    ~FrmPlanningAutomezzi() override;

    // Shows a "dd/mm/yyyy" day, its rows prepared first when asked.
    void showDay(const QString &day, bool prepare);

private:
    QWidget *buildDayBar();
    QWidget *buildCommands();
    void setUpGrid();
    void fillGrid();
    void openRow(int row);
    void newMovement();
    void openMovement();
    void printSheet();
    int selectedRow() const;
    worksheets::PlanningDay &planningDay();

    ProgramState &m_state;
    Dialogs &m_dialogs;
    Opener &m_opener;
    DayBar *m_dayBar = nullptr;
    QTableView *m_grid = nullptr;
    PlanningGridModel *m_model = nullptr;
    std::unique_ptr<worksheets::PlanningDay> m_day;
};
