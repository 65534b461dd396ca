# A Windows desktop for one test case: a copy of the run's clean wine prefix, in a private X
# session, and what a person does there: read what the windows show, click a button by its
# text, take a screenshot; and what the case then reads back from the prefix: its files, its
# registry keys and values. With it come the real-window helpers (../realwindow/program.sh:
# the program's controls, typing, the clipboard). Source it with these set:
#   clean       the run's clean prefix (made once per run by prefix.sh)
#   winquery    winquery.exe, which lists the windows and their controls
#   shots       the folder for screenshots
# It sets prefix (the case's own copy) and work (a scratch folder), and cleans both up.
desktop_here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$desktop_here/../realwindow/program.sh"
# The program's window belongs to a process of wine's, not to the one started here.
window_owner=any

work=$(mktemp -d)
prefix=$work/prefix
cp -a "$clean" "$prefix"
mkdir -p "$shots"
# Wine's menu builder is off (wine.sh), and in any case writes nowhere but here.
export XDG_DATA_HOME=$work/xdg-data XDG_CONFIG_HOME=$work/xdg-config
desktop_stop() {
    WINEPREFIX="$prefix" wineserver -k 2>/dev/null || true
    WINEPREFIX="$prefix" wineserver -w 2>/dev/null || true
    xsession_stop
    rm -rf "$work"
}
trap desktop_stop EXIT

