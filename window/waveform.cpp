#include "waveform.h"

#include "designtext.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace {

using korvane::OscillatorCycle;
using korvane::Trace;

constexpr std::array<Trace, 4> traces = {Trace::CtVoltage, Trace::Clock, Trace::OutputA,
                                         Trace::OutputB};
constexpr double margin = 6; // pixels around the picture and between its parts

QString text(std::u16string_view view) {
    return QString::fromUtf16(view.data(), static_cast<qsizetype>(view.size()));
}

// Where the parts of the picture go, in the widget's pixels; lines are placed so that they
// cover whole device pixels, so they stay sharp at every scale.
struct Frame {
    double dpr = 1;    // device pixels to a pixel
    double pen = 1;    // a line's width: a whole number of device pixels
    double left = 0;   // the time axis' start, time 0
    double right = 0;  // its end, two periods
    double marks = 0;  // the middle of the row of the period marks
    double top = 0;    // the traces' area
    double bottom = 0; //
    double axis = 0;   // the time axis' line
    double span = 0;   // two periods, in seconds
    OscillatorCycle cycle;

    [[nodiscard]] double snap(double v) const {
        const double pixels = std::round(pen * dpr);
        const double centre = std::floor(v * dpr) + (static_cast<int>(pixels) % 2 != 0 ? 0.5 : 0.0);
        return centre / dpr;
    }
    [[nodiscard]] double x(double t) const { return snap(left + t / span * (right - left)); }
    // An edge between device pixels, for filled areas.
    [[nodiscard]] double edge(double v) const { return std::round(v * dpr) / dpr; }
    [[nodiscard]] double rowHeight() const { return (bottom - top) / traces.size(); }
    [[nodiscard]] double high(std::size_t row) const {
        return snap(top + rowHeight() * (static_cast<double>(row) + 0.25));
    }
    [[nodiscard]] double low(std::size_t row) const {
        return snap(top + rowHeight() * (static_cast<double>(row) + 0.85));
    }
};

Frame frameOf(const QWidget &widget, const OscillatorCycle &cycle) {
    const QFontMetricsF metrics(widget.font());
    double names = 0;
    for (const Trace trace : traces)
        names = std::max(names, metrics.horizontalAdvance(text(korvane::TraceName(trace))));
    Frame f;
    f.dpr = widget.devicePixelRatioF();
    f.pen = std::max(1.0, std::round(f.dpr)) / f.dpr;
    f.cycle = cycle;
    f.span = 2 * cycle.period;
    f.left = margin + names + 2 * margin;
    // Room for half of the last label of the axis.
    f.right = widget.width() - margin - metrics.horizontalAdvance(QStringLiteral("00.0 ms")) / 2;
    f.marks = margin + metrics.height() / 2;
    f.top = margin + metrics.height() + margin / 2;
    f.axis = f.snap(widget.height() - margin - metrics.height() - 4);
    f.bottom = f.axis - margin / 2;
    return f;
}

