#include "forms/fieldbehaviour.h"

#include "forms/dialogs.h"
#include "forms/fieldrules.h"
#include "forms/numberformat.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <cmath>

namespace {

const char *const tagProperty = "zebTag";
const char *const upperProperty = "zebUpperCase";
const char *const keysProperty = "zebKeyFilter";
const char *const readOnlyProperty = "zebReadOnly";
const char *const focusProperty = "zebFocusPolicy";
const char *const lengthProperty = "zebDeclaredLength";
const char *const uncheckedProperty = "zebLeavesFieldsUnchecked";

// The length the field was declared with: a text shown wider than it widened the field.
int maxLength(const QWidget *field)
{
    const auto *line = qobject_cast<const QLineEdit *>(field);
    if (!line)
        return 0;
    const QVariant declared = line->property(lengthProperty);
    return declared.isValid() ? declared.toInt() : line->maxLength();
}

// Focus that comes and goes with the window (a message box, another program) is not the user
// entering or leaving the field.
bool windowFocusChange(const QFocusEvent *event)
{
    return event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason;
}

void sendKey(QWidget *field, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QCoreApplication::sendEvent(field, &press);
}

bool holdsText(const QWidget *field)
{
    return qobject_cast<const QLineEdit *>(field) || qobject_cast<const QPlainTextEdit *>(field);
}

// Lists and check boxes have no read-only state of their own: the behaviour holds them.
bool heldByBehaviour(const QWidget *field)
{
    return qobject_cast<const QComboBox *>(field) || qobject_cast<const QCheckBox *>(field);
}

bool isTab(const QKeyEvent *event)
{
    return event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
}

FieldTag tagOf(const QWidget *field)
{
    return FieldTag::parse(fieldTag(field));
}

bool holdsDate(const QWidget *field)
{
    return tagOf(field).kind == FieldTag::Kind::Date && qobject_cast<const QLineEdit *>(field);
}

// A field whose text is a figure: by its tag, or by the decimal filter the screen gave it.
bool holdsNumber(const QWidget *field)
{
    if (!qobject_cast<const QLineEdit *>(field))
        return false;
    const FieldTag::Kind kind = tagOf(field).kind;
    return kind == FieldTag::Kind::Decimal || kind == FieldTag::Kind::Integer
           || KeyFilter(field->property(keysProperty).toInt()) == KeyFilter::Decimal;
}

bool dateUnreadable(const QString &text, const QString &workingYear)
{
    return !text.trimmed().isEmpty() && NormalizzaData(text, workingYear).isEmpty();
}

// A whole-number field takes no decimals: "12.5" km is not what the clerk meant.
bool numberUnreadable(const QWidget *field, const QString &text)
{
    if (text.trimmed().isEmpty())
        return false;
    const std::optional<double> number = readNumber(text);
    if (!number)
        return true;
    return tagOf(field).kind == FieldTag::Kind::Integer && *number != std::floor(*number);
}

QString numberRefusal(const QWidget *field)
{
    return QStringLiteral("Numero non valido nel campo \"%1\": %2").arg(fieldCaption(field), fieldText(field).trimmed());
}

} // namespace

void setFieldTag(QWidget *field, const QString &tag)
{
    field->setProperty(tagProperty, tag);
}

QString fieldTag(const QWidget *field)
{
    return field->property(tagProperty).toString();
}

void setUpperCaseOnLeave(QWidget *field, bool upperCase)
{
    field->setProperty(upperProperty, upperCase);
}

void setKeyFilter(QWidget *field, KeyFilter filter)
{
    field->setProperty(keysProperty, int(filter));
}

void setLeavesFieldsUnchecked(QWidget *command)
{
    command->setProperty(uncheckedProperty, true);
}

QString fieldCaption(const QWidget *field)
{
    QString caption = field->accessibleName();
    if (caption.isEmpty()) {
        const QWidget *window = field->window();
        for (const QLabel *label : window->findChildren<QLabel *>()) {
            if (label->buddy() == field) {
                caption = label->text();
                break;
            }
        }
    }
    caption.remove(QLatin1Char('&'));
    caption.remove(QLatin1Char(':'));
    caption = caption.simplified();
    return caption.isEmpty() ? field->objectName() : caption;
}

