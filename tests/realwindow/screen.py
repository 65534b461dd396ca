#!/usr/bin/python3
"""What the X, Wayland and wine drivers read off the screen: a window's place and size, and the
pixels of a picture that pass a test or have a colour.

Usage: screen.py geometry WINDOW    "x y width height" of the window's client area on the
                                    screen (xwininfo's absolute upper-left corner and size)
       screen.py count PNG LEFT TOP WIDTH HEIGHT TEST
                                    how many pixels of that area of the picture pass TEST, an
                                    ImageMagick -fx test of a pixel ("r > 0.63 && g < 0.47")
       screen.py bounds PNG LEFT TOP WIDTH HEIGHT TEST
                                    the bounds "WxH+X+Y" of those pixels in the area,
                                    "0x0+0+0" where none passes
       screen.py colour PNG COLOUR  the bounds "WxH+X+Y" of the pixels of exactly that
                                    colour ("rgb(192,192,255)") in the whole picture
Exits 1 where the window or the picture cannot be read."""
import re
import subprocess
import sys


def geometry(window):
    info = subprocess.run(["xwininfo", "-id", window], capture_output=True, text=True)
    if info.returncode != 0:
        return None
    fields = dict(re.findall(r"^\s*(Absolute upper-left [XY]|Width|Height):\s*(-?\d+)", info.stdout, re.M))
    keys = ["Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"]
    if not all(key in fields for key in keys):
        return None
    return " ".join(fields[key] for key in keys)


def passing(png, left, top, width, height, test, format_):
    result = subprocess.run(
        ["convert", png, "-crop", f"{width}x{height}+{left}+{top}", "+repage",
         "-fx", f"({test}) ? 1 : 0", "-format", format_, "info:"],
        capture_output=True, text=True)
    return result.stdout.strip() if result.returncode == 0 else None


def colour_bounds(png, colour):
    # Every other pixel black, and the black trimmed away: quick on a whole screen, where -fx
    # would take seconds.
    result = subprocess.run(
        ["convert", png, "-fill", "black", "+opaque", colour, "-trim", "-format", "%wx%h%O",
         "info:"], capture_output=True, text=True)
    return result.stdout.strip() if result.returncode == 0 else None


def main(argv):
    if len(argv) == 3 and argv[1] == "geometry":
        answer = geometry(argv[2])
    elif len(argv) == 8 and argv[1] == "count":
        answer = passing(*argv[2:], "%[fx:round(mean*w*h)]")
    elif len(argv) == 8 and argv[1] == "bounds":
        answer = passing(*argv[2:], "%@")
    elif len(argv) == 4 and argv[1] == "colour":
        answer = colour_bounds(argv[2], argv[3])
    else:
        sys.stderr.write(__doc__)
        return 2
    if answer is None:
        return 1
    print(answer)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
