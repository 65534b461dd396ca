/*
 * Tests a display by connecting to it. The X11 connection goes to the caller to keep, while the
 * Wayland one is a bare socket, closed at once without a word of the protocol spoken.
 */
#include "app/display_unix.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace korvane::unixdisplay {

std::shared_ptr<void> connectX11() {
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    // xcb_connect returns an object even on failure, and that too must be disconnected.
    if (xcb_connection_has_error(connection) != 0) {
        xcb_disconnect(connection);
        return {};
    }
    return {connection, [](void *c) { xcb_disconnect(static_cast<xcb_connection_t *>(c)); }};
}

std::string waylandDisplayName() {
    const char *name = std::getenv("WAYLAND_DISPLAY");
    return name != nullptr && *name != '\0' ? name : "wayland-0";
}

bool waylandAnswers() {
    // WAYLAND_SOCKET carries an already open descriptor, so it is left untouched here.
    if (const char *handed = std::getenv("WAYLAND_SOCKET"); handed != nullptr && *handed != '\0')
        return true;
    std::string path = waylandDisplayName();
    // front() needs a non-empty string, which waylandDisplayName() ensures. For example,
    // /run/user/1000 and wayland-0 give /run/user/1000/wayland-0.
    if (path.front() != '/') {
        const char *runtime = std::getenv("XDG_RUNTIME_DIR");
        if (runtime == nullptr || *runtime == '\0')
            return false; // the client library refuses a relative name then
        path = std::string(runtime) + '/' + path;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // A path exactly as long as sun_path is refused too, as its terminating zero would not fit.
    if (path.size() >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const bool taken =
        connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    close(fd);
    return taken;
}

} // namespace korvane::unixdisplay
