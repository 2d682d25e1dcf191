/*
 * Checks that the folder exists, offers to create it, then asks the desktop to open it. The user
 * is told through Dialogs of any step that fails.
 */
#include "forms/folders.h"

#include "forms/dialogs.h"

#include <QDesktopServices>
#include <QDir>
#include <QUrl>

bool openFolder(Dialogs &dialogs, const QString &path)
{
    const QString title = QStringLiteral("Attenzione!");
    const QString shown = QDir::toNativeSeparators(path);
    if (!QDir(path).exists()) {
        if (!dialogs.question(QStringLiteral("La cartella %1 non esiste. Crearla?").arg(shown), title))
            return false;
        // mkpath also makes any missing parent folders.
        if (!QDir().mkpath(path)) {
            dialogs.message(QStringLiteral("Impossibile creare la cartella %1").arg(shown), Dialogs::Icon::Warning, title);
            return false;
        }
    }
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        return true;
    dialogs.message(QStringLiteral("Impossibile aprire la cartella %1").arg(shown), Dialogs::Icon::Warning, title);
    return false;
}
