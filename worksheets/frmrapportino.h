#pragma once

#include "forms/recordscreen.h"
#include "worksheets/workreport.h"

class QLabel;

// The work report "Rapporto di lavoro": one row of ZEB_FOGLILAV, opened new (document
// identifier 0 and the new-record flag) or on the report of the handed-over identifier. Its six
// rows of vehicle, driver, slinger and group are one grid line each.
class FrmRapportino final : public RecordScreen {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FrmRapportino)

public:
    FrmRapportino(ProgramState &state, Dialogs &dialogs, Opener &opener, QWidget *parent = nullptr);

protected:
    void layOutFields(FieldBlock &block) override;
    void newRecord() override;
    void fieldEntered(QWidget *field) override;
    void checkField(QWidget *field) override;
    bool checkMandatory() override;
    void completeValues(QVariantMap &values, Mode mode) override;
    std::optional<WriteRefusal> settleInTransaction(QVariantMap &values, Mode mode) override;
    void writeAlso(const QVariantMap &values, Mode mode) override;
    void recordSaved(const QVariantList &key, Mode mode) override;
    bool confirmDelete() override;
    void rowShown() override;

private:
    worksheets::WorkReportSlots readSlots() const;
    void showSlots(const worksheets::WorkReportSlots &slots);
    void RICALCOLA();
    void customerLeft();
    void jobLeft();
    void connectPicks();
    void pickTableRow(const QString &fieldName, int tableKind);
    void pickCustomer();
    void pickJob();
    void openScreen(const QString &screen);

    long m_documentId = 0;
    QLabel *m_lblid = nullptr;
    QLabel *m_lblIDCommissione = nullptr;
    QString m_takenNumber; // the number shown at Add, had another workstation taken it: the save tells
};
