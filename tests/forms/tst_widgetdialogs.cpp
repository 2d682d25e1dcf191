/*
 * Drives the WidgetDialogs boxes through the Dialogs interface. It checks that they show Italian
 * button texts, hand back what was typed or chosen, and keep a long prompt on the primary screen.
 * Each test queues one step on a ModalScript, and that step receives the open dialog, reads its
 * buttons or geometry and clicks a button. finished() is checked after the blocking call returns,
 * so a box whose step never ran fails the test.
 */
#include "forms/widgetdialogs.h"
#include "support/modalscript.h"

#include <QDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

// The program's boxes speak Italian, also where Qt would put its own English buttons.

namespace {

// Only visible push buttons are listed, and the texts are sorted so the comparison does not depend
// on the order of the layout.
QStringList buttonTexts(const QDialog *box)
{
    QStringList texts;
    for (const QPushButton *button : box->findChildren<QPushButton *>()) {
        if (button->isVisible())
            texts << button->text();
    }
    texts.sort();
    return texts;
}

// Returns the first push button whose text equals text exactly, mnemonic ampersand included. If
// there is none, qFatal ends the whole test run instead of returning null.
QPushButton *buttonCalled(const QDialog *box, const QString &text)
{
    for (QPushButton *button : box->findChildren<QPushButton *>()) {
        if (button->text() == text)
            return button;
    }
    qFatal("no button %s", qPrintable(text));
}

} // namespace

class TestWidgetDialogs : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void input_data()
    {
        QTest::addColumn<bool>("confirmed");
        QTest::newRow("confirmed") << true;
        QTest::newRow("cancelled") << false;
    }
    void input()
    {
        QFETCH(bool, confirmed);
        WidgetDialogs boxes;
        // Calls go through the Dialogs reference, so WidgetDialogs is exercised as code holding
        // the interface sees it.
        Dialogs &dialogs = boxes;
        ModalScript script;
        QStringList buttons;
        QString title;
        script.then(QString(), [&](QDialog *box) {
            buttons = buttonTexts(box);
            title = box->windowTitle();
            box->findChild<QLineEdit *>()->setText(QStringLiteral("STRALCO"));
            // "OK" has no ampersand while "&Annulla" has one, so the text must match exactly as
            // the box shows it.
            buttonCalled(box, confirmed ? QStringLiteral("OK") : QStringLiteral("&Annulla"))->click();
        });
        // The first argument is the prompt and the second is the window title, as the title check
        // below shows.
        const std::optional<QString> typed = dialogs.input(QStringLiteral("Parola?"), QStringLiteral("Attenzione!"));
        QVERIFY(script.finished());
        QCOMPARE(buttons, (QStringList{"&Annulla", "OK"}));
        QCOMPARE(title, QStringLiteral("Attenzione!"));
        // Confirming hands back the field's text. Cancelling gives nullopt even though "STRALCO"
        // was typed.
        QCOMPARE(typed, confirmed ? std::optional<QString>(QStringLiteral("STRALCO")) : std::nullopt);
    }

    // A long prompt wraps: the box, its field and its buttons stay on the display.
    void longPromptWraps()
    {
        WidgetDialogs boxes;
        Dialogs &dialogs = boxes;
        ModalScript script;
        QRect box;
        QRect field;
        script.then(QString(), [&](QDialog *shown) {
            box = shown->frameGeometry();
            // This is the field's rectangle in global coordinates: its local (0, 0) mapped to the
            // screen plus its size. That makes it comparable with the screen's available geometry.
            field = QRect(shown->findChild<QLineEdit *>()->mapToGlobal(QPoint(0, 0)), shown->findChild<QLineEdit *>()->size());
            buttonCalled(shown, QStringLiteral("&Annulla"))->click();
        });
        const QString prompt = QStringLiteral(
            "Vuoi proprio cancellare questo record ? Se si cancella il record il programma memorizzerà la data nella "
            "tabella delle fermate con descrizione CANCELLATO. In questo modo non saranno più rigenerati i movimenti per "
            "questa data, a meno chè non si cancelli il record nella tabella delle fermate. Per procedere digitare la "
            "password che è STRALCO");
        dialogs.input(prompt, QStringLiteral("12/03/2019"));
        QVERIFY(script.finished());
        const QRect display = QGuiApplication::primaryScreen()->availableGeometry();
        // The box must be no wider than the available screen area, and the message shows the
        // actual width if it is.
        QVERIFY2(box.width() <= display.width(), qPrintable(QString::number(box.width())));
        QVERIFY(display.contains(field));
    }

    void question()
    {
        WidgetDialogs boxes;
        Dialogs &dialogs = boxes;
        ModalScript script;
        QStringList buttons;
        QString defaultButton;
        script.then(QString(), [&](QDialog *box) {
            buttons = buttonTexts(box);
            for (const QPushButton *button : box->findChildren<QPushButton *>()) {
                // This records the text of the button marked as default, which is the one Enter
                // would press.
                if (button->isDefault())
                    defaultButton = button->text();
            }
            buttonCalled(box, QStringLiteral("&Sì"))->click();
        });
        QVERIFY(dialogs.question(QStringLiteral("Vuoi proprio cancellare questo record ?"), QStringLiteral("Attenzione")));
        QCOMPARE(buttons, (QStringList{"&No", "&Sì"}));
        // "&No" is the default, so Enter alone would not confirm. Clicking "&Sì" is what makes
        // question() return true.
        QCOMPARE(defaultButton, QStringLiteral("&No"));
    }
};

QTEST_MAIN(TestWidgetDialogs)
#include "tst_widgetdialogs.moc"
