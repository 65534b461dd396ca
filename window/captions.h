// The labels' captions drawn ahead on a second thread while the window is built, and the label
// that shows its caption from that picture, so that the window's first paint rasterises none
// of their glyphs; the picture is what the labels themselves would draw, pixel for pixel. On
// one core no thread draws them: the labels draw their own.
#pragma once

#include "window/controls.h"

#include <QColor>
#include <QImage>
#include <QLabel>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <QString>

#include <cstddef>
#include <future>
#include <vector>

namespace korvane {

// What a caption is: its text, its font, its ink and its label's place in the window.
struct CaptionText {
    QString text;
    controls::Face face;
    double points;
    QColor ink;
    QRect place;
};

// The captions drawn, each at its place, on the window's background at one density; and for
// each, the rectangle of the window where its letters lie. Drawn where they will be shown, so
// that every glyph lies on the very pixels it will take.
struct CaptionPicture {
    QImage image;
    QImage ink; // the same captions' ink on a transparent picture
    int dpi = 0;
    std::vector<CaptionText> captions;
    std::vector<QRect> letters;
    std::vector<double> widths; // each caption's width as its label lays it out, measured there
};

// The captions of a window, drawn by a thread of their own from construction on.
class CaptionPictures {
public:
    // The picture as the window's screen will show it: the window's size, background, density
    // and dots per inch, in the image format of Qt's backing store of an X window.
    CaptionPictures(std::vector<CaptionText> captions, QSize window, QColor background,
                    double ratio, int dpi);
    ~CaptionPictures();
    CaptionPictures(const CaptionPictures &) = delete;
    CaptionPictures &operator=(const CaptionPictures &) = delete;

    // The picture, once the thread has drawn it; a null image where there is none.
    const CaptionPicture &picture();

private:
    std::future<CaptionPicture> drawing;
    CaptionPicture drawn;
};

// A label that shows its caption from the picture where it can, and paints as any label
// everywhere else (another density, another kind of surface, another place, a platform whose
// glyphs are not drawn ahead).
class Caption : public QLabel {
public:
    Caption(const QString &text, QWidget *parent);

    // The caption of that number in the pictures drawn ahead, which outlive the label.
    void showPicture(CaptionPictures *drawnAhead, std::size_t number);
    // Made smaller, at the first paint, where a stand-in font makes it wider than within
    // (captionfit.h). Where the caption was drawn ahead, the drawing thread measured it, so
    // the window's thread loads no font of its own for the check.
    void fitWithin(int within);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    [[nodiscard]] bool showsPicture(const QPainter &painter, const CaptionPicture &shown) const;
    [[nodiscard]] QRegion overlapped(const QRect &letters) const;

    CaptionPictures *pictures = nullptr;
    std::size_t caption = 0;
    int room = 0; // to fit within at the first paint; 0 once fitted
};

} // namespace korvane
