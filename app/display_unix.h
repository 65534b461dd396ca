// The displays of Qt's X11 and Wayland plugins, asked whether they answer.
#pragma once

#include <memory>
#include <string>

namespace korvane::unixdisplay {

// A connection to the X server that DISPLAY names, closed when the last copy goes; empty
// when no server answers.
std::shared_ptr<void> connectX11();

// Whether the Wayland compositor's socket, as WAYLAND_DISPLAY and XDG_RUNTIME_DIR name it,
// takes a connection (or WAYLAND_SOCKET hands one over).
bool waylandAnswers();

// The compositor's name as the Wayland client library reads it: WAYLAND_DISPLAY, or
// "wayland-0" when that is not set.
std::string waylandDisplayName();

} // namespace korvane::unixdisplay
