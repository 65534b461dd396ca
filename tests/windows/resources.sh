#!/bin/bash
# Reads the Windows program's resources and PE header back as Windows would see them: the
# version block, the icon group, the subsystem and the address-space protections.
# Usage: resources.sh KORVANE_EXE KORVANE_ICO
set -euo pipefail
exe=$1
ico=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

. "$(dirname "$0")/../checks.sh"

# The version resource as "key=value" lines: the fixed part, then every string and the
# translation, each string prefixed with the block that holds it.
wrestool -x --raw -t 16 "$exe" >"$work/version"
python3 - "$work/version" >"$work/version.txt" <<'PY'
import struct, sys
data = open(sys.argv[1], "rb").read()

def node(pos, path):
    length, value_length, kind = struct.unpack_from("<HHH", data, pos)
    end = pos + length
    key_end = pos + 6
    while data[key_end:key_end + 2] != b"\0\0":
        key_end += 2
    key = data[pos + 6:key_end].decode("utf-16-le")
    value = (key_end + 2 + 3) & ~3
    if key == "VS_VERSION_INFO":
        sig, _, fms, fls, pms, pls = struct.unpack_from("<6I", data, value)
        print("signature=%08x" % sig)
        print("FILEVERSION=%d,%d,%d,%d" % (fms >> 16, fms & 0xFFFF, fls >> 16, fls & 0xFFFF))
        print("PRODUCTVERSION=%d,%d,%d,%d" % (pms >> 16, pms & 0xFFFF, pls >> 16, pls & 0xFFFF))
    elif kind == 1 and value_length:
        text = data[value:value + 2 * value_length].decode("utf-16-le").rstrip("\0")
        print("%s/%s=%s" % (path, key, text))
    elif key == "Translation":
        language, codepage = struct.unpack_from("<HH", data, value)
        print("Translation=%04x,%d" % (language, codepage))
    child = (value + (2 * value_length if kind == 1 else value_length) + 3) & ~3
    while child < end:
        child = node(child, path + "/" + key if path else key)
    return (end + 3) & ~3

node(0, "")
PY
value() { sed -n "s|^$1=||p" "$work/version.txt"; }
check "version resource present" "$(value signature)" feef04bd
check "file version" "$(value FILEVERSION)" 1,0,0,0
check "product version" "$(value PRODUCTVERSION)" 1,0,0,0
strings=VS_VERSION_INFO/StringFileInfo/080404b0
check "string block for Chinese (PRC), Unicode" "$(grep -c "^$strings/" "$work/version.txt")" 6
check "file version text" "$(value "$strings/FileVersion")" 1.00
check "product version text" "$(value "$strings/ProductVersion")" 1.00
check "internal name" "$(value "$strings/InternalName")" Korvane
check "original file name" "$(value "$strings/OriginalFilename")" korvane.exe
check "translation" "$(value Translation)" 0804,1200

# The icon group against the icon file it was made from: the same ten images, the 256-pixel
# one PNG-compressed.
describe_group() { # GRPICONDIR/ICONDIR file, entry size -> "w h colours bits bytes" lines
    python3 - "$1" "$2" <<'PY'
import struct, sys
data = open(sys.argv[1], "rb").read()
size = int(sys.argv[2])
_, kind, count = struct.unpack_from("<HHH", data, 0)
print("type", kind, "count", count)
for i in range(count):
    w, h, colours, _, planes, bits, nbytes = struct.unpack_from("<BBBBHHI", data, 6 + i * size)
    print(w or 256, h or 256, colours, planes, bits, nbytes)
PY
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
