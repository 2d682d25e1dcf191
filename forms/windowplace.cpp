#include "forms/windowplace.h"

#include "db/settings.h"
#include "forms/messages.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

namespace {

// Writes the window's place when it is hidden by the program (closed, its dialog finished);
// a window minimised by the user is hidden spontaneously and keeps its remembered place.
class PlaceKeeper final : public QObject {
public:
    explicit PlaceKeeper(QWidget *window) : QObject(window), m_window(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && event->type() == QEvent::Hide && !event->spontaneous())
            db::Settings().setWindowGeometry(m_window->objectName(), m_window->saveGeometry());
        return false;
    }

private:
    QWidget *m_window;
};

// The display the window stands on most, else the one it belongs to.
const QScreen *displayOf(const QWidget *window)
{
    if (const QScreen *under = QGuiApplication::screenAt(window->geometry().center()))
        return under;
    return window->screen() ? window->screen() : QGuiApplication::primaryScreen();
}

} // namespace

void keepOnDisplay(QWidget *window)
{
    const QScreen *display = displayOf(window);
    if (!display)
        return;
    const QRect area = display->availableGeometry();
    // Before the window manager has framed the window its frame is not known yet: the title
    // bar is reckoned at the style's height.
    const QRect client = window->geometry();
    const QRect outer = window->frameGeometry();
    QMargins frame(client.left() - outer.left(), client.top() - outer.top(), outer.right() - client.right(),
                   outer.bottom() - client.bottom());
    if (frame.isNull())
        frame.setTop(window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window));
    if (area.contains(client.marginsAdded(frame)))
        return;
    const QSize room = area.marginsRemoved(frame).size();
    const QSize size = client.size().boundedTo(room).expandedTo(window->minimumSize());
    const int framedWidth = size.width() + frame.left() + frame.right();
    const int framedHeight = size.height() + frame.top() + frame.bottom();
    // The title bar first: a window taller than the display still shows where to grab it.
    const int left = qMax(area.left(), qMin(client.left() - frame.left(), area.left() + area.width() - framedWidth));
    const int top = qMax(area.top(), qMin(client.top() - frame.top(), area.top() + area.height() - framedHeight));
    window->setGeometry(QRect(QPoint(left + frame.left(), top + frame.top()), size));
}

void placeWindow(QWidget *window, const QSize &preferred)
{
    const QString name = window->objectName();
    if (!name.isEmpty()) {
        new PlaceKeeper(window);
        const QByteArray remembered = db::Settings().windowGeometry(name);
        // A place remembered on a larger or another display is brought whole onto this one.
        if (!remembered.isEmpty() && window->restoreGeometry(remembered)) {
            keepOnDisplay(window);
            return;
        }
    }
    window->resize(preferred.isValid() ? preferred.expandedTo(window->minimumSizeHint()) : window->sizeHint());
    CentraSchermata(window);
}
