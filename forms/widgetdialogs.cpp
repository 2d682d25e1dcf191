/*
 * Implements the Dialogs prompts with modal Qt boxes parented to the active window. Each prompt
 * first drops any busy pointer, maps the Dialogs icon, and falls back to the program title when
 * none is given. It then runs the box with exec and turns the result into the caller's answer.
 */
#include "forms/widgetdialogs.h"

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

namespace {

// Icon::None, like any value outside the listed cases, falls through to a box without an icon.
QMessageBox::Icon boxIcon(Dialogs::Icon icon)
{
    switch (icon) {
    case Dialogs::Icon::Information:
        return QMessageBox::Information;
    case Dialogs::Icon::Question:
        return QMessageBox::Question;
    case Dialogs::Icon::Warning:
        return QMessageBox::Warning;
    case Dialogs::Icon::Critical:
        return QMessageBox::Critical;
    case Dialogs::Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

QString titleOrProgram(const QString &title)
{
    return title.isEmpty() ? programTitle() : title;
}

// A box must be read with the normal pointer, whatever long work showed the busy one.
void normalPointer()
{
    // Override cursors stack, so one restore would only pop the top one; the loop pops them until
    // none is left.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

// A long prompt wraps in a box about as wide as a message box, never wider than the display.
void wrapPrompt(QInputDialog &box)
{
    auto *label = box.findChild<QLabel *>();
    const QScreen *display = box.parentWidget() ? box.parentWidget()->screen() : QGuiApplication::primaryScreen();
    if (!label || !display)
        return;
    label->setWordWrap(true);
    int longest = 0;
    for (const QString &line : label->text().split(QLatin1Char('\n')))
        longest = qMax(longest, label->fontMetrics().horizontalAdvance(line));
    // The cap is 80 average characters or three quarters of the display, whichever is less; for
    // example, with 7-pixel characters on a 1920-pixel display, min(560, 1440) = 560.
    const int widest = qMin(label->fontMetrics().averageCharWidth() * 80, display->availableGeometry().width() * 3 / 4);
    // The minimum lets a short prompt keep its natural width, while a longer one is held at the
    // cap and wraps.
    label->setMinimumWidth(qMin(longest, widest));
    label->setMaximumWidth(widest);
}

} // namespace

void WidgetDialogs::message(const QString &text, Icon icon, const QString &title)
{
    normalPointer();
    QMessageBox box(boxIcon(icon), titleOrProgram(title), text, QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

bool WidgetDialogs::question(const QString &text, const QString &title, bool defaultYes, Icon icon)
{
    normalPointer();
    QMessageBox box(boxIcon(icon), titleOrProgram(title), text, QMessageBox::Yes | QMessageBox::No,
                    QApplication::activeWindow());
    // Only the labels change; the buttons keep their standard roles, so exec still returns Yes or
    // No.
    box.button(QMessageBox::Yes)->setText(QStringLiteral("&Sì"));
    box.button(QMessageBox::No)->setText(QStringLiteral("&No"));
    // Enter presses the default button, so defaultYes decides what a quick Enter answers.
    box.setDefaultButton(defaultYes ? QMessageBox::Yes : QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

std::optional<QString> WidgetDialogs::input(const QString &prompt, const QString &title, const QString &initial)
{
    normalPointer();
    QInputDialog box(QApplication::activeWindow());
    box.setWindowTitle(titleOrProgram(title));
    box.setLabelText(prompt);
    box.setTextValue(initial);
    box.setOkButtonText(QStringLiteral("OK"));
    box.setCancelButtonText(QStringLiteral("&Annulla"));
    wrapPrompt(box);
    // Cancelling gives no value at all, so an accepted empty text stays distinct from a cancel.
    if (box.exec() != QDialog::Accepted)
        return std::nullopt;
    return box.textValue();
}
