#!/bin/bash
# Reads the Windows program's resources and PE header back as Windows would see them: the
# version block, the application manifest, the icon group, the subsystem and the
# address-space protections; and the installer's own version blocks and manifest.
# Usage: resources.sh KORVANE_EXE KORVANE_ICO INSTALLER
set -euo pipefail
exe=$1
ico=$2
installer=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

. "$(dirname "$0")/../checks.sh"

# A version resource as "key=value" lines: the fixed part, then every string and the
# translation, each string prefixed with the block that holds it.
version_info() { # file [language]
    wrestool -x --raw -t 16 ${2:+-L "$2"} "$1" >"$work/version"
    python3 "$(dirname "$0")/winfiles.py" version "$work/version"
}
# An application manifest's settings as "name=value" lines, whatever their XML namespace.
manifest() { # file
    wrestool -x --raw -t 24 "$1" | python3 "$(dirname "$0")/winfiles.py" manifest
}

version_info "$exe" >"$work/version.txt"
value() { sed -n "s|^$1=||p" "$work/version.txt"; }
check "version resource present" "$(value signature)" feef04bd
check "file version" "$(value FILEVERSION)" 1,0,0,0
check "product version" "$(value PRODUCTVERSION)" 1,0,0,0
strings=VS_VERSION_INFO/StringFileInfo/080404b0
check "one string block, Chinese (PRC), Unicode" \
    "$(grep -o '^VS_VERSION_INFO/StringFileInfo/[^/]*' "$work/version.txt" | sort -u)" "$strings"
check "file version text" "$(value "$strings/FileVersion")" 1.00
check "product version text" "$(value "$strings/ProductVersion")" 1.00
check "internal name" "$(value "$strings/InternalName")" Korvane
check "original file name" "$(value "$strings/OriginalFilename")" korvane.exe
check "product name" "$(value "$strings/ProductName")" "Korvane SG3525A 振荡计算器"
check "company name" "$(value "$strings/CompanyName")" "Korvane developers"
check "copyright" "$(value "$strings/LegalCopyright")" "Copyright © 2026 Korvane developers"
check "translation" "$(value Translation)" 0804,1200

# The program's manifest: made for Windows 10 and 11, scaling itself per monitor as Qt does,
# no elevation, the user's own ANSI code page.
manifest "$exe" >"$work/manifest.txt"
setting() { sed -n "s|^$1=||p" "$2" | paste -sd' '; }
check "manifest: Windows 10 and 11" "$(setting supportedOS "$work/manifest.txt")" \
    "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"
check "manifest: per-monitor DPI awareness, version 2" "$(setting dpiAwareness "$work/manifest.txt")" PerMonitorV2
check "manifest: per-monitor for Windows before 1607" "$(setting dpiAware "$work/manifest.txt")" true/pm
check "manifest: runs as the user who starts it" \
    "$(setting requestedExecutionLevel "$work/manifest.txt")" asInvoker
# msvcrt.dll's setlocale refuses a UTF-8 ANSI code page, which would cost the user's locale.
check "manifest: the user's own ANSI code page" "$(setting activeCodePage "$work/manifest.txt")" ""

# The installer's: version information in Chinese and in English, and a manifest that makes
# it DPI-aware and asks for no administrator rights.
for entry in 2052:0804:"Korvane SG3525A 振荡计算器" 1033:0409:"Korvane SG3525A oscillator calculator"; do
    IFS=: read -r language block product <<<"$entry"
    version_info "$installer" "$language" >"$work/installer-$language.txt"
    strings=$(grep -o "^VS_VERSION_INFO/StringFileInfo/$block[0-9a-f]*" "$work/installer-$language.txt" | head -1)
    field() { sed -n "s|^$strings/$1=||p" "$work/installer-$language.txt"; }
    check "installer ($block): product" "$(field ProductName)" "$product"
    check "installer ($block): version" "$(field ProductVersion),$(field FileVersion)" 1.00,1.00
    check "installer ($block): company" "$(field CompanyName)" "Korvane developers"
    check "installer ($block): copyright" "$(field LegalCopyright)" "Copyright © 2026 Korvane developers"
    check "installer ($block): file version" \
        "$(sed -n 's/^FILEVERSION=//p' "$work/installer-$language.txt")" 1,0,0,0
done
manifest "$installer" >"$work/installer-manifest.txt"
check "installer manifest: DPI-aware, per monitor" \
    "$(setting dpiAware "$work/installer-manifest.txt"),$(setting dpiAwareness "$work/installer-manifest.txt")" \
    "true,PerMonitorV2,System"
check "installer manifest: no administrator rights asked" \
    "$(setting requestedExecutionLevel "$work/installer-manifest.txt")" asInvoker

# The icon group against the icon file it was made from: the same ten images, the 256-pixel
# one PNG-compressed.
describe_group() { # GRPICONDIR/ICONDIR file, entry size -> "w h colours bits bytes" lines
    python3 "$(dirname "$0")/winfiles.py" icons "$1" "$2"
}
wrestool -x --raw -t 14 "$exe" >"$work/group"
check "icon group entries match the icon file" "$(describe_group "$work/group" 14)" \
    "$(describe_group "$ico" 16)"
check "icon group holds ten images" "$(describe_group "$work/group" 14 | sed -n 1p)" "type 1 count 10"
check "icon resources" "$(wrestool -l -t 3 "$exe" | wc -l)" 10
largest=$(wrestool -l -t 3 "$exe" | sed -n 's/.*--name=\([0-9]*\).*size=\([0-9]*\).*/\2 \1/p' |
    sort -n | tail -1 | cut -d' ' -f2)
check "the largest image is PNG" \
    "$(wrestool -x --raw -t 3 -n "$largest" "$exe" | od -An -tx1 -N8 | tr -d ' \n')" \
    89504e470d0a1a0a

# The PE header
header=$(x86_64-w64-mingw32-objdump -p "$exe")
check "64-bit" "$(x86_64-w64-mingw32-objdump -f "$exe" | grep -c 'file format pei-x86-64')" 1
check "GUI subsystem" "$(grep -c 'Subsystem.*(Windows GUI)' <<<"$header")" 1
for flag in DYNAMIC_BASE HIGH_ENTROPY_VA NX_COMPAT; do
    check "DllCharacteristics $flag" "$(grep -cw "$flag" <<<"$header")" 1
done
check "stack protector in use" "$(grep -cw '__stack_chk_fail' <<<"$header")" 1

checks_done
