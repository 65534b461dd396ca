// The calculator's one window: the three input boxes, the two result boxes, their labels and
// the two buttons, with the handlers of the buttons' clicks.
#pragma once

#include "balloon.h"
#include "controls.h"
#include "hints.h"

#include <QWidget>

#include <array>
#include <cstddef>
#include <iterator>
#include <vector>

class Form1 : public QWidget {
    Q_OBJECT

public:
    explicit Form1(QWidget *parent = nullptr);

protected:
    // A tool window does not count for quitting on the last window's close; this one is
    // the whole program, so its close box ends it.
    void closeEvent(QCloseEvent *event) override;

private:
    void createControls();
    [[nodiscard]] korvane::HintedBoxes hintedBoxes() const;
    void command1Click();
    void command2Click();
    void showWarnings(const std::vector<korvane::Misreading> &misreadings, char16_t separator);

    // The control at that place of the table, as the class its kind makes.
    template <typename W> [[nodiscard]] W *control(std::size_t place) const {
        return static_cast<W *>(controls[place]);
    }

    // The controls made from the table, at their places in it.
    std::array<QWidget *, std::size(korvane::controls::form1)> controls{};
    // Points at the first box that was likely misread, after a click of 计算.
    korvane::Balloon *balloon = nullptr;
};
