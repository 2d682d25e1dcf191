#include "forms/opener.h"

#include "forms/program_state.h"

#include <QDialog>
#include <QWidget>

#include <memory>

QString chooseInSearch(ProgramState &state, Opener &opener, const QString &screen, QWidget *parent)
{
    state.searchResult.clear();
    opener.open(screen, parent);
    return state.searchResult;
}

QString chooseCustomer(ProgramState &state, Opener &opener, QWidget *parent)
{
    state.keyText.clear();
    return chooseInSearch(state, opener, QStringLiteral("frmfindclifor"), parent);
}

void ScreenRegistry::add(const QString &screen, Factory factory)
{
    m_factories.insert(screen.toLower(), std::move(factory));
}

QStringList ScreenRegistry::names() const
{
    return m_factories.keys();
}

bool ScreenRegistry::canOpen(const QString &screen) const
{
    return m_factories.contains(screen.toLower());
}

void ScreenRegistry::open(const QString &screen, QWidget *parent)
{
    const auto found = m_factories.constFind(screen.toLower());
    if (found == m_factories.constEnd())
        return;
    {
        const std::unique_ptr<QDialog> dialog((*found)(parent));
        dialog->exec();
    }
    // The window the screen was opened from takes the keyboard back, its focus where it was:
    // a window manager may leave no window active once a box of the screen has closed.
    if (parent && parent->window()->isVisible()) {
        parent->window()->raise();
        parent->window()->activateWindow();
    }
}
