#pragma once

#include "forms/recordscreen.h"
#include "rentals/satellites.h"

#include <QDate>
#include <QString>

// The rates, stops, notes or invoices of the rental handed over in the document identifier:
// one record form configured four ways.
class FrmSatelliteFreddo final : public RecordScreen {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FrmSatelliteFreddo)

public:
    FrmSatelliteFreddo(rentals::Satellite satellite, ProgramState &state, Dialogs &dialogs, Opener &opener,
                       QWidget *parent = nullptr);

protected:
    void layOutFields(FieldBlock &block) override;
    bool checkMandatory() override;
    void completeValues(QVariantMap &values, Mode mode) override;
    bool confirmDelete() override;
    void findRecord() override;
    void rowShown() override;

private:
    void printRows();

    rentals::Satellite m_satellite;
    long m_rentalId = 0;
    QDate m_handOver;
    QString m_noteName;
};