QPen linePen(const Frame &f, const QColor &colour) {
    QPen pen(colour, f.pen);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

// The two dead times, when both outputs are off, as bands across the traces.
void drawBands(QPainter &p, const Frame &f, const QColor &band) {
    const OscillatorCycle &c = f.cycle;
    for (const double start : {c.charge, c.period + c.charge}) {
        const double x0 = f.edge(f.left + start / f.span * (f.right - f.left));
        const double x1 = f.edge(f.left + (start + c.discharge) / f.span * (f.right - f.left));
        p.fillRect(QRectF(x0, f.edge(f.top), std::max(x1 - x0, 1 / f.dpr),
                          f.edge(f.bottom) - f.edge(f.top)),
                   band);
    }
}

// Dashed lines where each period begins and the second one ends.
void drawGuides(QPainter &p, const Frame &f, const QColor &guide) {
    QPen pen = linePen(f, guide);
    pen.setDashPattern({3, 3});
    p.setPen(pen);
    for (const double t : {0.0, f.cycle.period, f.span})
        p.drawLine(QPointF(f.x(t), f.top), QPointF(f.x(t), f.axis));
}

// The corners of a trace, from time 0 to two periods.
QPolygonF traceLine(const Frame &f, Trace trace, std::size_t row) {
    const OscillatorCycle &c = f.cycle;
    const double hi = f.high(row), lo = f.low(row), T = c.period, on = c.charge;
    const double x0 = f.x(0), x1 = f.x(on), x2 = f.x(T), x3 = f.x(T + on), x4 = f.x(2 * T);
    switch (trace) {
    case Trace::CtVoltage: // up through RT, down through RD
        return {{x0, lo}, {x1, hi}, {x2, lo}, {x3, hi}, {x4, lo}};
    case Trace::Clock: // high while CT discharges
        return {{x0, lo}, {x1, lo}, {x1, hi}, {x2, hi}, {x2, lo},
                {x3, lo}, {x3, hi}, {x4, hi}, {x4, lo}};
    case Trace::OutputA: // on in the first period's charge
        return {{x0, lo}, {x0, hi}, {x1, hi}, {x1, lo}, {x4, lo}};
    case Trace::OutputB: // on in the second's
        break;
    }
    return {{x0, lo}, {x2, lo}, {x2, hi}, {x3, hi}, {x3, lo}, {x4, lo}};
}

void drawTraces(QPainter &p, const Frame &f, const Waveform::Inks &ink) {
    const QFontMetricsF metrics(p.font());
    for (std::size_t row = 0; row < traces.size(); ++row) {
        const QColor &colour = ink.traces[row];
        p.setPen(linePen(f, colour));
        p.drawPolyline(traceLine(f, traces[row], row));
        const double middle = (f.high(row) + f.low(row)) / 2;
        p.drawText(QPointF(margin, middle + (metrics.ascent() - metrics.descent()) / 2),
                   text(korvane::TraceName(traces[row])));
    }
}

// A text whose middle is at (x, y), kept within the picture's width.
void drawCentred(QPainter &p, const QString &label, double x, double y, double width) {
    const QFontMetricsF metrics(p.font());
    const double w = metrics.horizontalAdvance(label);
    const double left = std::clamp(x - w / 2, 0.0, std::max(0.0, width - w));
    p.drawText(QPointF(left, y + (metrics.ascent() - metrics.descent()) / 2), label);
}

// Each period as a span with arrowheads and its length over it.
void drawPeriodMarks(QPainter &p, const Frame &f, const Waveform::Inks &ink, char16_t s) {
    const QFontMetricsF metrics(p.font());
    const QString label = QString::fromStdU16String(korvane::PeriodMark(f.cycle.period, s));
    const double y = f.snap(f.marks), head = 4;
    for (const double start : {0.0, f.cycle.period}) {
        const double a = f.x(start), b = f.x(start + f.cycle.period);
        const double gap = (metrics.horizontalAdvance(label) + 2 * margin) / 2;
        const double middle = (a + b) / 2;
        p.setPen(linePen(f, ink.guide));
        if (b - a > 2 * gap + 4 * head) {
            p.drawLine(QPointF(a, y), QPointF(middle - gap, y));
            p.drawLine(QPointF(middle + gap, y), QPointF(b, y));
            p.setBrush(ink.guide);
            p.setPen(Qt::NoPen);
            p.drawPolygon(
                QPolygonF{{a, y}, {a + head * 1.5, y - head}, {a + head * 1.5, y + head}});
            p.drawPolygon(
                QPolygonF{{b, y}, {b - head * 1.5, y - head}, {b - head * 1.5, y + head}});
            p.setBrush(Qt::NoBrush);
        }
        p.setPen(ink.text);
        drawCentred(p, label, middle, f.marks, f.right);
    }
}

// The dead time's length beside the first clock pulse, or in it where it is wide.
void drawDeadTimeMark(QPainter &p, const Frame &f, const Waveform::Inks &ink, char16_t s) {
    const QFontMetricsF metrics(p.font());
    const QString label = QString::fromStdU16String(korvane::DeadTimeMark(f.cycle.discharge, s));
    const double w = metrics.horizontalAdvance(label);
    const double start = f.x(f.cycle.charge), end = f.x(f.cycle.period);
    const double next = f.x(f.cycle.period + f.cycle.charge);
    double left = end + margin;
    if (left + w > next - margin)
        left = end - start > w + 2 * margin ? (start + end - w) / 2 : start - margin - w;
    if (left < f.left)
        return;
    const std::size_t clock = 1;
    const double middle = (f.high(clock) + f.low(clock)) / 2;
    p.setPen(ink.traces[clock]);
    p.drawText(QPointF(left, middle + (metrics.ascent() - metrics.descent()) / 2), label);
}

// A step of 1, 2 or 5 times a power of ten that gives about `count` steps over the span.
double tickStep(double span, double count) {
    const double rough = span / std::max(count, 1.0);
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (const double factor : {1.0, 2.0, 5.0})
        if (factor * power >= rough)
            return factor * power;
    return 10 * power;
}

void drawAxis(QPainter &p, const Frame &f, const Waveform::Inks &ink, char16_t s, double width) {
    const QFontMetricsF metrics(p.font());
    p.setPen(linePen(f, ink.text));
    p.drawLine(QPointF(f.edge(f.left), f.axis), QPointF(f.edge(f.right), f.axis));
    const double widest =
        metrics.horizontalAdvance(QString::fromStdU16String(korvane::AxisText(f.span, f.span, s)));
    const double step = tickStep(f.span, (f.right - f.left) / (widest + 3 * margin));
    const double labels = f.axis + 4 + margin / 2 + metrics.height() / 2;
    for (int i = 0; i * step <= f.span * (1 + 1e-9); ++i) {
        const double x = f.x(i * step);
        p.setPen(linePen(f, ink.text));
        p.drawLine(QPointF(x, f.axis), QPointF(x, f.axis + 4));
        drawCentred(p, QString::fromStdU16String(korvane::AxisText(i * step, f.span, s)), x, labels,
                    width);
    }
}

} // namespace

