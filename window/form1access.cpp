// The calculator for a keyboard and a screen reader: Enter on a focused button, a box's hint and
// menu by key, the focus plainly drawn, captions whole in any font, and the results spoken.
#include "window/form1.h"

#include "calc/answers/calculator.h"
#include "window/announcer.h"
#include "window/captions.h"
#include "window/focusring.h"
#include "window/keys.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace korvane {

namespace {

using namespace controls;

// The room between a label's caption and the box beside it.
constexpr int gap = 2;

// The pixels a label's caption may take: its own box, short of the box it names (where the
// two overlap) and of the window's edge.
int roomOf(std::size_t label) {
    const Control &c = form1[label];
    int right = std::min(c.left + c.width, clientWidth);
    if (c.buddy)
        right = std::min(right, form1[place(c.buddy)].left);
    return (right - c.left) / twipsPerPixel - gap;
}

} // namespace

void Form1::reachByKeyboard() {
    announcer = new Announcer(this);
    for (std::size_t i = 0; i < std::size(form1); ++i) {
        QWidget *widget = controls[i];
        switch (form1[i].kind) {
        case Kind::TextBox:
        case Kind::ResultBox:
            hintOnShiftF1(widget, announcer);
            menuOnShiftF10(widget);
            ringFocus(widget);
            break;
        case Kind::Button:
            pressOnEnter(static_cast<QPushButton *>(widget));
            ringFocus(widget);
            break;
        case Kind::Label:
            static_cast<Caption *>(widget)->fitWithin(roomOf(i));
            break;
        }
    }
}

void Form1::announceResults(const CalculatorAnswer &answer) {
    const auto said = [this](const char *label, const char *box) {
        return control<QLabel>(place(label))->text() + u' ' +
               control<QLineEdit>(place(box))->text();
    };
    QString text = said("Label4", "F") + QStringLiteral("，") + said("Label5", "T");
    // Which box is wrong and why, where the results are none.
    if (!answer.reasons.empty())
        text += QStringLiteral("。") + QString::fromStdU16String(answer.reasons);
    if (balloon->isVisible())
        text += QStringLiteral("。") + balloon->text();
    announcer->announce(text);
}

} // namespace korvane
