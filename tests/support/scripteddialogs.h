#pragma once

#include "forms/dialogs.h"

#include <QList>
#include <QQueue>
#include <QStringList>

// Records every box a screen shows and answers questions and inputs from queues.
class ScriptedDialogs final : public Dialogs {
public:
    struct Shown {
        QString kind; // "message", "question", "input"
        QString text;
        Icon icon = Icon::None;
        QString title;
        bool defaultYes = false; // questions: Yes is the default button
    };

    void message(const QString &text, Icon icon, const QString &title) override;
    bool question(const QString &text, const QString &title, bool defaultYes, Icon icon) override;
    std::optional<QString> input(const QString &prompt, const QString &title, const QString &initial) override;

    QList<Shown> shown;
    QQueue<bool> answers;                    // questions; an empty queue answers No
    QQueue<std::optional<QString>> inputs;   // inputs; an empty queue cancels

    QString lastText() const { return shown.isEmpty() ? QString() : shown.last().text; }
    QStringList texts() const;
};
