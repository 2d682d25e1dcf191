#include "jobs/frmfindtabella.h"

#include "app/program_state.h"
#include "jobs/tablesearch.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace {

// Description in 30 characters, " = ", the code; or key, tab, date and text.
constexpr int lineWidth = 70;

} // namespace

FrmFindTabella::FrmFindTabella(ProgramState &state, Dialogs &dialogs, QWidget *parent)
    : SearchDialog(state, dialogs, parent), m_kind(state.tableKind)
{
    setObjectName(QStringLiteral("frmfindtabella"));
    setWindowTitle(jobs::tableSearchTitle(m_kind));

    auto *textLabel = new QLabel(QStringLiteral("Testo da ce&rcare :"), this);
    m_text = new QLineEdit(this);
    m_text->setObjectName(QStringLiteral("Text1"));
    textLabel->setBuddy(m_text);
    m_withDisabled = new QCheckBox(QStringLiteral("Mostra anche i &disabilitati"), this);
    m_withDisabled->setObjectName(QStringLiteral("chkdisabilitati"));

    auto *listLabel = new QLabel(QStringLiteral("E&lenco :"), this);
    auto *list = new QListWidget(this);
    list->setObjectName(QStringLiteral("List1"));
    list->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    list->setMinimumWidth(list->fontMetrics().horizontalAdvance(QString(lineWidth, QLatin1Char('M')))
                          + list->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 8);
    list->setMinimumHeight(list->fontMetrics().height() * 16);
    listLabel->setBuddy(list);

    auto *ok = new QPushButton(QStringLiteral("Conferma"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    auto *cancel = new QPushButton(QStringLiteral("&Annulla"), this);
    cancel->setObjectName(QStringLiteral("cmdCanc"));
    for (QPushButton *button : {ok, cancel})
        button->setAutoDefault(false);

    auto *textRow = new QHBoxLayout;
    textRow->addWidget(textLabel);
    textRow->addWidget(m_text, 1);
    auto *buttonsRow = new QHBoxLayout;
    buttonsRow->addWidget(m_withDisabled);
    buttonsRow->addStretch();
    buttonsRow->addWidget(ok);
    buttonsRow->addWidget(cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(textRow);
    layout->addWidget(listLabel);
    layout->addWidget(list, 1);
    layout->addLayout(buttonsRow);

    setList(list);
    connect(m_withDisabled, &QCheckBox::toggled, this, &FrmFindTabella::markStale);
    connect(ok, &QPushButton::clicked, this, &FrmFindTabella::confirm);
    connect(cancel, &QPushButton::clicked, this, &FrmFindTabella::reject);
    for (const QKeySequence &key : {QKeySequence(Qt::Key_F6), QKeySequence(Qt::Key_F12)})
        connect(new QShortcut(key, this), &QShortcut::activated, this, &FrmFindTabella::confirm);

    const bool byText = jobs::filtersByText(m_kind);
    textLabel->setVisible(byText);
    m_text->setVisible(byText);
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
    search.text = m_text->text();
    search.withDisabled = m_withDisabled->isChecked();
    return jobs::findTableRows(search);
}
