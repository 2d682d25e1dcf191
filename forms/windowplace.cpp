#include "forms/windowplace.h"

#include "db/settings.h"
#include "forms/messages.h"

#include <QEvent>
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

} // namespace

void placeWindow(QWidget *window, const QSize &preferred)
{
    const QString name = window->objectName();
    if (!name.isEmpty()) {
        new PlaceKeeper(window);
        const QByteArray remembered = db::Settings().windowGeometry(name);
        // Qt brings a place remembered on another display back onto this one.
        if (!remembered.isEmpty() && window->restoreGeometry(remembered))
            return;
    }
    window->resize(preferred.isValid() ? preferred.expandedTo(window->minimumSizeHint()) : window->sizeHint());
    CentraSchermata(window);
}