# The case's user reads Chinese, unless a case says otherwise for one program. The locales
# glibc needs for it are made once, beside the clean prefix.
export KORVANE_WINE_LOCALE=${KORVANE_WINE_LOCALE:-zh_CN.UTF-8}
export KORVANE_WINE_LOCALES=$(dirname "$clean")/locales
w() { bash "$desktop_here/wine.sh" "$prefix" "$@"; }
# Starts a program in the background, in the prefix; sets started to its process.
w_start() {
    w "$@" >>"$work/programs.log" 2>&1 &
    started=$!
}
settle() { WINEPREFIX="$prefix" wineserver -w; } # until every program in the prefix has ended
# Runs a command line as an uninstall entry holds it, "C:\…\Uninstall.exe" /Option …, as
# Windows does: started as it stands by a Windows program (winquery run), which waits for it.
# Sets entry_status to the exit code Windows gives its caller; fails, saying why, only when the
# line could not be started. The interactive entry returns once the uninstaller has copied
# itself away and started the copy, the quiet one (_?=) once it has ended. (wine's own exit
# status, read from Linux, is the Linux process's: eight bits of the code at best, 740 as 228.)
run_entry() { # command line
    local said
    said=$(w "$winquery" run "$1" | tr -d '\r') || true
    entry_status=${said#exit=}
    [ "$entry_status" != "$said" ] && return 0
    echo "not ok - the entry could not be run: $1: ${said:-winquery said nothing}" >&2
    return 1
}
# The command lines of the Windows programs running in the prefix.
programs() {
    local pid
    for pid in $(pgrep -u "$(id -u)" -f '\.exe' || true); do
        { tr '\0' '\n' <"/proc/$pid/environ"; } 2>/dev/null | grep -qxF "WINEPREFIX=$prefix" || continue
        { tr '\0' ' ' <"/proc/$pid/cmdline"; } 2>/dev/null && echo
    done
}
# Waits until the uninstaller's copy in the temporary folder has ended.
uninstaller_ended() { ! programs | grep -qF '\Temp\'; }
wait_for_uninstaller() {
    wait_for 2400 uninstaller_ended && return 0
    echo "not ok - the uninstaller did not end" >&2
    return 1
}

# What the screen shows: a line for each visible window and each of its controls (see
# winquery), the accelerator marks (&) taken out of the texts as the screen shows them.
screen() { w "$winquery" windows 2>/dev/null | tr -d '\r' | sed 's/&//g'; }

# The centre "x y" of the first visible, enabled control that shows TEXT, or nothing.
control_at() { # text [listing]
    local listing=${2-$(screen)}
    TEXT=$1 awk -F'\t' '$1 == "control" && $3 == ENVIRON["TEXT"] && $5 !~ /disabled/ {
        split($4, p, ","); print p[1], p[2]; exit }' <<<"$listing"
}
# Sets at to the centre of a control that shows TEXT; succeeds when there is one.
control_shown() { at=$(control_at "$1"); [ -n "$at" ]; } # text
# Waits until a control shows TEXT; the bound only guards against a hang.
wait_for_control() { # text
    local at=""
    wait_for 1200 control_shown "$1" && { echo "$at"; return 0; }
    echo "not ok - nothing on the screen shows '$1'" >&2
    screen >&2
    return 1
}
# Checks what a command reads from the screen once the screen shows it: a page's text, its
# boxes' states and a tree's items may come a moment after the text that was waited for, so
# the check reads again until the value is the one expected (the bound only guards against a
# hang), and judges the last value read.
shown_value=""
value_shown() { shown_value=$("${@:2}"); [ "$shown_value" = "$1" ]; } # expected, command...
check_shown() { # description, expected, command...
    wait_for 1200 value_shown "$2" "${@:3}" || true
    check "$1" "$shown_value" "$2"
}
# How many controls show TEXT; the state of the installer's tree of components ("items=…").
controls_showing() { control_at "$1" | wc -l; } # text
tree_state() { screen | awk -F'\t' '$2 == "SysTreeView32" { print $5; exit }'; }
# Clicks the control that shows TEXT, as a person would, once it is there.
click() { # text
    local at
    at=$(wait_for_control "$1") || return 1
    xdotool mousemove ${at% *} ${at#* } click 1
}
# How many windows of Korvane's own the screen shows, and whether it shows the one.
korvane_windows() { screen | grep -c "^window	Qt[0-9]*QWindow[A-Za-z]*	Korvane	" || true; }
korvane_shown() { [ "$(korvane_windows)" = 1 ]; }
shot() { import -window root "$shots/$1.png" || echo "note: no screenshot $1"; }

# Holds when every text of the windows whose caption starts with CAPTION is Chinese: each
# holds a CJK character, and none names the installer's maker. Paths in edit boxes are left
# out.
all_chinese() { # caption
    local texts
    texts=$(screen | awk -F'\t' -v caption="$1" '
        $1 == "window" { mine = index($3, caption) == 1; if (mine) print $3 }
        $1 == "control" && mine && $3 != "" && $2 != "Edit" { print $3 }')
    [ -n "$texts" ] || return 1
    ! grep -q -i 'nullsoft' <<<"$texts" || return 1
    ! LC_ALL=C.UTF-8 grep -v -P '[\x{4e00}-\x{9fff}]' <<<"$texts" | grep -q .
}

# The prefix's files and registry keys, the temporary folders included, leaving out what wine
# itself writes as programs run: the font associations it makes when a program first draws
# text, its console's settings when a console first opens in the X session, and its
# debugger's key.
snapshot() {
    (cd "$prefix/drive_c" && find . | sort)
    grep -h '^\[' "$prefix"/*.reg | sed 's/ [0-9]*$//' |
        grep -v -e '^\[System\\\\CurrentControlSet\\\\Control\\\\FontAssoc' -e '^\[Console\]' \
            -e '^\[Software\\\\Wine\\\\WineDbg\]' | sort
}
# The values of a registry key as name=value lines (strings decoded, numbers as wine writes
# them, dword:0000002a), read from the prefix's registry files once wine has written them
# (settle first). HKCU is user.reg, HKLM system.reg.
reg_values() { # HKCU|HKLM key (with single backslashes)
    local file=$prefix/user.reg
    [ "$1" = HKLM ] && file=$prefix/system.reg
    python3 "$(dirname "$0")/registry.py" "$file" "$2"
}
reg_value() { reg_values "$1" "$2" | sed -n "s/^$3=//p"; } # HKCU|HKLM key name

# Where the wine user's folders are, on the Linux side.
user_dir=$(cd "$prefix/drive_c/users" && for d in *; do [ "$d" != Public ] && echo "$prefix/drive_c/users/$d"; done | head -1)
programs_dir="$user_dir/AppData/Local/Programs"
start_menu="$user_dir/AppData/Roaming/Microsoft/Windows/Start Menu/Programs"
desktop_dir="$user_dir/Desktop"
common_start_menu="$prefix/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs"
uninstall_key='Software\Microsoft\Windows\CurrentVersion\Uninstall\Korvane'

# Names and sizes: stripping stamps the time into each PE header, so the bytes differ.
listing() { (cd "$1" && find . -type f -printf '%s %p\n' | sort -k2); }
