#include "support/modalscript.h"

#include <QApplication>
#include <QDialog>

ModalScript::ModalScript()
{
    // The steps run from the event loops of the modal screens themselves.
    m_timer.setInterval(10);
    connect(&m_timer, &QTimer::timeout, this, &ModalScript::poll);
    m_timer.start();
}

void ModalScript::then(const QString &screen, Step step)
{
    m_steps.append({screen, std::move(step)});
}

void ModalScript::poll()
{
    auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
    if (!dialog || !dialog->isVisible() || m_running.contains(dialog))
        return;
    const bool expected = !m_steps.isEmpty()
                          && (m_steps.first().first.isEmpty()
                              || m_steps.first().first.compare(dialog->objectName(), Qt::CaseInsensitive) == 0);
    if (!expected) {
        unexpected.append(dialog->objectName());
        dialog->done(QDialog::Rejected);
        return;
    }
    // The step runs outside the timer's own slot: a timer does not fire again while its slot
    // runs, and a step may open a screen the next step is waiting for.
    const Step step = m_steps.takeFirst().second;
    m_running.append(dialog);
    QMetaObject::invokeMethod(
        this,
        [this, step, dialog = QPointer<QDialog>(dialog)] {
            if (dialog)
                step(dialog);
            m_running.removeAll(dialog);
            m_running.removeAll(nullptr);
        },
        Qt::QueuedConnection);
}
