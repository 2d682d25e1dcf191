#include "forms/recordscreen.h"

#include "forms/program_state.h"
#include "db/connections.h"
#include "db/dberror.h"
#include "db/transaction.h"
#include "forms/fieldvalues.h"
#include "forms/messages.h"
#include "forms/opener.h"
#include "forms/screenparts.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QStyle>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QString cancelCaption = QStringLiteral("&Annulla");
const QString deleteCaptionAfterUse = QStringLiteral("&Cancella");
const QString tableSearch = QStringLiteral("frmfindtabella");

} // namespace

RecordScreen::RecordScreen(ProgramState &state, Dialogs &dialogs, Opener &opener, QWidget *parent)
    : QDialog(parent), m_state(state), m_dialogs(dialogs), m_opener(opener)
{
    // The screen is left only through its exit command: no close button, Esc ignored.
    setWindowFlags((windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
                   & ~(Qt::WindowCloseButtonHint | Qt::WindowContextHelpButtonHint));
}

void RecordScreen::setUp(Definition definition)
{
    m_definition = std::move(definition);
    m_deleteCaption = m_definition.deleteCaption;
    setObjectName(m_definition.name);
    setWindowTitle(m_definition.title);
    m_table = std::make_unique<RecordTable>(m_definition.table);
    m_behaviour = new FieldBehaviour(m_state.workingYear, m_definition.options, this);
    connect(m_behaviour, &FieldBehaviour::fieldLeft, this, &RecordScreen::fieldLeft);

    auto *layout = new QVBoxLayout(this);
    m_frame = new QFrame(this);
    m_frame->setObjectName(QStringLiteral("Frame1"));
    buildFields(layout);

    m_chkModifica = new QCheckBox(this);
    m_chkModifica->setObjectName(QStringLiteral("chkModifica"));
    m_chkModifica->hide();

    auto *middle = new QHBoxLayout;
    m_grid = new QTableView(this);
    m_grid->setObjectName(QStringLiteral("DBGrid1"));
    m_grid->setAccessibleName(QStringLiteral("Elenco"));
    m_gridModel = new RecordGridModel(*m_table, m_definition.grid, this);
    m_grid->setModel(m_gridModel);
    setUpRowView(m_grid);
    m_grid->horizontalHeader()->setStretchLastSection(true);
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) {
                if (m_mode == Mode::Browse && current.isValid() && current.row() != m_row)
                    showRow(current.row());
            });
    middle->addWidget(m_grid, 1);
    m_toolbar = new QFrame(this);
    m_toolbar->setObjectName(QStringLiteral("FrmToolbar"));
    auto *toolbarLayout = new QVBoxLayout(m_toolbar);
    toolbarLayout->setContentsMargins(0, 0, 0, 0);
    toolbarLayout->addStretch(1);
    middle->addWidget(m_toolbar);
    layout->addLayout(middle, 1);

    layout->addWidget(buildNavigator());

    auto *commands = new QHBoxLayout;
    m_cmdadd = commandButton(this, QStringLiteral("cmdadd"), QStringLiteral("&Aggiungi"));
    m_cmdedit = commandButton(this, QStringLiteral("cmdedit"), QStringLiteral("&Modifica"));
    m_cmdupdate = commandButton(this, QStringLiteral("cmdupdate"), QStringLiteral("&Registra"));
    m_cmdfind = commandButton(this, QStringLiteral("cmdfind"), QStringLiteral("&Trova"));
    m_cmddelete = commandButton(this, QStringLiteral("cmddelete"), m_deleteCaption);
    m_cmdclose = commandButton(this, QStringLiteral("cmdclose"), QStringLiteral("&Uscita"));
    for (QPushButton *button : {m_cmdadd, m_cmdedit, m_cmdupdate, m_cmdfind, m_cmddelete, m_cmdclose})
        commands->addWidget(button);
    layout->addLayout(commands);
    connect(m_cmdadd, &QPushButton::clicked, this, &RecordScreen::add);
    connect(m_cmdedit, &QPushButton::clicked, this, &RecordScreen::edit);
    connect(m_cmdupdate, &QPushButton::clicked, this, &RecordScreen::save);
    connect(m_cmdfind, &QPushButton::clicked, this, &RecordScreen::find);
    connect(m_cmddelete, &QPushButton::clicked, this, [this] {
        if (m_mode == Mode::Browse)
            remove();
        else
            cancel();
    });
    connect(m_cmdclose, &QPushButton::clicked, this, [this] {
        m_closing = true;
        accept();
    });

    if (m_definition.size.isEmpty())
        adjustSize();
    else
        resize(m_definition.size);
    CentraSchermata(this);

    reloadRows();
    showRow(m_table->isEmpty() ? -1 : 0);
    setMode(Mode::Browse, nullptr);
}

