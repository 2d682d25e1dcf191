#pragma once

#include "forms/recordscreen.h"

struct PrintRequest;

// The vehicles screen: one row of ZEB_AUTOMEZZI at a time, with the commands that open the
// vehicle's deadlines and interventions and print its cards.
class FrmAutomezzi final : public RecordScreen {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FrmAutomezzi)

public:
    FrmAutomezzi(ProgramState &state, Dialogs &dialogs, Opener &opener, QWidget *parent = nullptr);

protected:
    void checkField(QWidget *field) override;
    bool checkBeforeSave() override;
    void removeAlso(int row) override;

private:
    bool periodRefused(QWidget *field);
    void addToolbarCommand(int index, const QString &caption, const QString &screen,
                           const std::function<bool()> &prepare);
    // Prepares a print of the current vehicle; false, after saying why, when it cannot be printed.
    bool preparePrint(void (*prepare)(ProgramState &, const PrintRequest &), int code);
    bool storeCurrentVehicle();
};
