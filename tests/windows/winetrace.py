#!/usr/bin/python3
"""Every file that programs run under wine opened or loaded in a folder, read from wine's traces
(WINEDEBUG=+loaddll,+file) by their L"…" paths.

Usage: winetrace.py FOLDER LOG...
Writes to stdout the files opened or loaded in FOLDER, relative to it; to descriptor 3 those
looked for there in vain; to descriptor 4 the DLLs loaded from anywhere but FOLDER and
c:\\windows. One a line, sorted."""
import os
import re
import sys


def main(argv):
    if len(argv) < 3:
        sys.stderr.write(__doc__)
        return 2
    folder = "z:" + argv[1].replace("/", "\\").lower() + "\\"
    opened, absent, elsewhere = set(), set(), set()
    for log in argv[2:]:
        for line in open(log, encoding="utf-8", errors="replace"):
            load = "trace:loaddll:" in line and " Loaded " in line
            if not (load or "trace:file:CreateFileW" in line or "trace:file:NtCreateFile" in line):
                continue
            for raw in re.findall(r'L"((?:[^"\\]|\\.)*)"', line):
                path = raw.replace("\\\\", "\\")
                for start in ("\\\\?\\", "\\??\\"):
                    if path.startswith(start):
                        path = path[len(start):]
                low = path.lower()
                if low.startswith(folder):
                    name = path[len(folder):].replace("\\", "/")
                    if not name or name.endswith("/"):
                        continue
                    if "not found" in line or "status c0000034" in line:
                        absent.add(name)
                    else:
                        opened.add(name)
                elif load and not low.startswith("c:\\windows\\"):
                    elsewhere.add(path)
    print("\n".join(sorted(opened)))
    os.write(3, ("\n".join(sorted(absent)) + "\n").encode())
    os.write(4, ("\n".join(sorted(elsewhere)) + "\n").encode())
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
