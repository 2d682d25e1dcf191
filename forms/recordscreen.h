#pragma once

#include "forms/dialogs.h"
#include "forms/fieldbehaviour.h"
#include "forms/recordgridmodel.h"
#include "forms/recordtable.h"
#include "forms/recordusage.h"

#include <QDialog>
#include <QHash>
#include <QSet>
#include <QSize>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class Opener;
class QBoxLayout;
class QCheckBox;
class QFrame;
class QGridLayout;
class QLabel;
class QLayout;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;
struct ProgramState;

// A screen that edits one table row by row: its fields, the list of its rows, a record
// navigator and six commands (add, edit, save, find, delete/cancel, exit) in three states,
// Browse, Adding and Editing. A screen derives from it, declares its table and fields in a
// Definition, calls setUp() from its constructor and overrides the hooks where it differs.
//
// What a screen can ask for besides the plain fields:
// - list fields, whose column stores the position of the chosen item (Field::list);
// - beside a field, a label showing the name its code stands for (Field::named) and a small
//   button such as ".." that the screen connects (Field::button);
// - its own arrangement of the field block (layOutFields), while the record screen still makes
//   every field, caption, name label and button and switches them with the state;
// - a hook when a field is entered (fieldEntered) besides the one when it is left (checkField);
// - its own save check in place of the mandatory-field test (checkMandatory);
// - other names and captions of the commands, hidden commands, closing after a save or a
//   delete (Definition::commands).
//
// Fields that may not be edited in a state are read-only, not switched off: they keep the
// normal text colour, Tab passes them by, and a click lets the user copy their text. The
// window can be resized, the list of rows takes the extra room, and the screen comes back
// where the user left it.
class RecordScreen : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RecordScreen)

