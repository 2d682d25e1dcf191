#pragma once

#include "forms/dialogs.h"

#include <QTextStream>

#include <optional>

// What a benchmark prints, on standard output.
inline QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

// Messages a screen or the start-up would show are printed instead, so they never stop a run.
class ConsoleDialogs final : public Dialogs {
public:
    void message(const QString &text, Icon, const QString &) override { QTextStream(stderr) << text << '\n'; }
    bool question(const QString &, const QString &, bool defaultYes, Icon) override { return defaultYes; }
    std::optional<QString> input(const QString &, const QString &, const QString &) override { return std::nullopt; }
};
