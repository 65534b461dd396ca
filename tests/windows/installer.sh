#!/bin/bash
# The installer as a person meets it, each case in its own copy of the run's clean wine
# prefix: a first install for one user through every page (each in Chinese, each page's
# picture in the screenshots folder), what it made, the uninstall entry's values, the
# uninstaller from that entry leaving nothing but the user's own file; the English pages for
# a user whose language is neither; an install into a folder the user types, whose parent it
# makes, and its uninstall; a silent install for all users and its quiet uninstall. Each
# uninstall must leave nothing, the temporary folder included.
# Success is read from the screen, the files and the registry, never from an exit status.
# Usage: installer.sh INSTALLER DEPLOY_DIR CLEAN_WINEPREFIX WINQUERY_EXE SCREENSHOTS_DIR
set -euo pipefail
installer=$(realpath "$1")
deploy=$(cd "$2" && pwd)
clean=$(realpath "$3")
winquery=$4
shots=$5
. "$(dirname "$0")/desktop.sh"

name="Korvane SG3525A 振荡计算器"
setup="$name 安装"
version=1.00

# The file itself: 64-bit, since a 32-bit one does not install under a 64-bit-only wine, and
# with the program's icon rather than NSIS's own.
icon_sizes() { wrestool -l -t 3 "$1" | sed -n 's/.*size=\([0-9]*\).*/\1/p' | sort -n | tr '\n' ' '; }
check "64-bit installer" "$(x86_64-w64-mingw32-objdump -f "$installer" | grep -c 'file format pei-x86-64')" 1
check "the installer carries the program's icon" "$(icon_sizes "$installer")" \
    "$(icon_sizes "$deploy/korvane.exe")"

# The state of a control, as winquery reports it.
state_of() { screen | TEXT=$1 awk -F'\t' '$1 == "control" && $3 == ENVIRON["TEXT"] { print $5; exit }'; }
# The text of the first control of a class.
text_of_class() { screen | awk -F'\t' -v kind="$1" '$1 == "control" && $2 == kind { print $3; exit }'; }
# Waits for a page by a text it shows, checks that all of it is Chinese, and takes its picture.
page() { # picture name, text
    wait_for_control "$2" >/dev/null
    check_that "page $1 is all in Chinese" all_chinese "$name"
    shot "$1"
}
# Waits for the program's window and closes it with its close box.
close_korvane() {
    wait_for 1200 korvane_shown || true
    check "Korvane runs from the finish page" "$(korvane_windows)" 1
    w "$winquery" close >/dev/null || true
}
# Holds when a shortcut holds TEXT (its target, folder and comment are UTF-16 inside).
lnk_holds() { # shortcut text
    python3 "$(dirname "$0")/winfiles.py" holds-utf16 "$1" "$2"
}

# The temporary folders' files, for the log.
temp_files() { # when
    echo "# Temp $1: $(cd "$prefix/drive_c" && find ./users/*/Temp ./users/*/AppData/Local/Temp ./windows/temp \
        -mindepth 1 2>/dev/null | sort | tr '\n' ' ')"
}
snapshot >"$work/before"
temp_files "before the installs"

# --- A first install for this user, through every page, in Chinese ---
KORVANE_WINE_LOCALE=zh_CN.UTF-8 w_start "$installer"
page installer-1-welcome "欢迎使用 $name 安装程序"
# The page's text may come a moment after its title.
names_version() { screen | grep -q "安装 $name $version。"; }
check_that "the welcome page names the version" wait_for 1200 names_version
check "no Nullsoft branding" "$(screen | grep -ci 'nullsoft' || true)" 0
click "下一步(N) >"
page installer-2-users "仅为我安装（无需管理员权限）"
check_shown "for this user only, unless chosen otherwise" checked state_of "仅为我安装（无需管理员权限）"
check_shown "all users offered to an administrator" unchecked state_of "为这台电脑的所有用户安装（需要管理员权限）"
click "下一步(N) >"
page installer-3-components "选择组件"
check_shown "the components: Korvane (required), desktop shortcut (off)" "items=5,1" tree_state
click "下一步(N) >"
page installer-4-folder "选择安装位置"
check_shown "into the user's own programs folder" \
    "C:\\users\\$(basename "$user_dir")\\AppData\\Local\\Programs\\Korvane" text_of_class Edit
