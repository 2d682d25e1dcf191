/*
 * A modal record form built from a Definition, with fields, a sortable list of the table's rows, a
 * navigator and command buttons. It moves between Browse, Adding and Editing modes. In Browse the
 * list, the navigator and the commands act on the current row m_row, a table row that is mapped to
 * and from the sorted list's row. In Adding or Editing only the fields, save and the delete button
 * (relabelled to cancel) work. Save and delete write inside a company transaction, then reload and
 * show a row. m_inCommand is set for each command, so the focus moves it makes run no field
 * checks.
 */
#include "forms/recordscreen.h"

#include "forms/program_state.h"
#include "db/connections.h"
#include "db/dberror.h"
#include "db/transaction.h"
#include "forms/fieldvalues.h"
#include "forms/gridview.h"
#include "forms/messages.h"
#include "forms/opener.h"
#include "forms/screenparts.h"
#include "forms/windowplace.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSortFilterProxyModel>
#include <QStyle>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The delete button's caption in Adding and Editing, where it cancels.
const QString cancelCaption = QStringLiteral("&Annulla");
// Replaces the definition's delete caption once a save, cancel or delete has run; setMode writes
// it back on each return to Browse.
const QString deleteCaptionAfterUse = QStringLiteral("&Cancella");

} // namespace

RecordScreen::RecordScreen(ProgramState &state, Dialogs &dialogs, Opener &opener, QWidget *parent)
    : QDialog(parent), m_state(state), m_dialogs(dialogs), m_opener(opener)
{
    // The screen is left only through its exit command: no close button, Esc ignored. It can
    // be resized.
    setWindowFlags((windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint)
                   & ~(Qt::WindowCloseButtonHint | Qt::WindowContextHelpButtonHint));
}

RecordScreen::~RecordScreen()
{
    // The list reads the rows through its model until it is gone, also while a screen destroyed
    // while shown is hidden: it goes first, while the rows are still there.
    delete m_grid;
}

void RecordScreen::setUp(Definition definition)
{
    m_definition = std::move(definition);
    // Kept apart from the definition because save, cancel and remove overwrite it.
    m_deleteCaption = m_definition.commands.remove.caption;
    setObjectName(m_definition.name);
    setWindowTitle(m_definition.title);
    // The grid model and the field lookups read this table, so it exists before either is built.
    m_table = std::make_unique<RecordTable>(m_definition.table);
    m_behaviour = new FieldBehaviour(m_state.workingYear, m_definition.options, this);
    m_behaviour->setDialogs(&m_dialogs);
    connect(m_behaviour, &FieldBehaviour::fieldEntered, this, &RecordScreen::onFieldEntered);
    connect(m_behaviour, &FieldBehaviour::fieldLeft, this, &RecordScreen::fieldLeft);

    auto *layout = new QVBoxLayout(this);
    m_frame = new QFrame(this);
    m_frame->setObjectName(QStringLiteral("Frame1"));
    buildFields();
    // FieldBlock reads the parts buildFields made, so the fields are built first.
    FieldBlock block(*this);
    layOutFields(block);
    const bool listed = !m_definition.grid.isEmpty();
    // Without a list of rows the fields take the room the window gives.
    layout->addWidget(m_frame, listed ? 0 : 1);

    m_chkModifica = new QCheckBox(this);
    m_chkModifica->setObjectName(QStringLiteral("chkModifica"));
    m_chkModifica->hide();

    m_grid = new QTableView(this);
    m_grid->setObjectName(QStringLiteral("DBGrid1"));
    m_grid->setAccessibleName(QStringLiteral("Elenco"));
    m_gridModel = new RecordGridModel(*m_table, m_definition.grid, this);
    // Once sorted, list rows differ from table rows; listRow and tableRow translate between them.
    m_sorted = sortedModel(m_gridModel, this);
    m_grid->setModel(m_sorted);
    // Sorted by a heading, the record shown keeps its place in the list.
    connect(m_sorted, &QAbstractItemModel::layoutChanged, this, &RecordScreen::showPosition);
    setUpRowView(m_grid);
    m_grid->setVisible(listed);
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) {
                // showRow selects the row in the list, which fires this signal again; comparing
                // with m_row stops the loop, and outside Browse a move in the list changes
                // nothing.
                const int row = current.isValid() ? tableRow(current.row()) : -1;
                if (m_mode == Mode::Browse && row >= 0 && row != m_row)
                    showRow(row);
            });
    m_toolbar = new QFrame(this);
    m_toolbar->setObjectName(QStringLiteral("FrmToolbar"));
    // A row of buttons goes under the list, a column of buttons beside it.
    QBoxLayout *toolbarLayout = m_definition.toolbarInRow ? static_cast<QBoxLayout *>(new QHBoxLayout(m_toolbar))
                                                          : static_cast<QBoxLayout *>(new QVBoxLayout(m_toolbar));
    toolbarLayout->setContentsMargins(0, 0, 0, 0);
    // The stretch stays the last item, so buttons added later gather at the start.
    toolbarLayout->addStretch(1);
    auto *middle = new QHBoxLayout;
    middle->addWidget(m_grid, 1);
    if (m_definition.toolbarInRow) {
        layout->addLayout(middle, listed ? 1 : 0);
        layout->addWidget(m_toolbar);
    } else {
        middle->addWidget(m_toolbar);
        layout->addLayout(middle, listed ? 1 : 0);
    }

    layout->addWidget(buildNavigator());
    buildCommands(layout);

    placeWindow(this, m_definition.size);

    // Rows are loaded before the first row is shown. setMode then sets every command and field for
    // Browse, so it comes after all of them are built.
    reloadRows();
    showRow(m_table->isEmpty() ? -1 : 0);
    setMode(Mode::Browse, nullptr);
}