public:
    enum class Mode { Browse, Adding, Editing };
    enum class Command { Add, Edit, Save, Find, Delete, Close };

    // The name a code stands for ("01040001" -> "ALFA SCAVI"); empty when none. May throw
    // db::DbError, which is shown as the error box.
    using Lookup = std::function<QString(const QString &code)>;

    // One field of the screen, declared as
    //   Field("txtFields_1", "DESCRIZIONE", "Descrizione :").tagged("OBB").limit(50).upper()
    struct Field {
        enum class Widget { Line, Notes, Check, List };
        enum class Binding {
            Bound,            // shown from its column and written back on save
            WrittenWhenFilled // shown from its column; an emptied field keeps the stored value
        };

        Field(const QString &name, const QString &column, const QString &caption)
            : name(name), column(column), caption(caption) {}
        Field &tagged(const QString &rule) { tag = rule; return *this; }
        Field &limit(int length) { maxLength = length; return *this; }
        Field &upper() { upperCase = true; return *this; }
        Field &notes() { widget = Widget::Notes; return *this; }
        Field &check() { widget = Widget::Check; return *this; }
        // A list of fixed items; its column stores the chosen item's position (0, 1, 2...).
        // A stored Null shows the first item.
        Field &list(const QStringList &choices) { widget = Widget::List; items = choices; return *this; }
        Field &writtenWhenFilled() { binding = Binding::WrittenWhenFilled; return *this; }
        Field &filter(KeyFilter filter) { keys = filter; return *this; }
        Field &in(const QString &title) { group = title; return *this; }
        // Never typed in: it shows its column (or what the screen puts there) read-only.
        Field &readOnly() { typed = false; return *this; }
        // A label beside the field, named labelName, showing the name the field's code stands
        // for: filled by the lookup when a row is shown and when the field is left, or by the
        // screen itself (setNameText) when no lookup is given.
        Field &named(const QString &labelName, Lookup find = {})
        {
            nameLabel = labelName;
            lookup = std::move(find);
            return *this;
        }
        // A small button beside the field (and its name label), named buttonName, showing text
        // and saying description to the user; usable while adding or editing.
        Field &button(const QString &buttonName, const QString &description, const QString &text = QStringLiteral(".."))
        {
            this->buttonName = buttonName;
            buttonDescription = description;
            buttonText = text;
            return *this;
        }

        QString name;         // objectName: "txtid", "txtFields_1", "Check1", "Combo1"
        QString column;       // of the select and the table; empty = not bound
        QString caption;      // its label; the text of a check box
        QString tag;          // input rule: "INT", "DAT", "DEC=2", "OBB"...
        int maxLength = 0;    // 0 = no limit
        bool upperCase = false;
        Widget widget = Widget::Line;
        Binding binding = Binding::Bound;
        KeyFilter keys = KeyFilter::FromTag;
        QString group;        // fields of one group are framed together under this title
        QStringList items;    // of a list
        bool typed = true;
        QString nameLabel;
        Lookup lookup;
        QString buttonName, buttonDescription, buttonText;
    };

    struct Message {
        QString text;
        Dialogs::Icon icon = Dialogs::Icon::None;
        QString title;
    };

    struct CommandOption {
        QString name;      // objectName: "cmdfind", "Cmdfind"
        QString caption;   // with its accelerator: "C&hiudi"
        bool shown = true; // a hidden command stays hidden in every state
    };
    struct Commands {
        CommandOption add{QStringLiteral("cmdadd"), QStringLiteral("&Aggiungi")};
        CommandOption edit{QStringLiteral("cmdedit"), QStringLiteral("&Modifica")};
        CommandOption save{QStringLiteral("cmdupdate"), QStringLiteral("&Registra")};
        CommandOption find{QStringLiteral("cmdfind"), QStringLiteral("&Trova")};
        // Its caption until the first save or cancel; "&Cancella" after, "&Annulla" while
        // adding or editing.
        CommandOption remove{QStringLiteral("cmddelete"), QStringLiteral("&Elimina")};
        CommandOption close{QStringLiteral("cmdclose"), QStringLiteral("&Uscita")};
        bool closeAfterSave = false;   // a successful save closes the screen
        bool closeAfterDelete = false; // so does a deletion
    };

    struct Definition {
        QString name;                      // objectName of the screen: "frmautomezzi"
        QString title;                     // window title: "Automezzi"
        RecordTable::Definition table;
        QList<Field> fields;               // in tab order
        QString codeField;                 // the key typed when adding ("txtid"); may be empty
        bool proposeCode = true;           // Add proposes ProssimoCodice + 1
        bool padCode = true;               // the code is left-padded with "0" to its width
        int findKind = 0;                  // table kind of the table search opened by Find
        QString findScreen = QStringLiteral("frmfindtabella"); // opened by Find; Find is off when
                                                               // this screen is not built; empty:
                                                               // the screen's findRecord() finds
        QList<RecordGridModel::Column> grid; // the list of rows; none = no list
        // The generic layout of the field block (a screen may lay it out itself instead):
        int fieldColumns = 1;              // label and field pairs on a line of the main block
        int groupFieldColumns = 1;         // label and field pairs on a line of a titled group
        int groupColumns = 1;              // titled groups side by side, under the main block
        bool toolbarInRow = false;         // extra commands in a row above the commands, not
                                           // in a column beside the list
        Commands commands;
        Message mandatory;                 // an OBB field is empty; no text = "Dato obbligatorio"
        // Rows of master data (vehicles, drivers, sites): the delete question names the row by
        // this column ("Vuoi proprio cancellare l'autista BELLERI MAURO ?"), and a row whose code
        // (the key) other records hold is not deleted (deletionRefusal).
        std::optional<MasterRecord> master;
        QString masterName;
        FieldBehaviour::Options options;
        QSize size;                        // of the window the first time; empty = as its
                                           // contents ask. Then the size the user left.
    };

    // What layOutFields() receives: the field block and what was made for each field, by the
    // field's name. Everything is a child of frame(); the screen puts it into layouts of its
    // own (group boxes, grids, tabs) set on frame() or on widgets inside it.
    class FieldBlock {
    public:
        QWidget *frame() const;
        QStringList names() const;                     // the fields, in declaration order
        QWidget *field(const QString &name) const;
        QLabel *caption(const QString &name) const;    // its buddy; none for a check box
        QLabel *nameLabel(const QString &name) const;  // none unless Field::named
        QPushButton *button(const QString &name) const; // none unless Field::button
        // The field with its button and name label on one line.
        QLayout *cell(const QString &name) const;
        // The caption at (row, column) and the field's cell beside it over span columns.
        void place(QGridLayout *grid, const QString &name, int row, int column, int span = 1) const;

    private:
        friend class RecordScreen;
        explicit FieldBlock(const RecordScreen &screen) : m_screen(screen) {}
        const RecordScreen &m_screen;
    };

    Mode mode() const { return m_mode; }
    int currentRow() const { return m_row; }
    QString recordCaption() const;

    ~RecordScreen() override;

