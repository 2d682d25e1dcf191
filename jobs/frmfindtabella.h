#pragma once

#include "jobs/searchdialog.h"

class QCheckBox;
class QLineEdit;

// Picks a row of one small table, chosen by the table kind the caller sets (and the current
// vehicle for a vehicle's deadlines and interventions); the row's key and name come back as the
// search result and search result name.
class FrmFindTabella final : public jobs::SearchDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FrmFindTabella)

public:
    FrmFindTabella(ProgramState &state, Dialogs &dialogs, QWidget *parent = nullptr);

protected:
    QList<jobs::SearchLine> findLines() override;
    QStringList headings() const override;

private:
    int m_kind = 0;
    QLineEdit *m_text = nullptr;
    QCheckBox *m_withDisabled = nullptr;
};
