#pragma once

#include <QString>

#include <optional>

// Every message, question and input box of the program goes through this seam: message boxes
// in the program, a scripted fake in tests, the console in zebadmin.
class Dialogs {
public:
    enum class Icon { None, Information, Question, Warning, Critical };

    virtual ~Dialogs() = default;

    // A box with one OK button. An empty title shows the program's title.
    virtual void message(const QString &text, Icon icon = Icon::None, const QString &title = QString()) = 0;

    // Yes/No; returns true for Yes.
    virtual bool question(const QString &text, const QString &title, bool defaultYes = false,
                          Icon icon = Icon::Question) = 0;

    // A line of text; nullopt when the user cancels.
    virtual std::optional<QString> input(const QString &prompt, const QString &title,
                                         const QString &initial = QString()) = 0;
};

inline const QString &programTitle()
{
    static const QString title = QStringLiteral("ZEB2019");
    return title;
}
