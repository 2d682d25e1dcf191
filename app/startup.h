#pragma once

#include <QDate>
#include <QString>

struct ProgramState;
class Dialogs;
namespace db { class Settings; }

// The argument used when the accounting suite passes fewer than 5 characters.
inline const QString defaultArgument = QStringLiteral("NEW0000000000109/01/2019D:\\orbisw\\torva19.az");

// The fixed-position argument taken apart (positions from 1): the operator at 13-14, the
// working date at 15-24 through the date rule with that working year, the company file from 25
// on. Fewer than 5 characters stand for the default argument; fewer than 3 take today as the
// working date. Not readable when it has 10 characters or fewer.
struct StartupArgument {
    bool readable = false;
    QString path;
    QString workingDate;  // "dd/mm/yyyy", or empty when the positions hold no date
    QString operatorCode; // 2 characters
};
StartupArgument readStartupArgument(const QString &argument, const QDate &today, const QString &workingYear);

// Decodes the fixed-position argument, checks it, opens and upgrades the company database and
// fills the program state. Returns false after showing the reason when the program must end.
// Database engine errors of the later steps are not caught: they reach the caller as DbError.
bool runStartup(ProgramState &state, const QString &argument, const QDate &today, const db::Settings &settings,
                Dialogs &dialogs);

// The folder of the company file: the path up to and including its last separator (a
// backslash, and also a slash where the platform uses it); empty when there is none or the
// path has fewer than 3 characters.
QString reportFolderOf(const QString &path);
