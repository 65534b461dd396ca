# What the scripts that use the program's window share, with the private X session
# (xsession.sh) and tests/checks.sh: the controls' places, starting the program and waiting
# for its window and its design window, typing a calculation, reading a box back through the
# clipboard, waiting for the window's picture and for the program's end. Source it; it leaves the caller's shell
# options as they are. Every wait is bounded only to guard against a hang.

. "$(dirname "${BASH_SOURCE[0]}")/xsession.sh"
. "$(dirname "${BASH_SOURCE[0]}")/../checks.sh"

# A control's place in the client area at scale 1 in pixels, "left top width height", as the
# build wrote it from the window's control table (tests/places.cpp): KORVANE_PLACES, or the
# file beside the program in its build folder.
control() { # name
    local places=${KORVANE_PLACES:-$(dirname "$korvane")/tests/places.txt} name rest
    while read -r name rest; do
        [ "$name" = "$1" ] && { echo "$rest"; return 0; }
    done <"$places"
    echo "no control $1 in $places" >&2
    return 1
}

# An area given in the window's own pixels, scaled to the screen's: "left top width height".
scaled_area() { # scale, left, top, width, height
    awk -v s="$1" -v l="$2" -v t="$3" -v w="$4" -v h="$5" \
        'BEGIN { printf "%d %d %d %d\n", l * s, t * s, w * s + 0.999, h * s + 0.999 }'
}

# The screen point "x y" at the middle of a control, from origin (the client area's top left
# on the screen, "x,y").
control_point() { # name
    local l t w h
    read -r l t w h < <(control "$1") || return 1
    echo "$((${origin%,*} + l + w / 2)) $((${origin#*,} + t + h / 2))"
}

click_control() { # name
    local x y
    read -r x y < <(control_point "$1") || return 1
    xdotool mousemove "$x" "$y" click 1
}

# Where a window's client area is on the screen and how large, "x y width height".
geometry_of() { # window
    python3 "$(dirname "${BASH_SOURCE[0]}")/screen.py" geometry "$1"
}

# The client area's top left on the screen, "x,y".
place() { # window
    local x y
    read -r x y _ < <(geometry_of "$1") && echo "$x,$y"
}

# Whether the whole window, frame included, lies on the screen (xsession_screen). Prints "yes" or what it found.
on_screen() { # window
    local x y w h l r t b extents
    read -r x y w h < <(geometry_of "$1")
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ' ')
    IFS=, read -r l r t b <<<"${extents:-0,0,0,0}"
    local sw=${xsession_screen%x*} sh=${xsession_screen#*x}
    if ((x - l >= 0 && y - t >= 0 && x + w + r <= sw && y + h + b <= sh)); then
        echo yes
    else
        echo "frame $((w + l + r))x$((h + t + b)) at $((x - l)),$((y - t)) on ${xsession_screen}"
    fi
}

# Sets window to the program's visible window named Korvane (of the process pid unless
# window_owner is "any"), or to nothing; succeeds when there is one.
find_window() {
    local owner=(--pid "${pid:-}")
    [ "${window_owner:-}" = any ] && owner=()
    window=$(xdotool search --onlyvisible "${owner[@]}" --name '^Korvane$' 2>/dev/null | head -1) || true
    [ -n "$window" ]
}
ended() { ! kill -0 "$pid" 2>/dev/null; }

# The program's visible windows named 按目标选元件, its design window, one a line. (xdotool's
# --name cannot tell Chinese names apart.)
design_windows() {
    local w
    for w in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
        [ "$(xprop -id "$w" -notype _NET_WM_NAME 2>/dev/null)" = '_NET_WM_NAME = "按目标选元件"' ] &&
            echo "$w"
    done
}
# Sets design to the program's visible design window; succeeds when there is one.
design_shown() {
    design=$(design_windows | head -1)
    [ -n "$design" ]
}
design_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$design" ]; }
# A window found, with its place on the screen read (a window that has gone since it was found
# is looked for again), or the program ended.
window_or_end() { { find_window && origin=$(place "$window"); } || ended; }

