#pragma once

#include "forms/recordscreen.h"

// "Interventi Automezzo": the maintenance interventions of the current vehicle, read and
// written through INTERVENTI: date, kilometres, hours, what was done, the checklist, who worked
// and for how long. The vehicle comes from the screen that opens it (the vehicle text).
class FrmInterventi final : public RecordScreen {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FrmInterventi)

public:
    FrmInterventi(ProgramState &state, Dialogs &dialogs, Opener &opener, QWidget *parent = nullptr);

protected:
    void newRecord() override;
    bool checkBeforeSave() override;
    void completeValues(QVariantMap &values, Mode mode) override;
    void findRecord() override;
    void rowShown() override;

private:
    void showVehicle();

    QString m_vehicle;
    QString m_vehicleDescription;
};
