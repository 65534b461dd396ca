// Whether the window has a display to show on, asked before Qt connects: Qt's X11 and Wayland
// plugins end the process with a core dump when the display they are given does not answer.
#pragma once

#include <QString>

#include <memory>

namespace korvane {

// Asks the displays that Qt will try, in Qt's order, whether one of them answers. Keep it
// alive until the QApplication exists: it holds its own connection open meanwhile, so that
// the server does not start over between its connection and Qt's.
class DisplayProbe {
public:
    DisplayProbe();

    [[nodiscard]] bool found() const { return answered; }

    // Closes the probe's connection, once Qt has its own.
    void release() { held.reset(); }

    // The one line, in Chinese and English, that says there is no display and why.
    [[nodiscard]] QString noDisplayLine() const;

private:
    bool answered = true;
    QString whyZh, whyEn;       // what did not answer, when nothing did
    std::shared_ptr<void> held; // the probe's connection
};

} // namespace korvane
