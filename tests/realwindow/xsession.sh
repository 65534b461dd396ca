# A private X server (Xvfb) with the openbox window manager for the scripts that drive a
# window; source it. Its screen is 1024x768 unless xsession_screen says otherwise
# ("1366x768"); openbox reads xsession_openbox_config where it is set. Sets DISPLAY, and xsession_dir: a private folder for the session's files,
# also its XDG_RUNTIME_DIR. Stops the session on exit, with every process handed to
# xsession_track. It leaves the caller's shell options as they are.

xsession_dir=$(mktemp -d) || exit 1
chmod 700 "$xsession_dir"
export XDG_RUNTIME_DIR="$xsession_dir"
xsession_pids=""

# Stops a process of the caller's with the session, before the X server (newest first).
xsession_track() { # pid
    xsession_pids="$1 $xsession_pids"
}

xsession_stop() {
    local p
    for p in $xsession_pids; do
        kill "$p" 2>/dev/null || true
    done
    for p in $xsession_pids; do
        wait "$p" 2>/dev/null || true
    done
    rm -rf "$xsession_dir"
}
trap xsession_stop EXIT

# Waits for a command to succeed, polling every twentieth of a second; fails when the bound
# (in twentieths) passes. The bound only guards against a hang.
wait_for() { # twentieths, command...
    local i
    for ((i = 0; i < $1; i++)); do
        "${@:2}" && return 0
        sleep 0.05
    done
    return 1
}

Xvfb -displayfd 3 -screen 0 "${xsession_screen:-1024x768}x24" -br -nolisten tcp -noreset \
    3>"$xsession_dir/display" >"$xsession_dir/xvfb.log" 2>&1 &
xsession_track $!
wait_for 100 test -s "$xsession_dir/display" ||
    { echo "Xvfb did not start" >&2; cat "$xsession_dir/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(cat "$xsession_dir/display")"
openbox ${xsession_openbox_config:+--config-file "$xsession_openbox_config"} \
    >"$xsession_dir/openbox.log" 2>&1 &
xsession_track $!
xsession_wm_running() { wmctrl -m >/dev/null 2>&1; }
wait_for 100 xsession_wm_running || { echo "openbox did not start" >&2; exit 1; }

# A private session bus for the programs of the session (what a desktop gives them), and with
# it the accessibility bus, which it starts when a program asks for it.
xsession_bus() {
    dbus-daemon --session --nofork --address="unix:path=$xsession_dir/bus" \
        >"$xsession_dir/bus.log" 2>&1 &
    xsession_track $!
    wait_for 100 test -S "$xsession_dir/bus" ||
        { echo "the session bus did not start" >&2; cat "$xsession_dir/bus.log" >&2; exit 1; }
    export DBUS_SESSION_BUS_ADDRESS="unix:path=$xsession_dir/bus"
}
