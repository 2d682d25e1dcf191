#pragma once

#include <QDate>
#include <QString>

struct ProgramState;
class Dialogs;
namespace db { class Settings; }

// The argument used when the accounting suite passes fewer than 5 characters.
inline const QString defaultArgument = QStringLiteral("NEW0000000000109/01/2019D:\\orbisw\\torva19.az");

// Decodes the fixed-position argument, checks it, opens and upgrades the company database and
// fills the program state. Returns false after showing the reason when the program must end.
// Database engine errors of the later steps are not caught: they reach the caller as DbError.
bool runStartup(ProgramState &state, const QString &argument, const QDate &today, const db::Settings &settings,
                Dialogs &dialogs);

// The folder of the company file: the path up to and including its last separator (a
// backslash, and also a slash where the platform uses it); empty when there is none or the
// path has fewer than 3 characters.
QString reportFolderOf(const QString &path);
