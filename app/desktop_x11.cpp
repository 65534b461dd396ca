#include "app/desktop_x11.h"

#include <QtGui/qtguiglobal.h>

// Built on X11 platforms only, and only where Qt itself has its xcb platform.
#if QT_CONFIG(xcb)

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

namespace korvane::x11 {

namespace {

struct FreeReply {
    void operator()(void *reply) const { std::free(reply); }
};
template <typename Reply> using ReplyPtr = std::unique_ptr<Reply, FreeReply>;

xcb_connection_t *connection() {
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// Asks for all the names first and then takes the answers, one round trip for all of them.
template <std::size_t N>
std::array<xcb_atom_t, N> atoms(xcb_connection_t *connection, const char *const (&names)[N]) {
    std::array<xcb_intern_atom_cookie_t, N> cookies{};
    for (std::size_t i = 0; i < N; ++i)
        cookies[i] = xcb_intern_atom(connection, 0,
                                     static_cast<std::uint16_t>(std::strlen(names[i])), names[i]);
    std::array<xcb_atom_t, N> result{};
    for (std::size_t i = 0; i < N; ++i) {
        const ReplyPtr<xcb_intern_atom_reply_t> reply(
            xcb_intern_atom_reply(connection, cookies[i], nullptr));
        result[i] = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }
    return result;
}

xcb_window_t rootOf(xcb_connection_t *connection, xcb_window_t window) {
    const ReplyPtr<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr));
    return tree ? tree->root : xcb_window_t{XCB_WINDOW_NONE};
}

// Whether the window manager lists the atom among the hints it supports.
bool supported(xcb_connection_t *connection, xcb_window_t root, xcb_atom_t supportedAtom,
               xcb_atom_t wanted) {
    const ReplyPtr<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, root, supportedAtom, XCB_ATOM_ATOM, 0, 4096),
        nullptr));
    if (!reply || reply->type != XCB_ATOM_ATOM || reply->format != 32)
        return false;
    const auto *list = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    return std::find(list, list + count, wanted) != list + count;
}

std::optional<QMargins> readExtents(xcb_connection_t *connection, xcb_window_t window,
                                    xcb_atom_t extents) {
    const ReplyPtr<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, extents, XCB_ATOM_CARDINAL, 0, 4),
        nullptr));
    if (!reply || reply->type != XCB_ATOM_CARDINAL || reply->format != 32 ||
        xcb_get_property_value_length(reply.get()) != 16)
        return std::nullopt;
    // Left, right, top, bottom.
    const auto *value = static_cast<const std::uint32_t *>(xcb_get_property_value(reply.get()));
    return QMargins(static_cast<int>(value[0]), static_cast<int>(value[2]),
                    static_cast<int>(value[1]), static_cast<int>(value[3]));
}

} // namespace

void keepOffTaskbar(QWidget *window) {
    xcb_connection_t *const x11 = connection();
    if (!x11)
        return;
    const auto id = static_cast<xcb_window_t>(window->winId());
    const auto [state, skipTaskbar, skipPager] =
        atoms(x11, {"_NET_WM_STATE", "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"});
    // Qt keeps the states it finds on the window when it maps it, so these stay.
    const std::vector<xcb_atom_t> states = {skipTaskbar, skipPager};
    xcb_change_property(x11, XCB_PROP_MODE_APPEND, id, state, XCB_ATOM_ATOM, 32,
                        static_cast<std::uint32_t>(states.size()), states.data());
    xcb_flush(x11);
}

namespace {

struct FrameAtoms {
    xcb_window_t root;
    xcb_atom_t request, extents;
};

// The root and the atoms of the frame request, where the window manager takes the request.
std::optional<FrameAtoms> frameAtoms(xcb_connection_t *x11, xcb_window_t id) {
    const auto [supportedAtom, request, extents] =
        atoms(x11, {"_NET_SUPPORTED", "_NET_REQUEST_FRAME_EXTENTS", "_NET_FRAME_EXTENTS"});
    const xcb_window_t root = rootOf(x11, id);
    if (root == XCB_WINDOW_NONE || !supported(x11, root, supportedAtom, request))
        return std::nullopt;
    return FrameAtoms{root, request, extents};
}

void sendFrameRequest(xcb_connection_t *x11, xcb_window_t id, const FrameAtoms &frame) {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = frame.request;
    xcb_send_event(x11, 0, frame.root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(x11);
}

// What the request found for its window, so that reading that window's frame before it shows
// asks the server no second time.
struct AskedFrame {
    xcb_window_t window;
    std::optional<FrameAtoms> frame;
};
std::optional<AskedFrame> asked;

} // namespace

void requestFrameExtents(QWidget *window) {
    xcb_connection_t *const x11 = connection();
    if (!x11)
        return;
    const auto id = static_cast<xcb_window_t>(window->winId());
    asked = AskedFrame{id, frameAtoms(x11, id)};
    if (asked->frame)
        sendFrameRequest(x11, id, *asked->frame);
}

std::optional<QMargins> frameExtents(QWidget *window) {
    xcb_connection_t *const x11 = connection();
    if (!x11)
        return std::nullopt;
    const auto id = static_cast<xcb_window_t>(window->winId());
    const std::optional<FrameAtoms> frame =
        asked && asked->window == id ? asked->frame : frameAtoms(x11, id);
    if (!frame)
        return std::nullopt;
    if (auto known = readExtents(x11, id, frame->extents))
        return known;

    sendFrameRequest(x11, id, *frame);
    // The window manager answers by setting the property. Qt's own event reader takes the
    // notification, so look at the property itself; a manager that lists the request answers
    // within milliseconds, and the bound only keeps a stuck one from holding the start.
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(500);
    do {
        if (auto answered = readExtents(x11, id, frame->extents))
            return answered;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    } while (Clock::now() < deadline);
    return std::nullopt;
}

namespace {

// Watches Qt's xcb events for the destruction of one window.
class DestroyWatch : public QAbstractNativeEventFilter {
public:
    explicit DestroyWatch(xcb_window_t window) : window(window) {}

    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override {
        if (type != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        if ((event->response_type & 0x7F) == XCB_DESTROY_NOTIFY &&
            reinterpret_cast<const xcb_destroy_notify_event_t *>(event)->window == window)
            QCoreApplication::quit();
        return false;
    }

private:
    xcb_window_t window;
};

} // namespace

void quitWhenDestroyed(QWidget *window) {
    if (!connection())
        return;
    // Qt asks for the structure events of its top-level windows, the destruction among them.
    static DestroyWatch watch(static_cast<xcb_window_t>(window->winId()));
    qApp->installNativeEventFilter(&watch);
}

} // namespace korvane::x11

#endif // QT_CONFIG(xcb)
