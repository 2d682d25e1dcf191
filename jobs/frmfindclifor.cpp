/*
 * A customer search dialog built on SearchDialog. It supplies the criteria widgets, and the base
 * class's list, confirm row and search-field handling run the search through findLines and
 * headings. The search-by choice and the three options are copied into the program state's
 * searchOptions on every change, so the next opening restores them, and every change also marks
 * the shown list stale. A text handed over by openCustomerSearch is searched at once.
 */
#include "jobs/frmfindclifor.h"

#include "forms/program_state.h"
#include "forms/windowplace.h"
#include "forms/messages.h"
#include "forms/screenparts.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Characters across the list: name, town, fiscal code and account code side by side.
constexpr int lineWidth = 92;

} // namespace

FrmFindCliFor::FrmFindCliFor(ProgramState &state, Dialogs &dialogs, QWidget *parent)
    : SearchDialog(state, dialogs, parent)
{
    setObjectName(QStringLiteral("frmfindclifor"));
    setWindowTitle(QStringLiteral("Ricerca Cliente"));

    const SearchText text = createSearchText(QStringLiteral("txtfind"));
    m_text = text.field;
    QPushButton *extract = commandButton(this, QStringLiteral("CmdEstrai"), QStringLiteral("&Estrai"));

    auto *byBox = new QGroupBox(QStringLiteral("Cerca Per :"), this);
    m_by = new QButtonGroup(this);
    auto *byLayout = new QVBoxLayout(byBox);
    const QStringList byCaptions{QStringLiteral("Ragione sociale"), QStringLiteral("&Codice conto"),
                                 QStringLiteral("C&ittà"), QStringLiteral("&Part.IVA / Cod.Fisc."),
                                 QStringLiteral("&Codice Esterno")};
    // Each button's id is its index, which must match CustomerSearchBy, because criteria and
    // headings cast checkedId to it.
    for (int i = 0; i < byCaptions.size(); ++i) {
        auto *option = new QRadioButton(byCaptions.at(i), byBox);
        option->setObjectName(QStringLiteral("Option1_%1").arg(i));
        m_by->addButton(option, i);
        byLayout->addWidget(option);
    }
    // Name is checked first, so the group has a choice even when the kept value matches no button.
    m_by->button(int(jobs::CustomerSearchBy::Name))->setChecked(true);

    auto *optionsBox = new QGroupBox(QStringLiteral("Opzioni di ricerca"), this);
    auto *optionsLayout = new QVBoxLayout(optionsBox);
    m_containing = new QCheckBox(QStringLiteral("&Trova anche quelli che contengono i caratteri indicati"), optionsBox);
    m_containing->setObjectName(QStringLiteral("Check1"));
    m_withDisabled = new QCheckBox(QStringLiteral("Mostra anche i &disattivati "), optionsBox);
    m_withDisabled->setObjectName(QStringLiteral("chkdisattivati"));
    m_withoutTaxCode = new QCheckBox(QStringLiteral("Senza codice fiscale "), optionsBox);
    m_withoutTaxCode->setObjectName(QStringLiteral("chknocodicefisc"));
    optionsLayout->addWidget(m_containing);
    optionsLayout->addWidget(m_withDisabled);
    optionsLayout->addWidget(m_withoutTaxCode);
    optionsLayout->addStretch();

    QHBoxLayout *listHead = createList(lineWidth);

    auto *textRow = new QHBoxLayout;
    textRow->addWidget(text.caption);
    textRow->addWidget(m_text, 1);
    textRow->addWidget(extract);
    auto *boxesRow = new QHBoxLayout;
    boxesRow->addWidget(byBox);
    boxesRow->addWidget(optionsBox, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(textRow);
    layout->addLayout(boxesRow);
    layout->addLayout(listHead);
    layout->addWidget(list(), 1);
    layout->addLayout(createConfirmRow());

    // The options of the last search of the run; the company's default may tick "contains".
    const ProgramState::SearchOptions &kept = m_state.searchOptions;
    // button returns null for an id that is not in the group, which leaves the Name choice in
    // place.
    if (QAbstractButton *by = m_by->button(kept.customerSearchBy))
        by->setChecked(true);
    m_containing->setChecked(kept.containing);
    m_withDisabled->setChecked(kept.withDisabled);
    m_withoutTaxCode->setChecked(kept.withoutTaxCode);
    // The company default can only tick "contains", never untick it, and it runs after the kept
    // options, so it overrides an unticked kept value.
    guardedStep(m_dialogs, objectName(), [this] {
        if (jobs::containingByDefault())
            m_containing->setChecked(true);
    });

    addSearchField(m_text);
    // idToggled fires for the button turned off and for the one turned on. Both handlers then run
    // twice per switch, and each run reads only the current state, so the result is the same.
    connect(m_by, &QButtonGroup::idToggled, this, &FrmFindCliFor::markStale);
    for (QCheckBox *box : {m_containing, m_withDisabled, m_withoutTaxCode})
        connect(box, &QCheckBox::toggled, this, &FrmFindCliFor::markStale);
    connect(m_by, &QButtonGroup::idToggled, this, &FrmFindCliFor::keepOptions);
    for (QCheckBox *box : {m_containing, m_withDisabled, m_withoutTaxCode})
        connect(box, &QCheckBox::toggled, this, &FrmFindCliFor::keepOptions);
    connect(extract, &QPushButton::clicked, this, [this] { fillAndGoToList(m_text); });
    // The default above was applied before these connections existed, so this call is what stores
    // it in searchOptions.
    keepOptions();

    // This only sets the text; the search itself starts below, once the window is placed.
    m_text->setText(jobs::openCustomerSearch(m_state));
    placeWindow(this);

    // A text handed over is searched at once; otherwise the user types one first.
    if (m_text->text().isEmpty())
        m_text->setFocus();
    else
        fillAndGoToList(m_text);
}

void FrmFindCliFor::keepOptions()
{
    ProgramState::SearchOptions &kept = m_state.searchOptions;
    // The group always has a checked button here, so checkedId is one of the five ids.
    kept.customerSearchBy = m_by->checkedId();
    kept.containing = m_containing->isChecked();
    kept.withDisabled = m_withDisabled->isChecked();
    kept.withoutTaxCode = m_withoutTaxCode->isChecked();
}

jobs::CustomerSearch FrmFindCliFor::criteria() const
{
    jobs::CustomerSearch search;
    search.by = jobs::CustomerSearchBy(m_by->checkedId());
    search.text = m_text->text();
    search.containing = m_containing->isChecked();
    search.withDisabled = m_withDisabled->isChecked();
    search.withoutTaxCode = m_withoutTaxCode->isChecked();
    return search;
}

QStringList FrmFindCliFor::headings() const
{
    // The headings follow the search-by choice, so a change of choice changes the list's columns.
    return jobs::customerHeadings(jobs::CustomerSearchBy(m_by->checkedId()));
}

QList<jobs::SearchLine> FrmFindCliFor::findLines()
{
    // The search runs over the customer ledger kept in the program state.
    return jobs::findCustomers(criteria(), m_state.customerLedger);
}
