#!/usr/bin/python3
"""What the wine drivers read from the files the Windows program ships and makes.

Usage: files.py zip-list ZIP        "size name" of every file in the zip, by name
       files.py unzip ZIP FOLDER    unpacks the zip into the folder
       files.py holds-utf16 FILE TEXT
                                    exits 0 when the file holds TEXT in UTF-16 (as a shortcut
                                    holds its target, folder and comment), 1 when not"""
import sys
import zipfile


def main(argv):
    if len(argv) == 3 and argv[1] == "zip-list":
        for entry in sorted(zipfile.ZipFile(argv[2]).infolist(), key=lambda e: e.filename):
            if not entry.is_dir():
                print(entry.file_size, entry.filename)
    elif len(argv) == 4 and argv[1] == "unzip":
        zipfile.ZipFile(argv[2]).extractall(argv[3])
    elif len(argv) == 4 and argv[1] == "holds-utf16":
        return 0 if argv[3].encode("utf-16-le") in open(argv[2], "rb").read() else 1
    else:
        sys.stderr.write(__doc__)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
