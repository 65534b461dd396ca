#include "app/desktop.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <QtGui/qtguiglobal.h>

#if QT_CONFIG(xcb)
#include "app/desktop_x11.h"
#endif

#include <cstdio>
#include <cstdlib>

namespace korvane {

namespace {

// The frame around the window in Qt's own pixels; Qt knows it before the first show on some
// platforms, on X11 the window manager has to be asked.
QMargins frameBeforeShowing(QWidget *window) {
    window->winId(); // the desktop can only tell about a window that exists
#if QT_CONFIG(xcb)
    if (const std::optional<QMargins> extents = x11::frameExtents(window))
        return *extents / window->devicePixelRatioF();
#endif
    return window->windowHandle()->frameMargins();
}

#if QT_CONFIG(xcb)
// Waits for the first top-level widget to get its native window, asks for its frame, and goes.
class FrameAsker : public QObject {
public:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::WinIdChange && watched->isWidgetType() &&
            static_cast<QWidget *>(watched)->isWindow()) {
            qApp->removeEventFilter(this);
            x11::requestFrameExtents(static_cast<QWidget *>(watched));
            deleteLater();
        }
        return false;
    }
};
#endif

} // namespace

void askFrameWhenMade() {
#if QT_CONFIG(xcb)
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        qApp->installEventFilter(new FrameAsker);
#endif
}

void keepOffTaskbar([[maybe_unused]] QWidget *window) {
#if QT_CONFIG(xcb)
    x11::keepOffTaskbar(window);
#endif
}

void showCentred(QWidget *window) {
    const QMargins frame = frameBeforeShowing(window);
    QRect whole(QPoint(), window->size().grownBy(frame));
    whole.moveCenter(window->screen()->availableGeometry().center());
    // The client area's place, so that Qt and the window manager need not know the frame.
    window->setGeometry(QRect(whole.topLeft() + QPoint(frame.left(), frame.top()), window->size()));
    window->show();
    // Window managers that leave a newly mapped tool window unfocused honour an explicit
    // request from the application; Qt makes it once the window is mapped.
    window->activateWindow();
}

void quitWhenDestroyedFromOutside([[maybe_unused]] QWidget *window) {
#if QT_CONFIG(xcb)
    x11::quitWhenDestroyed(window);
#endif
}

int exitBeforeWaylandTeardown(int status) {
    // Qt's Wayland client, as Debian 12 ships it, now and then waits forever for its event
    // thread while it disconnects from the compositor, so the closed window would leave the
    // process behind. The program keeps nothing, so on Wayland the process ends here and the
    // compositor lets go of the connection.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}

} // namespace korvane