Waveform::Waveform(QWidget *parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void Waveform::showCycle(std::optional<korvane::OscillatorCycle> shown, char16_t decimalSeparator) {
    cycle = shown;
    separator = decimalSeparator;
    update();
}

Waveform::Inks Waveform::inks() const {
    Inks ink;
    ink.background = palette().color(QPalette::Base);
    ink.text = palette().color(QPalette::Text);
    ink.guide = ink.text;
    ink.guide.setAlphaF(0.55f);
    ink.band = ink.text;
    ink.band.setAlphaF(0.12f);
    // Blue, orange, green and red that keep a contrast of 4.5 or more against the background.
    if (ink.background.lightnessF() < 0.5)
        ink.traces = {QColor(0x7f, 0xb2, 0xff), QColor(0xff, 0xb0, 0x5c), QColor(0x5d, 0xdc, 0x8f),
                      QColor(0xff, 0x86, 0x96)};
    else
        ink.traces = {QColor(0x1a, 0x56, 0xb0), QColor(0xa3, 0x4f, 0x00), QColor(0x00, 0x75, 0x30),
                      QColor(0xb8, 0x00, 0x28)};
    return ink;
}

QSize Waveform::sizeHint() const {
    const int line = fontMetrics().height();
    return {40 * line, 4 * 2 * line + 3 * line};
}

QSize Waveform::minimumSizeHint() const {
    const int line = fontMetrics().height();
    return {22 * line, 4 * line + 3 * line};
}

void Waveform::paintEvent(QPaintEvent * /*event*/) {
    QPainter p(this);
    const Inks ink = inks();
    p.fillRect(rect(), ink.background);
    if (!cycle || !(cycle->period > 0) || !std::isfinite(cycle->period))
        return;
    p.setRenderHint(QPainter::Antialiasing);
    const Frame f = frameOf(*this, *cycle);
    if (f.right - f.left < 10 || f.bottom - f.top < 8)
        return;
    drawBands(p, f, ink.band);
    drawGuides(p, f, ink.guide);
    drawTraces(p, f, ink);
    drawPeriodMarks(p, f, ink, separator);
    drawDeadTimeMark(p, f, ink, separator);
    drawAxis(p, f, ink, separator, width());
}
