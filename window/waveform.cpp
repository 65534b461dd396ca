#include "window/waveform.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace korvane {

namespace {

// The traces from the top.
enum Row : std::size_t { ctVoltage, clock, outputA, outputB };
constexpr std::size_t rows = 4;
constexpr double margin = 6; // pixels around the picture and between its parts
constexpr double tickLength = 4;

QString text(const std::u16string &piece) {
    return QString::fromStdU16String(piece);
}

std::array<QString, rows> namesOf(const TimelineTexts &texts) {
    return {text(texts.ctVoltage), text(texts.clock), text(texts.outputA), text(texts.outputB)};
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
    double labels = 0; // the middle of the row of the axis' numbers
    double legend = 0; // the middle of the row of the legend, under it
    Timeline timeline;

    [[nodiscard]] double snap(double v) const {
        const double pixels = std::round(pen * dpr);
        const double centre = std::floor(v * dpr) + (static_cast<int>(pixels) % 2 != 0 ? 0.5 : 0.0);
        return centre / dpr;
    }
    // An edge between device pixels, for filled areas.
    [[nodiscard]] double edge(double v) const { return std::round(v * dpr) / dpr; }
    [[nodiscard]] double at(double t) const { return left + t / timeline.end * (right - left); }
    [[nodiscard]] double x(double t) const { return snap(at(t)); }
    [[nodiscard]] double rowHeight() const { return (bottom - top) / static_cast<double>(rows); }
    [[nodiscard]] double high(std::size_t row) const {
        return snap(top + rowHeight() * (static_cast<double>(row) + 0.25));
    }
    [[nodiscard]] double low(std::size_t row) const {
        return snap(top + rowHeight() * (static_cast<double>(row) + 0.85));
    }
};

Frame frameOf(const QWidget &widget, const Timeline &timeline, const TimelineTexts &texts) {
    const QFontMetricsF metrics(widget.font());
    double names = metrics.horizontalAdvance(text(texts.axis));
    for (const QString &name : namesOf(texts))
        names = std::max(names, metrics.horizontalAdvance(name));
    const double lastTick =
        texts.ticks.empty() ? 0 : metrics.horizontalAdvance(text(texts.ticks.back()));
    Frame f;
    f.dpr = widget.devicePixelRatioF();
    f.pen = std::max(1.0, std::round(f.dpr)) / f.dpr;
    f.timeline = timeline;
    f.left = margin + names + 2 * margin;
    // Room for half of the axis' last number.
    f.right = widget.width() - margin - lastTick / 2;
    f.marks = margin + metrics.height() / 2;
    f.top = margin + metrics.height() + margin / 2;
    f.legend = widget.height() - margin - metrics.height() / 2;
    f.labels = f.legend - metrics.height() - margin / 2;
    f.axis = f.snap(f.labels - metrics.height() / 2 - tickLength - margin / 2);
    f.bottom = f.axis - margin / 2;
    return f;
}

QPen linePen(const Frame &f, const QColor &colour) {
    QPen pen(colour, f.pen);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

// A text whose middle is at height y, starting at x.
void drawAt(QPainter &p, const QString &label, double x, double y) {
    const QFontMetricsF metrics(p.font());
    p.drawText(QPointF(x, y + (metrics.ascent() - metrics.descent()) / 2), label);
}

// A text whose middle is at (x, y), kept within the picture's width.
void drawCentred(QPainter &p, const QString &label, double x, double y, double width) {
    const double w = QFontMetricsF(p.font()).horizontalAdvance(label);
    drawAt(p, label, std::clamp(x - w / 2, 0.0, std::max(0.0, width - w)), y);
}

// The two dead times, when both outputs are off, as bands across the traces.
void drawBands(QPainter &p, const Frame &f, const QColor &band) {
    const Timeline &t = f.timeline;
    for (const double start : {t.charge, t.period + t.charge}) {
        const double x0 = f.edge(f.at(start)), x1 = f.edge(f.at(start + t.deadTime));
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
    for (const double t : {0.0, f.timeline.period, f.timeline.end})
        p.drawLine(QPointF(f.x(t), f.top), QPointF(f.x(t), f.axis));
}

// The corners of a trace, from time 0 to two periods.
QPolygonF traceLine(const Frame &f, std::size_t row) {
    const Timeline &t = f.timeline;
    const double hi = f.high(row), lo = f.low(row);
    const double x0 = f.x(0), x1 = f.x(t.charge), x2 = f.x(t.period), x3 = f.x(t.period + t.charge),
                 x4 = f.x(t.end);
    switch (row) {
    case ctVoltage: // up through RT, down through RD
        return {{x0, lo}, {x1, hi}, {x2, lo}, {x3, hi}, {x4, lo}};
    case clock: // high while CT discharges
        return {{x0, lo}, {x1, lo}, {x1, hi}, {x2, hi}, {x2, lo},
                {x3, lo}, {x3, hi}, {x4, hi}, {x4, lo}};
    case outputA: // on while CT charges in the first period
        return {{x0, lo}, {x0, hi}, {x1, hi}, {x1, lo}, {x4, lo}};
    default: // output B, in the second
        return {{x0, lo}, {x2, lo}, {x2, hi}, {x3, hi}, {x3, lo}, {x4, lo}};
    }
}

void drawTraces(QPainter &p, const Frame &f, const Waveform::Inks &ink,
                const std::array<QString, rows> &names) {
    for (std::size_t row = 0; row < rows; ++row) {
        p.setPen(linePen(f, ink.traces[row]));
        p.drawPolyline(traceLine(f, row));
        drawAt(p, names[row], margin, (f.high(row) + f.low(row)) / 2);
    }
}

// Each period as a span with arrowheads and its length over it.
void drawPeriodMarks(QPainter &p, const Frame &f, const Waveform::Inks &ink, const QString &mark) {
    const double gap = (QFontMetricsF(p.font()).horizontalAdvance(mark) + 2 * margin) / 2;
    const double y = f.snap(f.marks), head = 4;
    for (const double start : {0.0, f.timeline.period}) {
        const double a = f.x(start), b = f.x(start + f.timeline.period), middle = (a + b) / 2;
        if (b - a > 2 * gap + 4 * head) {
            p.setPen(linePen(f, ink.guide));
            p.drawLine(QPointF(a, y), QPointF(middle - gap, y));
            p.drawLine(QPointF(middle + gap, y), QPointF(b, y));
            p.setPen(Qt::NoPen);
            p.setBrush(ink.guide);
            p.drawPolygon(
                QPolygonF{{a, y}, {a + head * 1.5, y - head}, {a + head * 1.5, y + head}});
            p.drawPolygon(
                QPolygonF{{b, y}, {b - head * 1.5, y - head}, {b - head * 1.5, y + head}});
            p.setBrush(Qt::NoBrush);
        }
        p.setPen(ink.text);
        drawCentred(p, mark, middle, f.marks, f.right);
    }
}

// The dead time's length beside the first clock pulse, or in it where it is wide.
void drawDeadTimeMark(QPainter &p, const Frame &f, const Waveform::Inks &ink, const QString &mark) {
    const double w = QFontMetricsF(p.font()).horizontalAdvance(mark);
    const Timeline &t = f.timeline;
    const double start = f.x(t.charge), end = f.x(t.period), next = f.x(t.period + t.charge);
    double left = end + margin;
    if (left + w > next - margin)
        left = end - start > w + 2 * margin ? (start + end - w) / 2 : start - margin - w;
    if (left < f.left)
        return;
    p.setPen(ink.traces[clock]);
    drawAt(p, mark, left, (f.high(clock) + f.low(clock)) / 2);
}

// The time axis with its ticks, their numbers under them and the unit at its left.
void drawAxis(QPainter &p, const Frame &f, const Waveform::Inks &ink, const TimelineTexts &texts,
              double width) {
    p.setPen(linePen(f, ink.text));
    p.drawLine(QPointF(f.edge(f.left), f.axis), QPointF(f.edge(f.right), f.axis));
    const std::vector<double> &ticks = f.timeline.ticks;
    for (std::size_t i = 0; i < ticks.size() && i < texts.ticks.size(); ++i) {
        const double x = f.x(ticks[i]);
        p.drawLine(QPointF(x, f.axis), QPointF(x, f.axis + tickLength));
        drawCentred(p, text(texts.ticks[i]), x, f.labels, width);
    }
    drawAt(p, text(texts.axis), margin, f.labels);
    drawAt(p, text(texts.legend), margin, f.legend);
}

} // namespace

Waveform::Waveform(QWidget *parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void Waveform::showWaveforms(const std::optional<Waveforms> &waveforms) {
    shown = waveforms;
    update();
}

QString Waveform::description() const {
    return shown ? text(shown->texts.description) : QString();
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
    return {40 * line, 4 * 2 * line + 4 * line};
}

QSize Waveform::minimumSizeHint() const {
    const int line = fontMetrics().height();
    return {22 * line, 4 * line + 4 * line};
}

void Waveform::setPlaceholder(const QString &text) {
    placeholder = text;
    update();
}

void Waveform::paintEvent(QPaintEvent * /*event*/) {
    QPainter p(this);
    const Inks ink = inks();
    p.fillRect(rect(), ink.background);
    if (!shown) {
        p.setPen(ink.guide);
        p.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, placeholder);
        return;
    }
    p.setRenderHint(QPainter::Antialiasing);
    const TimelineTexts &texts = shown->texts;
    const Frame f = frameOf(*this, shown->timeline, texts);
    if (f.right - f.left < 10 || f.bottom - f.top < 8)
        return;
    drawBands(p, f, ink.band);
    drawGuides(p, f, ink.guide);
    drawTraces(p, f, ink, namesOf(texts));
    drawPeriodMarks(p, f, ink, text(texts.period));
    drawDeadTimeMark(p, f, ink, text(texts.deadTime));
    drawAxis(p, f, ink, texts, width());
}

} // namespace korvane
