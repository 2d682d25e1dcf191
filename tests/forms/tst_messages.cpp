/*
 * Covers the message helpers and window placement. MostraErrore formats the error number;
 * confirmedByWord asks for a confirmation word; guardedStep turns a thrown db::DbError into that
 * same error message. AvvisoObbligatorio, CentraSchermata and placeWindow are checked too,
 * placeWindow with a remembered geometry. Dialog helpers run against ScriptedDialogs, which
 * records each box shown and serves queued inputs. The window tests read the primary screen's
 * available area at run time, so the expected positions follow the display they run on.
 */
#include "db/dberror.h"
#include "db/settings.h"
#include "forms/messages.h"
#include "forms/windowplace.h"
#include "support/scripteddialogs.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

class TestMessages : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void mostraErrore_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("text");
        // A blank stands where a minus sign would go: 3022 gives "#  3022", 0 gives "#  0" and -5
        // gives "# -5".
        QTest::newRow("positive") << 3022 << "Errore #  3022 generato da cmdupdate\nchiave duplicata";
        QTest::newRow("zero") << 0 << "Errore #  0 generato da cmdupdate\nchiave duplicata";
        QTest::newRow("negative") << -5 << "Errore # -5 generato da cmdupdate\nchiave duplicata";
    }
    void mostraErrore()
    {
        QFETCH(int, number);
        QFETCH(QString, text);
        ScriptedDialogs dialogs;
        MostraErrore(dialogs, number, QStringLiteral("cmdupdate"), QStringLiteral("chiave duplicata"));
        QCOMPARE(dialogs.shown.size(), 1);
        QCOMPARE(dialogs.shown.first().text, text);
        QCOMPARE(dialogs.shown.first().icon, Dialogs::Icon::Information);
        QCOMPARE(dialogs.shown.first().title, QStringLiteral("Errore"));
    }

    void confirmationWord_data()
    {
        QTest::addColumn<QVariant>("typed"); // invalid = the box cancelled
        QTest::addColumn<bool>("confirmed");
        QTest::addColumn<QString>("told");
        // Only the exact word in its own case confirms. Lower case and an empty answer are told
        // they are wrong; a cancelled box returns false without a second message.
        QTest::newRow("the word") << QVariant(QStringLiteral("STRALCO")) << true << "";
        QTest::newRow("lower case") << QVariant(QStringLiteral("stralco")) << false
                                    << "Parola di conferma errata: nulla è stato cancellato.";
        QTest::newRow("empty") << QVariant(QString()) << false << "Parola di conferma errata: nulla è stato cancellato.";
        QTest::newRow("cancelled") << QVariant() << false << "";
    }
    void confirmationWord()
    {
        QFETCH(QVariant, typed);
        QFETCH(bool, confirmed);
        QFETCH(QString, told);
        ScriptedDialogs dialogs;
        // An empty optional plays the cancelled box, matching the invalid QVariant of the data
        // row.
        dialogs.inputs.enqueue(typed.isValid() ? std::optional<QString>(typed.toString()) : std::nullopt);
        QCOMPARE(confirmedByWord(dialogs, QStringLiteral("Digitare STRALCO"), QStringLiteral("Attenzione!"),
                                 QStringLiteral("STRALCO")),
                 confirmed);
        QCOMPARE(dialogs.shown.first().kind, QStringLiteral("input"));
        // One dialog is the input box alone; two means the wrong-word notice followed it.
        QCOMPARE(dialogs.shown.size(), told.isEmpty() ? 1 : 2);
        if (!told.isEmpty()) {
            QCOMPARE(dialogs.lastText(), told);
            QCOMPARE(dialogs.shown.last().icon, Dialogs::Icon::Information);
        }
    }

    // A failing step is shown and reported; the handler decides how to go on.
    void guardedStepShowsTheEngineError()
    {
        ScriptedDialogs dialogs;
        // A step that does not throw returns true and shows nothing.
        QVERIFY(guardedStep(dialogs, QStringLiteral("cmdadd"), [] {}));
        QVERIFY(dialogs.shown.isEmpty());
        // The error's text and number 13 appear in MostraErrore's format under the step name, and
        // guardedStep returns false.
        QVERIFY(!guardedStep(dialogs, QStringLiteral("cmdadd"), [] { throw db::DbError(QStringLiteral("disco pieno"), 13); }));
        QCOMPARE(dialogs.lastText(), QStringLiteral("Errore #  13 generato da cmdadd\ndisco pieno"));
    }

    void avvisoObbligatorio()
    {
        ScriptedDialogs dialogs;
        AvvisoObbligatorio(dialogs);
        QCOMPARE(dialogs.lastText(), QStringLiteral("Dato obbligatorio"));
        QCOMPARE(dialogs.shown.first().title, QStringLiteral("Attenzione!"));
    }

    // Centred on the display; a screen larger than the display is shrunk to fit it.
    void centraSchermata_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("small") << QSize(300, 200);
        QTest::newRow("larger than the display") << QSize(5000, 4000);
    }
    void centraSchermata()
    {
        QFETCH(QSize, size);
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        QWidget screen;
        screen.resize(size);
        CentraSchermata(&screen);
        // The 5000x4000 case can pass only if the screen is shrunk to the available area.
        QVERIFY(area.contains(screen.geometry()));
        // Centring halves the spare room. For an area 1920 wide starting at 0, a 300-wide screen
        // sits at x 810.
        QCOMPARE(screen.x(), area.left() + (area.width() - screen.width()) / 2);
        QCOMPARE(screen.y(), area.top() + (area.height() - screen.height()) / 2);
    }

    // A place remembered on a larger display (a laptop taken off its desk monitor) opens with
    // the whole window on this one.
    void rememberedPlaceOnThisDisplay_data()
    {
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        QTest::addColumn<QRect>("remembered");
        QTest::newRow("on a display to the right") << QRect(area.right() + 400, 100, 300, 200);
        QTest::newRow("larger than this display") << QRect(-100, -60, area.width() + 800, area.height() + 600);
        QTest::newRow("over the bottom right corner") << QRect(area.right() - 100, area.bottom() - 50, 300, 200);
        QTest::newRow("whole on this display") << QRect(area.left() + 40, area.top() + 60, 300, 200);
    }
    void rememberedPlaceOnThisDisplay()
    {
        QFETCH(QRect, remembered);
        QTemporaryDir folder;
        // ZEB2019_SETTINGS is pointed at a file in a temporary folder before the geometry is
        // saved. It is unset after placeWindow, so the save and the read both happen while it
        // points there.
        qputenv("ZEB2019_SETTINGS", folder.filePath(QStringLiteral("zeb2019.ini")).toLocal8Bit());
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        {
            QWidget before;
            before.setGeometry(remembered);
            db::Settings().setWindowGeometry(QStringLiteral("prova"), before.saveGeometry());
        }
        QWidget window;
        // The window carries the same name the geometry was saved under.
        window.setObjectName(QStringLiteral("prova"));
        placeWindow(&window, QSize(300, 200));
        qunsetenv("ZEB2019_SETTINGS");
        QVERIFY2(area.contains(window.geometry()), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(window.x()).arg(window.y())
                                                                 .arg(window.width()).arg(window.height())));
        // Room is left above it for the title bar.
        QVERIFY(window.geometry().top() > area.top());
        // The exact remembered place is expected only when it fits the area with 40 pixels of room
        // above it, as in the "whole on this display" row. The other rows only have to end up
        // inside the area.
        if (area.contains(remembered.adjusted(0, -40, 0, 0)))
            QCOMPARE(window.geometry(), remembered);
    }
};

QTEST_MAIN(TestMessages)
#include "tst_messages.moc"
