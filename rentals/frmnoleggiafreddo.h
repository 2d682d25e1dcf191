#pragma once

#include "forms/recordscreen.h"
#include "rentals/notechecks.h"

class QLabel;

// "PRESA IN CONSEGNA MACCHINE NOLEGGIO A FREDDO": the delivery notes of the working year, one at
// a time, with the rental's transport movements written on save and removed on delete, and
// the commands to the rental's rates, stops, notes, invoices and movements.
class FrmNoleggiaFreddo final : public RecordScreen {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FrmNoleggiaFreddo)

public:
    FrmNoleggiaFreddo(ProgramState &state, Dialogs &dialogs, Opener &opener, QWidget *parent = nullptr);

protected:
    void layOutFields(FieldBlock &block) override;
    void newRecord() override;
    void fieldEntered(QWidget *field) override;
    void checkField(QWidget *field) override;
    bool checkMandatory() override;
    bool checkBeforeSave() override;
    void completeValues(QVariantMap &values, Mode mode) override;
    void writeAlso(const QVariantMap &values, Mode mode) override;
    bool confirmDelete() override;
    void removeAlso(int row) override;
    void rowShown() override;
    void findRecord() override;
    void recordSaved(const QVariantList &key, Mode mode) override;
    void recordRemoved(const QVariantList &key) override;
    QWidget *entryField(Mode mode) const override;

private:
    rentals::NoteTexts noteTexts() const;
    int noteYear() const;
    long currentId() const;
    void proposeNumber();
    void pickCustomer();
    void pickJob();
    void pickCode(const QString &fieldName, int kind);
    void addCommands();
    void openForNote(const QString &screen);
    void openMovements(long id);
    void printNote();
    void keepForSheets();
    void showSummary();

    QLabel *m_lastNumber = nullptr;  // lblultddt
    QLabel *m_lastDate = nullptr;    // lblultdata
    QString m_proposed;              // the number last proposed, replaced when proposed again
    int m_deletedMovements = 0;
};
