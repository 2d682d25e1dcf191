#pragma once

#include "forms/opener.h"

#include <QHash>
#include <QStringList>

#include <functional>

// Stands in for the screen registry: only the screens a test adds exist, and opening one
// records its name and runs what the test says that screen does (set a search result...).
class FakeOpener final : public Opener {
public:
    void add(const QString &screen, std::function<void()> effect = {}) { m_screens.insert(screen.toLower(), effect); }

    bool canOpen(const QString &screen) const override { return m_screens.contains(screen.toLower()); }

    void open(const QString &screen, QWidget *) override
    {
        opened << screen;
        const auto found = m_screens.constFind(screen.toLower());
        if (found != m_screens.constEnd() && *found)
            (*found)();
    }

    QStringList opened;

private:
    QHash<QString, std::function<void()>> m_screens;
};