click "安装(I)"
page installer-5-finish "$name 安装程序结束"
check_shown "运行 Korvane offered, ticked" checked state_of "运行 Korvane"
check_shown "the licence linked from the finish page" 1 controls_showing "许可协议（MIT）与第三方声明"
click "完成(F)"
close_korvane
settle

folder="$programs_dir/Korvane"
listing "$deploy" >"$work/deployed"
(listing "$folder" | grep -v ' \./Uninstall\.exe$' || true) >"$work/installed"
check "the installed files are the deploy folder's" \
    "$(diff "$work/deployed" "$work/installed" >/dev/null && echo same || diff "$work/deployed" "$work/installed")" same
check "licence and notices installed" \
    "$(test -s "$folder/LICENSE.txt" && test -s "$folder/THIRD-PARTY-NOTICES.txt" && echo yes)" yes
check "uninstaller installed" "$(test -s "$folder/Uninstall.exe" && echo yes)" yes
check "one Start-menu shortcut, Korvane, and no uninstaller shortcut" \
    "$(cd "$start_menu" && find . -iname '*korvane*' -o -iname '*uninst*' | sort | tr '\n' ' ')" "./Korvane.lnk "
check_that "the shortcut starts the installed program" \
    lnk_holds "$start_menu/Korvane.lnk" 'AppData\Local\Programs\Korvane\korvane.exe'
check_that "the shortcut says what Korvane does" \
    lnk_holds "$start_menu/Korvane.lnk" "计算 SG3525A 的振荡频率和死区时间"
check "no desktop shortcut unless chosen" "$(test -e "$desktop_dir/Korvane.lnk" && echo made || echo none)" none

key=$uninstall_key
windows_folder="C:\\users\\$(basename "$user_dir")\\AppData\\Local\\Programs\\Korvane"
kb=$(du -sk --apparent-size "$folder" | cut -f1)
size=$(reg_value HKCU "$key" EstimatedSize)
check "uninstall entry: DisplayName" "$(reg_value HKCU "$key" DisplayName)" "$name"
check "uninstall entry: DisplayVersion" "$(reg_value HKCU "$key" DisplayVersion)" "$version"
check "uninstall entry: DisplayIcon" "$(reg_value HKCU "$key" DisplayIcon)" "$windows_folder\\korvane.exe,0"
check "uninstall entry: Publisher" "$(reg_value HKCU "$key" Publisher)" "Korvane developers"
check "uninstall entry: InstallLocation" "$(reg_value HKCU "$key" InstallLocation)" "$windows_folder"
check "uninstall entry: UninstallString" "$(reg_value HKCU "$key" UninstallString)" \
    "\"$windows_folder\\Uninstall.exe\" /CurrentUser"
check "uninstall entry: QuietUninstallString" "$(reg_value HKCU "$key" QuietUninstallString)" \
    "\"$windows_folder\\Uninstall.exe\" /CurrentUser /S _?=$windows_folder"
check "uninstall entry: URLInfoAbout" "$(reg_value HKCU "$key" URLInfoAbout)" "https://korvane.org/"
check "uninstall entry: NoModify, a DWORD" "$(reg_value HKCU "$key" NoModify)" dword:00000001
check "uninstall entry: NoRepair, a DWORD" "$(reg_value HKCU "$key" NoRepair)" dword:00000001
check "uninstall entry: EstimatedSize, a DWORD in KB within 5 % of the folder's $kb KB" \
    "$(size=$((16#${size#dword:})); ((size * 20 >= kb * 19 && size * 20 <= kb * 21)) && echo yes)" yes
check "nothing under the machine's key" "$(reg_values HKLM "$key" | wc -l)" 0

