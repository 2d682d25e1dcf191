#pragma once

#include "forms/recordscreen.h"

class QCheckBox;
class QLabel;

// The job orders of the customer in the program-wide customer account, one at a time.
class FrmCommesse final : public RecordScreen {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FrmCommesse)

public:
    FrmCommesse(ProgramState &state, Dialogs &dialogs, Opener &opener, QWidget *parent = nullptr);

protected:
    void newRecord() override;
    void checkField(QWidget *field) override;
    bool checkBeforeSave() override;
    void completeValues(QVariantMap &values, Mode mode) override;
    std::optional<WriteRefusal> settleInTransaction(QVariantMap &values, Mode mode) override;
    void recordSaved(const QVariantList &key, Mode mode) override;
    bool deleteAllowed() override;
    bool confirmDelete() override;
    void rowShown() override;
    void findRecord() override;

private:
    void showAmount();
    // The job shown (its IDCOMMESSA), or 0 after saying that none is.
    long shownJob();
    void openWorkSheets();
    void openMovements();
    // The job's own documents folder, or the folder holding every job's.
    void openDocuments(bool ownFolder);

    QString m_account;
    QString m_takenNumber; // the number shown, had another workstation taken it: the save tells
    QLabel *m_id = nullptr;
    QCheckBox *m_closed = nullptr;
};
