// The waveforms of an oscillator over two of its periods: the voltage on CT, the clock pulse
// and the outputs A and B, drawn to the device pixel at any scale in the desktop's colours.
#pragma once

#include "calc/answers/designanswer.h"

#include <QColor>
#include <QWidget>

#include <array>
#include <optional>

namespace korvane {

class Waveform : public QWidget {
    Q_OBJECT

public:
    explicit Waveform(QWidget *parent);

    // Draws the waveforms as the design's answer gives them; an empty picture without them.
    void showWaveforms(const std::optional<Waveforms> &waveforms);
    // What the picture says while it has no waveforms to draw.
    void setPlaceholder(const QString &text);
    // The picture in words, for whoever cannot see it; empty without a timeline.
    [[nodiscard]] QString description() const;

    // What the picture is drawn with under the widget's palette: the traces of the CT voltage,
    // the clock and the outputs A and B, dark or light as the background asks.
    struct Inks {
        QColor background, text, guide, band;
        std::array<QColor, 4> traces;
    };
    [[nodiscard]] Inks inks() const;

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::optional<Waveforms> shown;
    QString placeholder;
};

} // namespace korvane
