#pragma once

#include "forms/dialogs.h"
#include "forms/fieldbehaviour.h"
#include "forms/recordgridmodel.h"
#include "forms/recordtable.h"

#include <QDialog>
#include <QHash>
#include <QSize>

#include <functional>
#include <memory>

class Opener;
class QCheckBox;
class QFrame;
class QLabel;
class QLayout;
class QPushButton;
class QTableView;
struct ProgramState;

// A screen that edits one table row by row: its fields, the list of its rows, a record
// navigator and six commands (add, edit, save, find, delete/cancel, exit) in three states,
// Browse, Adding and Editing. A screen derives from it, declares its table and fields in a
// Definition, calls setUp() from its constructor and overrides the hooks where it differs.
class RecordScreen : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RecordScreen)

public:
    enum class Mode { Browse, Adding, Editing };

    // One field of the screen, declared as
    //   Field("txtFields_1", "DESCRIZIONE", "Descrizione :").tagged("OBB").limit(50).upper()
    struct Field {
        enum class Widget { Line, Notes, Check };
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
        Field &writtenWhenFilled() { binding = Binding::WrittenWhenFilled; return *this; }
        Field &filter(KeyFilter filter) { keys = filter; return *this; }
        Field &in(const QString &title) { group = title; return *this; }

        QString name;         // objectName: "txtid", "txtFields_1", "Check1"
        QString column;       // of the select and the table
        QString caption;      // its label; the text of a check box
        QString tag;          // input rule: "INT", "DAT", "DEC=2", "OBB"...
        int maxLength = 0;    // 0 = no limit
        bool upperCase = false;
        Widget widget = Widget::Line;
        Binding binding = Binding::Bound;
        KeyFilter keys = KeyFilter::FromTag;
        QString group;        // fields of one group are framed together under this title
    };

    struct Message {
        QString text;
        Dialogs::Icon icon = Dialogs::Icon::None;
        QString title;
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
        QList<RecordGridModel::Column> grid;
        int fieldColumns = 1;              // label and field pairs on a line of the main block
        int groupFieldColumns = 1;         // label and field pairs on a line of a titled group
        int groupColumns = 1;              // titled groups side by side, under the main block
        QString deleteCaption = QStringLiteral("&Elimina"); // until the first save or cancel
        Message mandatory;                 // an OBB field is empty; no text = "Dato obbligatorio"
        FieldBehaviour::Options options;
        QSize size;                        // of the window; empty = as its contents ask
    };

    Mode mode() const { return m_mode; }
    int currentRow() const { return m_row; }
    QString recordCaption() const;

protected:
    RecordScreen(ProgramState &state, Dialogs &dialogs, Opener &opener, QWidget *parent);

    // Builds the screen and shows the first row; call it once from the derived constructor.
    void setUp(Definition definition);

    // Hooks, in the order a command reaches them.
    virtual void newRecord() {}                                 // Add cleared the fields
    virtual void checkField(QWidget *field) { Q_UNUSED(field); } // a field was left
    virtual bool checkBeforeSave() { return true; }             // after the mandatory test
    virtual void completeValues(QVariantMap &values, Mode mode) { Q_UNUSED(values); Q_UNUSED(mode); }
    virtual void writeAlso(const QVariantMap &values, Mode mode) { Q_UNUSED(values); Q_UNUSED(mode); }
    virtual bool deleteAllowed() { return true; }               // shows its own refusal
    virtual bool confirmDelete();                               // the yes/no question
    virtual void removeAlso(int row) { Q_UNUSED(row); }         // inside the delete transaction
    virtual void rowShown() {}                                  // fields show the current row
    virtual void findRecord();                                  // the table search by code

    QWidget *field(const QString &name) const { return m_fields.value(name); }
    QString text(const QString &name) const;
    void setText(const QString &name, const QString &text);
    QVariant currentValue(const QString &column) const;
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
    void buildFields(QLayout *into);
    QWidget *buildNavigator();
    void setMode(Mode mode, QWidget *focus);
    void fieldLeft(QWidget *field);
    void codeLeft();
    bool collectValues(QVariantMap *values);
    QVariantList keyOf(const QVariantMap &values, const QVariant &insertedId) const;
    void showMessage(const Message &message);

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
    QHash<QString, QWidget *> m_fields;
    QHash<QString, const Field *> m_declared;
    Mode m_mode = Mode::Browse;
    int m_row = -1;
    int m_rowBeforeAdd = -1;
    QVariantList m_editKey;
    QString m_deleteCaption;
    bool m_closing = false;
    bool m_inCommand = false;

    QFrame *m_frame = nullptr;
    QFrame *m_toolbar = nullptr;
    QFrame *m_navigator = nullptr;
    QLabel *m_caption = nullptr;
    QTableView *m_grid = nullptr;
    RecordGridModel *m_gridModel = nullptr;
    QCheckBox *m_chkModifica = nullptr;
    QPushButton *m_cmdadd = nullptr;
    QPushButton *m_cmdedit = nullptr;
    QPushButton *m_cmdupdate = nullptr;
    QPushButton *m_cmdfind = nullptr;
    QPushButton *m_cmddelete = nullptr;
    QPushButton *m_cmdclose = nullptr;
};