void RecordScreen::buildCommands(QBoxLayout *into)
{
    const Commands &options = m_definition.commands;
    // Every button is created even when hidden, so command() has a button for each Command.
    const auto make = [this](const CommandOption &option, const QString &caption) {
        QPushButton *button = commandButton(this, option.name, caption);
        button->setVisible(option.shown);
        return button;
    };
    m_cmdadd = make(options.add, options.add.caption);
    m_cmdedit = make(options.edit, options.edit.caption);
    m_cmdupdate = make(options.save, options.save.caption);
    m_cmdfind = make(options.find, options.find.caption);
    m_cmddelete = make(options.remove, m_deleteCaption);
    m_cmdclose = make(options.close, options.close.caption);
    // Cancel and exit abandon what was typed; the save checks every field itself.
    for (QPushButton *command : {m_cmdupdate, m_cmddelete, m_cmdclose})
        setLeavesFieldsUnchecked(command);
    auto *commands = new QHBoxLayout;
    for (QPushButton *button : {m_cmdadd, m_cmdedit, m_cmdupdate, m_cmdfind, m_cmddelete, m_cmdclose})
        commands->addWidget(button);
    into->addLayout(commands);
    connect(m_cmdadd, &QPushButton::clicked, this, &RecordScreen::add);
    connect(m_cmdedit, &QPushButton::clicked, this, &RecordScreen::edit);
    connect(m_cmdupdate, &QPushButton::clicked, this, &RecordScreen::save);
    connect(m_cmdfind, &QPushButton::clicked, this, &RecordScreen::find);
    // One button serves two roles, set by mode: it deletes in Browse and cancels otherwise.
    connect(m_cmddelete, &QPushButton::clicked, this, [this] {
        if (m_mode == Mode::Browse)
            remove();
        else
            cancel();
    });
    connect(m_cmdclose, &QPushButton::clicked, this, &RecordScreen::closeScreen);
}

void RecordScreen::buildFields()
{
    // Each declared field gives one Parts, indexed by name in m_partIndex. With a duplicate name,
    // the later field wins the name lookups.
    for (const Field &declared : std::as_const(m_definition.fields)) {
        Parts parts;
        parts.declared = &declared;
        switch (declared.widget) {
        case Field::Widget::Check:
            parts.field = new QCheckBox(declared.caption, m_frame);
            break;
        case Field::Widget::Notes: {
            auto *notes = new QPlainTextEdit(m_frame);
            // Room for four lines of text plus a margin.
            notes->setMaximumHeight(notes->fontMetrics().lineSpacing() * 4 + 12);
            parts.field = notes;
            break;
        }
        case Field::Widget::List: {
            auto *list = new QComboBox(m_frame);
            list->addItems(declared.items);
            parts.field = list;
            break;
        }
        case Field::Widget::Line: {
            auto *line = new QLineEdit(m_frame);
            if (declared.maxLength > 0) {
                line->setMaxLength(declared.maxLength);
                // However narrow its group, a field shows a date, a number or the start of a
                // name whole.
                const QString widest(qMin(declared.maxLength, 12) + 1, QLatin1Char('0'));
                // A maxLength of 8 measures nine zeros plus 10 pixels; any maxLength above 12
                // stops at thirteen zeros.
                line->setMinimumWidth(line->fontMetrics().horizontalAdvance(widest) + 10);
            }
            parts.field = line;
            break;
        }
        }
        parts.field->setObjectName(declared.name);
        // A check box shows its own caption. Other fields get a label as buddy, so a "&" in the
        // caption gives a shortcut to the field.
        if (declared.widget != Field::Widget::Check) {
            parts.caption = new QLabel(declared.caption, m_frame);
            parts.caption->setBuddy(parts.field);
        }
        setFieldTag(parts.field, declared.tag);
        setUpperCaseOnLeave(parts.field, declared.upperCase);
        setKeyFilter(parts.field, declared.keys);
        // The behaviour object watches the field from here on; its fieldEntered and fieldLeft
        // signals reach this screen.
        m_behaviour->install(parts.field);
        if (!declared.buttonName.isEmpty()) {
            parts.button = commandButton(m_frame, declared.buttonName, declared.buttonText);
            describeButton(parts.button, declared.buttonDescription);
            parts.button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        }
        if (!declared.nameLabel.isEmpty()) {
            QString what = declared.caption;
            // "&Cliente:" leaves "Cliente", given to the name label.
            what.remove(QLatin1Char('&')).remove(QLatin1Char(':'));
            parts.name = contentLabel(m_frame, declared.nameLabel, what.trimmed());
            parts.name->setFrameShape(QFrame::StyledPanel);
            // A long name does not widen the window; the whole name is in the tooltip.
            parts.name->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
            parts.name->setMinimumWidth(parts.name->fontMetrics().averageCharWidth() * 20);
        }
        m_partIndex.insert(declared.name, int(m_parts.size()));
        m_parts.append(parts);
    }
}

