#include "app/frmpianificazione.h"
#include "db/settings.h"
#include "programfixture.h"
#include "support/companyrows.h"
#include "support/layoutcheck.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QBoxLayout>
#include <QDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QtTest>

// Every screen the program registers, opened as the program opens it, is usable from the
// keyboard and by a screen reader: a field's caption is its buddy, an accelerator reaches what
// it names, a button a user can press that shows only an icon says what it does, Tab leaves a
// list, the window has a title.

namespace {

using rows::alfa;

// The widget laid out right after a caption: the next one on its line of a grid or box, the
// field of its line in a form.
QWidget *besideOf(const QLayout *layout, const QWidget *caption)
{
    if (!layout)
        return nullptr;
    const int index = layout->indexOf(const_cast<QWidget *>(caption));
    if (index >= 0) {
        if (const auto *grid = qobject_cast<const QGridLayout *>(layout)) {
            int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
            grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
            const QLayoutItem *next = grid->itemAtPosition(row, column + columnSpan);
            return next ? next->widget() : nullptr;
        }
        if (const auto *form = qobject_cast<const QFormLayout *>(layout)) {
            int row = 0;
            QFormLayout::ItemRole role{};
            form->getItemPosition(index, &row, &role);
            const QLayoutItem *field = role == QFormLayout::LabelRole ? form->itemAt(row, QFormLayout::FieldRole) : nullptr;
            return field ? field->widget() : nullptr;
        }
        for (int next = index + 1; next < layout->count(); ++next) {
            if (QWidget *widget = layout->itemAt(next)->widget())
                return widget;
        }
        return nullptr;
    }
    for (int i = 0; i < layout->count(); ++i) {
        if (QWidget *found = besideOf(layout->itemAt(i)->layout(), caption))
            return found;
    }
    return nullptr;
}

// The letter after a single "&", lower case; none when the text has no accelerator.
QChar accelerator(const QString &text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('&'))
            continue;
        if (text.at(i + 1) != QLatin1Char('&'))
            return text.at(i + 1).toLower();
        ++i;
    }
    return QChar();
}

QString named(const QObject *object)
{
    return object->objectName().isEmpty() ? QString::fromLatin1(object->metaObject()->className()) : object->objectName();
}

// What keeps a screen, as it stands now, from being used by keyboard and screen reader.
QStringList faultsOf(QWidget *screen)
{
    QStringList faults;
    if (screen->windowTitle().isEmpty())
        faults << QStringLiteral("no title");

    QMap<QChar, QStringList> accelerators; // of the controls a user can reach now
    const auto reachable = [screen](const QWidget *widget) { return widget->isVisibleTo(screen) && widget->isEnabled(); };

    for (QLabel *label : screen->findChildren<QLabel *>()) {
        if (!label->isVisibleTo(screen))
            continue;
        const QString text = label->text();
        const QChar key = accelerator(text);
        QWidget *beside = besideOf(label->parentWidget() ? label->parentWidget()->layout() : nullptr, label);
        const bool captionOfField = text.trimmed().endsWith(QLatin1Char(':')) && beside
                                    && (beside->focusPolicy() & Qt::TabFocus);
        if (!key.isNull() && !label->buddy())
            faults << QStringLiteral("\"%1\" has an accelerator and no buddy").arg(text);
        else if (captionOfField && label->buddy() != beside)
            faults << QStringLiteral("\"%1\" is not the buddy of %2").arg(text, named(beside));
        if (!key.isNull() && label->buddy() && reachable(label) && reachable(label->buddy()))
            accelerators[key] << QStringLiteral("\"%1\"").arg(text);
    }

    for (QAbstractButton *button : screen->findChildren<QAbstractButton *>()) {
        if (!button->isVisibleTo(screen))
            continue;
        QString shown = button->text();
        shown.remove(QLatin1Char('&'));
        if (shown.trimmed().isEmpty() && button->isEnabled()
            && (button->accessibleName().isEmpty() || button->toolTip().isEmpty()))
            faults << QStringLiteral("%1 shows no text and says nothing").arg(named(button));
        const QChar key = accelerator(button->text());
        if (!key.isNull() && reachable(button))
            accelerators[key] << named(button);
    }

    for (QAbstractItemView *list : screen->findChildren<QAbstractItemView *>()) {
        if (list->isVisibleTo(screen) && list->tabKeyNavigation())
            faults << QStringLiteral("Tab does not leave %1").arg(named(list));
    }

    // A command's accelerator must reach the command: another control with the same letter
    // would take the key first.
    for (QPushButton *button : screen->findChildren<QPushButton *>()) {
        const QChar key = accelerator(button->text());
        if (!key.isNull() && reachable(button) && accelerators.value(key).size() > 1)
            faults << QStringLiteral("Alt+%1 is shared by %2").arg(key, accelerators.value(key).join(QStringLiteral(", ")));
    }
    faults.removeDuplicates();
    return faults;
}

