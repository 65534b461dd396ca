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

// The program's icon at the sizes the Windows icon holds, read from the committed PNGs.
QIcon windowIcon();

// Gives the window its icon right after its first paint, so that reading the icon does not
// delay what the user sees first.
void setIconAfterFirstPaint(QWidget *window);

} // namespace korvane