QString fieldText(const QWidget *field)
{
    if (const auto *line = qobject_cast<const QLineEdit *>(field))
        return line->text();
    if (const auto *notes = qobject_cast<const QPlainTextEdit *>(field))
        return notes->toPlainText();
    if (const auto *list = qobject_cast<const QComboBox *>(field))
        return list->currentText();
    return QString();
}

void setFieldText(QWidget *field, const QString &text)
{
    if (auto *line = qobject_cast<QLineEdit *>(field)) {
        // A field's length limits what is typed, never what is shown: "1.234.567,89" stays whole
        // in a field of ten places, or the figure read back would be another.
        if (!line->property(lengthProperty).isValid())
            line->setProperty(lengthProperty, line->maxLength());
        line->setMaxLength(qMax(line->property(lengthProperty).toInt(), int(text.size())));
        line->setText(text);
        line->setCursorPosition(0);
    } else if (auto *notes = qobject_cast<QPlainTextEdit *>(field)) {
        notes->setPlainText(text);
    } else if (auto *list = qobject_cast<QComboBox *>(field)) {
        list->setCurrentIndex(list->findText(text));
    }
}

void setFieldEditable(QWidget *field, bool editable)
{
    field->setProperty(readOnlyProperty, !editable);
    if (auto *line = qobject_cast<QLineEdit *>(field))
        line->setReadOnly(!editable);
    else if (auto *notes = qobject_cast<QPlainTextEdit *>(field))
        notes->setReadOnly(!editable);
    if (!field->property(focusProperty).isValid())
        field->setProperty(focusProperty, int(field->focusPolicy()));
    // A read-only text can still be clicked into to copy it; Tab passes every read-only field.
    const auto usual = Qt::FocusPolicy(field->property(focusProperty).toInt());
    field->setFocusPolicy(editable ? usual : holdsText(field) ? Qt::ClickFocus : Qt::NoFocus);
    FieldBehaviour::paintEntered(field, false);
}

bool isFieldEditable(const QWidget *field)
{
    return !field->property(readOnlyProperty).toBool();
}

bool mandatoryMissing(const QWidget *field)
{
    const FieldTag tag = FieldTag::parse(fieldTag(field));
    if (!tag.mandatory)
        return false;
    if (const auto *list = qobject_cast<const QComboBox *>(field))
        return list->currentIndex() < 0 || list->currentText().trimmed().isEmpty();
    const QString text = fieldText(field);
    if (tag.kind == FieldTag::Kind::Integer || tag.kind == FieldTag::Kind::Decimal) {
        double value = 0;
        return parseDecimal(text, &value) && value == 0;
    }
    return text.trimmed().isEmpty();
}

FieldBehaviour::FieldBehaviour(const QString &workingYear, Options options, QObject *parent)
    : QObject(parent), m_workingYear(workingYear), m_options(options)
{
}

void FieldBehaviour::install(QWidget *field)
{
    if (auto *notes = qobject_cast<QPlainTextEdit *>(field))
        notes->setTabChangesFocus(true);
    field->installEventFilter(this);
    m_fields.append(field);
}

QList<QWidget *> FieldBehaviour::fields() const
{
    QList<QWidget *> list;
    for (const QPointer<QWidget> &field : m_fields) {
        if (field)
            list.append(field);
    }
    return list;
}

QWidget *FieldBehaviour::missingMandatory() const
{
    QWidget *missing = nullptr;
    for (QWidget *field : fields()) {
        if (mandatoryMissing(field))
            missing = field;
    }
    return missing;
}

void FieldBehaviour::decodificacodici()
{
    for (QWidget *field : fields()) {
        const FieldTag tag = FieldTag::parse(fieldTag(field));
        const QString text = fieldText(field);
        const QString shown = decodificaTesto(tag, text, maxLength(field));
        if (shown != text)
            setFieldText(field, shown);
    }
}

