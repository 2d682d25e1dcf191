#pragma once

#include "forms/opener.h"

#include <QHash>
#include <QStringList>

#include <functional>

// Records which screens were opened; a screen "opens" by running the answer given for it (a
// search screen sets the search result, for instance).
class FakeOpener final : public Opener {
public:
    bool canOpen(const QString &screen) const override;
    void open(const QString &screen, QWidget *parent) override;

    // Makes a screen available; opening it runs the answer, when one is given.
    void offer(const QString &screen, std::function<void()> answer = {});

    QStringList available;                              // names canOpen() accepts, lower case
    QHash<QString, std::function<void()>> answers;      // by lower-case name
    QStringList opened;
};
