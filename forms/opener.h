#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>

class QDialog;
class QWidget;
struct ProgramState;

// How a screen opens another by its name ("frmautomezzi"), modally, without knowing the folder
// it lives in. The program registers every screen once; tests put a fake in its place that
// answers (for instance a search result) without a window.
class Opener {
public:
    virtual ~Opener() = default;

    // Whether that screen exists in this build; its buttons are disabled otherwise.
    virtual bool canOpen(const QString &screen) const = 0;

    // Runs the screen modally and returns when it closes.
    virtual void open(const QString &screen, QWidget *parent) = 0;
};

// Runs a search screen and returns the key chosen in it: empty when nothing was chosen or the
// screen is not in this build. What the search starts from (the key text, the table kind) is
// set in the state first.
QString chooseInSearch(ProgramState &state, Opener &opener, const QString &screen, QWidget *parent);

// The customer search started afresh (no text another screen left for it): the account chosen,
// or empty.
QString chooseCustomer(ProgramState &state, Opener &opener, QWidget *parent);

class ScreenRegistry final : public Opener {
public:
    using Factory = std::function<QDialog *(QWidget *parent)>;

    void add(const QString &screen, Factory factory);
    // The registered names, lower case.
    QStringList names() const;
    bool canOpen(const QString &screen) const override;
    void open(const QString &screen, QWidget *parent) override;

private:
    QHash<QString, Factory> m_factories;
};
