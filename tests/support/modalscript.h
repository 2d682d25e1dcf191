#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>

class QDialog;

// Acts on modal screens while they run: each step waits until a screen of its name (any
// screen for an empty name) is the active modal window, then runs on it; the step leaves the
// screen as a user would. A modal screen that no step expects is closed and noted, so a wrong
// road ends the test instead of hanging it.
class ModalScript final : public QObject {
public:
    using Step = std::function<void(QDialog *)>;

    ModalScript();

    void then(const QString &screen, Step step);
    bool finished() const { return m_steps.isEmpty(); }

    QStringList unexpected; // objectNames of the screens closed because no step expected them

private:
    void poll();

    QTimer m_timer;
    QList<QPair<QString, Step>> m_steps;
    QList<QPointer<QDialog>> m_running; // screens whose step has not returned yet
};
