/*
 * Each call records a Shown entry before answering, so a test can check the order and wording of
 * every box. Questions and inputs take the next queued answer.
 */
#include "support/scripteddialogs.h"

void ScriptedDialogs::message(const QString &text, Icon icon, const QString &title)
{
    shown.append({QStringLiteral("message"), text, icon, title});
}

bool ScriptedDialogs::question(const QString &text, const QString &title, bool defaultYes, Icon icon)
{
    shown.append({QStringLiteral("question"), text, icon, title, defaultYes});
    return answers.isEmpty() ? false : answers.dequeue();
}

std::optional<QString> ScriptedDialogs::input(const QString &prompt, const QString &title, const QString &)
{
    // The initial text is not recorded, and inputs are kept with no icon.
    shown.append({QStringLiteral("input"), prompt, Icon::None, title});
    return inputs.isEmpty() ? std::nullopt : inputs.dequeue();
}

QStringList ScriptedDialogs::texts() const
{
    QStringList list;
    for (const Shown &s : shown)
        list << s.text;
    return list;
}
