#pragma once

#include <QString>

class Dialogs;
class QWidget;

// The run-time error box of every command handler: "Errore # " + number (a blank before a
// number that is not negative) + " generato da " + source, then the description on a new line.
// Normal pointer, a beep, information icon, title "Errore".
void MostraErrore(Dialogs &dialogs, int number, const QString &source, const QString &description);

// "Dato obbligatorio" (information icon, title "Attenzione!").
void AvvisoObbligatorio(Dialogs &dialogs);

// Places a screen in the middle of its display; a screen calls it once sized, while loading.
void CentraSchermata(QWidget *screen);
