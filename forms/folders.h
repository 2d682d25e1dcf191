#pragma once

#include <QString>

class Dialogs;

// Opens a folder in the desktop's file manager. A folder that does not exist is made only when
// the user agrees. False when it was not opened (refused, not made, no file manager), which the
// user has been told.
bool openFolder(Dialogs &dialogs, const QString &path);
