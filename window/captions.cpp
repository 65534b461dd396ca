#include "window/captions.h"

#include "window/fonts.h"

#include <QPaintEngine>
#include <QPainter>

#include <cmath>
#include <system_error>
#include <utility>

namespace korvane {

namespace {

// What Qt's backing store of an X window is made of.
constexpr QImage::Format surface = QImage::Format_ARGB32_Premultiplied;

// The flags a plain-text label draws its text with.
constexpr int captionFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextHideMnemonic;

void drawText(QPainter &painter, const QRect &area, const QColor &ink, const QString &text) {
    painter.setPen(ink);
    painter.drawText(area, captionFlags, text);
}

// The smallest rectangle of whole label pixels that holds every pixel unlike the background.
QRect lettersOf(const QImage &image, QColor background, double ratio) {
    const QRgb plain = background.rgb();
    QRect found;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (line[x] != plain)
                found |= QRect(x, y, 1, 1);
    }
    if (found.isEmpty())
        return {};
    return QRectF(QPointF(found.topLeft()) / ratio, QSizeF(found.size()) / ratio).toAlignedRect();
}

CaptionPicture draw(const CaptionText &caption, QColor background, double ratio, int dpi) {
    QImage image(caption.size * ratio, surface);
    image.setDevicePixelRatio(ratio);
    const int dotsPerMeter = qRound(dpi / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(background);
    {
        QPainter painter(&image);
        // A font made on this thread: a font's engines are cached for the thread that uses it.
        painter.setFont(windowFont(caption.face, caption.points));
        drawText(painter, QRect(QPoint(), caption.size), caption.ink, caption.text);
    }
    return {image, lettersOf(image, background, ratio), image.logicalDpiY(), caption.text,
            caption.ink};
}

} // namespace

CaptionPictures::CaptionPictures(std::vector<CaptionText> captions, QColor background, double ratio,
                                 int dpi) {
    // The faces are looked up here, once, before a second thread asks for them.
    (void)windowFont(controls::Face::Song, 12);
    const auto all = [captions = std::move(captions), background, ratio, dpi] {
        std::vector<CaptionPicture> drawn;
        drawn.reserve(captions.size());
        for (const CaptionText &caption : captions)
            drawn.push_back(draw(caption, background, ratio, dpi));
        return drawn;
    };
    try {
        drawing = std::async(std::launch::async, all);
    } catch (const std::system_error &) {
        // No thread to be had: the labels draw their own text.
    }
}

CaptionPictures::~CaptionPictures() {
    if (drawing.valid())
        drawing.wait();
}

const CaptionPicture &CaptionPictures::picture(std::size_t caption) {
    if (drawing.valid())
        pictures = drawing.get();
    static const CaptionPicture none;
    return caption < pictures.size() ? pictures[caption] : none;
}

Caption::Caption(const QString &text, QWidget *parent) : QLabel(text, parent) {}

void Caption::showPicture(CaptionPictures *from, std::size_t index) {
    pictures = from;
    caption = index;
}

// The picture stands for the label where it was drawn for the very surface the label paints on
// and nothing of the window lies over its letters, which it covers with the background.
bool Caption::showsPicture(const QPainter &painter, const CaptionPicture &shown) const {
    if (shown.image.isNull() || shown.letters.isEmpty() || shown.text != text() ||
        shown.ink != palette().color(foregroundRole()))
        return false;
    const QPaintDevice *surfaceDevice = painter.paintEngine()->paintDevice();
    if (surfaceDevice->devType() != QInternal::Image ||
        static_cast<const QImage *>(surfaceDevice)->format() != shown.image.format() ||
        shown.image.devicePixelRatio() != devicePixelRatio() || shown.dpi != logicalDpiY() ||
        shown.image.deviceIndependentSize().toSize() != size())
        return false;
    // Only whole device pixels away from where it was drawn: a glyph between pixels is drawn
    // otherwise.
    const QTransform place = painter.deviceTransform();
    const double ratio = shown.image.devicePixelRatio();
    if (place.type() > QTransform::TxScale || place.m11() != ratio || place.m22() != ratio ||
        place.dx() != std::round(place.dx()) || place.dy() != std::round(place.dy()))
        return false;
    const QRect letters = shown.letters.translated(pos());
    for (const QObject *child : parentWidget()->children())
        if (child != this && child->isWidgetType()) {
            const auto *sibling = static_cast<const QWidget *>(child);
            if (!sibling->isWindow() && sibling->isVisible() &&
                sibling->geometry().intersects(letters))
                return false;
        }
    return true;
}

void Caption::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    if (pictures) {
        const CaptionPicture &shown = pictures->picture(caption);
        if (showsPicture(painter, shown)) {
            const double ratio = shown.image.devicePixelRatio();
            const QRectF source(QPointF(shown.letters.topLeft()) * ratio,
                                QSizeF(shown.letters.size()) * ratio);
            painter.drawImage(QRectF(shown.letters), shown.image, source);
            return;
        }
    }
    drawText(painter, contentsRect(), palette().color(foregroundRole()), text());
}

} // namespace korvane
