// The waveforms of an oscillator over two of its periods: the voltage on CT, the clock pulse
// and the outputs A and B, drawn to the device pixel at any scale in the desktop's colours.
#pragma once

#include "design.h"

#include <QColor>
#include <QWidget>

#include <array>
#include <optional>

class Waveform : public QWidget {
    Q_OBJECT

public:
    explicit Waveform(QWidget *parent);

    // Draws the cycle, its times written with the separator; an empty picture without one.
    void showCycle(std::optional<korvane::OscillatorCycle> shown, char16_t decimalSeparator);

    // What the picture is drawn with under the widget's palette: the traces in the order of
    // korvane::Trace, dark or light as the background asks.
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
    std::optional<korvane::OscillatorCycle> cycle;
    char16_t separator = u'.';
};