# --- Uninstalling from the entry, as Windows's list of apps does ---
echo "my own notes" >"$folder/我的笔记.txt"
run_entry "$(reg_value HKCU "$key" UninstallString)" &
page uninstaller-1-confirm "卸载(U)"
click "卸载(U)"
page uninstaller-2-done "卸载完成"
click "关闭(L)"
settle
check "the uninstaller leaves the user's own file, and nothing else" \
    "$(cd "$programs_dir" && find . | sort | tr '\n' ' ')" ". ./Korvane ./Korvane/我的笔记.txt "
rm -r "$folder"
rmdir "$programs_dir" # which the user's own file kept
temp_files "after the uninstall from the entry"
snapshot >"$work/after"
check "nothing else is left: files, shortcuts, registry keys" "$(diff "$work/before" "$work/after" || true)" ""

# --- Into a folder of the user's choosing, whose parent the installer makes, and out again ---
KORVANE_WINE_LOCALE=zh_CN.UTF-8 w_start "$installer"
click "下一步(N) >"
click "下一步(N) >"
click "下一步(N) >"
at=$(wait_for_control "选择安装位置")
edit=$(screen | awk -F'\t' '$1 == "control" && $2 == "Edit" { split($4, p, ","); print p[1], p[2]; exit }')
xdotool mousemove ${edit% *} ${edit#* } click 1 key End shift+Home BackSpace
xdotool type --delay 100 'C:\软件 工具\Korvane'
check "the folder typed" "$(text_of_class Edit)" 'C:\软件 工具\Korvane'
click "安装(I)"
wait_for_control "$name 安装程序结束" >/dev/null
click "运行 Korvane" # untick it
click "完成(F)"
settle
check "installed into the folder typed" "$(test -s "$prefix/drive_c/软件 工具/Korvane/korvane.com" && echo yes)" yes
run_entry "$(reg_value HKCU "$key" UninstallString)" &
click "卸载(U)"
wait_for_control "卸载完成" >/dev/null
click "关闭(L)"
settle
temp_files "after the uninstall of C:\软件 工具\Korvane"
snapshot >"$work/after"
check "the uninstall of a folder of one's choosing leaves nothing, its parent and Temp included" \
    "$(diff "$work/before" "$work/after" || true)" ""

# --- English for a user whose language is neither Chinese nor English ---
KORVANE_WINE_LOCALE=de_DE.UTF-8 w_start "$installer"
wait_for_control "Welcome to Korvane SG3525A oscillator calculator Setup" >/dev/null
shot installer-english
check_shown "the English pages speak English" 1 controls_showing "Next >"
click "Cancel"
click "Ja" # Windows's own buttons, in the user's German

settle
snapshot >"$work/after"
check "cancelled: nothing changed" "$(diff "$work/before" "$work/after" || true)" ""

# --- For all users, silently, by an administrator (wine's user is one) ---
w "$installer" /S /AllUsers || echo "note: the installer exited with status $?"
settle
machine_folder="$prefix/drive_c/Program Files/Korvane"
(listing "$machine_folder" | grep -v ' \./Uninstall\.exe$' || true) >"$work/installed"
check "for all users: into Program Files" \
    "$(diff "$work/deployed" "$work/installed" >/dev/null && echo same || diff "$work/deployed" "$work/installed")" same
check "for all users: the shortcut in the common Start menu" \
    "$(test -s "$common_start_menu/Korvane.lnk" && echo yes)" yes
check "for all users: the entry under the machine's key" \
    "$(reg_value HKLM "$key" UninstallString)" '"C:\Program Files\Korvane\Uninstall.exe" /AllUsers'
check "for all users: nothing under the user's key" "$(reg_values HKCU "$key" | wc -l)" 0
run_entry "$(reg_value HKLM "$key" QuietUninstallString)"
settle
temp_files "after the quiet uninstall"
snapshot >"$work/after"
check "for all users: the quiet uninstall leaves nothing" "$(diff "$work/before" "$work/after" || true)" ""

checks_done