void RecordScreen::layOutFields(FieldBlock &block)
{
    layOutGeneric(block);
}

void RecordScreen::layOutGeneric(FieldBlock &block)
{
    auto *frameLayout = new QGridLayout(m_frame);
    frameLayout->setContentsMargins(0, 0, 0, 0);

    // Groups in the order their first field is declared. The fields of no group and a group
    // holding notes take a whole line; titled groups stand side by side.
    QStringList groups;
    for (const Field &declared : std::as_const(m_definition.fields)) {
        if (!groups.contains(declared.group))
            groups.append(declared.group);
    }
    // At least one column of groups, all columns stretching equally.
    const int groupColumns = qMax(1, m_definition.groupColumns);
    for (int column = 0; column < groupColumns; ++column)
        frameLayout->setColumnStretch(column, 1);
    int groupRow = 0;
    int groupColumn = 0;
    for (const QString &group : groups) {
        // Each pair is a caption column and a field column; fields with no group follow
        // fieldColumns, and titled groups follow groupFieldColumns.
        const int pairs = qMax(1, group.isEmpty() ? m_definition.fieldColumns : m_definition.groupFieldColumns);
        QWidget *box = group.isEmpty() ? new QWidget(m_frame) : new QGroupBox(group, m_frame);
        auto *grid = new QGridLayout(box);
        if (group.isEmpty())
            grid->setContentsMargins(0, 0, 0, 0);
        bool wide = false;
        int line = 0;
        int pair = 0;
        for (const Parts &parts : std::as_const(m_parts)) {
            const Field &declared = *parts.declared;
            if (declared.group != group)
                continue;
            // The parts were made in the frame; each one that exists moves into its group's box.
            for (QWidget *made : {static_cast<QWidget *>(parts.field), static_cast<QWidget *>(parts.caption),
                                  static_cast<QWidget *>(parts.name), static_cast<QWidget *>(parts.button)}) {
                if (made)
                    made->setParent(box);
            }
            if (declared.widget == Field::Widget::Notes) {
                // Notes start on a fresh line. The field spans every field column after the
                // caption; with 2 pairs it covers columns 1 to 3.
                if (pair > 0) {
                    ++line;
                    pair = 0;
                }
                wide = true;
                block.place(grid, declared.name, line, 0, pairs * 2 - 1);
                grid->setAlignment(parts.caption, Qt::AlignTop);
                ++line;
                continue;
            }
            // With 2 pairs, fields fill columns 0/1 and then 2/3, and the third field starts the
            // next line.
            block.place(grid, declared.name, line, pair * 2);
            if (++pair == pairs) {
                pair = 0;
                ++line;
            }
        }
        // Only the field columns stretch; captions keep their width.
        for (int pair = 0; pair < pairs; ++pair)
            grid->setColumnStretch(pair * 2 + 1, 1);
        if (wide || group.isEmpty()) {
            // A full-width box starts below a partly filled row of side-by-side boxes, and the
            // next box starts below it.
            if (groupColumn > 0)
                ++groupRow;
            frameLayout->addWidget(box, groupRow++, 0, 1, groupColumns);
            groupColumn = 0;
            continue;
        }
        frameLayout->addWidget(box, groupRow, groupColumn, Qt::AlignTop);
        // With 2 group columns, three titled groups take row 0 columns 0 and 1, then row 1 column
        // 0.
        if (++groupColumn == groupColumns) {
            groupColumn = 0;
            ++groupRow;
        }
    }
}

QWidget *RecordScreen::FieldBlock::frame() const
{
    return m_screen.m_frame;
}