void RecordScreen::buildFields(QLayout *into)
{
    auto *frameLayout = new QGridLayout(m_frame);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    into->addWidget(m_frame);

    // Groups in the order their first field is declared. The fields of no group and a group
    // holding notes take a whole line; titled groups stand side by side.
    QStringList groups;
    for (const Field &declared : std::as_const(m_definition.fields)) {
        if (!groups.contains(declared.group))
            groups.append(declared.group);
    }
    const int groupColumns = qMax(1, m_definition.groupColumns);
    int groupRow = 0;
    int groupColumn = 0;
    for (const QString &group : groups) {
        const int pairs = qMax(1, group.isEmpty() ? m_definition.fieldColumns : m_definition.groupFieldColumns);
        QWidget *box = group.isEmpty() ? new QWidget(m_frame) : new QGroupBox(group, m_frame);
        auto *grid = new QGridLayout(box);
        if (group.isEmpty())
            grid->setContentsMargins(0, 0, 0, 0);
        bool wide = false;
        int line = 0;
        int pair = 0;
        for (const Field &declared : std::as_const(m_definition.fields)) {
            if (declared.group != group)
                continue;
            QWidget *widget = nullptr;
            QLabel *label = nullptr;
            if (declared.widget == Field::Widget::Check) {
                widget = new QCheckBox(declared.caption, box);
            } else {
                if (declared.widget == Field::Widget::Notes) {
                    auto *notes = new QPlainTextEdit(box);
                    notes->setMaximumHeight(notes->fontMetrics().lineSpacing() * 4 + 12);
                    widget = notes;
                    wide = true;
                } else {
                    auto *line = new QLineEdit(box);
                    if (declared.maxLength > 0)
                        line->setMaxLength(declared.maxLength);
                    widget = line;
                }
                label = new QLabel(declared.caption, box);
                label->setBuddy(widget);
                setFieldTag(widget, declared.tag);
                setUpperCaseOnLeave(widget, declared.upperCase);
                setKeyFilter(widget, declared.keys);
                m_behaviour->install(widget);
            }
            widget->setObjectName(declared.name);
            m_fields.insert(declared.name, widget);
            m_declared.insert(declared.name, &declared);

            if (declared.widget == Field::Widget::Notes) {
                if (pair > 0) {
                    ++line;
                    pair = 0;
                }
                grid->addWidget(label, line, 0, Qt::AlignTop);
                grid->addWidget(widget, line, 1, 1, pairs * 2 - 1);
                ++line;
                continue;
            }
            if (label)
                grid->addWidget(label, line, pair * 2);
            grid->addWidget(widget, line, pair * 2 + 1);
            if (++pair == pairs) {
                pair = 0;
                ++line;
            }
        }
        for (int pair = 0; pair < pairs; ++pair)
            grid->setColumnStretch(pair * 2 + 1, 1);
        if (wide || group.isEmpty()) {
            if (groupColumn > 0)
                ++groupRow;
            frameLayout->addWidget(box, groupRow++, 0, 1, groupColumns);
            groupColumn = 0;
            continue;
        }
        frameLayout->addWidget(box, groupRow, groupColumn, Qt::AlignTop);
        if (++groupColumn == groupColumns) {
            groupColumn = 0;
            ++groupRow;
        }
    }
}

