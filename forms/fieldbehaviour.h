#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class Dialogs;
class QKeyEvent;
class QLineEdit;
class QWidget;

// The input rules of a screen's fields, attached to each field as properties and applied by one
// FieldBehaviour that the screen installs on them: key filters, date completion on leaving,
// the yellow background of the field being typed in, Enter and Up arrow moving like Tab and
// Shift+Tab, the mandatory-field test, the read-only look of a field that may not be edited.
// Fields are single-line texts (QLineEdit), multi-line notes (QPlainTextEdit), lists
// (QComboBox) and check boxes (QCheckBox).

enum class KeyFilter {
    FromTag, // digits for INT and DAT, the decimal filter for DEC, none otherwise
    Digits,  // digits only, whatever the tag (code fields)
    None,    // any key, whatever the tag
    Decimal  // the decimal filter, whatever the tag (a number the screen shows and reads itself)
};

// The rule tag of a field: "INT", "DAT"/"DATA", "DEC=n", "TIM", with "OBB" for mandatory.
void setFieldTag(QWidget *field, const QString &tag);
QString fieldTag(const QWidget *field);
void setUpperCaseOnLeave(QWidget *field, bool upperCase);
void setKeyFilter(QWidget *field, KeyFilter filter);

// A command that abandons the record (cancel, exit) or checks every field itself (save):
// leaving a field for it refuses nothing typed there, so the clerk is told once or not at all.
void setLeavesFieldsUnchecked(QWidget *command);

// What the user calls a field: its accessible name, else its caption label (the buddy), without
// the accelerator and the colon ("Ore lavorate 1", "Costo").
QString fieldCaption(const QWidget *field);

// A field's text, for single-line fields and multi-line notes alike; a list's chosen item.
// A single-line field given a text keeps it whole, however long (its length limits typing only),
// and shows its beginning.
QString fieldText(const QWidget *field);
void setFieldText(QWidget *field, const QString &text);

// Whether the user may change the field now. A field that may not is read-only, not switched
// off: its text keeps the normal colour on a grey background, it can be clicked into to select
// and copy its text, and Tab passes it by. Lists and check boxes keep their value against the
// mouse and the keyboard through the FieldBehaviour installed on them.
void setFieldEditable(QWidget *field, bool editable);
bool isFieldEditable(const QWidget *field);

// A mandatory field left without a value: INT and DEC fields at 0, a list on a blank item, any
// other field blank. False for a field whose tag has no "OBB".
bool mandatoryMissing(const QWidget *field);

class FieldBehaviour final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FieldBehaviour)

public:
    struct Options {
        bool bareDigitDates = false; // a date field shows its bare digits while it has the focus
        bool decodeOnLeave = false;  // every tagged field is redisplayed after a field is left
    };

    FieldBehaviour(const QString &workingYear, Options options, QObject *parent = nullptr);

    // Where a field left with a text that is not what it holds says so, the focus staying in
    // the field: "Data non valida" for a date, "Numero non valido nel campo ..." for a figure
    // (a DEC, INT or decimal-filtered field; see readNumber). Without it the text is kept as
    // typed, for the save to refuse.
    void setDialogs(Dialogs *dialogs) { m_dialogs = dialogs; }

    // The first field whose text is not what it holds (a date that is no date, a figure that is
    // no number); nullptr when every one reads. A save checks it before reading the fields:
    // nothing the clerk typed is stored as empty or as another figure.
    QWidget *unreadableField() const;
    // The save's check: false after telling the clerk and putting the focus on that field.
    bool checkTypedValues();

    // A QLineEdit; a QPlainTextEdit for multi-line notes (Enter stays in it, nothing selected);
    // a QComboBox (Enter moves on, the arrows choose an item); a QCheckBox (Enter moves on,
    // Space ticks it).
    void install(QWidget *field);
    QList<QWidget *> fields() const;

    // The missing mandatory field, the last one found in install order; nullptr when none is.
    // INT and DEC fields are missing at 0, the others when blank.
    QWidget *missingMandatory() const;

    // Rewrites the display of every INT and DEC field (decodificaTesto).
    void decodificacodici();

    // The background of a field: yellow while typed in, white when editable, grey when
    // read-only; the text keeps its normal colour.
    static void paintEntered(QWidget *field, bool entered);

Q_SIGNALS:
    // An editable field got the focus, before its text is selected (and shown as bare digits):
    // a screen may fill a default here.
    void fieldEntered(QWidget *field);
    // After a field's own leaving rules ran; the screen adds its checks here.
    void fieldLeft(QWidget *field);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool keyPressed(QWidget *field, QKeyEvent *event);
    bool lineKeyPressed(QLineEdit *line, QKeyEvent *event);
    void entered(QWidget *field);
    void left(QWidget *field);
    // The date rule on leaving: completes the date; false when the text is no date and the
    // focus was sent back (only when refuse is set).
    bool dateLeft(QWidget *field, bool refuse);
    // The number rule on leaving: shows the figure as read; false when the text is no number
    // and the focus was sent back (only when refuse is set).
    bool numberLeft(QWidget *field, bool refuse);

    QString m_workingYear;
    Options m_options;
    Dialogs *m_dialogs = nullptr;
    QList<QPointer<QWidget>> m_fields;
    QPointer<QWidget> m_entered;
    bool m_delivering = false;
};

// A date field ("DAT") of ten places, as wide as a date, with the behaviour's rules on it.
QLineEdit *createDateField(QWidget *parent, const QString &name, FieldBehaviour *behaviour);