QStringList RecordScreen::FieldBlock::names() const
{
    QStringList names;
    for (const Parts &parts : m_screen.m_parts)
        names.append(parts.declared->name);
    return names;
}

QWidget *RecordScreen::FieldBlock::field(const QString &name) const
{
    return m_screen.field(name);
}

QLabel *RecordScreen::FieldBlock::caption(const QString &name) const
{
    return m_screen.caption(name);
}

QLabel *RecordScreen::FieldBlock::nameLabel(const QString &name) const
{
    return m_screen.nameLabel(name);
}

QPushButton *RecordScreen::FieldBlock::button(const QString &name) const
{
    return m_screen.fieldButton(name);
}

QLayout *RecordScreen::FieldBlock::cell(const QString &name) const
{
    // Field first, then its pick button, then the name label, which takes the stretch when
    // present.
    auto *cell = new QHBoxLayout;
    cell->setContentsMargins(0, 0, 0, 0);
    QLabel *shown = nameLabel(name);
    // Beside a name, the code keeps its width and the name takes the room left.
    cell->addWidget(field(name), shown ? 0 : 1);
    if (QPushButton *pick = button(name))
        cell->addWidget(pick);
    if (shown)
        cell->addWidget(shown, 1);
    return cell;
}

void RecordScreen::FieldBlock::place(QGridLayout *grid, const QString &name, int row, int column, int span) const
{
    // The caption goes in the given column and the field, or its cell, in the next one over span
    // columns.
    if (QLabel *label = caption(name))
        grid->addWidget(label, row, column);
    if (button(name) || nameLabel(name))
        grid->addLayout(cell(name), row, column + 1, 1, span);
    else
        grid->addWidget(field(name), row, column + 1, 1, span);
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
    // The steps follow the rows as the list shows them, sorted by a heading or not.
    const QList<Step> steps = {
        {"Data1_first", QStyle::SP_MediaSkipBackward, "Primo record", [] { return 0; }},
        {"Data1_previous", QStyle::SP_MediaSeekBackward, "Record precedente", [this] { return listRow(m_row) - 1; }},
        {"Data1_next", QStyle::SP_MediaSeekForward, "Record successivo", [this] { return listRow(m_row) + 1; }},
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
        // Copied into the connection, because the steps list is gone once this method returns.
        const std::function<int()> target = step.row;
        connect(button, &QToolButton::clicked, this, [this, target] {
            const int row = target();
            if (m_mode == Mode::Browse && row >= 0 && row < m_table->size())
                showRow(tableRow(row));
        });
        // The caption sits between the "previous" and "next" buttons.
        if (i == 2)
            layout->addWidget(m_caption, 1);
        layout->addWidget(button);
    }
    return m_navigator;
}

void RecordScreen::showPosition()
{
    // With no row shown, listRow(-1) is -1, so the caption reads "Record: 0".
    m_caption->setText(QStringLiteral("Record: ") + QString::number(listRow(m_row) + 1));
}

int RecordScreen::listRow(int tableRow) const
{
    // Without columns there is no list to follow.
    if (tableRow < 0 || m_gridModel->columnCount() == 0)
        return tableRow;
    // Maps through column 0 of the row, because a proxy maps cells, not bare rows.
    return m_sorted->mapFromSource(m_gridModel->index(tableRow, 0)).row();
}

int RecordScreen::tableRow(int listRow) const
{
    if (listRow < 0 || m_gridModel->columnCount() == 0)
        return listRow;
    return m_sorted->mapToSource(m_sorted->index(listRow, 0)).row();
}

QString RecordScreen::recordCaption() const
{
    return m_caption->text();
}

QWidget *RecordScreen::field(const QString &name) const
{
    // A name not declared gives null here and in the three lookups below.
    const int index = m_partIndex.value(name, -1);
    return index >= 0 ? m_parts.at(index).field : nullptr;
}

QLabel *RecordScreen::caption(const QString &name) const
{
    const int index = m_partIndex.value(name, -1);
    return index >= 0 ? m_parts.at(index).caption : nullptr;
}

QLabel *RecordScreen::nameLabel(const QString &name) const
{
    const int index = m_partIndex.value(name, -1);
    return index >= 0 ? m_parts.at(index).name : nullptr;
}

QPushButton *RecordScreen::fieldButton(const QString &name) const
{
    const int index = m_partIndex.value(name, -1);
    return index >= 0 ? m_parts.at(index).button : nullptr;
}

QString RecordScreen::text(const QString &name) const
{
    return fieldText(field(name));
}

void RecordScreen::setText(const QString &name, const QString &text)
{
    setFieldText(field(name), text);
}

int RecordScreen::listIndex(const QString &name) const
{
    const auto *list = qobject_cast<const QComboBox *>(field(name));
    return list ? list->currentIndex() : -1;
}

