#!/bin/bash
# Updating in place, in a copy of the run's clean wine prefix. The test makes a newer version
# of this build, 1.01, with cpack: one file more than 1.00, and signed with a certificate it
# makes itself. 1.00 installed with a desktop shortcut, then 1.01 over it: the same folder
# and shortcuts, no uninstaller's pages, 1.01's files and entry. Then 1.00 over 1.01: a
# warning first; "否" changes nothing, "是" goes back to 1.00, and the file that only 1.01 had
# goes with 1.01's own list. The signatures are read back with osslsigncode.
# Usage: upgrade.sh INSTALLER DEPLOY_DIR BUILD_DIR CLEAN_WINEPREFIX WINQUERY_EXE SCREENSHOTS_DIR
set -euo pipefail
installer=$(realpath "$1")
deploy=$(cd "$2" && pwd)
build=$(cd "$3" && pwd)
clean=$(realpath "$4")
winquery=$5
shots=$6
here=$(cd "$(dirname "$0")" && pwd)
. "$here/desktop.sh"

name="Korvane SG3525A 振荡计算器"
key=$uninstall_key
folder="$programs_dir/Korvane"

# --- 1.01, signed with a certificate of the test's own ---
openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=Korvane test signing" \
    -addext "extendedKeyUsage=codeSigning" -keyout "$work/key.pem" -out "$work/cert.pem" 2>/dev/null
openssl pkcs12 -export -inkey "$work/key.pem" -in "$work/cert.pem" -passout pass:korvane \
    -out "$work/signing.p12"
cat >"$work/newer.cmake" <<'EOF'
file(WRITE "${CPACK_TEMPORARY_DIRECTORY}/new-in-1.01.txt" "Korvane 1.01\n")
EOF
(cd "$build" && SIGN_PKCS12="$work/signing.p12" SIGN_PASSWORD=korvane cpack -G NSIS -B "$work/newer" \
    -D CPACK_PACKAGE_VERSION=1.01 -D CPACK_KORVANE_VERSION_NUMBERS=1.1.0.0 \
    -D CPACK_PACKAGE_FILE_NAME=korvane-1.01-win64 -D CPACK_PRE_BUILD_SCRIPTS="$work/newer.cmake" \
    >"$work/cpack.log") || { cat "$work/cpack.log"; exit 1; }
newer=$work/newer/korvane-1.01-win64.exe
staged=$work/newer/_CPack_Packages/win64/NSIS/korvane-1.01-win64
check "1.01 built" "$(test -s "$newer" && test -s "$staged/new-in-1.01.txt" && echo yes)" yes

signed() { osslsigncode verify -CAfile "$work/cert.pem" -in "$1" 2>&1 | grep -c '^Signature verification: ok$' || true; }
signer() { osslsigncode extract-signature -in "$1" -out "$work/signature.der" >/dev/null 2>&1 &&
    openssl pkcs7 -inform der -in "$work/signature.der" -print_certs -noout 2>/dev/null |
    sed -n 's/^subject=.*CN *= *//p' | head -1; }
check "1.01's installer is signed" "$(signed "$newer")" 1
check "by the test's certificate" "$(signer "$newer")" "Korvane test signing"
osslsigncode remove-signature -in "$newer" -out "$work/unsigned.exe" >/dev/null
check "the same installer without its signature fails the check" "$(signed "$work/unsigned.exe")" 0

# Each page and message that has appeared, by its caption, while a step runs.
watch_captions() {
    while kill -0 "$1" 2>/dev/null; do
        screen | awk -F'\t' '$1 == "window" { print $3 }' >>"$work/captions"
    done
}
finish() { # untick "运行 Korvane" and end the installer
    wait_for_control "$name 安装程序结束" >/dev/null
    click "运行 Korvane"
    click "完成(F)"
    wait "$started" || true
    settle
}
listing_of() { (listing "$1" | grep -v ' \./Uninstall\.exe$' || true); }

snapshot >"$work/before"

# --- 1.00, with the desktop shortcut ---
w_start "$installer"
click "下一步(N) >"
click "下一步(N) >"
wait_for_control "选择组件" >/dev/null
xdotool key Down space # the tree has the focus: the second item, the desktop shortcut
click "下一步(N) >"
click "安装(I)"
finish
check "1.00 installed with a desktop shortcut" \
    "$(reg_value HKCU "$key" DisplayVersion),$(test -s "$desktop_dir/Korvane.lnk" && echo desktop)" 1.00,desktop
location=$(reg_value HKCU "$key" InstallLocation)

# --- 1.01 over 1.00 ---
: >"$work/captions"
w_start "$newer"
watch_captions "$started" &
wait_for_control "欢迎使用 $name 安装程序" >/dev/null
upgrade_text() { screen | grep -c "这台电脑上已安装 $name 1.00。\\\\n\\\\n此向导将把它更新为 1.01" || true; }
check_shown "the welcome page says what is installed and what comes" 1 upgrade_text
shot upgrade-1-welcome
click "下一步(N) >"
wait_for_control "选择组件" >/dev/null
check_shown "no users page, the desktop shortcut ticked as it was" "items=5,2" tree_state
shot upgrade-2-components
click "安装(I)"
finish
check "the update shows no page of the old uninstaller" \
    "$(grep -c '卸载' "$work/captions" || true)" 0
check "the update shows no folder page" "$(grep -c '选择安装位置' "$work/captions" || true)" 0
check "the entry names 1.01" "$(reg_value HKCU "$key" DisplayVersion)" 1.01
check "in the same folder" "$(reg_value HKCU "$key" InstallLocation)" "$location"
check "the folder holds 1.01's files" "$(listing_of "$folder" | diff <(listing "$staged") - || true)" ""
check "the shortcuts kept" \
    "$(test -s "$start_menu/Korvane.lnk" && test -s "$desktop_dir/Korvane.lnk" && echo both)" both
check "one entry, the user's" "$(reg_values HKLM "$key" | wc -l)" 0
check "the installed program is signed" "$(signed "$folder/korvane.exe")" 1
check "the installed uninstaller is signed" "$(signed "$folder/Uninstall.exe")" 1
snapshot >"$work/newer-installed"

# --- 1.00 over 1.01: the warning, and "否" ---
older="这台电脑上已安装较新的版本 1.01。\n\n要用较旧的版本 1.00 替换它吗？"
w_start "$installer"
wait_for_control "$older" >/dev/null
shot installer-older-warning
click "否(N)"
wait "$started" || true
settle
check "否: nothing changed" "$(snapshot | diff "$work/newer-installed" - || true)" ""

# --- and "是" ---
w_start "$installer"
wait_for_control "$older" >/dev/null
click "是(Y)"
click "下一步(N) >"
click "安装(I)"
finish
check "back to 1.00" "$(reg_value HKCU "$key" DisplayVersion)" 1.00
check "the folder holds 1.00's files: 1.01's own went by 1.01's list" \
    "$(listing_of "$folder" | diff <(listing "$deploy") - || true)" ""
check "the shortcuts kept" \
    "$(test -s "$start_menu/Korvane.lnk" && test -s "$desktop_dir/Korvane.lnk" && echo both)" both

# --- The quiet uninstall leaves nothing ---
run_entry "$(reg_value HKCU "$key" QuietUninstallString)"
settle
snapshot >"$work/after"
check "uninstalled: nothing left" "$(diff "$work/before" "$work/after" || true)" ""

checks_done
