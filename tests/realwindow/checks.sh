# What the real-window scripts share: counting checks, starting the program ($korvane) on the X
# display and waiting for its window, waiting for its end and reading a box back through the
# clipboard; source it.

. "$(dirname "${BASH_SOURCE[0]}")/../checks.sh"

# Waits for the program to end (the bound only guards against a hang); sets status to its
# exit status or "running".
# (Not in a subshell: only this shell can wait for its child.)
wait_for_exit() {
    status=running
    for _ in $(seq 600); do
        if ! kill -0 "$pid" 2>/dev/null; then
            status=0
            wait "$pid" || status=$?
            return
        fi
        sleep 0.05
    done
    kill "$pid" 2>/dev/null || true
}

# Copies the focused box's whole text and reads it back from the clipboard, waiting for the
# copy to arrive there.
copy_focused_box() {
    # xclip stays behind to serve the text: it must not hold this function's output open.
    printf '(nothing copied)' | xclip -i -selection clipboard >/dev/null 2>&1
    xdotool key ctrl+a ctrl+c
    local text="(nothing copied)"
    for _ in $(seq 200); do
        text=$(xclip -o -selection clipboard 2>/dev/null) || text="(clipboard empty)"
        [ "$text" != "(nothing copied)" ] && break
        sleep 0.05
    done
    printf '%s\n' "$text"
}

# Starts the program and waits for its window; sets pid, window and first_place (where the
# window stood when it first showed). Neither clicks nor activates it: the program must take
# the keyboard by itself.
start_korvane() {
    "$korvane" &
    pid=$!
    window=""
    for _ in $(seq 600); do
        window=$(xdotool search --onlyvisible --pid "$pid" --name '^Korvane$' 2>/dev/null | head -1) || true
        [ -n "$window" ] && break
        sleep 0.05
    done
    [ -n "$window" ] || { echo "not ok - the window did not appear"; exit 1; }
    first_place=$(place "$window")
}

# The client area's top left on the screen.
place() {
    xwininfo -id "$1" | awk '/Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4} END {print x "," y}'
}

# Waits for the window manager to make the window active; sets active to yes or no.
wait_until_active() {
    active=no
    for _ in $(seq 200); do
        if [ "$(xdotool getactivewindow 2>/dev/null)" = "$window" ]; then
            active=yes
            return
        fi
        sleep 0.05
    done
}
