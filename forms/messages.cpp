#include "forms/messages.h"

#include "forms/dialogs.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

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
    const QString numberText = (number >= 0 ? QStringLiteral(" ") : QString()) + QString::number(number);
    dialogs.message(QStringLiteral("Errore # ") + numberText + QStringLiteral(" generato da ") + source
                        + QLatin1Char('\n') + description,
                    Dialogs::Icon::Information, QStringLiteral("Errore"));
    restorePointer();
}

void AvvisoObbligatorio(Dialogs &dialogs)
{
    dialogs.message(QStringLiteral("Dato obbligatorio"), Dialogs::Icon::Information, QStringLiteral("Attenzione!"));
}

void CentraSchermata(QWidget *screen)
{
    const QScreen *display = screen->screen() ? screen->screen() : QGuiApplication::primaryScreen();
    if (!display)
        return;
    const QRect area = display->geometry();
    screen->move(area.left() + (area.width() - screen->width()) / 2,
                 area.top() + (area.height() - screen->height()) / 2);
}
