#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class Dialogs;
class QKeyEvent;
class QWidget;

// The input rules of a screen's fields, attached to each field as properties and applied by one
// FieldBehaviour that the screen installs on them: key filters, date completion on leaving,
// the yellow background of the field being typed in, Enter and Up arrow moving like Tab and
// Shift+Tab, the mandatory-field test.

enum class KeyFilter {
    FromTag, // digits for INT and DAT, the decimal filter for DEC, none otherwise
    Digits,  // digits only, whatever the tag (code fields)
    None     // any key, whatever the tag
};

// The rule tag of a field: "INT", "DAT"/"DATA", "DEC=n", "TIM", with "OBB" for mandatory.
void setFieldTag(QWidget *field, const QString &tag);
QString fieldTag(const QWidget *field);
void setUpperCaseOnLeave(QWidget *field, bool upperCase);
void setKeyFilter(QWidget *field, KeyFilter filter);

// A field's text, for single-line fields and multi-line notes alike.
QString fieldText(const QWidget *field);
void setFieldText(QWidget *field, const QString &text);

class FieldBehaviour final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FieldBehaviour)

public:
    struct Options {
        bool bareDigitDates = false; // a date field shows its bare digits while it has the focus
        bool decodeOnLeave = false;  // every tagged field is redisplayed after a field is left
    };

    FieldBehaviour(const QString &workingYear, Options options, QObject *parent = nullptr);

    // Where a date field left with a text that is no date says "Data non valida" (the focus then
    // stays in the field). Without it the text is kept as typed, for the save to refuse.
    void setDialogs(Dialogs *dialogs) { m_dialogs = dialogs; }

    // A QLineEdit, or a QPlainTextEdit for multi-line notes (Enter stays in it, nothing selected).
    void install(QWidget *field);
    QList<QWidget *> fields() const;

    // The missing mandatory field, the last one found in install order; nullptr when none is.
    // INT and DEC fields are missing at 0, the others when blank.
    QWidget *missingMandatory() const;

    // Rewrites the display of every INT and DEC field (decodificaTesto).
    void decodificacodici();

    static void paintEntered(QWidget *field, bool entered);

Q_SIGNALS:
    // After a field's own leaving rules ran; the screen adds its checks here.
    void fieldLeft(QWidget *field);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool keyPressed(QWidget *field, QKeyEvent *event);
    void entered(QWidget *field);
    void left(QWidget *field);
    // The date rule on leaving: completes the date; false when the text is no date and the
    // focus was sent back.
    bool dateLeft(QWidget *field);

    QString m_workingYear;
    Options m_options;
    Dialogs *m_dialogs = nullptr;
    QList<QPointer<QWidget>> m_fields;
    QPointer<QWidget> m_entered;
    bool m_delivering = false;
};