QWidget *RecordScreen::buildNavigator()
{
    m_navigator = new QFrame(this);
    m_navigator->setObjectName(QStringLiteral("Data1"));
    m_navigator->setFrameShape(QFrame::StyledPanel);
    auto *layout = new QHBoxLayout(m_navigator);
    layout->setContentsMargins(2, 2, 2, 2);
    struct Step {
        const char *name;
        QStyle::StandardPixmap icon;
        const char *text;
        std::function<int()> row;
    };
    const QList<Step> steps = {
        {"Data1_first", QStyle::SP_MediaSkipBackward, "Primo record", [] { return 0; }},
        {"Data1_previous", QStyle::SP_MediaSeekBackward, "Record precedente", [this] { return m_row - 1; }},
        {"Data1_next", QStyle::SP_MediaSeekForward, "Record successivo", [this] { return m_row + 1; }},
        {"Data1_last", QStyle::SP_MediaSkipForward, "Ultimo record", [this] { return m_table->size() - 1; }},
    };
    m_caption = new QLabel(m_navigator);
    m_caption->setObjectName(QStringLiteral("Data1_caption"));
    m_caption->setAlignment(Qt::AlignCenter);
    for (int i = 0; i < steps.size(); ++i) {
        const Step &step = steps.at(i);
        auto *button = new QToolButton(m_navigator);
        button->setObjectName(QString::fromLatin1(step.name));
        button->setIcon(style()->standardIcon(step.icon));
        describeButton(button, QString::fromLatin1(step.text));
        button->setAutoRaise(true);
        const std::function<int()> target = step.row;
        connect(button, &QToolButton::clicked, this, [this, target] {
            const int row = target();
            if (m_mode == Mode::Browse && row >= 0 && row < m_table->size())
                showRow(row);
        });
        if (i == 2)
            layout->addWidget(m_caption, 1);
        layout->addWidget(button);
    }
    return m_navigator;
}

QString RecordScreen::recordCaption() const
{
    return m_caption->text();
}

QString RecordScreen::text(const QString &name) const
{
    return fieldText(field(name));
}

void RecordScreen::setText(const QString &name, const QString &text)
{
    setFieldText(field(name), text);
}

QVariant RecordScreen::currentValue(const QString &column) const
{
    return m_table->value(m_row, column);
}

QPushButton *RecordScreen::addToolbarButton(const QString &name, const QString &caption)
{
    auto *button = commandButton(m_toolbar, name, caption);
    auto *layout = static_cast<QVBoxLayout *>(m_toolbar->layout());
    layout->insertWidget(layout->count() - 1, button);
    return button;
}

void RecordScreen::showRow(int row)
{
    m_row = row >= 0 && row < m_table->size() ? row : -1;
    const bool decode = m_definition.options.decodeOnLeave;
    for (const Field &declared : std::as_const(m_definition.fields)) {
        QWidget *widget = m_fields.value(declared.name);
        const QVariant stored = m_table->value(m_row, declared.column);
        if (auto *check = qobject_cast<QCheckBox *>(widget))
            check->setChecked(stored.toBool());
        else
            setFieldText(widget, displayValue(stored, FieldTag::parse(declared.tag), declared.maxLength, decode));
    }
    m_caption->setText(QStringLiteral("Record: ") + QString::number(m_row + 1));
    if (m_row >= 0)
        m_grid->selectRow(m_row);
    else
        m_grid->clearSelection();
    rowShown();
}

bool RecordScreen::reloadRows()
{
    bool ok = true;
    try {
        m_table->reload();
    } catch (const db::DbError &error) {
        m_dialogs.message(QStringLiteral("Si è verificato un errore numero ") + QString::number(error.number()));
        ok = false;
    }
    m_gridModel->refresh();
    return ok;
}

