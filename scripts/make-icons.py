#!/usr/bin/env python3
"""Renders resources/korvane.svg into the PNG icons, the Windows .ico and the macOS .icns that
are committed, so that building needs no image tools. Needs rsvg-convert (librsvg2-bin),
ImageMagick and png2icns (icnsutils).

The .ico holds ten images: 16, 32 and 48 px in 16 colours, 256 colours and 32-bit colour,
and a 256 px 32-bit image stored as PNG."""

import os
import struct
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SVG = os.path.join(ROOT, "resources", "korvane.svg")
PNG_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)

# The standard 16-colour palette of Windows.
VGA16 = [(0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128),
         (0, 128, 128), (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0),
         (255, 255, 0), (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255)]
# 256 colours: a 6 x 6 x 6 colour cube and 40 greys.
CUBE = [(r * 51, g * 51, b * 51) for r in range(6) for g in range(6) for b in range(6)]
PALETTE256 = CUBE + [(round(i * 255 / 41),) * 3 for i in range(1, 41)]


def render_png(size, path):
    subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), SVG, "-o", path],
                   check=True)


def rgba_pixels(png_path):
    raw = subprocess.run(["convert", png_path, "-depth", "8", "rgba:-"], check=True,
                         capture_output=True).stdout
    return [tuple(raw[i:i + 4]) for i in range(0, len(raw), 4)]


def nearest(palette, rgb):
    return min(range(len(palette)),
               key=lambda i: sum((a - b) ** 2 for a, b in zip(palette[i], rgb)))


def row_bytes(bits_per_pixel, width):
    return ((bits_per_pixel * width + 31) // 32) * 4


def and_mask(pixels, size):
    """1 bit a pixel, set where the icon is transparent; rows bottom up."""
    out = bytearray()
    for y in reversed(range(size)):
        row = bytearray(row_bytes(1, size))
        for x in range(size):
            if pixels[y * size + x][3] < 128:
                row[x // 8] |= 0x80 >> (x % 8)
        out += row
    return bytes(out)


def dib(pixels, size, bits):
    """A BITMAPINFOHEADER image with palette (4 and 8 bits), colour rows and AND mask."""
    palette = {4: VGA16, 8: PALETTE256}.get(bits, [])
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, bits, 0, 0, 0, 0,
                         len(palette), 0)
    body = bytearray(b"".join(struct.pack("BBBB", b, g, r, 0) for r, g, b in palette))
    cache = {}
    for y in reversed(range(size)):
        row = bytearray()
        line = pixels[y * size:(y + 1) * size]
        if bits == 32:
            for r, g, b, a in line:
                row += bytes((b, g, r, a))
        else:
            indices = []
            for r, g, b, a in line:
                key = (r, g, b) if a >= 128 else None
                if key not in cache:
                    cache[key] = nearest(palette, key) if key else 0
                indices.append(cache[key])
            if bits == 8:
                row += bytes(indices)
            else:
                for i in range(0, size, 2):
                    row.append((indices[i] << 4) | (indices[i + 1] if i + 1 < size else 0))
        row += bytes(row_bytes(bits, size) - len(row))
        body += row
    return header + bytes(body) + and_mask(pixels, size)


def write_ico(path, images):
    """images: (size, bits, data) in directory order."""
    offset = 6 + 16 * len(images)
    directory = struct.pack("<HHH", 0, 1, len(images))
    for size, bits, data in images:
        colours = 16 if bits == 4 else 0
        directory += struct.pack("<BBBBHHII", size % 256, size % 256, colours, 0, 1, bits,
                                 len(data), offset)
        offset += len(data)
    with open(path, "wb") as f:
        f.write(directory + b"".join(data for _, _, data in images))


def main():
    icons = os.path.join(ROOT, "resources", "icons")
    os.makedirs(icons, exist_ok=True)
    for size in PNG_SIZES:
        render_png(size, os.path.join(icons, f"korvane-{size}.png"))
    images = []
    with tempfile.TemporaryDirectory() as tmp:
        for size in (16, 32, 48):
            png = os.path.join(tmp, f"{size}.png")
            render_png(size, png)
            pixels = rgba_pixels(png)
            for bits in (4, 8, 32):
                images.append((size, bits, dib(pixels, size, bits)))
    with open(os.path.join(icons, "korvane-256.png"), "rb") as f:
        images.append((256, 32, f.read()))
    write_ico(os.path.join(ROOT, "resources", "korvane.ico"), images)
    write_icns(os.path.join(ROOT, "resources", "korvane.icns"), icons)


def write_icns(path, icons):
    """The sizes an application bundle's icon holds, up to 512 px for dense screens."""
    with tempfile.TemporaryDirectory() as tmp:
        large = os.path.join(tmp, "korvane-512.png")
        render_png(512, large)
        sources = [os.path.join(icons, f"korvane-{size}.png") for size in (16, 32, 48, 128, 256)]
        subprocess.run(["png2icns", path] + sources + [large], check=True,
                       stdout=subprocess.DEVNULL)


if __name__ == "__main__":
    sys.exit(main())
