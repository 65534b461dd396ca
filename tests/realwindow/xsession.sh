# Starts a private X server (Xvfb) with the openbox window manager for the real-window
# scripts; source it. Sets DISPLAY and stops both on exit.
set -eu

xsession_dir=$(mktemp -d)
chmod 700 "$xsession_dir"
Xvfb -displayfd 3 -screen 0 1024x768x24 -br -nolisten tcp -noreset \
    3>"$xsession_dir/display" >"$xsession_dir/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$xsession_dir/display" ] && break
    sleep 0.05
done
[ -s "$xsession_dir/display" ] || { echo "Xvfb did not start" >&2; cat "$xsession_dir/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(cat "$xsession_dir/display")"
openbox >"$xsession_dir/openbox.log" 2>&1 &
openbox_pid=$!
for _ in $(seq 100); do
    wmctrl -m >/dev/null 2>&1 && break
    sleep 0.05
done
wmctrl -m >/dev/null 2>&1 || { echo "openbox did not start" >&2; exit 1; }

xsession_stop() {
    kill "$openbox_pid" "$xvfb_pid" 2>/dev/null || true
    wait "$openbox_pid" "$xvfb_pid" 2>/dev/null || true
    rm -rf "$xsession_dir"
}
trap xsession_stop EXIT