void FieldBehaviour::paintEntered(QWidget *field, bool entered)
{
    QPalette palette = field->palette();
    const QColor colour = entered                  ? QColor(Qt::yellow)
                          : isFieldEditable(field) ? QColor(Qt::white)
                                                   : palette.color(QPalette::Active, QPalette::Window);
    // A list draws its box in the button colour, a check box its square in the base colour and
    // its caption on the window colour.
    QList<QPalette::ColorRole> roles{QPalette::Base};
    if (qobject_cast<QComboBox *>(field))
        roles << QPalette::Button;
    for (const QPalette::ColorRole role : std::as_const(roles)) {
        palette.setColor(QPalette::Active, role, colour);
        palette.setColor(QPalette::Inactive, role, colour);
    }
    if (qobject_cast<QCheckBox *>(field)) {
        if (entered) {
            palette.setColor(QPalette::Active, QPalette::Window, colour);
            palette.setColor(QPalette::Inactive, QPalette::Window, colour);
        } else {
            palette.setBrush(QPalette::Active, QPalette::Window, QApplication::palette(field).window());
            palette.setBrush(QPalette::Inactive, QPalette::Window, QApplication::palette(field).window());
        }
        field->setAutoFillBackground(entered);
    }
    field->setPalette(palette);
}

bool FieldBehaviour::eventFilter(QObject *watched, QEvent *event)
{
    auto *field = qobject_cast<QWidget *>(watched);
    if (!field)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
        return keyPressed(field, static_cast<QKeyEvent *>(event));
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::Shortcut: // the Alt letter of a check box's caption
        return heldByBehaviour(field) && !isFieldEditable(field);
    case QEvent::FocusIn:
        // Coming back to the window enters the field only when the focus was put there while the
        // window was away (a check that showed its message and sent the user back).
        if (!windowFocusChange(static_cast<QFocusEvent *>(event)) || m_entered != field)
            entered(field);
        break;
    case QEvent::FocusOut:
        if (m_delivering || windowFocusChange(static_cast<QFocusEvent *>(event)))
            break;
        // The field finishes with its focus first (a line edit drops its selection then), so
        // that a check sending the user back finds the field as it will stay.
        m_delivering = true;
        QCoreApplication::sendEvent(field, event);
        m_delivering = false;
        left(field);
        return true;
    default:
        break;
    }
    return false;
}

bool FieldBehaviour::keyPressed(QWidget *field, QKeyEvent *event)
{
    if (qobject_cast<QPlainTextEdit *>(field))
        return false; // notes: Enter makes a new line, arrows move in the text
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    if (auto *line = qobject_cast<QLineEdit *>(field))
        return lineKeyPressed(line, event);
    // A list keeps its arrows for choosing an item; a check box gives Up to the previous field.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        sendKey(field, Qt::Key_Tab, Qt::NoModifier);
        return true;
    }
    if (event->key() == Qt::Key_Up && qobject_cast<QCheckBox *>(field)) {
        sendKey(field, Qt::Key_Backtab, Qt::ShiftModifier);
        return true;
    }
    return heldByBehaviour(field) && !isFieldEditable(field) && !isTab(event);
}

bool FieldBehaviour::lineKeyPressed(QLineEdit *line, QKeyEvent *event)
{
    QWidget *field = line;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        sendKey(field, Qt::Key_Tab, Qt::NoModifier);
        return true;
    }
    if (event->key() == Qt::Key_Up) {
        sendKey(field, Qt::Key_Backtab, Qt::ShiftModifier);
        return true;
    }

    const QString text = event->text();
    if (text.size() != 1 || !text.at(0).isPrint())
        return false; // Backspace, Delete, arrows and the like keep their meaning
    const FieldTag tag = FieldTag::parse(fieldTag(field));
    auto filter = KeyFilter(field->property(keysProperty).toInt());
    const int key = text.at(0).unicode();
    int passed = key;
    if (filter == KeyFilter::Digits) {
        passed = FiltroCifre(key);
    } else if (filter == KeyFilter::Decimal) {
        passed = FiltroDecimali(key, line->text());
    } else if (filter == KeyFilter::FromTag) {
        if (tag.kind == FieldTag::Kind::Integer || tag.kind == FieldTag::Kind::Date)
            passed = FiltroCifre(key);
        else if (tag.kind == FieldTag::Kind::Decimal)
            passed = FiltroDecimali(key, line->text());
    }
    if (passed == key)
        return false;
    if (passed != 0 && !line->isReadOnly())
        line->insert(QString(QChar(passed)));
    return true;
}

