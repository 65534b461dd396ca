// What the program does around its window's first appearance so that the window shows sooner
// and looks the same: fontconfig's start on a second core, and the icon once the window is
// painted.
#pragma once

#include <QIcon>

#include <thread>

class QWidget;

namespace korvane {

// Runs fontconfig's own start (reading its configuration) on a second thread while Qt connects
// to the display; join() before anything asks Qt for a font. The destructor joins too, so the
// thread never outlives the scope that made it.
class FontconfigStart {
public:
    FontconfigStart();
    ~FontconfigStart();
    FontconfigStart(const FontconfigStart &) = delete;
    FontconfigStart &operator=(const FontconfigStart &) = delete;

    void join();

private:
    std::thread thread;
};

// Raises a scale factor below 1 asked for with QT_SCALE_FACTOR to 1, before Qt starts: Qt 6.4
// repaints only the part of a window that its size in device pixels covers in its own pixels,
// so at 0.5 it draws a piece of one label and nothing else. Says so on stderr.
void keepScaleAtLeastOne();

// The program's icon at the sizes the Windows icon holds, read from the committed PNGs.
QIcon windowIcon();

// Gives the window its icon right after its first paint, so that reading the icon does not
// delay what the user sees first.
void setIconAfterFirstPaint(QWidget *window);

} // namespace korvane
