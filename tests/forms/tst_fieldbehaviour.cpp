/*
 * Checks FieldBehaviour, which, once installed on a screen's fields, filters keys and moves
 * between fields on Enter and Up. It also paints the entered field yellow, formats dates and
 * numbers on leaving, and finds unreadable or missing values before a save. Two test dialogs carry
 * the fields: Screen has tagged line edits (DAT for dates, DEC=2 and INT for numbers, OBB for
 * mandatory), a notes box and a button, while MixedScreen has a text, a list, a check box and
 * another text. Both are shown and made active first, because the behaviour reacts to focus and
 * key events. Tests type or set text, press Enter, Tab or Up, then check texts, focus, colours,
 * the scripted message boxes and the fieldLeft signal.
 */
#include "forms/fieldbehaviour.h"
#include "forms/numberformat.h"
#include "support/scripteddialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// A screen with a field of every kind, in tab order.
struct Screen {
    // The options go to the behaviour along with the year 2019, which completes day-and-month
    // dates: in leavingADate, 0102 becomes 01/02/2019.
    explicit Screen(FieldBehaviour::Options options = {})
        : behaviour(QStringLiteral("2019"), options)
    {
        auto *layout = new QVBoxLayout(&dialog);
        // Tags: code has none, date is DAT, amount is DEC=2 OBB, count is INT OBB, name is OBB.
        // The order here is the tab order that the Enter tests walk.
        const QList<QPair<QString, QString>> fields = {
            {"code", ""}, {"date", "DAT"}, {"amount", "DEC=2 OBB"}, {"count", "INT OBB"}, {"name", "OBB"},
        };
        for (const auto &[name, tag] : fields) {
            auto *line = new QLineEdit(&dialog);
            line->setObjectName(name);
            // A length of 10 limits typing; shownWhole checks that a longer figure set by code is
            // still shown whole.
            line->setMaxLength(10);
            setFieldTag(line, tag);
            layout->addWidget(line);
            behaviour.install(line);
        }
        notes = new QPlainTextEdit(&dialog);
        layout->addWidget(notes);
        behaviour.install(notes);
        // No behaviour is installed on the button; typedValuesAtSave moves focus to it as to a
        // command.
        button = new QPushButton(QStringLiteral("&Registra"), &dialog);
        layout->addWidget(button);
        // The tests rely on focus moving between fields and on fields being left, so the dialog
        // must be the active window; the run stops at once if it never becomes active.
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        if (!QTest::qWaitForWindowActive(&dialog))
            qFatal("screen not active");
    }
    QLineEdit *line(const QString &name) const { return dialog.findChild<QLineEdit *>(name); }

    QDialog dialog;
    FieldBehaviour behaviour;
    QPlainTextEdit *notes = nullptr;
    QPushButton *button = nullptr;
};

// The background of a field in an active window: yellow while the field is entered, white
// otherwise.
QColor base(const QWidget *widget)
{
    return widget->palette().color(QPalette::Active, QPalette::Base);
}

// Where a click ticks a check box.
QPoint onTheBox(const QCheckBox *check)
{
    return QPoint(8, check->height() / 2);
}

// A text, a list, a check box and another text, in tab order.
struct MixedScreen {
    MixedScreen() : behaviour(QStringLiteral("2019"), {})
    {
        auto *layout = new QVBoxLayout(&dialog);
        first = new QLineEdit(&dialog);
        list = new QComboBox(&dialog);
        // The first item is a blank, so index 0 counts as no choice for a mandatory list.
        list->addItems({QStringLiteral(" "), QStringLiteral("OK"), QStringLiteral("KO")});
        // &Flag gives the box Alt+F as its shortcut, used in readOnlyFields.
        check = new QCheckBox(QStringLiteral("&Flag"), &dialog);
        last = new QLineEdit(&dialog);
        // Installed in this order, so Enter walks from first to list, to check, to last.
        for (QWidget *field : {static_cast<QWidget *>(first), static_cast<QWidget *>(list), static_cast<QWidget *>(check),
                               static_cast<QWidget *>(last)}) {
            layout->addWidget(field);
            behaviour.install(field);
        }
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        if (!QTest::qWaitForWindowActive(&dialog))
            qFatal("screen not active");
    }

