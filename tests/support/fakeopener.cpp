#include "support/fakeopener.h"

bool FakeOpener::canOpen(const QString &screen) const
{
    return available.contains(screen.toLower());
}

void FakeOpener::open(const QString &screen, QWidget *)
{
    opened.append(screen);
    const auto answer = answers.constFind(screen.toLower());
    if (answer != answers.constEnd())
        (*answer)();
}
