/*
 * Declares the widget-based implementation of the Dialogs interface, overriding its message,
 * question and input prompts.
 */
#pragma once

#include "forms/dialogs.h"

class QWidget;

// Message boxes over the active window.
class WidgetDialogs final : public Dialogs {
public:
    void message(const QString &text, Icon icon, const QString &title) override;
    bool question(const QString &text, const QString &title, bool defaultYes, Icon icon) override;
    std::optional<QString> input(const QString &prompt, const QString &title, const QString &initial) override;
};
