#pragma once

#include <QString>

class QWidget;

namespace reports {

// Qt's own file dialog, whatever the platform offers, so that it speaks Italian throughout:
// its texts from Qt's Italian translation (with the supplement below), the modification
// dates as dd/mm/yyyy hh:mm and the sizes with a decimal comma.
QString chooseSaveFile(QWidget *parent, const QString &caption, const QString &suggestedPath, const QString &filter);
QString chooseOpenFile(QWidget *parent, const QString &caption, const QString &folder, const QString &filter);

// Qt's Italian translation, and the few texts of its file and print dialogs that translation
// leaves in English, for the whole program.
void installItalianQtTexts();

} // namespace reports