void RecordScreen::setListIndex(const QString &name, int index)
{
    if (auto *list = qobject_cast<QComboBox *>(field(name)))
        list->setCurrentIndex(index >= 0 && index < list->count() ? index : -1);
}

void RecordScreen::showName(const QString &name)
{
    const int index = m_partIndex.value(name, -1);
    // Only a field with both a name label and a lookup shows a name. An empty code clears the name
    // without calling the lookup; if the lookup does not return, the name is cleared.
    if (index < 0 || !m_parts.at(index).name || !m_parts.at(index).declared->lookup)
        return;
    const Parts &parts = m_parts.at(index);
    const QString code = fieldText(parts.field).trimmed();
    QString found;
    if (!code.isEmpty())
        guarded(name, [&] { found = parts.declared->lookup(code); });
    setNameText(name, found);
}

void RecordScreen::setNameText(const QString &name, const QString &text)
{
    if (QLabel *label = nameLabel(name)) {
        label->setText(text);
        label->setToolTip(text);
    }
}

void RecordScreen::setLocked(const QString &name, bool locked)
{
    // The lock lasts across mode changes, because editableIn checks it each time; it applies at
    // once to the current mode.
    if (locked)
        m_locked.insert(name);
    else
        m_locked.remove(name);
    const int index = m_partIndex.value(name, -1);
    if (index >= 0)
        setFieldEditable(m_parts.at(index).field, editableIn(m_parts.at(index), m_mode));
}

QWidget *RecordScreen::missingMandatory() const
{
    return m_behaviour->missingMandatory();
}

QPushButton *RecordScreen::command(Command which) const
{
    switch (which) {
    case Command::Add:
        return m_cmdadd;
    case Command::Edit:
        return m_cmdedit;
    case Command::Save:
        return m_cmdupdate;
    case Command::Find:
        return m_cmdfind;
    case Command::Delete:
        return m_cmddelete;
    case Command::Close:
        return m_cmdclose;
    }
    // Reached only with a value outside the enum.
    return nullptr;
}

void RecordScreen::setCommandShown(Command which, bool shown)
{
    command(which)->setVisible(shown);
}

QVariant RecordScreen::currentValue(const QString &column) const
{
    return m_table->value(m_row, column);
}

QPushButton *RecordScreen::addToolbarButton(const QString &name, const QString &caption)
{
    auto *button = commandButton(m_toolbar, name, caption);
    auto *layout = static_cast<QBoxLayout *>(m_toolbar->layout());
    layout->insertWidget(layout->count() - 1, button);
    return button;
}

void RecordScreen::showRow(int row)
{
    // A row out of range becomes -1, the "no row" that showPosition and the list also use.
    m_row = row >= 0 && row < m_table->size() ? row : -1;
    const bool decode = m_definition.options.decodeOnLeave;
    for (const Parts &parts : std::as_const(m_parts)) {
        const Field &declared = *parts.declared;
        const QVariant stored = m_table->value(m_row, declared.column);
        if (auto *check = qobject_cast<QCheckBox *>(parts.field))
            check->setChecked(stored.toBool());
        else if (declared.widget == Field::Widget::List)
            setListIndex(declared.name, stored.isNull() ? 0 : stored.toInt());
        else
            setFieldText(parts.field, displayValue(stored, FieldTag::parse(declared.tag), declared.maxLength, decode));
        if (parts.name && declared.lookup)
            showName(declared.name);
    }
    showPosition();
    if (m_row >= 0)
        m_grid->selectRow(listRow(m_row));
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
    // Refreshed even after a failed reload, so the list matches what the table now holds.
    m_gridModel->refresh();
    return ok;
}

bool RecordScreen::guarded(const QString &command, const std::function<void()> &step)
{
    // Runs the step under the name "<screen>.<command>".
    return guardedStep(m_dialogs, objectName() + QLatin1Char('.') + command, step);
}

bool RecordScreen::editableIn(const Parts &parts, Mode mode) const
{
    // Nothing is editable in Browse, and a field that is not typed or is locked never is.
    if (mode == Mode::Browse || !parts.declared->typed || m_locked.contains(parts.declared->name))
        return false;
    // The code is typed only for a new row.
    return mode == Mode::Adding || parts.declared->name != m_definition.codeField;
}

QWidget *RecordScreen::firstField(Mode mode) const
{
    // The first visible editable field in declaration order; null when there is none.
    for (const Parts &parts : m_parts) {
        if (editableIn(parts, mode) && parts.field->isVisibleTo(this))
            return parts.field;
    }
    return nullptr;
}

