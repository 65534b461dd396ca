#!/usr/bin/python3
"""What the wine drivers read from the files the Windows program ships and makes: its resources
as Windows reads them, the zip, a shortcut.

Usage: winfiles.py version FILE     a version resource (wrestool -x --raw -t 16) as "key=value"
                                    lines: the fixed part, then every string, prefixed with the
                                    block that holds it, and the translation
       winfiles.py manifest         an application manifest on stdin as "name=value" lines,
                                    whatever its XML namespace
       winfiles.py icons FILE ENTRY_SIZE
                                    an icon group (GRPICONDIR, entries of 14 bytes) or an icon
                                    file (ICONDIR, 16) as "type T count N", then one
                                    "width height colours planes bits bytes" line an image
       winfiles.py zip-list ZIP     "size name" of every file in the zip, by name
       winfiles.py unzip ZIP FOLDER unpacks the zip into the folder
       winfiles.py holds-utf16 FILE TEXT
                                    exits 0 when the file holds TEXT in UTF-16 (as a shortcut
                                    holds its target, folder and comment), 1 when not"""
import struct
import sys
import xml.etree.ElementTree as tree
import zipfile


def version(path):
    data = open(path, "rb").read()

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


def manifest(stream):
    root = tree.fromstring(stream.read())
    for element in root.iter():
        name = element.tag.split("}")[-1]
        if name == "supportedOS":
            print("supportedOS=" + element.get("Id"))
        elif name == "requestedExecutionLevel":
            print("requestedExecutionLevel=" + element.get("level"))
        elif name in ("dpiAware", "dpiAwareness", "activeCodePage"):
            print(name + "=" + (element.text or "").strip())


def icons(path, size):
    data = open(path, "rb").read()
    _, kind, count = struct.unpack_from("<HHH", data, 0)
    print("type", kind, "count", count)
    for i in range(count):
        w, h, colours, _, planes, bits, nbytes = struct.unpack_from("<BBBBHHI", data, 6 + i * size)
        print(w or 256, h or 256, colours, planes, bits, nbytes)


def zip_list(path):
    for entry in sorted(zipfile.ZipFile(path).infolist(), key=lambda e: e.filename):
        if not entry.is_dir():
            print(entry.file_size, entry.filename)


def unzip(path, folder):
    zipfile.ZipFile(path).extractall(folder)


def holds_utf16(path, text):
    return 0 if text.encode("utf-16-le") in open(path, "rb").read() else 1


# Each command with the number of its arguments.
COMMANDS = {
    "version": (1, version),
    "manifest": (0, lambda: manifest(sys.stdin.buffer)),
    "icons": (2, lambda path, size: icons(path, int(size))),
    "zip-list": (1, zip_list),
    "unzip": (2, unzip),
    "holds-utf16": (2, holds_utf16),
}


def main(argv):
    count, command = COMMANDS.get(argv[1] if len(argv) > 1 else "", (None, None))
    if command is None or len(argv) != count + 2:
        sys.stderr.write(__doc__)
        return 2
    return command(*argv[2:]) or 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
