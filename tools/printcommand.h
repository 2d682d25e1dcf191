#pragma once

#include <QString>
#include <QStringList>

class QTextStream;

// `zebadmin stampa PERCORSO --codice N --pdf FILE [--data GG/MM/AAAA] [parameters of the code]`:
// prepares the code's print exactly as its printing screen does, renders it to a PDF file
// without a window and says how many pages and rows it wrote. The arguments are those after
// "stampa". Returns the exit code: 0 done, 1 refused or failed, 2 wrong usage.
int printCommand(const QStringList &arguments, QTextStream &out, QTextStream &err);

// The lines of the help that list the printable codes and their parameters.
QString printCodesHelp();
