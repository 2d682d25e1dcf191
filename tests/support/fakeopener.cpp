/*
 * Stands in for the screen opener: names are matched in lower case, and opening a name records it
 * and runs the answer offered for it.
 */
#include "support/fakeopener.h"

bool FakeOpener::canOpen(const QString &screen) const
{
    return available.contains(screen.toLower());
}

void FakeOpener::open(const QString &screen, QWidget *)
{
    // The name is recorded as given, not lowered.
    opened.append(screen);
    const auto answer = answers.constFind(screen.toLower());
    if (answer != answers.constEnd())
        (*answer)();
}

void FakeOpener::offer(const QString &screen, std::function<void()> answer)
{
    // Offering a name again appends a duplicate. An empty answer keeps any earlier answer for that
    // name.
    available.append(screen.toLower());
    if (answer)
        answers.insert(screen.toLower(), std::move(answer));
}
