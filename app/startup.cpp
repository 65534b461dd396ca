#include "app/startup.h"

#include <QEvent>
#include <QImageReader>
#include <QPixmap>
#include <QWidget>
#include <QtGui/qtguiglobal.h>

#include <cstdio>
#include <system_error>

#if QT_CONFIG(fontconfig)
#include "app/startup_fontconfig.h"
#endif

namespace korvane {

FontconfigStart::FontconfigStart() {
#if QT_CONFIG(fontconfig)
    try {
        thread = std::thread(fc::start);
    } catch (const std::system_error &) {
        // No thread to be had: fontconfig then starts on the main thread, when Qt first needs it.
    }
#endif
}

FontconfigStart::~FontconfigStart() {
    join();
}

void FontconfigStart::join() {
    if (thread.joinable())
        thread.join();
}

void keepScaleAtLeastOne() {
    bool read = false;
    const double factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&read);
    if (!read || factor >= 1.0 || factor <= 0.0)
        return; // Qt itself ignores a factor that does not read or is not positive
    qputenv("QT_SCALE_FACTOR", "1");
    std::fputs("korvane: QT_SCALE_FACTOR 小于 1 时窗口画不全，改用 1 (below 1 the window is drawn "
               "incompletely; using 1)\n",
               stderr);
}

QIcon windowIcon() {
    QIcon icon;
    for (const int size : {16, 32, 48, 256}) {
        // With the format named and detection off, Qt reads the PNG with its own decoder and
        // opens none of the image-format plugins to ask whether they know the file.
        QImageReader reader(QStringLiteral(":/icons/korvane-%1.png").arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}

namespace {

// Waits for the window's first paint event and then queues the icon: the queued call runs
// once the paint has been flushed to the screen.
class IconAfterPaint : public QObject {
public:
    explicit IconAfterPaint(QWidget *window) : QObject(window), window(window) {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched == window && event->type() == QEvent::Paint) {
            window->removeEventFilter(this);
            QMetaObject::invokeMethod(
                this,
                [this] {
                    window->setWindowIcon(windowIcon());
                    deleteLater();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    QWidget *window;
};

} // namespace

void setIconAfterFirstPaint(QWidget *window) {
    new IconAfterPaint(window);
}

} // namespace korvane
