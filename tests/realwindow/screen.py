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
       screen.py covering WINDOW [OTHER...]
                                    the windows that lie over any of the window's client
                                    area, frames included: those the window manager stacks
                                    above it, and those of the OTHER windows given that it
                                    does not stack (popups), one a line; nothing where none
                                    does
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


def frame(window):
    """The window's place with its frame, (left, top, right, bottom), or None."""
    place = geometry(window)
    if place is None:
        return None
    x, y, w, h = map(int, place.split())
    extents = subprocess.run(["xprop", "-id", window, "_NET_FRAME_EXTENTS"],
                             capture_output=True, text=True).stdout
    found = re.findall(r"-?\d+", extents.partition("=")[2])
    left, right, top, bottom = map(int, found) if len(found) == 4 else (0, 0, 0, 0)
    return x - left, y - top, x + w + right, y + h + bottom


def covering(window, others):
    place = geometry(window)
    if place is None:
        return None
    x, y, w, h = map(int, place.split())
    stacking = subprocess.run(["xprop", "-root", "-notype", "_NET_CLIENT_LIST_STACKING"],
                              capture_output=True, text=True).stdout
    # Bottom to top, as the window manager keeps them.
    stacked = [int(i, 16) for i in re.findall(r"0x[0-9a-fA-F]+", stacking)]
    mine = int(window, 0)
    above = stacked[stacked.index(mine) + 1:] if mine in stacked else stacked
    found = []
    popups = [o for o in others if int(o, 0) != mine and int(o, 0) not in stacked]
    for other in [str(i) for i in above] + popups:
        box = frame(other)
        if box and box[0] < x + w and x < box[2] and box[1] < y + h and y < box[3]:
            found.append(other)
    return "\n".join(found)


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
    elif len(argv) >= 3 and argv[1] == "covering":
        answer = covering(argv[2], argv[3:])
    else:
        sys.stderr.write(__doc__)
        return 2
    if answer is None:
        return 1
    if answer:
        print(answer)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
