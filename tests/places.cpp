// Writes where the window's controls are, for the scripts that drive the real window: a line
// "name left top width height" each, in pixels of the client area at scale 1, from the window's
// control table (twips, 15 to the pixel), each cut by the client area's edges as the window
// shows it. Usage: control_places FILE
#include "window/controls.h"

#include <algorithm>
#include <cstdio>

int main(int argc, char **argv) {
    using namespace korvane::controls;
    if (argc != 2)
        return 2;
    // Binary, so that a Windows build writes "\n" and not "\r\n".
    std::FILE *out = std::fopen(argv[1], "wb");
    if (out == nullptr)
        return 1;
    const int clientRight = clientWidth / twipsPerPixel,
              clientBottom = clientHeight / twipsPerPixel;
    for (const Control &c : form1) {
        const int left = c.left / twipsPerPixel, top = c.top / twipsPerPixel;
        const int width = std::min(c.width / twipsPerPixel, clientRight - left);
        const int height = std::min(c.height / twipsPerPixel, clientBottom - top);
        std::fprintf(out, "%s %d %d %d %d\n", c.name, left, top, width, height);
    }
    return std::fclose(out) == 0 ? 0 : 1;
}