void RecordScreen::setMode(Mode mode, QWidget *focus)
{
    m_mode = mode;
    const bool browse = mode == Mode::Browse;
    // The state's adding flag and the hidden check box follow the mode for other code to read.
    m_state.adding = mode == Mode::Adding;
    m_chkModifica->setChecked(mode == Mode::Editing);
    m_cmdadd->setEnabled(browse);
    m_cmdedit->setEnabled(browse);
    // Find needs Browse, and either no search screen named or one that the opener can open.
    m_cmdfind->setEnabled(browse && (m_definition.findScreen.isEmpty() || m_opener.canOpen(m_definition.findScreen)));
    m_cmdclose->setEnabled(browse);
    m_cmdupdate->setEnabled(!browse);
    // Always enabled, because in Adding and Editing it is the cancel.
    m_cmddelete->setEnabled(true);
    m_cmddelete->setText(browse ? m_deleteCaption : cancelCaption);
    m_navigator->setEnabled(browse);
    m_grid->setEnabled(browse);
    m_toolbar->setEnabled(browse);
    // The focus moves before the fields turn read-only, so that it leaves the field being
    // typed in as the user would.
    if (browse && focus)
        focus->setFocus();
    for (const Parts &parts : std::as_const(m_parts)) {
        setFieldEditable(parts.field, editableIn(parts, mode));
        if (parts.button)
            parts.button->setEnabled(!browse);
    }
    if (!browse && focus) {
        // A field clicked into while it was read-only is entered anew, now for typing.
        if (focus->hasFocus())
            focus->clearFocus();
        focus->setFocus();
    }
}

void RecordScreen::onFieldEntered(QWidget *entered)
{
    // Entering a field in Browse is no edit, so the screen ignores it.
    if (m_mode != Mode::Browse)
        fieldEntered(entered);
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
    // Every other field left is checked, then its name label is read again from the code it now
    // holds.
    checkField(left);
    showName(left->objectName());
}

void RecordScreen::codeLeft()
{
    QWidget *code = field(m_definition.codeField);
    const Field &declared = *m_parts.at(m_partIndex.value(m_definition.codeField)).declared;
    QString typed = fieldText(code);
    // An empty code is refused with a message, and the focus goes back to the field.
    if (typed.isEmpty()) {
        m_dialogs.message(QStringLiteral("Il codice deve essere indicato..."));
        code->setFocus();
        return;
    }
    typed = codeAsStored(typed);
    // The normalised code is written back, so the user sees what will be stored; the duplicate
    // search uses the rows loaded in the table.
    setFieldText(code, typed);
    if (m_table->find(declared.column, typed) >= 0) {
        m_dialogs.message(QStringLiteral("Codice indicato già esistente"));
        code->setFocus();
    }
}

