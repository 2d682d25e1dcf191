/*
 * Shows the program's standard message boxes through a Dialogs object: the run-time error box,
 * warnings on a refused or missing field, and the typed confirmation word. It also centres a
 * screen on its display. guardedStep turns a database error thrown by one step into the error box
 * and a false result.
 */
#include "forms/messages.h"

#include "db/dberror.h"
#include "forms/dialogs.h"
#include "forms/fieldbehaviour.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

// Pops every override cursor, since each one set stacks another, leaving the normal pointer.
void restorePointer()
{
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

} // namespace

void MostraErrore(Dialogs &dialogs, int number, const QString &source, const QString &description)
{
    restorePointer();
    QApplication::beep();
    // Example: 5 gives "Errore # 5", -2147 gives "Errore #-2147".
    const QString numberText = (number >= 0 ? QStringLiteral(" ") : QString()) + QString::number(number);
    dialogs.message(QStringLiteral("Errore # ") + numberText + QStringLiteral(" generato da ") + source
                        + QLatin1Char('\n') + description,
                    Dialogs::Icon::Information, QStringLiteral("Errore"));
    // Cleared again once the box closes.
    restorePointer();
}

void MostraErrore(Dialogs &dialogs, const QString &source, const db::DbError &error)
{
    MostraErrore(dialogs, error.number(), source, error.message());
}

bool guardedStep(Dialogs &dialogs, const QString &source, const std::function<void()> &step)
{
    // Only db::DbError is caught; any other exception leaves through the caller.
    try {
        step();
        return true;
    } catch (const db::DbError &error) {
        MostraErrore(dialogs, source, error);
        return false;
    }
}

void AvvisoObbligatorio(Dialogs &dialogs, QWidget *field)
{
    refuseField(dialogs, field, QStringLiteral("Dato obbligatorio"), Dialogs::Icon::Information,
                QStringLiteral("Attenzione!"));
}

void refuseField(Dialogs &dialogs, QWidget *field, const QString &text, Dialogs::Icon icon, const QString &title)
{
    const QString caption = fieldCaption(field);
    // A field without caption gets the text alone.
    dialogs.message(caption.isEmpty() ? text : text + QLatin1Char('\n') + caption, icon, title);
    if (field)
        field->setFocus();
}

bool confirmedByWord(Dialogs &dialogs, const QString &prompt, const QString &title, const QString &word)
{
    const std::optional<QString> typed = dialogs.input(prompt, title);
    if (!typed)
        return false;
    // Exact, case-sensitive match; a cancelled box returned false above with no message.
    if (*typed == word)
        return true;
    dialogs.message(QStringLiteral("Parola di conferma errata: nulla è stato cancellato."), Dialogs::Icon::Information,
                    QStringLiteral("Attenzione!"));
    return false;
}

void CentraSchermata(QWidget *screen)
{
    // A widget on no screen yet uses the primary one; with no screen at all it stays where it is.
    const QScreen *display = screen->screen() ? screen->screen() : QGuiApplication::primaryScreen();
    if (!display)
        return;
    // A screen larger than the display (a small office monitor) is shrunk to fit, so that none
    // of its commands ends up out of reach.
    const QRect area = display->availableGeometry();
    // boundedTo only shrinks: a 1400 by 900 screen in a 1366 by 728 area becomes 1366 by 728 at
    // the area's corner.
    screen->resize(screen->size().boundedTo(area.size()));
    screen->move(area.left() + (area.width() - screen->width()) / 2,
                 area.top() + (area.height() - screen->height()) / 2);
}