bool RecordScreen::guarded(const QString &command, const std::function<void()> &step)
{
    return guardedStep(m_dialogs, objectName() + QLatin1Char('.') + command, step);
}

void RecordScreen::setMode(Mode mode, QWidget *focus)
{
    m_mode = mode;
    const bool browse = mode == Mode::Browse;
    m_state.adding = mode == Mode::Adding;
    m_chkModifica->setChecked(mode == Mode::Editing);
    m_cmdadd->setEnabled(browse);
    m_cmdedit->setEnabled(browse);
    m_cmdfind->setEnabled(browse && m_opener.canOpen(tableSearch));
    m_cmdclose->setEnabled(browse);
    m_cmdupdate->setEnabled(!browse);
    m_cmddelete->setEnabled(true);
    m_cmddelete->setText(browse ? m_deleteCaption : cancelCaption);
    m_navigator->setEnabled(browse);
    m_grid->setEnabled(browse);
    m_toolbar->setEnabled(browse);
    // The focus moves before the field block is switched off, so that it does not wander
    // through the fields.
    if (browse && focus)
        focus->setFocus();
    m_frame->setEnabled(!browse);
    if (QWidget *code = field(m_definition.codeField))
        code->setEnabled(mode == Mode::Adding);
    if (!browse && focus)
        focus->setFocus();
}

void RecordScreen::fieldLeft(QWidget *left)
{
    // The checks are the user's moves between fields, not the focus a command sets.
    if (m_mode == Mode::Browse || m_inCommand)
        return;
    // Cancelling asks for no checks of the field being left.
    const QWidget *next = QApplication::focusWidget();
    if (next == m_cmddelete || next == m_cmdclose)
        return;
    // Saving checks the code itself, with the table's own message.
    if (left == field(m_definition.codeField) && m_mode == Mode::Adding && next != m_cmdupdate)
        codeLeft();
    checkField(left);
}

void RecordScreen::codeLeft()
{
    QWidget *code = field(m_definition.codeField);
    const Field &declared = *m_declared.value(m_definition.codeField);
    QString typed = fieldText(code);
    if (typed.isEmpty()) {
        m_dialogs.message(QStringLiteral("Il codice deve essere indicato..."));
        code->setFocus();
        return;
    }
    typed = m_definition.padCode ? padCode(typed, declared.maxLength) : typed.toUpper();
    setFieldText(code, typed);
    if (m_table->find(declared.column, typed) >= 0) {
        m_dialogs.message(QStringLiteral("Codice indicato già esistente"));
        code->setFocus();
    }
}

void RecordScreen::showMessage(const Message &message)
{
    if (message.text.isEmpty())
        AvvisoObbligatorio(m_dialogs);
    else
        m_dialogs.message(message.text, message.icon, message.title);
}

bool RecordScreen::collectValues(QVariantMap *values)
{
    for (const Field &declared : std::as_const(m_definition.fields)) {
        if (declared.column.isEmpty())
            continue;
        QWidget *widget = m_fields.value(declared.name);
        if (auto *check = qobject_cast<QCheckBox *>(widget)) {
            values->insert(declared.column, check->isChecked());
            continue;
        }
        // As leaving the field would have made it, should the save come first.
        const QString shown = declared.upperCase ? fieldText(widget).toUpper() : fieldText(widget);
        if (declared.binding == Field::Binding::WrittenWhenFilled && shown.trimmed().isEmpty())
            continue;
        const std::optional<QVariant> value = storedValue(shown, FieldTag::parse(declared.tag), m_state.workingYear);
        if (!value) {
            m_dialogs.message(QStringLiteral("Dato inserito non valido"), Dialogs::Icon::Information,
                              QStringLiteral("Attenzione !"));
            widget->setFocus();
            return false;
        }
        values->insert(declared.column, *value);
    }
    return true;
}

