#pragma once

#include "forms/dialogs.h"

#include <QString>

#include <functional>

class QWidget;

namespace db {
class DbError;
}

// The run-time error box of every command handler: "Errore # " + number (a blank before a
// number that is not negative) + " generato da " + source, then the description on a new line.
// Normal pointer, a beep, information icon, title "Errore".
void MostraErrore(Dialogs &dialogs, int number, const QString &source, const QString &description);
void MostraErrore(Dialogs &dialogs, const QString &source, const db::DbError &error);

// Runs one step of a command handler: a database error is shown with MostraErrore and the
// handler goes on with its next step. False when the step failed.
bool guardedStep(Dialogs &dialogs, const QString &source, const std::function<void()> &step);

// "Dato obbligatorio" (information icon, title "Attenzione!"); the caption of the field missing,
// when given, on a second line and the focus there.
void AvvisoObbligatorio(Dialogs &dialogs, QWidget *field = nullptr);

// Refuses what a field holds: the message with the field's caption as its second line, then the
// focus in that field, for the user to mend it.
void refuseField(Dialogs &dialogs, QWidget *field, const QString &text, Dialogs::Icon icon = Dialogs::Icon::Information,
                 const QString &title = QString());

// Asks for the word that confirms a deletion; true only for that exact word. A wrong word is
// told, so that the user knows nothing was deleted; a cancelled box says nothing more.
bool confirmedByWord(Dialogs &dialogs, const QString &prompt, const QString &title, const QString &word);

// Places a screen in the middle of its display; a screen calls it once sized, while loading.
void CentraSchermata(QWidget *screen);
