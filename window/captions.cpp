#include "window/captions.h"

#include "window/captionfit.h"
#include "window/fonts.h"

#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainter>
#include <QThread>
#include <QtGui/qtguiglobal.h>

#include <cmath>
#include <system_error>
#include <utility>

namespace korvane {

namespace {

#if QT_CONFIG(fontconfig)
// The flags a plain-text label draws its text with, through the style, as QLabel does.
constexpr int captionFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextHideMnemonic;

void drawText(QPainter &painter, const QRect &area, const QColor &ink, const QString &text) {
    painter.setPen(ink);
    painter.drawText(area, captionFlags, text);
}

// What Qt's backing store of an X window is made of.
constexpr QImage::Format surface = QImage::Format_ARGB32_Premultiplied;

// The smallest rectangle of whole window pixels in area that holds every pixel unlike the
// background.
QRect lettersIn(const QImage &image, const QRect &area, QColor background, double ratio) {
    const QRgb plain = background.rgb();
    const QRect pixels =
        QRectF(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio).toAlignedRect() &
        image.rect();
    QRect found;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            if (line[x] != plain)
                found |= QRect(x, y, 1, 1);
    }
    if (found.isEmpty())
        return {};
    return QRectF(QPointF(found.topLeft()) / ratio, QSizeF(found.size()) / ratio).toAlignedRect();
}

// The captions on the window's background, and their ink alone on nothing, for where a
// control lies beneath a label's letters (如103等 begins on CT's edge): laid over it, the ink
// gives what the label draws over the control.
CaptionPicture draw(std::vector<CaptionText> captions, QSize window, QColor background,
                    double ratio, int dpi) {
    QImage image(window * ratio, surface);
    image.setDevicePixelRatio(ratio);
    const int dotsPerMeter = qRound(dpi / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    QImage ink = image;
    image.fill(background);
    ink.fill(Qt::transparent);
    std::vector<double> widths;
    widths.reserve(captions.size());
    {
        QPainter painter(&image), inkPainter(&ink);
        for (const CaptionText &caption : captions) {
            // A font made on this thread: a font's engines are cached for the thread that
            // uses it. Each caption is clipped to its label, as the label's own paint is.
            // A label paints in its own coordinates, moved to its place.
            const QFont font = windowFont(caption.face, caption.points);
            widths.push_back(QFontMetricsF(font, &image).horizontalAdvance(caption.text));
            const QRect own(QPoint(), caption.place.size());
            for (QPainter *p : {&painter, &inkPainter}) {
                p->setFont(font);
                p->resetTransform();
                p->translate(caption.place.topLeft());
                p->setClipRect(own);
                drawText(*p, own, caption.ink, caption.text);
            }
        }
    }
    std::vector<QRect> letters;
    letters.reserve(captions.size());
    for (const CaptionText &caption : captions)
        letters.push_back(lettersIn(image, caption.place, background, ratio));
    const int drawnDpi = image.logicalDpiY();
    return {std::move(image), std::move(ink), drawnDpi, std::move(captions), std::move(letters),
            std::move(widths)};
}
#endif

} // namespace

CaptionPictures::CaptionPictures([[maybe_unused]] std::vector<CaptionText> captions,
                                 [[maybe_unused]] QSize window, [[maybe_unused]] QColor background,
                                 [[maybe_unused]] double ratio, [[maybe_unused]] int dpi) {
#if QT_CONFIG(fontconfig)
    // Where fontconfig and FreeType make the glyphs; elsewhere the system draws them, as ever.
    // On one core the thread would only take turns with the window's and add its own cost:
    // the labels draw their own text there.
    if (QThread::idealThreadCount() < 2)
        return;
    // The faces are looked up here, once, before a second thread asks for them.
    (void)windowFont(controls::Face::Song, 12);
    try {
        drawing = std::async(std::launch::async, draw, std::move(captions), window, background,
                             ratio, dpi);
    } catch (const std::system_error &) {
        // No thread to be had: the labels draw their own text.
    }
#endif
}

CaptionPictures::~CaptionPictures() {
    if (drawing.valid())
        drawing.wait();
}

const CaptionPicture &CaptionPictures::picture() {
    if (drawing.valid())
        drawn = drawing.get();
    return drawn;
}

Caption::Caption(const QString &text, QWidget *parent) : QLabel(text, parent) {}

void Caption::showPicture(CaptionPictures *drawnAhead, std::size_t number) {
    pictures = drawnAhead;
    caption = number;
}

// The picture stands for the label where it was drawn for the very surface the label paints
// on, at the same place of it.
bool Caption::showsPicture(const QPainter &painter, const CaptionPicture &shown) const {
    if (shown.image.isNull() || caption >= shown.captions.size())
        return false;
    const CaptionText &drawn = shown.captions[caption];
    const QRect &letters = shown.letters[caption];
    // A caption shrunk to fit a stand-in font (captionfit.h) is no longer the one drawn ahead.
    if (letters.isEmpty() || drawn.text != text() || drawn.points != font().pointSizeF() ||
        drawn.ink != palette().color(foregroundRole()) || drawn.place != geometry())
        return false;
    const QPaintDevice *device = painter.paintEngine()->paintDevice();
    const double ratio = shown.image.devicePixelRatio();
    if (device->devType() != QInternal::Image ||
        static_cast<const QImage *>(device)->format() != shown.image.format() ||
        ratio != devicePixelRatio() || shown.dpi != logicalDpiY())
        return false;
    // The window's top left at the surface's, where the picture's is.
    const QTransform place = painter.deviceTransform();
    return place.type() <= QTransform::TxScale && place.m11() == ratio && place.m22() == ratio &&
           place.dx() == pos().x() * ratio && place.dy() == pos().y() * ratio;
}

// The part of the caption's letters that another control of the window takes, in the window's
// pixels: there the picture's background would cover the control.
QRegion Caption::overlapped(const QRect &letters) const {
    QRegion taken;
    for (const QObject *child : parentWidget()->children())
        if (child != this && child->isWidgetType()) {
            const auto *sibling = static_cast<const QWidget *>(child);
            if (!sibling->isWindow() && sibling->isVisible())
                taken += sibling->geometry() & letters;
        }
    return taken;
}

void Caption::fitWithin(int within) {
    room = within;
}

void Caption::paintEvent(QPaintEvent *event) {
    const CaptionPicture *drawn = pictures ? &pictures->picture() : nullptr;
    if (const int within = std::exchange(room, 0); within > 0) {
        const bool measured = drawn != nullptr && !drawn->image.isNull();
        if (!measured || std::ceil(drawn->widths[caption]) > within)
            fitCaption(this, within);
    }
    if (drawn && !drawn->image.isNull()) {
        QPainter painter(this);
        if (showsPicture(painter, *drawn)) {
            const QRect &letters = drawn->letters[caption];
            const double ratio = drawn->image.devicePixelRatio();
            const QRectF source(QPointF(letters.topLeft()) * ratio, QSizeF(letters.size()) * ratio);
            const QRectF target(letters.translated(-pos()));
            const QRegion taken = overlapped(letters);
            if (taken.isEmpty()) {
                painter.drawImage(target, drawn->image, source);
                return;
            }
            // The letters on the background where they stand on it, their ink alone over the
            // control where one lies beneath them.
            painter.setClipRegion(QRegion(letters).subtracted(taken).translated(-pos()));
            painter.drawImage(target, drawn->image, source);
            painter.setClipRegion(taken.translated(-pos()));
            painter.drawImage(target, drawn->ink, source);
            return;
        }
    }
    QLabel::paintEvent(event);
}

} // namespace korvane