QVariantList RecordScreen::keyOf(const QVariantMap &values, const QVariant &insertedId) const
{
    QVariantList key;
    for (const QString &column : m_definition.table.keyColumns) {
        bool found = false;
        for (auto it = values.cbegin(); it != values.cend() && !found; ++it) {
            if (it.key().compare(column, Qt::CaseInsensitive) == 0) {
                key.append(it.value());
                found = true;
            }
        }
        // A counter key is known only once the row is written.
        if (!found)
            key.append(insertedId);
    }
    return key;
}

void RecordScreen::add()
{
    const QScopedValueRollback command(m_inCommand, true);
    m_rowBeforeAdd = m_row;
    m_state.adding = true;
    for (QWidget *widget : std::as_const(m_fields)) {
        if (auto *check = qobject_cast<QCheckBox *>(widget))
            check->setChecked(false);
        else
            setFieldText(widget, QString());
    }
    newRecord();
    QWidget *code = field(m_definition.codeField);
    if (code && m_definition.proposeCode) {
        guarded(QStringLiteral("cmdadd"), [&] {
            const QString next = QString::number(ProssimoCodice(m_definition.table.table) + 1);
            const int width = m_declared.value(m_definition.codeField)->maxLength;
            setFieldText(code, m_definition.padCode ? padCode(next, width) : next);
        });
    }
    QWidget *first = code ? code : m_behaviour->fields().value(0);
    setMode(Mode::Adding, first);
}

void RecordScreen::edit()
{
    const QScopedValueRollback command(m_inCommand, true);
    if (m_table->isEmpty() || m_row < 0)
        return;
    m_editKey = m_table->key(m_row);
    QWidget *first = nullptr;
    for (QWidget *candidate : m_behaviour->fields()) {
        if (candidate != field(m_definition.codeField)) {
            first = candidate;
            break;
        }
    }
    setMode(Mode::Editing, first);
}

void RecordScreen::save()
{
    const QScopedValueRollback command(m_inCommand, true);
    if (m_mode == Mode::Browse)
        return;
    if (QWidget *missing = m_behaviour->missingMandatory()) {
        showMessage(m_definition.mandatory);
        missing->setFocus();
        return;
    }
    if (!checkBeforeSave())
        return;
    QWidget *code = field(m_definition.codeField);
    const bool adding = m_mode == Mode::Adding;
    if (code && adding) {
        // A row without its code could never be found again.
        if (fieldText(code).isEmpty()) {
            m_dialogs.message(QStringLiteral("Il codice deve essere indicato..."));
            code->setFocus();
            return;
        }
        if (m_definition.padCode)
            setFieldText(code, padCode(fieldText(code), m_declared.value(m_definition.codeField)->maxLength));
    }
    QVariantMap values;
    if (!collectValues(&values))
        return;
    completeValues(values, m_mode);
    QVariantList key = adding ? keyOf(values, QVariant()) : m_editKey;
    if (adding) {
        bool duplicate = false;
        const bool complete = std::all_of(key.cbegin(), key.cend(), [](const QVariant &v) { return !v.isNull(); });
        if (complete && !guarded(QStringLiteral("cmdupdate"), [&] {
                duplicate = m_table->exists(m_definition.table.keyColumns, key);
            }))
            return;
        if (duplicate) {
            m_dialogs.message(QStringLiteral("Codice già esistente"), Dialogs::Icon::Information,
                              QStringLiteral("Attenzione !"));
            if (code) {
                code->setEnabled(true);
                setFieldText(code, QString());
                code->setFocus();
            }
            return;
        }
    }

    // A failed write keeps the screen in its state with everything typed, so nothing is lost.
    const bool written = guarded(QStringLiteral("cmdupdate"), [&] {
        db::Transaction transaction(db::company());
        if (adding)
            key = keyOf(values, m_table->insert(values));
        else
            m_table->update(m_editKey, values);
        writeAlso(values, m_mode);
        transaction.commit();
    });
    if (!written)
        return;
    m_state.validated = true;
    m_deleteCaption = deleteCaptionAfterUse;
    setMode(Mode::Browse, m_cmdadd);
    reloadRows();
    const int row = m_table->findKey(key);
    showRow(row >= 0 ? row : 0);
    if (row < 0) {
        const QString shown = code ? fieldText(code) : QString();
        m_dialogs.message(QStringLiteral("Non riesco a leggere record ") + shown, Dialogs::Icon::Information,
                          QStringLiteral("Attenzione"));
    }
}