// A record screen is checked while browsing and while adding, when its fields are open.
QStringList faultsInEveryState(QDialog *screen)
{
    QStringList faults = faultsOf(screen);
    auto *add = screen->findChild<QPushButton *>(QStringLiteral("cmdadd"));
    auto *cancel = screen->findChild<QPushButton *>(QStringLiteral("cmddelete"));
    if (add && cancel && add->isEnabled()) {
        add->click();
        for (const QString &fault : faultsOf(screen))
            faults << QStringLiteral("adding: ") + fault;
        cancel->click();
    }
    return faults;
}

struct Program : ProgramFixture {
    // A few rows to show, and the hand-over values a screen may be opened with: a customer,
    // a vehicle, the table of sites (searched by text).
    Program()
    {
        rows::twoCustomersWithJobs(fixture);
        rows::vehicle(fixture, QStringLiteral("000001"), QStringLiteral("GRU 50 T"));
        state.customerAccount = alfa;
        state.keyText = alfa;
        state.vehicleCode = QStringLiteral("000001");
        state.vehicleText = QStringLiteral("000001");
        state.tableKind = 13;
    }
};

} // namespace

class TestScreenAccess : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void registeredScreen_data()
    {
        QTest::addColumn<QString>("name");
        ProgramState state;
        ScriptedDialogs dialogs;
        ScreenRegistry screens;
        registerScreens(screens, state, dialogs);
        QStringList names = screens.names();
        names.sort();
        for (const QString &name : std::as_const(names))
            QTest::newRow(qPrintable(name)) << name;
    }
    void registeredScreen()
    {
        QFETCH(QString, name);
        Program p;
        QStringList faults = {QStringLiteral("not opened")};
        p.script.then(QString(), [&](QDialog *screen) {
            faults = faultsInEveryState(screen);
            screen->done(QDialog::Rejected);
        });
        p.screens.open(name, nullptr);
        QVERIFY(p.script.finished());
        QCOMPARE(faults.join(QLatin1Char('\n')), QString());
        QCOMPARE(p.dialogs.texts(), QStringList());
    }

    // Every screen fits the display of an office computer, with all its commands in reach.
    void registeredScreenFits_data() { registeredScreen_data(); }
    void registeredScreenFits()
    {
        QFETCH(QString, name);
        Program p;
        QStringList faults = {QStringLiteral("not opened")};
        p.script.then(QString(), [&](QDialog *screen) {
            faults = fitFaults(screen);
            screen->done(QDialog::Rejected);
        });
        p.screens.open(name, nullptr);
        QVERIFY(p.script.finished());
        QCOMPARE(faults.join(QLatin1Char('\n')), QString());
    }

    // Every screen opens where the user left it: closing it writes its place.
    void registeredScreenKeepsItsPlace_data() { registeredScreen_data(); }
    void registeredScreenKeepsItsPlace()
    {
        QFETCH(QString, name);
        Program p;
        QString screenName;
        p.script.then(QString(), [&](QDialog *screen) {
            screenName = screen->objectName();
            screen->done(QDialog::Rejected);
        });
        p.screens.open(name, nullptr);
        QVERIFY(p.script.finished());
        QVERIFY(!screenName.isEmpty());
        QVERIFY(!db::Settings().windowGeometry(screenName).isEmpty());
    }

    // Esc on a screen just opened does what its exit command does: the screen closes without a
    // word.
    void registeredScreenLeftByEscape_data() { registeredScreen_data(); }
    void registeredScreenLeftByEscape()
    {
        QFETCH(QString, name);
        Program p;
        bool left = false;
        p.script.then(QString(), [&](QDialog *screen) {
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : screen, Qt::Key_Escape);
            left = !screen->isVisible();
            if (!left)
                screen->done(QDialog::Rejected);
        });
        p.screens.open(name, nullptr);
        QVERIFY(p.script.finished());
        QVERIFY(left);
        QCOMPARE(p.dialogs.texts(), QStringList());
    }

    // A screen left gives the keyboard back to the main window, where it was ("Dati azienda"
    // closed with Esc: the main window's command has the focus again).
    void mainWindowTakesTheKeyboardBack()
    {
        Program p;
        FrmPianificazione window(p.state, p.dialogs, p.screens);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto *command = window.findChild<QPushButton *>(QStringLiteral("cmdDatiAzienda"));
        command->setFocus();
        p.script.then(QStringLiteral("frmdatiazienda"), [](QDialog *screen) {
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : screen, Qt::Key_Escape);
        });
        QTest::keyClick(command, Qt::Key_Space);
        QVERIFY(p.script.finished());
        QTRY_COMPARE(QApplication::activeWindow(), &window);
        QCOMPARE(QApplication::focusWidget(), command);
    }

    void mainWindowFits()
    {
        Program p;
        FrmPianificazione window(p.state, p.dialogs, p.screens);
        window.show();
        QCOMPARE(fitFaults(&window).join(QLatin1Char('\n')), QString());
    }

    void mainWindow()
    {
        Program p;
        FrmPianificazione window(p.state, p.dialogs, p.screens);
        window.show();
        QCOMPARE(faultsOf(&window).join(QLatin1Char('\n')), QString());
    }
};

QTEST_MAIN(TestScreenAccess)
#include "tst_screenaccess.moc"
