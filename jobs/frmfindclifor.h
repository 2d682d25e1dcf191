#pragma once

#include "jobs/customersearch.h"
#include "jobs/searchdialog.h"

class QButtonGroup;
class QCheckBox;
class QLineEdit;

// "Ricerca Cliente": finds a customer account by name, account code, town, VAT number or fiscal
// code, or external code. The caller may leave a text in the key text; the chosen account code
// and name come back as the search result and search result name.
class FrmFindCliFor final : public jobs::SearchDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FrmFindCliFor)

public:
    FrmFindCliFor(ProgramState &state, Dialogs &dialogs, QWidget *parent = nullptr);

protected:
    QList<jobs::SearchLine> findLines() override;
    QStringList headings() const override;

private:
    jobs::CustomerSearch criteria() const;
    void keepOptions();

    QLineEdit *m_text = nullptr;
    QButtonGroup *m_by = nullptr;
    QCheckBox *m_containing = nullptr;
    QCheckBox *m_withDisabled = nullptr;
    QCheckBox *m_withoutTaxCode = nullptr;
};