void RecordScreen::cancel()
{
    const QScopedValueRollback command(m_inCommand, true);
    const bool editing = m_mode == Mode::Editing;
    m_state.validated = false;
    m_deleteCaption = deleteCaptionAfterUse;
    setMode(Mode::Browse, m_cmdadd);
    reloadRows();
    const int row = editing ? m_table->findKey(m_editKey) : m_rowBeforeAdd;
    showRow(row >= 0 && row < m_table->size() ? row : (m_table->isEmpty() ? -1 : 0));
}

bool RecordScreen::confirmDelete()
{
    return m_dialogs.question(QStringLiteral("Vuoi proprio cancellare questo record ?"), QStringLiteral("Attenzione"),
                              false, Dialogs::Icon::Question);
}

void RecordScreen::remove()
{
    const QScopedValueRollback command(m_inCommand, true);
    // Nothing to delete, whatever the button says.
    if (m_table->isEmpty() || m_row < 0)
        return;
    if (!deleteAllowed() || !confirmDelete())
        return;
    const int row = m_row;
    guarded(QStringLiteral("cmddelete"), [&] {
        db::Transaction transaction(db::company());
        removeAlso(row);
        m_table->remove(m_table->key(row));
        transaction.commit();
    });
    reloadRows();
    if (m_table->isEmpty()) {
        showRow(-1);
        m_dialogs.message(QStringLiteral("Tabella vuota.Aggiungete un record o uscire"), Dialogs::Icon::Information,
                          QStringLiteral("Attenzione!"));
    } else {
        showRow(qMin(row, m_table->size() - 1));
    }
    m_deleteCaption = deleteCaptionAfterUse;
    setMode(Mode::Browse, nullptr);
}

void RecordScreen::find()
{
    for (QWidget *widget : {static_cast<QWidget *>(m_cmdadd), static_cast<QWidget *>(m_cmdedit),
                            static_cast<QWidget *>(m_cmdfind), static_cast<QWidget *>(m_cmddelete),
                            static_cast<QWidget *>(m_cmdclose), static_cast<QWidget *>(m_navigator),
                            static_cast<QWidget *>(m_grid)})
        widget->setEnabled(false);
    findRecord();
    setMode(Mode::Browse, nullptr);
}

void RecordScreen::findRecord()
{
    m_state.tableKind = m_definition.findKind;
    m_state.searchResult.clear();
    m_opener.open(tableSearch, this);
    const QString chosen = m_state.searchResult;
    if (chosen.isEmpty())
        return;
    const Field *code = m_declared.value(m_definition.codeField);
    const int row = code ? m_table->find(code->column, chosen) : -1;
    if (row < 0) {
        m_dialogs.message(QStringLiteral("Non riesco a leggere record ") + chosen, Dialogs::Icon::Information,
                          QStringLiteral("Attenzione"));
        return;
    }
    showRow(row);
}

void RecordScreen::reject()
{
}

void RecordScreen::closeEvent(QCloseEvent *event)
{
    if (m_closing)
        event->accept();
    else
        event->ignore();
}

bool RecordScreen::event(QEvent *event)
{
    // Coming back to the screen shows the normal pointer, whatever was left busy.
    if (event->type() == QEvent::WindowActivate) {
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
    }
    return QDialog::event(event);
}
