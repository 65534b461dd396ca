#!/usr/bin/python3
"""The values of a registry key, read from a registry file as wine keeps it (user.reg for HKCU,
system.reg for HKLM).

Usage: registry.py REG_FILE KEY     KEY with single backslashes; one "name=value" line a value,
                                    strings decoded, numbers as wine writes them (dword:0000002a)"""
import re
import sys


def decode(text):
    return re.sub(r'\\(x[0-9a-fA-F]{1,4}|.)', lambda m: chr(int(m.group(1)[1:], 16))
                  if m.group(1)[0] == "x" and len(m.group(1)) > 1 else
                  {"n": "\n", "r": "\r", "t": "\t", "0": "\0"}.get(m.group(1), m.group(1)), text)


def values(path, key):
    wanted = "[" + key.replace("\\", "\\\\") + "]"
    inside = False
    for line in open(path, encoding="utf-8", errors="replace"):
        line = line.rstrip("\n")
        if line.startswith("["):
            if inside:
                break
            inside = line == wanted or line.startswith(wanted + " ")
        elif inside and line.startswith('"'):
            match = re.match(r'"((?:[^"\\]|\\.)*)"=(.*)$', line)
            if match:
                value = match.group(2)
                if value.startswith('"') and value.endswith('"'):
                    value = decode(value[1:-1])
                print(decode(match.group(1)) + "=" + value)


def main(argv):
    if len(argv) != 3:
        sys.stderr.write(__doc__)
        return 2
    values(argv[1], argv[2])
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