    QDialog dialog;
    FieldBehaviour behaviour;
    QLineEdit *first = nullptr;
    QComboBox *list = nullptr;
    QCheckBox *check = nullptr;
    QLineEdit *last = nullptr;
};

} // namespace

class TestFieldBehaviour : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void keys_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text");

        // In an amount a point is typed as a comma, and once a comma or a minus is in, another one
        // is dropped: 1,2,3 keeps only the first comma, giving 1,23.
        QTest::newRow("point becomes comma") << "amount" << "12.5" << "12,5";
        QTest::newRow("second comma ignored") << "amount" << "1,2,3" << "1,23";
        QTest::newRow("second minus ignored") << "amount" << "-1-2" << "-12";
        QTest::newRow("letters in an amount") << "amount" << "1a2" << "12";
        // Date and count take digits only; separators are dropped while typing.
        QTest::newRow("digits of a date") << "date" << "01/02/19" << "010219";
        QTest::newRow("digits of a count") << "count" << "3.5x" << "35";
        QTest::newRow("free text") << "code" << "a.b-1" << "a.b-1";
    }
    void keys()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, text);
        Screen screen;
        screen.line(field)->setFocus();
        QTest::keyClicks(screen.line(field), typed);
        QCOMPARE(screen.line(field)->text(), text);
    }

    void enterAndUpMoveLikeTab()
    {
        Screen screen;
        screen.line("code")->setFocus();
        // Return and keypad Enter both move forward; Up moves back.
        QTest::keyClick(screen.line("code"), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), screen.line("date"));
        QTest::keyClick(screen.line("date"), Qt::Key_Enter);
        QCOMPARE(QApplication::focusWidget(), screen.line("amount"));
        QTest::keyClick(screen.line("amount"), Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), screen.line("date"));
        // notes keep Enter for a new line
        screen.notes->setFocus();
        QTest::keyClicks(screen.notes, "riga");
        // Return in the notes inserts a line break, and focus stays there.
        QTest::keyClick(screen.notes, Qt::Key_Return);
        QTest::keyClicks(screen.notes, "altra");
        QCOMPARE(QApplication::focusWidget(), screen.notes);
        QCOMPARE(screen.notes->toPlainText(), QStringLiteral("riga\naltra"));
    }

    void enteringSelectsAndPaintsYellow()
    {
        Screen screen;
        screen.line("name")->setText("ROSSI");
        screen.notes->setPlainText("nota");
        screen.line("count")->setFocus();
        // Entering a field by Return paints it yellow and selects all its text, so typing replaces
        // it.
        QTest::keyClick(screen.line("count"), Qt::Key_Return);
        QCOMPARE(base(screen.line("name")), QColor(Qt::yellow));
        QCOMPARE(screen.line("name")->selectedText(), QStringLiteral("ROSSI"));
        QTest::keyClick(screen.line("name"), Qt::Key_Return);
        // Leaving makes the field white again; the notes are painted on entering, but their text
        // is not selected.
        QCOMPARE(base(screen.line("name")), QColor(Qt::white));
        QCOMPARE(base(screen.notes), QColor(Qt::yellow));
        QVERIFY(!screen.notes->textCursor().hasSelection());
    }

    // Enter walks through lists and check boxes as through texts; a list keeps its arrows for
    // choosing, Space still ticks a check box.
    void listsAndChecksInTheChain()
    {
        MixedScreen screen;
        screen.first->setFocus();
        QTest::keyClick(screen.first, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), screen.list);
        // A list's yellow is set in its Button colour, not in Base.
        QCOMPARE(screen.list->palette().color(QPalette::Active, QPalette::Button), QColor(Qt::yellow));
        // Down stays in the list and picks the next item, index 1 (OK).
        QTest::keyClick(screen.list, Qt::Key_Down);
        QCOMPARE(screen.list->currentIndex(), 1);
        QTest::keyClick(screen.list, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), screen.check);
        QTest::keyClick(screen.check, Qt::Key_Space);
        QVERIFY(screen.check->isChecked());
        QTest::keyClick(screen.check, Qt::Key_Enter);
        QCOMPARE(QApplication::focusWidget(), screen.last);
        // Up moves back from a text and from a check box alike.
        QTest::keyClick(screen.last, Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), screen.check);
        QTest::keyClick(screen.check, Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), screen.list);
    }

    // A field that may not be edited keeps its value against keys and clicks, is passed by Tab
    // and keeps a legible text; made editable again it takes input and the Tab stop back.
    void readOnlyFields()
    {
        MixedScreen screen;
        screen.first->setText(QStringLiteral("ROSSI"));
        for (QWidget *field : {static_cast<QWidget *>(screen.first), static_cast<QWidget *>(screen.list),
                               static_cast<QWidget *>(screen.check)})
            setFieldEditable(field, false);
        QTest::keyClicks(screen.first, "x");
        QTest::keyClick(screen.list, Qt::Key_Down);
        QTest::mouseClick(screen.check, Qt::LeftButton, {}, onTheBox(screen.check));
        QTest::keyClick(screen.check, Qt::Key_Space);
        QTest::keyClick(&screen.dialog, Qt::Key_F, Qt::AltModifier);
        QTest::qWait(300); // an Alt letter presses its box after showing the press
        QCOMPARE(screen.first->text(), QStringLiteral("ROSSI"));
        QCOMPARE(screen.list->currentIndex(), 0);
        QVERIFY(!screen.check->isChecked());
        QVERIFY(screen.first->isEnabled() && screen.list->isEnabled() && screen.check->isEnabled());
        // A read-only text can be clicked into but is passed by Tab; the read-only list takes no
        // focus at all.
        QCOMPARE(screen.first->focusPolicy(), Qt::ClickFocus);
        QCOMPARE(screen.list->focusPolicy(), Qt::NoFocus);
        QCOMPARE(screen.first->palette().color(QPalette::Active, QPalette::Text),
                 screen.last->palette().color(QPalette::Active, QPalette::Text));
        // clicked into to copy: no yellow, nothing selected for typing over
        QTest::mouseClick(screen.first, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), screen.first);
        QVERIFY(base(screen.first) != QColor(Qt::yellow));

        for (QWidget *field : {static_cast<QWidget *>(screen.first), static_cast<QWidget *>(screen.list),
                               static_cast<QWidget *>(screen.check)})
            setFieldEditable(field, true);
        // Made editable again, the list gets WheelFocus back.
        QCOMPARE(screen.list->focusPolicy(), Qt::WheelFocus);
        QTest::keyClick(screen.list, Qt::Key_Down);
        QTest::mouseClick(screen.check, Qt::LeftButton, {}, onTheBox(screen.check));
        QCOMPARE(screen.list->currentIndex(), 1);
        QVERIFY(screen.check->isChecked());
        QTest::keyClick(&screen.dialog, Qt::Key_F, Qt::AltModifier);
        // QTRY_VERIFY waits because the shortcut presses the box only after showing the press;
        // this second toggle unticks it.
        QTRY_VERIFY(!screen.check->isChecked());
        QCOMPARE(base(screen.first), QColor(Qt::white));
    }

    // A text longer than its field shows its beginning: when given, entered and left.
    void longTextShowsItsBeginning()
    {
        MixedScreen screen;
        // 60 pixels is far narrower than the text, so where the cursor sits decides which part
        // shows.
        screen.first->setFixedWidth(60);
        const QString text = QStringLiteral("IMPRESA EDILE COSTRUZIONI GENERALI DI ROSSI MARIO");
        // setFieldText leaves the cursor at 0, so the beginning of the text shows.
        setFieldText(screen.first, text);
        QCOMPARE(screen.first->cursorPosition(), 0);
        screen.last->setFocus();
        // Tab from the last field wraps round to the first.
        QTest::keyClick(screen.last, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), screen.first);
        // Entering selects the whole text, yet the cursor stays at 0.
        QCOMPARE(screen.first->selectedText(), text);
        QCOMPARE(screen.first->cursorPosition(), 0);
        // end(false) moves to the end without selecting, so the typed suffix is appended.
        screen.first->end(false);
        QTest::keyClicks(screen.first, " SRL");
        QTest::keyClick(screen.first, Qt::Key_Return);
        QCOMPARE(screen.first->text(), text + QStringLiteral(" SRL"));
        // Leaving puts the cursor back at 0.
        QCOMPARE(screen.first->cursorPosition(), 0);
    }

    void leavingADate_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("withDialogs"); // the screen gave its message boxes
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("stays");

        // 010219 and 0102 both become 01/02/2019 on leaving.
        QTest::newRow("six digits") << "010219" << true << "01/02/2019" << false;
        QTest::newRow("day and month") << "0102" << true << "01/02/2019" << false;
        QTest::newRow("nothing typed") << "" << true << "" << false;
        // a text that is no date is never wiped
        QTest::newRow("no such day: told, stays") << "31022019" << true << "31022019" << true;
        // With dialogs, an impossible or too short date is reported as Data non valida and focus
        // stays; without them the text is kept, focus moves on and the save checks it later.
        QTest::newRow("too short: told, stays") << "123" << true << "123" << true;
        QTest::newRow("no such day, no box: kept for the save") << "31022019" << false << "31022019" << false;
    }
    void leavingADate()
    {
        QFETCH(QString, typed);
        QFETCH(bool, withDialogs);
        QFETCH(QString, text);
        QFETCH(bool, stays);
        Screen screen;
        ScriptedDialogs dialogs;
        // Without setDialogs, the behaviour has no box to show and lets the field be left.
        if (withDialogs)
            screen.behaviour.setDialogs(&dialogs);
        screen.line("date")->setFocus();
        QList<QWidget *> left;
        // Records each fieldLeft, to prove that a refused date never counts as left.
        QObject::connect(&screen.behaviour, &FieldBehaviour::fieldLeft, [&](QWidget *field) { left.append(field); });
        QTest::keyClicks(screen.line("date"), typed);
        QTest::keyClick(screen.line("date"), Qt::Key_Return);
        QCOMPARE(screen.line("date")->text(), text);
        QCOMPARE(dialogs.texts(), stays ? QStringList{"Data non valida"} : QStringList());
        // 31/02 does not exist: a box titled Attenzione!, the field still focused and yellow, and
        // no fieldLeft.
        if (stays) {
            QCOMPARE(dialogs.shown.first().title, QStringLiteral("Attenzione!"));
            QCOMPARE(QApplication::focusWidget(), screen.line("date"));
            QCOMPARE(base(screen.line("date")), QColor(Qt::yellow));
            QVERIFY(left.isEmpty());
            // mended, the field is left as any other
            screen.line("date")->selectAll();
            // The mended date is formatted and left with no new box.
            QTest::keyClicks(screen.line("date"), "28022019");
            QTest::keyClick(screen.line("date"), Qt::Key_Return);
            QCOMPARE(screen.line("date")->text(), QStringLiteral("28/02/2019"));
            QCOMPARE(dialogs.shown.size(), 1);
        }
        // Every row ends with one fieldLeft for the date and focus on amount, the next field.
        QCOMPARE(left, QList<QWidget *>{screen.line("date")});
        QCOMPARE(QApplication::focusWidget(), screen.line("amount"));
    }

    // A check sends the user back to the field it refused while its message box holds the
    // window: the field is entered again when the window comes back, and left again later.
    void focusPutBackWhileAway()
    {
        Screen screen;
        QDialog box;
        bool refused = false;
        // The handler acts like a check's message box: it activates another window, puts focus
        // back on the field while that window is active, then hides it and reactivates the screen.
        // The refused flag lets the second leaving pass.
        QObject::connect(&screen.behaviour, &FieldBehaviour::fieldLeft, [&](QWidget *field) {
            if (field != screen.line("date") || refused)
                return;
            refused = true;
            box.show();
            QApplication::setActiveWindow(&box);
            field->setFocus();
            box.hide();
            QApplication::setActiveWindow(&screen.dialog);
        });
        screen.line("date")->setFocus();
        QTest::keyClicks(screen.line("date"), "0102");
        QTest::keyClick(screen.line("date"), Qt::Key_Return);
        QVERIFY(refused);
        // Back in the screen, the date is entered again: it has focus, it is yellow and its
        // formatted text 01/02/2019 is selected, while amount is not yellow.
        QCOMPARE(QApplication::focusWidget(), screen.line("date"));
        QCOMPARE(base(screen.line("date")), QColor(Qt::yellow));
        QCOMPARE(base(screen.line("amount")), QColor(Qt::white));
        QCOMPARE(screen.line("date")->selectedText(), QStringLiteral("01/02/2019"));
        // The second leaving is not refused, so the new text is formatted: 0203 becomes
        // 02/03/2019.
        screen.line("date")->setText("0203");
        QTest::keyClick(screen.line("date"), Qt::Key_Return);
        QCOMPARE(screen.line("date")->text(), QStringLiteral("02/03/2019"));
    }

    void bareDigitsWhileFocused()
    {
        // bareDigitDates shows a date as bare digits while it is entered (01/02/2019 as 01022019)
        // and formats it again on leaving.
        Screen screen({.bareDigitDates = true});
        screen.line("date")->setText("01/02/2019");
        screen.line("code")->setFocus();
        QTest::keyClick(screen.line("code"), Qt::Key_Return);
        QCOMPARE(screen.line("date")->text(), QStringLiteral("01022019"));
        QTest::keyClick(screen.line("date"), Qt::Key_Return);
        QCOMPARE(screen.line("date")->text(), QStringLiteral("01/02/2019"));
    }

    void upperCaseOnLeave()
    {
        Screen screen;
        // Upper-casing happens only on leaving, and only in fields it is set on.
        setUpperCaseOnLeave(screen.line("name"), true);
        screen.line("name")->setFocus();
        QTest::keyClicks(screen.line("name"), "rossi");
        QCOMPARE(screen.line("name")->text(), QStringLiteral("rossi"));
        QTest::keyClick(screen.line("name"), Qt::Key_Return);
        QCOMPARE(screen.line("name")->text(), QStringLiteral("ROSSI"));
        // other fields keep their case
        screen.line("code")->setFocus();
        QTest::keyClicks(screen.line("code"), "ab");
        QTest::keyClick(screen.line("code"), Qt::Key_Return);
        QCOMPARE(screen.line("code")->text(), QStringLiteral("ab"));
    }

    void digitsFilterOnFreeText()
    {
        Screen screen;
        // setKeyFilter replaces the tag's filter: digits only on the free code field, none on the
        // DAT field so 1/2 is kept, and decimal on name.
        setKeyFilter(screen.line("code"), KeyFilter::Digits);
        setKeyFilter(screen.line("date"), KeyFilter::None);
        setKeyFilter(screen.line("name"), KeyFilter::Decimal);
        QTest::keyClicks(screen.line("code"), "a1b2");
        QTest::keyClicks(screen.line("date"), "1/2");
        // Under the decimal filter, letters are dropped, the point is typed as a comma, and the
        // second comma and second minus are dropped: 1a2.5,-3- gives 12,5-3.
        QTest::keyClicks(screen.line("name"), "1a2.5,-3-");
        QCOMPARE(screen.line("code")->text(), QStringLiteral("12"));
        QCOMPARE(screen.line("date")->text(), QStringLiteral("1/2"));
        QCOMPARE(screen.line("name")->text(), QStringLiteral("12,5-3"));
    }

    // A figure pasted into a field (the decimal key is not there to turn "." into ",") is read
    // as an Italian clerk means it, shown as read, or refused naming the field; never stored as
    // another figure.
    void leavingANumber_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("text");    // shown once left
        QTest::addColumn<QString>("refusal"); // empty: none

        QTest::newRow("price with a point") << "amount" << "1500.50" << "1500,50" << "";
        QTest::newRow("grouped price") << "amount" << "1.250,5" << "1250,50" << "";
        QTest::newRow("hours with a point") << "name" << "7.5" << "7,5" << "";
        QTest::newRow("hours with a comma") << "name" << "7,25" << "7,25" << "";
        QTest::newRow("grouped whole number") << "count" << "1.500.000" << "1500000" << "";
        // The refusal names a field by its buddy caption, without the & and the colon; count and
        // name have no caption and are named by object name.
        QTest::newRow("no number") << "amount" << "7,5 ore" << "7,5 ore"
                                   << "Numero non valido nel campo \"Importo\": 7,5 ore";
        // A whole-number field takes no decimals, so 12.5 is refused rather than read as another
        // figure; likewise 1.23,5, whose group after the point is not three digits.
        QTest::newRow("decimals in a whole number") << "count" << "12.5" << "12.5"
                                                    << "Numero non valido nel campo \"count\": 12.5";
        QTest::newRow("grouped wrongly") << "name" << "1.23,5" << "1.23,5"
                                         << "Numero non valido nel campo \"name\": 1.23,5";
    }
    void leavingANumber()
    {
        QFETCH(QString, field);
        QFETCH(QString, pasted);
        QFETCH(QString, text);
        QFETCH(QString, refusal);
        Screen screen;
        ScriptedDialogs dialogs;
        screen.behaviour.setDialogs(&dialogs);
        // The amount is named by its caption, the others by their name.
        auto *caption = new QLabel(QStringLiteral("&Importo :"), &screen.dialog);
        caption->setBuddy(screen.line("amount"));
        setKeyFilter(screen.line("name"), KeyFilter::Decimal);
        QLineEdit *line = screen.line(field);
        line->setFocus();
        // Pasting bypasses the key filter, so the raw text reaches the check on leaving.
        QApplication::clipboard()->setText(pasted);
        line->paste();
        QTest::keyClick(line, Qt::Key_Tab);
        QCOMPARE(line->text(), text);
        QCOMPARE(dialogs.texts(), refusal.isEmpty() ? QStringList() : QStringList{refusal});
        // Focus stays on the field only when it is refused, and unreadableField returns that
        // field.
        QCOMPARE(QApplication::focusWidget() == line, !refusal.isEmpty());
        QCOMPARE(screen.behaviour.unreadableField(), refusal.isEmpty() ? nullptr : line);
    }

    // A save finds what does not read, says so and goes there; a command that abandons the
    // record is reached without a word.
    void typedValuesAtSave()
    {
        Screen screen;
        ScriptedDialogs dialogs;
        screen.behaviour.setDialogs(&dialogs);
        screen.line("amount")->setText(QStringLiteral("12,5"));
        // 1512206 has seven digits and is no date, and x in count is no number: both are
        // unreadable, and the date is reported first.
        screen.line("date")->setText(QStringLiteral("1512206"));
        screen.line("count")->setText(QStringLiteral("x"));
        QVERIFY(!screen.behaviour.checkTypedValues());
        QCOMPARE(dialogs.texts(), QStringList{"Data non valida"});
        QCOMPARE(QApplication::focusWidget(), screen.line("date"));
        // With the date cleared, the date reads, and the next check finds count.
        screen.line("date")->clear();
        QVERIFY(!screen.behaviour.checkTypedValues());
        QCOMPARE(dialogs.lastText(), QStringLiteral("Numero non valido nel campo \"count\": x"));
        screen.line("count")->setText(QStringLiteral("3"));
        QVERIFY(screen.behaviour.checkTypedValues());

        // Moving focus to this button must not run the checks on leaving: no third box appears and
        // the bad date stays as typed.
        setLeavesFieldsUnchecked(screen.button);
        screen.line("date")->setFocus();
        QTest::keyClicks(screen.line("date"), "1512206");
        screen.button->setFocus(Qt::MouseFocusReason);
        QCOMPARE(QApplication::focusWidget(), screen.button);
        // Still only the two boxes from the checkTypedValues calls.
        QCOMPARE(dialogs.shown.size(), 2);
        QCOMPARE(screen.line("date")->text(), QStringLiteral("1512206"));
    }

    // A field's length limits typing only: a figure shown wider stays whole.
    void shownWhole()
    {
        Screen screen({.decodeOnLeave = true});
        // Twelve characters in a field limited to 10, set by code: shown whole and read back as
        // 1234567.89.
        setFieldText(screen.line("amount"), QStringLiteral("1.234.567,89"));
        QCOMPARE(screen.line("amount")->text(), QStringLiteral("1.234.567,89"));
        QCOMPARE(readNumber(screen.line("amount")->text()), std::optional<double>(1234567.89));
        setFieldText(screen.line("amount"), QStringLiteral("90,00"));
        // The limit of 10 still holds for typing after a wider text was set.
        QCOMPARE(screen.line("amount")->maxLength(), 10);
    }

    void decodeOnLeave()
    {
        Screen screen({.decodeOnLeave = true});
        screen.line("amount")->setFocus();
        // With decodeOnLeave, 1234.5 is formatted with a comma and two decimals on leaving.
        QTest::keyClicks(screen.line("amount"), "1234.5");
        QTest::keyClick(screen.line("amount"), Qt::Key_Return);
        QCOMPARE(screen.line("amount")->text(), QStringLiteral("1234,50"));
        // An untouched whole-number field shows 0, while an untouched date stays empty.
        QCOMPARE(screen.line("count")->text(), QStringLiteral("0"));
        QCOMPARE(screen.line("date")->text(), QString());
    }

    void mandatory_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("missing");

        // Mandatory means not blank and, for numbers, not zero: spaces, 0,00, 0 and empty all
        // count as missing.
        QTest::newRow("all given") << "1,5" << "2" << "X" << "";
        QTest::newRow("blank name") << "1,5" << "2" << "  " << "name";
        QTest::newRow("zero amount") << "0,00" << "2" << "X" << "amount";
        QTest::newRow("empty count") << "1" << "" << "X" << "count";
        // several missing: the last one found
        QTest::newRow("all missing") << "" << "0" << "" << "name";
        // Amount and count are both zero, and count, the later field, is reported.
        QTest::newRow("amount and count") << "0" << "0" << "X" << "count";
    }
    void mandatory()
    {
        QFETCH(QString, amount);
        QFETCH(QString, count);
        QFETCH(QString, name);
        QFETCH(QString, missing);
        Screen screen;
        screen.line("amount")->setText(amount);
        screen.line("count")->setText(count);
        screen.line("name")->setText(name);
        // The missing field, or null when none is missing.
        QWidget *found = screen.behaviour.missingMandatory();
        QCOMPARE(found ? found->objectName() : QString(), missing);
    }

    void mandatoryList()
    {
        MixedScreen screen;
        setFieldTag(screen.list, QStringLiteral("OBB"));
        // The blank first item counts as no choice; KO at index 2 satisfies the mandatory tag.
        QVERIFY(mandatoryMissing(screen.list));
        screen.list->setCurrentIndex(2);
        QVERIFY(!mandatoryMissing(screen.list));
        // No other field of MixedScreen carries an OBB tag, so nothing is missing.
        QCOMPARE(screen.behaviour.missingMandatory(), nullptr);
    }
};

QTEST_MAIN(TestFieldBehaviour)
#include "tst_fieldbehaviour.moc"
