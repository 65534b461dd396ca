// The calculator's window: the three input boxes, the two result boxes, their labels and the
// two buttons, with the handlers of the buttons' clicks; and the way to the design window.
#pragma once

#include "window/balloon.h"
#include "window/controls.h"
#include "window/hints.h"

#include <QWidget>

#include <array>
#include <cstddef>
#include <iterator>
#include <memory>

class QAction;
class QLineEdit;

namespace korvane {

struct CalculatorAnswer;
class Announcer;
class CaptionPictures;
class DesignWindow;

class Form1 : public QWidget {
    Q_OBJECT

public:
    explicit Form1(QWidget *parent = nullptr);
    ~Form1() override;

protected:
    // A tool window does not count for quitting on the last window's close; this one is
    // the whole program, so its close box ends it.
    void closeEvent(QCloseEvent *event) override;
    // The menu of the window's background: the way to the design window.
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    // Starts drawing the labels' captions on a second thread, for the first paint.
    void drawCaptionsAhead();
    void createControls();
    [[nodiscard]] HintedBoxes hintedBoxes() const;
    // Where the design window is: its key and menu item.
    [[nodiscard]] QString designGuide() const;
    // What a control takes or shows in words: its description in the table, and for F where
    // the design window is.
    [[nodiscard]] QString guideOf(std::size_t place) const;
    void command1Click();
    void command2Click();
    void createDesignAction();
    // A box's own menu with the way to the design window at its end.
    void showBoxMenu(QLineEdit *box, const QPoint &at);
    // Shows the one design window, made at the first request, and raises it.
    void openDesignWindow();
    // The design window's row in CT, RT and RD, computed as a click of 计算 computes.
    void calculateChosen(const QString &ctText, const QString &rtText, const QString &rdText);
    void showWarnings(const CalculatorAnswer &answer);
    // The keys, focus rings and whole captions for the keyboard and screen readers.
    void reachByKeyboard();
    // The results, why there are none, and the balloon's warning, said to a screen reader after
    // each calculation.
    void announceResults(const CalculatorAnswer &answer);

    // The control at that place of the table, as the class its kind makes.
    template <typename W> [[nodiscard]] W *control(std::size_t place) const {
        return static_cast<W *>(controls[place]);
    }

    std::unique_ptr<CaptionPictures> captionPictures;
    // The controls made from the table, at their places in it.
    std::array<QWidget *, std::size(controls::form1)> controls{};
    QAction *designAction = nullptr;
    DesignWindow *designWindow = nullptr;
    // Points at the first box that was likely misread, after a click of 计算.
    Balloon *balloon = nullptr;
    Announcer *announcer = nullptr;
};

} // namespace korvane
