/*
 * A table-lookup dialog on SearchDialog whose table kind is fixed from state.tableKind when it is
 * built. The kind sets the title, whether the text field is shown and used for filtering, and
 * whether the disabled checkbox appears. findLines puts the kind, the vehicle code, the text, the
 * disabled flag and the working date into a TableSearch. F6 and F12 confirm, like the confirm row.
 */
#include "jobs/frmfindtabella.h"

#include "forms/datetext.h"
#include "forms/program_state.h"
#include "forms/windowplace.h"
#include "jobs/tablesearch.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QShortcut>
#include <QVBoxLayout>

namespace {

// Description in 30 characters, " = ", the code; or key, tab, date and text.
constexpr int lineWidth = 70;

} // namespace

// The kind is copied once, so later changes to state.tableKind do not affect an open dialog.
FrmFindTabella::FrmFindTabella(ProgramState &state, Dialogs &dialogs, QWidget *parent)
    : SearchDialog(state, dialogs, parent), m_kind(state.tableKind)
{
    setObjectName(QStringLiteral("frmfindtabella"));
    setWindowTitle(jobs::tableSearchTitle(m_kind));

    const SearchText text = createSearchText(QStringLiteral("Text1"));
    m_text = text.field;
    m_withDisabled = new QCheckBox(QStringLiteral("Mostra anche i &disabilitati"), this);
    m_withDisabled->setObjectName(QStringLiteral("chkdisabilitati"));
    QLabel *listLabel = createList(lineWidth);

    auto *textRow = new QHBoxLayout;
    textRow->addWidget(text.caption);
    textRow->addWidget(m_text, 1);
    QHBoxLayout *buttonsRow = createConfirmRow();
    // The checkbox goes at the left end of the confirm row.
    buttonsRow->insertWidget(0, m_withDisabled);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(textRow);
    layout->addWidget(listLabel);
    layout->addWidget(list(), 1);
    layout->addLayout(buttonsRow);

    m_withDisabled->setChecked(m_state.searchOptions.tableWithDisabled);
    connect(m_withDisabled, &QCheckBox::toggled, this, &FrmFindTabella::markStale);
    // The flag is stored on every toggle, so the next table search opens with the same setting.
    connect(m_withDisabled, &QCheckBox::toggled, this,
            [this](bool checked) { m_state.searchOptions.tableWithDisabled = checked; });
    for (const QKeySequence &key : {QKeySequence(Qt::Key_F6), QKeySequence(Qt::Key_F12)})
        connect(new QShortcut(key, this), &QShortcut::activated, this, &FrmFindTabella::confirm);

    placeWindow(this);

    const bool byText = jobs::filtersByText(m_kind);
    text.caption->setVisible(byText);
    m_text->setVisible(byText);
    // Only the kinds that filter by text register the field; for the others the list is filled
    // with no search field.
    if (byText)
        addSearchField(m_text);
    m_withDisabled->setVisible(jobs::hasDisabledRows(m_kind));
    // The tables chosen by name wait for the text; the others are listed at once.
    if (byText)
        m_text->setFocus();
    else
        fillAndGoToList(nullptr);
}

QList<jobs::SearchLine> FrmFindTabella::findLines()
{
    jobs::TableSearch search;
    search.kind = m_kind;
    search.vehicle = m_state.vehicleCode;
    // For kinds that do not filter by text the field is hidden and never typed in, so its text
    // stays empty.
    search.text = m_text->text();
    search.withDisabled = m_withDisabled->isChecked();
    // The working date is passed as the search day.
    search.day = dateFromText(m_state.workingDate);
    return jobs::findTableRows(search);
}
