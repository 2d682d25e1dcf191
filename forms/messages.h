#pragma once

#include <QString>

#include <functional>

class Dialogs;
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

// "Dato obbligatorio" (information icon, title "Attenzione!").
void AvvisoObbligatorio(Dialogs &dialogs);

// Asks for the word that confirms a deletion; true only for that exact word. A wrong word is
// told, so that the user knows nothing was deleted; a cancelled box says nothing more.
bool confirmedByWord(Dialogs &dialogs, const QString &prompt, const QString &title, const QString &word);

// Places a screen in the middle of its display; a screen calls it once sized, while loading.
void CentraSchermata(QWidget *screen);