# Starts the program (the command given, or $korvane) and waits for its window; sets pid,
# window and origin (the client area's top left as it first showed). With window_owner=any
# the window may be another process's (under wine, wine's), and is found by its name alone:
# the window of a program that has just ended may still be on the screen for a moment, so the
# program starts once that one has gone. Neither clicks nor activates the window: the program
# must take the keyboard by itself.
no_window() { ! find_window; }
start_program() { # [command...]
    [ $# -gt 0 ] || set -- "$korvane"
    [ "${window_owner:-}" != any ] || wait_for 600 no_window || true
    "$@" &
    pid=$!
    window=""
    origin=""
    wait_for 600 window_or_end || true
    if [ -z "$origin" ]; then
        failed "the window appears"
        kill "$pid" 2>/dev/null || true
        return 1
    fi
}

# Waits for the program to end; sets status to its exit status or "running".
# (Not in a subshell: only this shell can wait for its child.)
wait_for_exit() {
    status=running
    if wait_for 600 ended; then
        status=0
        wait "$pid" || status=$?
    else
        kill "$pid" 2>/dev/null || true
    fi
}

# Closes the window as its close box does and waits for the program's end; sets status.
close_program() {
    wmctrl -i -c "$window" || true
    wait_for_exit
}

# Waits for the window manager to make the window active; sets active to yes or no.
# Sets popup to the program's visible window other than its form, such as a tooltip or a
# balloon; succeeds when there is one.
popup_shown() {
    popup=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | grep -vx "$window" | head -1) || true
    [ -n "$popup" ]
}
no_popup() { ! popup_shown; }

# What a screen reader hears of the running program (accessible.py; needs xsession_bus and
# QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1).
accessible() { /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/accessible.py" "$pid" "$@"; }

is_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$window" ]; }
wait_until_active() {
    active=no
    if wait_for 200 is_active; then
        active=yes
    fi
}

# Types the three values into CT, RT and RD, the keyboard in CT.
type_values() { # ct, rt, rd
    xdotool type --delay 20 "$1"
    xdotool key Tab
    xdotool type --delay 20 "$2"
    xdotool key Tab
    xdotool type --delay 20 "$3"
}
# The same, then presses 计算 with the space bar (RD -> F -> T -> Command1); the keyboard
# stays on 计算.
calculate() { # ct, rt, rd
    type_values "$@"
    xdotool key Tab Tab Tab space
}

clipboard() { xclip -o -selection clipboard 2>/dev/null; }
clipboard_holds() { [ "$(clipboard)" = "$1" ]; }
clipboard_changed_from() { local text; text=$(clipboard) && [ "$text" != "$1" ]; }

# Copies the focused box's whole text and reads it back from the clipboard, once the copy has
# arrived there.
copy_focused_box() {
    local none="(nothing copied)"
    # xclip stays behind to serve the text: it must not hold this function's output open. The
    # copy must come after it has taken the clipboard.
    printf '%s' "$none" | xclip -i -selection clipboard >/dev/null 2>&1
    wait_for 200 clipboard_holds "$none" || true
    xdotool key ctrl+a ctrl+c
    wait_for 200 clipboard_changed_from "$none" || true
    clipboard || echo "(clipboard empty)"
}

# The results' red, as an -fx test of a pixel; and what is not the window's lavender.
result_ink='r > 0.63 && g < 0.47 && b < 0.47'
not_lavender='abs(r - 0.753) > 0.1 || abs(g - 0.753) > 0.1 || abs(b - 1) > 0.1'
# How many pixels of an area of a picture pass an -fx test.
ink_count() { # png, left, top, width, height, test
    python3 "$(dirname "${BASH_SOURCE[0]}")/screen.py" count "$@"
}
# The bounds "WxH+X+Y" of the pixels of an area of a picture that pass an -fx test, in the
# picture's own pixels; "0x0+0+0" when none does.
ink_bounds() { # png, left, top, width, height, test
    python3 "$(dirname "${BASH_SOURCE[0]}")/screen.py" bounds "$@"
}
# Whether at least min pixels of an area of a picture pass an -fx test.
has_ink() { # min, left, top, width, height, test, png
    local count
    count=$(ink_count "$7" "$2" "$3" "$4" "$5" "$6") && [ "${count:-0}" -ge "$1" ]
}
# Whether a picture of the window at a scale shows both results in their red.
results_shown() { # scale, png
    has_ink 1 $(scaled_area "$1" $(control F)) "$result_ink" "$2" &&
        has_ink 1 $(scaled_area "$1" $(control T)) "$result_ink" "$2"
}

# Takes screenshots of a window into a file until a command, given the file, succeeds; fails
# when the bound passes.
shoot_until() { # window, png, command...
    local i
    for ((i = 0; i < 300; i++)); do
        import -window "$1" "$2" 2>/dev/null && "${@:3}" "$2" && return 0
        sleep 0.1
    done
    return 1
}
# Whether a picture is the same as the one shot before it.
unchanged() { # png
    local last="$xsession_dir/last-shot.png" same=no
    [ -f "$last" ] && [ "$(compare -metric AE "$last" "$1" null: 2>&1)" = 0 ] && same=yes
    cp "$1" "$last"
    [ "$same" = yes ]
}
# The picture of a window once it has settled: two shots in a row that agree.
settled_shot() { # window, png
    rm -f "$xsession_dir/last-shot.png"
    shoot_until "$1" "$2" unchanged || { echo "the picture of window $1 did not settle" >&2; return 1; }
}
