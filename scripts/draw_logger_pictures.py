#!/usr/bin/env python3
"""Draws the firmware dialog's logger pictures (270 x 130 PNG) into
resources/Pictures: a plain outline of each logger family, flat colours only."""
import os
import struct
import sys
import zlib

W, H = 270, 130


def png(path, pixels):
    raw = b"".join(b"\x00" + bytes(c for px in row for c in px) for row in pixels)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", W, H, 8, 6, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        f.write(chunk(b"IEND", b""))


def canvas():
    return [[(0, 0, 0, 0) for _ in range(W)] for _ in range(H)]


def rounded(img, x0, y0, x1, y1, r, colour):
    for y in range(y0, y1):
        for x in range(x0, x1):
            cx = min(max(x, x0 + r), x1 - 1 - r)
            cy = min(max(y, y0 + r), y1 - 1 - r)
            if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                img[y][x] = colour


def body(img, x0, y0, x1, y1, colour):
    rounded(img, x0, y0, x1, y1, 14, (40, 40, 40, 255))
    rounded(img, x0 + 3, y0 + 3, x1 - 3, y1 - 3, 12, colour)


def draw(name, colour, screen=False, probe=False, tote=False):
    img = canvas()
    right = 200 if probe else 250
    body(img, 20, 15, right, 115, colour)
    if screen:
        rounded(img, 50, 35, right - 30, 80, 4, (40, 40, 40, 255))
        rounded(img, 53, 38, right - 33, 77, 3, (190, 215, 170, 255))
    if probe:
        rounded(img, right - 4, 58, 262, 72, 6, (150, 150, 150, 255))
    if tote:
        rounded(img, 40, 95, right - 20, 103, 3, (250, 250, 250, 255))
    rounded(img, 35, 90, 55, 100, 4, (230, 60, 40, 255))
    png(os.path.join(sys.argv[1] if len(sys.argv) > 1 else "resources/Pictures", name), img)


draw("q4Lcd.png", (60, 110, 180, 255), screen=True)
draw("q4MubanSmall.png", (70, 150, 90, 255), screen=True)
draw("q4HT.png", (200, 120, 40, 255), probe=True)
draw("uTote.png", (120, 120, 130, 255), tote=True)
