// The labels' captions drawn ahead on a second thread while the window is built, and the label
// that shows its caption's picture, so that the window's first paint rasterises none of their
// glyphs; the picture is what the label itself would draw, pixel for pixel.
#pragma once

#include "window/controls.h"

#include <QColor>
#include <QImage>
#include <QLabel>
#include <QRect>
#include <QSize>
#include <QString>

#include <cstddef>
#include <future>
#include <vector>

namespace korvane {

// What a caption is: its text, its font, its ink and the label's size in pixels.
struct CaptionText {
    QString text;
    controls::Face face;
    double points;
    QColor ink;
    QSize size;
};

// A caption drawn on the window's background at one density, and the part of it, in the
// label's pixels, where its letters lie; the rest is the background alone.
struct CaptionPicture {
    QImage image;
    QRect letters;
    int dpi = 0;
    QString text;
    QColor ink;
};

// The captions, drawn by a thread of their own from construction on.
class CaptionPictures {
public:
    // The pictures as the window's screen will show them: its density and dots per inch, in
    // the image format of Qt's backing store of an X window.
    CaptionPictures(std::vector<CaptionText> captions, QColor background, double ratio, int dpi);
    ~CaptionPictures();
    CaptionPictures(const CaptionPictures &) = delete;
    CaptionPictures &operator=(const CaptionPictures &) = delete;

    // The caption's picture, once the thread has drawn them all.
    const CaptionPicture &picture(std::size_t caption);

private:
    std::future<std::vector<CaptionPicture>> drawing;
    std::vector<CaptionPicture> pictures;
};

// A label that shows its caption's picture where it can, and draws its text as the picture has
// it everywhere else (another density, another kind of surface, a box over its letters).
class Caption : public QLabel {
public:
    Caption(const QString &text, QWidget *parent);

    // The picture of this caption, from pictures, which outlive the label.
    void showPicture(CaptionPictures *pictures, std::size_t caption);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    [[nodiscard]] bool showsPicture(const QPainter &painter, const CaptionPicture &shown) const;

    CaptionPictures *pictures = nullptr;
    std::size_t caption = 0;
};

} // namespace korvane