protected:
    RecordScreen(ProgramState &state, Dialogs &dialogs, Opener &opener, QWidget *parent);

    // Builds the screen and shows the first row; call it once from the derived constructor.
    void setUp(Definition definition);

    // Hooks, in the order a command reaches them.
    virtual void layOutFields(FieldBlock &block);               // setUp: the generic layout
    virtual void newRecord() {}                                 // Add cleared the fields
    virtual void fieldEntered(QWidget *field) { Q_UNUSED(field); } // while adding or editing
    virtual void checkField(QWidget *field) { Q_UNUSED(field); } // a field was left
    // The first check of a save: by default every OBB field must be filled, else the
    // definition's message and the focus on the missing field. A screen with its own rules
    // shows its own message, focuses its own field and returns false.
    virtual bool checkMandatory();
    virtual bool checkBeforeSave() { return true; }             // after the mandatory test
    virtual void completeValues(QVariantMap &values, Mode mode) { Q_UNUSED(values); Q_UNUSED(mode); }
    virtual void writeAlso(const QVariantMap &values, Mode mode) { Q_UNUSED(values); Q_UNUSED(mode); }
    virtual bool deleteAllowed();                               // shows its own refusal
    virtual bool confirmDelete();                               // the yes/no question
    virtual void removeAlso(int row) { Q_UNUSED(row); }         // inside the delete transaction
    virtual void rowShown() {}                                  // fields show the current row
    virtual void findRecord();                                  // the table search by code
    // After a save or a delete has landed and the list shows the rows again: what the screen
    // does next (opening another screen, telling what else was written).
    virtual void recordSaved(const QVariantList &key, Mode mode) { Q_UNUSED(key); Q_UNUSED(mode); }
    virtual void recordRemoved(const QVariantList &key) { Q_UNUSED(key); }
    // The code a new row is written with, for the code typed: by default upper-cased and, with
    // Definition::padCode, left-padded with "0" to its width.
    virtual QString codeAsStored(const QString &typed) const;
    // The field that takes the focus when adding or editing begins; by default the first one
    // that can be typed in.
    virtual QWidget *entryField(Mode mode) const { return firstField(mode); }

    QWidget *field(const QString &name) const;
    QLabel *caption(const QString &name) const;
    QLabel *nameLabel(const QString &name) const;
    QPushButton *fieldButton(const QString &name) const;
    QString text(const QString &name) const;
    void setText(const QString &name, const QString &text);
    int listIndex(const QString &name) const;
    void setListIndex(const QString &name, int index);
    // The name beside a field: looked up again, or set by the screen.
    void showName(const QString &name);
    void setNameText(const QString &name, const QString &text);
    // A locked field stays read-only in every state until unlocked.
    void setLocked(const QString &name, bool locked);
    // The OBB field the generic test finds missing (the last one); nullptr when none.
    QWidget *missingMandatory() const;
    QPushButton *command(Command which) const;
    void setCommandShown(Command which, bool shown);

    QVariant currentValue(const QString &column) const;
    // The key of the row being written, for writeAlso(): a new row's counter is known here.
    QVariantList writtenKey() const { return m_writtenKey; }
    // The first field that can be typed in while adding or editing.
    QWidget *firstField(Mode mode) const;
    RecordTable &table() { return *m_table; }
    QFrame *toolbar() const { return m_toolbar; }
    QPushButton *addToolbarButton(const QString &name, const QString &caption);
    void showRow(int row);
    bool reloadRows();
    // Runs one step of a command; a database error is shown with MostraErrore. False then.
    bool guarded(const QString &command, const std::function<void()> &step);

    ProgramState &state() const { return m_state; }
    Dialogs &dialogs() const { return m_dialogs; }
    Opener &opener() const { return m_opener; }

    void reject() override; // Esc does not leave the screen
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;

private:
    // What is made for one declared field.
    struct Parts {
        const Field *declared = nullptr;
        QWidget *field = nullptr;
        QLabel *caption = nullptr;
        QLabel *name = nullptr;
        QPushButton *button = nullptr;
    };

    void buildFields();
    void layOutGeneric(FieldBlock &block);
    QWidget *buildNavigator();
    void showPosition(); // "Record: " and the place of the row shown in the list
    // Between the rows of the table and the rows as the list shows them.
    int listRow(int tableRow) const;
    int tableRow(int listRow) const;
    void buildCommands(QBoxLayout *into);
    bool editableIn(const Parts &parts, Mode mode) const;
    void setMode(Mode mode, QWidget *focus);
    void onFieldEntered(QWidget *field);
    void fieldLeft(QWidget *field);
    void codeLeft();
    bool collectValues(QVariantMap *values);
    QVariantList keyOf(const QVariantMap &values, const QVariant &insertedId) const;
    void showMessage(const Message &message);
    void closeScreen();
    // The name of the row shown, as a deletion names it; its code when it has none.
    QString masterRowName() const;

    void add();
    void edit();
    void save();
    void cancel();
    void remove();
    void find();

    ProgramState &m_state;
    Dialogs &m_dialogs;
    Opener &m_opener;
    Definition m_definition;
    std::unique_ptr<RecordTable> m_table;
    FieldBehaviour *m_behaviour = nullptr;
    QList<Parts> m_parts;               // in declaration order
    QHash<QString, int> m_partIndex;    // by field name
    QSet<QString> m_locked;
    Mode m_mode = Mode::Browse;
    int m_row = -1;
    int m_rowBeforeAdd = -1;
    QVariantList m_editKey;
    QVariantList m_writtenKey;
    QString m_deleteCaption;
    bool m_closing = false;
    bool m_inCommand = false;

    QFrame *m_frame = nullptr;
    QFrame *m_toolbar = nullptr;
    QFrame *m_navigator = nullptr;
    QLabel *m_caption = nullptr;
    QTableView *m_grid = nullptr;
    RecordGridModel *m_gridModel = nullptr;
    QSortFilterProxyModel *m_sorted = nullptr;
    QCheckBox *m_chkModifica = nullptr;
    QPushButton *m_cmdadd = nullptr;
    QPushButton *m_cmdedit = nullptr;
    QPushButton *m_cmdupdate = nullptr;
    QPushButton *m_cmdfind = nullptr;
    QPushButton *m_cmddelete = nullptr;
    QPushButton *m_cmdclose = nullptr;
};