void FieldBehaviour::entered(QWidget *field)
{
    // A read-only field clicked into, to copy its text: nothing is typed there.
    if (!isFieldEditable(field))
        return;
    Q_EMIT fieldEntered(field);
    m_entered = field;
    paintEntered(field, true);
    auto *line = qobject_cast<QLineEdit *>(field);
    if (!line)
        return;
    if (m_options.bareDigitDates && FieldTag::parse(fieldTag(field)).kind == FieldTag::Kind::Date)
        line->setText(TogliCaratteri(line->text(), QStringLiteral("/")));
    // The whole text selected from its end back to its beginning, so that a long text shows
    // its beginning.
    line->setSelection(int(line->text().size()), -int(line->text().size()));
}

bool FieldBehaviour::dateLeft(QWidget *field, bool refuse)
{
    const QString typed = fieldText(field);
    if (!dateUnreadable(typed, m_workingYear)) {
        setFieldText(field, NormalizzaData(typed, m_workingYear));
        return true;
    }
    // A text that is no date is kept, never turned into an empty date that would wipe the
    // stored one: the user is told and stays in the field to mend it (or empties it).
    if (!m_dialogs || !refuse)
        return true;
    m_dialogs->message(QStringLiteral("Data non valida"), Dialogs::Icon::Information, QStringLiteral("Attenzione!"));
    field->setFocus(Qt::OtherFocusReason);
    return false;
}

bool FieldBehaviour::numberLeft(QWidget *field, bool refuse)
{
    const QString typed = fieldText(field);
    if (numberUnreadable(field, typed)) {
        // Kept as typed for the clerk to mend; a save refuses it too.
        if (!m_dialogs || !refuse)
            return true;
        m_dialogs->message(numberRefusal(field), Dialogs::Icon::Information, QStringLiteral("Attenzione!"));
        field->setFocus(Qt::OtherFocusReason);
        return false;
    }
    if (typed.trimmed().isEmpty())
        return true;
    // Shown as it was read: a field of n decimals through its mask, a pasted "7.5" as "7,5".
    const FieldTag tag = tagOf(field);
    if (tag.kind == FieldTag::Kind::Decimal && tag.decimals >= 0)
        setFieldText(field, decodificaTesto(tag, typed, maxLength(field)));
    else if (typed.contains(QLatin1Char('.')))
        setFieldText(field, plainNumberText(*readNumber(typed)));
    return true;
}

QWidget *FieldBehaviour::unreadableField() const
{
    for (QWidget *field : fields()) {
        if (holdsDate(field) && dateUnreadable(fieldText(field), m_workingYear))
            return field;
        if (holdsNumber(field) && numberUnreadable(field, fieldText(field)))
            return field;
    }
    return nullptr;
}

bool FieldBehaviour::checkTypedValues()
{
    QWidget *field = unreadableField();
    if (!field)
        return true;
    if (m_dialogs) {
        m_dialogs->message(holdsDate(field) ? QStringLiteral("Data non valida") : numberRefusal(field),
                           Dialogs::Icon::Information, QStringLiteral("Attenzione!"));
    }
    field->setFocus(Qt::OtherFocusReason);
    return false;
}

void FieldBehaviour::left(QWidget *field)
{
    paintEntered(field, false);
    // A field the focus only passed through (moved on by a check of another field) has
    // nothing to check.
    if (m_entered != field)
        return;
    m_entered = nullptr;
    // Going to a command that abandons the record or checks it whole refuses nothing here.
    const QWidget *next = QApplication::focusWidget();
    const bool refuse = !(next && next->property(uncheckedProperty).toBool());
    const bool date = holdsDate(field);
    if (date && !dateLeft(field, refuse))
        return;
    if (holdsNumber(field) && !numberLeft(field, refuse))
        return;
    // A date is digits and slashes; a text that is no date stays exactly as typed.
    if (!date && field->property(upperProperty).toBool()) {
        const QString text = fieldText(field);
        if (text != text.toUpper())
            setFieldText(field, text.toUpper());
    }
    if (auto *line = qobject_cast<QLineEdit *>(field))
        line->setCursorPosition(0);
    if (m_options.decodeOnLeave)
        decodificacodici();
    Q_EMIT fieldLeft(field);
}

QLineEdit *createDateField(QWidget *parent, const QString &name, FieldBehaviour *behaviour)
{
    auto *field = new QLineEdit(parent);
    field->setObjectName(name);
    field->setMaxLength(10);
    field->setFixedWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 12);
    setFieldTag(field, QStringLiteral("DAT"));
    behaviour->install(field);
    return field;
}
