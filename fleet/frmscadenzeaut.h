#pragma once

#include "forms/recordscreen.h"

// "Scadenze automezzo": the dated deadlines of the current vehicle, one row per deadline type,
// in AUTOMEZZISCAD. The vehicle comes from the screen that opens it (the vehicle text).
class FrmScadenzeAut final : public RecordScreen {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FrmScadenzeAut)

public:
    FrmScadenzeAut(ProgramState &state, Dialogs &dialogs, Opener &opener, QWidget *parent = nullptr);

protected:
    void newRecord() override;
    bool checkBeforeSave() override;
    void completeValues(QVariantMap &values, Mode mode) override;
    void rowShown() override;
    void findRecord() override;
    QString codeAsStored(const QString &typed) const override;

private:
    void showVehicle();
    void chooseType();
    void openTypes();

    QString m_vehicle;
    QString m_vehicleDescription;
};