QString RecordScreen::codeAsStored(const QString &typed) const
{
    const Field &declared = *m_parts.at(m_partIndex.value(m_definition.codeField)).declared;
    // Either padded to the code's maxLength, or put in upper case: "ab1" becomes "AB1".
    return m_definition.padCode ? padCode(typed, declared.maxLength) : typed.toUpper();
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
    // Fields with no column are skipped. Check boxes store a bool and lists their index; text goes
    // through storedValue with the working year. The first text that does not read stops the loop
    // with a message and the focus on it, and the values collected so far are dropped by the
    // caller.
    for (const Parts &parts : std::as_const(m_parts)) {
        const Field &declared = *parts.declared;
        if (declared.column.isEmpty())
            continue;
        QWidget *widget = parts.field;
        if (auto *check = qobject_cast<QCheckBox *>(widget)) {
            values->insert(declared.column, check->isChecked());
            continue;
        }
        if (declared.widget == Field::Widget::List) {
            // A stored position the list does not have is kept as it is.
            if (listIndex(declared.name) >= 0)
                values->insert(declared.column, listIndex(declared.name));
            continue;
        }
        // As leaving the field would have made it, should the save come first.
        const QString shown = declared.upperCase ? fieldText(widget).toUpper() : fieldText(widget);
        // Left out of the map, so a blank field of this kind does not write its column.
        if (declared.binding == Field::Binding::WrittenWhenFilled && shown.trimmed().isEmpty())
            continue;
        const FieldTag tag = FieldTag::parse(declared.tag);
        const std::optional<QVariant> value = storedValue(shown, tag, m_state.workingYear);
        if (!value) {
            m_dialogs.message(tag.kind == FieldTag::Kind::Date ? QStringLiteral("Data non valida")
                              : tag.kind == FieldTag::Kind::Decimal || tag.kind == FieldTag::Kind::Integer
                                  ? QStringLiteral("Numero non valido nel campo \"%1\": %2").arg(fieldCaption(widget), shown.trimmed())
                                  : QStringLiteral("Dato inserito non valido"),
                              Dialogs::Icon::Information, QStringLiteral("Attenzione !"));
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
    // Each key column matches a value name ignoring case. With keyColumns {"Codice"} and values
    // {"CODICE": "001"} the key is ["001"]; a counter "Id" not in the values takes insertedId.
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
    // m_inCommand is set for this command and restored on return.
    const QScopedValueRollback command(m_inCommand, true);
    // Kept for cancel, which goes back to this row.
    m_rowBeforeAdd = m_row;
    m_state.adding = true;
    for (const Parts &parts : std::as_const(m_parts)) {
        if (auto *check = qobject_cast<QCheckBox *>(parts.field))
            check->setChecked(false);
        else if (parts.declared->widget == Field::Widget::List)
            setListIndex(parts.declared->name, 0);
        else
            setFieldText(parts.field, QString());
        setNameText(parts.declared->name, QString());
    }
    // Runs on the emptied fields, before a code is proposed.
    newRecord();
    QWidget *code = field(m_definition.codeField);
    if (code && m_definition.proposeCode) {
        guarded(QStringLiteral("cmdadd"), [&] {
            // If ProssimoCodice gives 41, the field shows "42", padded to the code's maxLength
            // when padCode is set.
            const QString next = QString::number(ProssimoCodice(m_definition.table.table) + 1);
            const int width = m_parts.at(m_partIndex.value(m_definition.codeField)).declared->maxLength;
            setFieldText(code, m_definition.padCode ? padCode(next, width) : next);
        });
    }
    setMode(Mode::Adding, entryField(Mode::Adding));
}

void RecordScreen::edit()
{
    const QScopedValueRollback command(m_inCommand, true);
    if (m_table->isEmpty() || m_row < 0)
        return;
    // The key is taken now, so the update and a cancel find this row again.
    m_editKey = m_table->key(m_row);
    setMode(Mode::Editing, entryField(Mode::Editing));
}

void RecordScreen::save()
{
    const QScopedValueRollback command(m_inCommand, true);
    if (m_mode == Mode::Browse)
        return;
    // A date or a figure that does not read is never stored as empty or as another value; the
    // screen's own checks, with their own messages, come first.
    if (!checkMandatory() || !checkBeforeSave() || !m_behaviour->checkTypedValues())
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
        setFieldText(code, codeAsStored(fieldText(code)));
    }
    QVariantMap values;
    if (!collectValues(&values))
        return;
    completeValues(values, m_mode);
    // When adding, the key comes from the typed values, and a counter part is still null.
    QVariantList key = adding ? keyOf(values, QVariant()) : m_editKey;
    if (adding) {
        bool duplicate = false;
        // Existence is checked only when every key part is known; a counter key skips the check.
        const bool complete = std::all_of(key.cbegin(), key.cend(), [](const QVariant &v) { return !v.isNull(); });
        // A failed check of existence stops the save with everything typed kept.
        if (complete && !guarded(QStringLiteral("cmdupdate"), [&] {
                duplicate = m_table->exists(m_definition.table.keyColumns, key);
            }))
            return;
        if (duplicate) {
            m_dialogs.message(QStringLiteral("Codice già esistente"), Dialogs::Icon::Information,
                              QStringLiteral("Attenzione !"));
            if (code) {
                // The code field is enabled and emptied for another code.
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
        // On insert, the returned id fills the counter part of the key. commit is reached only
        // when the write and writeAlso both return.
        if (adding)
            key = keyOf(values, m_table->insert(values));
        else
            m_table->update(m_editKey, values);
        // Set before writeAlso, which can then read the key of the row just written.
        m_writtenKey = key;
        writeAlso(values, m_mode);
        transaction.commit();
    });
    if (!written)
        return;
    // setMode below changes m_mode; recordSaved gets the mode the save ran in.
    const Mode savedMode = m_mode;
    // The code as it was written, for the message should the row not be found again.
    QStringList keyTexts;
    for (const QVariant &part : std::as_const(key))
        keyTexts << part.toString();
    // Read before the reload shows another row in the fields.
    const QString savedCode = code ? fieldText(code) : keyTexts.join(QLatin1Char(' '));
    m_state.validated = true;
    m_deleteCaption = deleteCaptionAfterUse;
    setMode(Mode::Browse, m_cmdadd);
    reloadRows();
    // The row is found by its key after the reload. If it is missing, the first row is shown and a
    // message names the code.
    const int row = m_table->findKey(key);
    showRow(row >= 0 ? row : 0);
    if (row < 0) {
        m_dialogs.message(QStringLiteral("Non riesco a leggere record ") + savedCode, Dialogs::Icon::Information,
                          QStringLiteral("Attenzione"));
    }
    recordSaved(key, savedMode);
    // A definition can end the screen with the first save.
    if (m_definition.commands.closeAfterSave)
        closeScreen();
}

bool RecordScreen::checkMandatory()
{
    QWidget *missing = m_behaviour->missingMandatory();
    if (!missing)
        return true;
    showMessage(m_definition.mandatory);
    missing->setFocus();
    return false;
}

void RecordScreen::cancel()
{
    const QScopedValueRollback command(m_inCommand, true);
    const bool editing = m_mode == Mode::Editing;
    m_state.validated = false;
    m_deleteCaption = deleteCaptionAfterUse;
    setMode(Mode::Browse, m_cmdadd);
    reloadRows();
    // An edited row is found again by its key, since the reload may move it. After an add, the row
    // from before comes back; with none, -1 falls back to row 0 or to no row on an empty table.
    const int row = editing ? m_table->findKey(m_editKey) : m_rowBeforeAdd;
    showRow(row >= 0 && row < m_table->size() ? row : (m_table->isEmpty() ? -1 : 0));
}

QString RecordScreen::masterRowName() const
{
    const QString name = currentValue(m_definition.masterName).toString().trimmed();
    // The trimmed name column, or else the first key part as text.
    return name.isEmpty() ? m_table->key(m_row).value(0).toString() : name;
}

bool RecordScreen::deleteAllowed()
{
    if (!m_definition.master)
        return true;
    QString refusal;
    // A check that does not complete refuses the delete as well.
    if (!guarded(QStringLiteral("cmddelete"),
                 [&] { refusal = deletionRefusal(*m_definition.master, m_table->key(m_row).value(0), masterRowName()); }))
        return false;
    if (refusal.isEmpty())
        return true;
    m_dialogs.message(refusal, Dialogs::Icon::Information, QStringLiteral("Attenzione!"));
    return false;
}

bool RecordScreen::confirmDelete()
{
    const QString question = m_definition.master
                                  ? QStringLiteral("Vuoi proprio cancellare ") + recordSubject(*m_definition.master, masterRowName())
                                        + QStringLiteral(" ?")
                                  : QStringLiteral("Vuoi proprio cancellare questo record ?");
    return m_dialogs.question(question, QStringLiteral("Attenzione"), false, Dialogs::Icon::Question);
}

void RecordScreen::remove()
{
    const QScopedValueRollback command(m_inCommand, true);
    // Nothing to delete, whatever the button says.
    if (m_table->isEmpty() || m_row < 0)
        return;
    // The refusal comes before the question, so nothing refused is ever asked about.
    if (!deleteAllowed() || !confirmDelete())
        return;
    const int row = m_row;
    // Row and key are copied before the write, because the reload changes the table.
    const QVariantList key = m_table->key(row);
    const bool removed = guarded(QStringLiteral("cmddelete"), [&] {
        db::Transaction transaction(db::company());
        // The dependent rows go first, in the same transaction as the row itself.
        removeAlso(row);
        m_table->remove(key);
        transaction.commit();
    });
    // Reloaded even when the delete failed, so the list shows what is stored.
    reloadRows();
    const bool closing = removed && m_definition.commands.closeAfterDelete;
    if (m_table->isEmpty()) {
        showRow(-1);
        // A screen that closes after the deletion has nothing more to offer.
        if (!closing)
            m_dialogs.message(QStringLiteral("Tabella vuota.Aggiungete un record o uscire"), Dialogs::Icon::Information,
                              QStringLiteral("Attenzione!"));
    } else {
        // The next row takes the deleted one's place. After deleting row 5 of six, five rows
        // remain and qMin(5, 4) shows the new last row.
        showRow(qMin(row, m_table->size() - 1));
    }
    m_deleteCaption = deleteCaptionAfterUse;
    setMode(Mode::Browse, nullptr);
    if (removed)
        recordRemoved(key);
    if (closing)
        closeScreen();
}

void RecordScreen::find()
{
    // The browse controls stay off while the search screen is open; setMode turns them back on.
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
    // Tells the search screen which table to search before it opens.
    m_state.tableKind = m_definition.findKind;
    const QString chosen = chooseInSearch(m_state, m_opener, m_definition.findScreen, this);
    if (chosen.isEmpty())
        return;
    const int codeIndex = m_partIndex.value(m_definition.codeField, -1);
    // Without a code field nothing can match, so a choice brings the "cannot read" message.
    const int row = codeIndex >= 0 ? m_table->find(m_parts.at(codeIndex).declared->column, chosen) : -1;
    if (row < 0) {
        m_dialogs.message(QStringLiteral("Non riesco a leggere record ") + chosen, Dialogs::Icon::Information,
                          QStringLiteral("Attenzione"));
        return;
    }
    showRow(row);
}

void RecordScreen::closeScreen()
{
    // closeEvent accepts only while this flag is set, so the window's own close is refused.
    m_closing = true;
    accept();
}

// Left empty, so Esc and any other rejection keep the screen open.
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
        // Override cursors stack, so each one is popped until none is left.
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
    }
    return QDialog::event(event);
}
