#pragma once

#include <QStringList>

// "zebadmin genera": the daily rental movements without a window, for nightly runs. Takes the
// program's arguments ("zebadmin", "genera", ...); returns the exit code.
int generateCommand(const QStringList &args);
