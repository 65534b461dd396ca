#!/bin/bash
# Installing and uninstalling while Korvane runs, in a copy of the run's clean wine prefix:
# the installer asks the user to close it before it touches a file, removes nothing, and the
# program keeps running; after the user closes it, "重试" completes the install. The
# uninstaller asks the same, and its cancel leaves everything in place; so does a quiet
# uninstall, which cannot ask.
# Usage: running.sh INSTALLER CLEAN_WINEPREFIX WINQUERY_EXE SCREENSHOTS_DIR
set -euo pipefail
installer=$(realpath "$1")
clean=$(realpath "$2")
winquery=$3
shots=$4
. "$(dirname "$0")/desktop.sh"

name="Korvane SG3525A 振荡计算器"
running="Korvane 正在运行。\n\n请关闭 Korvane 的窗口，然后点击“重试”继续；点击“取消”退出。"
key=$uninstall_key
folder="$programs_dir/Korvane"

# The folder's files with their times: a file removed or written again shows.
files() { (cd "$folder" && find . -printf '%T@ %s %p\n' | sort -k3); }
start_korvane() {
    w_start "$folder/korvane.exe"
    korvane=$started
    wait_for 1200 korvane_shown && return
    echo "not ok - Korvane's window did not appear"
    exit 1
}
still_running() { kill -0 "$korvane" 2>/dev/null && [ "$(korvane_windows)" = 1 ]; }
close_korvane() {
    w "$winquery" close >/dev/null
    wait "$korvane" || true
}

w "$installer" /S || echo "note: the installer exited with status $?"
settle
check "installed quietly for this user" "$(test -s "$folder/korvane.exe" && echo yes)" yes
files >"$work/files"

# --- The installer, while Korvane runs ---
start_korvane
w_start "$installer"
setup=$started
click "下一步(N) >"
wait_for_control "选择组件" >/dev/null
click "安装(I)"
wait_for_control "$running" >/dev/null
shot installer-running
retry_and_cancel() { echo "$(controls_showing "重试(R)"),$(controls_showing "取消")"; }
check_shown "the question is Chinese, with retry and cancel" 1,1 retry_and_cancel
check "nothing removed or written while the question is open" "$(files | diff "$work/files" - || true)" ""
check_that "Korvane keeps running" still_running
close_korvane
click "重试(R)"
wait_for_control "$name 安装程序结束" >/dev/null
click "运行 Korvane" # untick it
click "完成(F)"
wait "$setup" || true
settle
check "after 重试 the install completes" "$(reg_value HKCU "$key" DisplayVersion),$(test -s "$folder/Uninstall.exe" && echo yes)" 1.00,yes
check "the same files, written again" "$(files | awk '{ print $2, $3 }')" "$(awk '{ print $2, $3 }' "$work/files")"
files >"$work/files"

# --- The uninstaller, while Korvane runs: cancel ---
start_korvane
run_entry "$(reg_value HKCU "$key" UninstallString)"
click "卸载(U)"
wait_for_control "$running" >/dev/null
shot uninstaller-running
click "取消"
check_that "the uninstaller ends on cancel" wait_for_uninstaller
check "cancelled: every file in place" "$(files | diff "$work/files" - || true)" ""
check_that "Korvane keeps running" still_running

# --- A quiet uninstall, while Korvane runs, cannot ask, so it removes nothing and says so ---
run_entry "$(reg_value HKCU "$key" QuietUninstallString)"
check "the quiet uninstall gives up with exit status 2" "$entry_status" 2
check_that "the quiet uninstall gives up" wait_for_uninstaller
check "gave up: every file in place" "$(files | diff "$work/files" - || true)" ""
check_that "Korvane keeps running" still_running
close_korvane
settle
check "gave up: the uninstall entry stays" "$(reg_value HKCU "$key" DisplayVersion)" 1.00

checks_done
