#!/usr/bin/env python3
"""Draws Ostrevan's icon: a black-and-white yin-yang disc on a navy ground.

Writes MAINICON.png (16 x 16, 24-bit, opaque) for Qt's resources, ostrevan.ico for the Windows
resource script (the same 16 x 16 picture first, then 32, 48 and 256 pixels for the task bar and
Explorer, all opaque 24-bit, the largest stored as PNG as Windows expects), ostrevan.svg, the
same design at any size, and ostrevan-192.png and ostrevan-512.png, the sizes a web app's manifest
asks for. Needs only Python's standard library; run it from this folder after changing the design.
"""
import struct
import zlib

SIZE = 16
ICON_SIZES = (16, 32, 48, 256)
NAVY = (0, 0, 128)
BLACK = (0, 0, 0)
WHITE = (255, 255, 255)
RIM = 1 / 16  # the disc leaves a navy rim of one pixel at 16 x 16, and as much of each size
SAMPLES = 8  # per pixel side: edges are averaged over 64 points


def colour_at(x, y):
    """The design at a point, in units where the disc has radius 1 and y grows downward."""
    r2 = x * x + y * y
    if r2 > 1.0:
        return NAVY
    upper = x * x + (y + 0.5) ** 2  # the small circle in the upper half
    lower = x * x + (y - 0.5) ** 2
    if upper <= (1 / 6) ** 2:
        return BLACK  # the dark eye inside the light head
    if lower <= (1 / 6) ** 2:
        return WHITE
    if upper <= 0.25:
        return WHITE
    if lower <= 0.25:
        return BLACK
    return WHITE if x < 0 else BLACK


def pixels(size=SIZE, samples=SAMPLES):
    rows = []
    centre = size / 2
    radius = size * (0.5 - RIM)
    for py in range(size):
        row = []
        for px in range(size):
            total = [0, 0, 0]
            for sy in range(samples):
                for sx in range(samples):
                    x = (px + (sx + 0.5) / samples - centre) / radius
                    y = (py + (sy + 0.5) / samples - centre) / radius
                    for i, c in enumerate(colour_at(x, y)):
                        total[i] += c
            row.append(tuple(round(t / samples**2) for t in total))
        rows.append(row)
    return rows


def png(rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    size = len(rows)
    raw = b"".join(b"\0" + bytes(v for p in row for v in p) for row in rows)
    header = struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0)  # 8-bit RGB, no alpha
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def bitmap(rows):
    """A device-independent bitmap stored bottom-up, blue-green-red, each row padded to four bytes,
    followed by an all-clear AND mask."""
    size = len(rows)
    padding = b"\0" * (-3 * size % 4)
    colours = b"".join(bytes(v for (r, g, b) in row for v in (b, g, r)) + padding for row in reversed(rows))
    mask = b"\0" * (((size + 31) // 32 * 4) * size)
    info = struct.pack("<IiiHHIIiiII", 40, size, 2 * size, 1, 24, 0, len(colours) + len(mask), 0, 0, 0, 0)
    return info + colours + mask


def ico(pictures):
    images = [png(rows) if len(rows) >= 256 else bitmap(rows) for rows in pictures]
    directory = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for rows, image in zip(pictures, images):
        side = len(rows) % 256  # 0 stands for 256
        directory += struct.pack("<BBBBHHII", side, side, 0, 0, 1, 24, len(image), offset)
        offset += len(image)
    return directory + b"".join(images)


SVG = """<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 16 16">
  <title>Ostrevan</title>
  <rect width="16" height="16" fill="#000080"/>
  <circle cx="8" cy="8" r="7" fill="#000000"/>
  <path d="M8 1 A7 7 0 0 0 8 15 A3.5 3.5 0 0 1 8 8 A3.5 3.5 0 0 0 8 1 Z" fill="#ffffff"/>
  <circle cx="8" cy="4.5" r="1.1667" fill="#000000"/>
  <circle cx="8" cy="11.5" r="1.1667" fill="#ffffff"/>
</svg>
"""

if __name__ == "__main__":
    picture = pixels()
    with open("MAINICON.png", "wb") as f:
        f.write(png(picture))
    with open("ostrevan.ico", "wb") as f:
        f.write(ico([picture] + [pixels(size) for size in ICON_SIZES[1:]]))
    with open("ostrevan.svg", "w") as f:
        f.write(SVG)
    for size in (192, 512):
        with open(f"ostrevan-{size}.png", "wb") as f:
            f.write(png(pixels(size, samples=2)))
