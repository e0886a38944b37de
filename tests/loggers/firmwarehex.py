#!/usr/bin/env python3
"""Writes an Intel HEX firmware file of one logger image kind, with pseudo-random
code bytes, a version block and correct image check sums, so that a test can
compare the converter's image with what objcopy reads from the same records.

Usage: firmwarehex.py KIND OUT.hex [PLAIN.hex] [--major N] [--minor N]
                      [--revision C] [--code N] [--seed N] [--gap]

KIND: q4lcd, q4lcd-pic24, utote, q4lcdmu, q4lcdmu-pic24, q4mu, q4mu-pic32.
PLAIN.hex receives the same image at its plain image offsets (the PIC32 image's
second region at 0x20000), for tools that know nothing of the logger's mapping.
--gap leaves the records of 0x100 bytes out (they read as 0xFF).
--erased makes every code byte 0xFF: an erased image with only its version
block and check sums written.
"""
import argparse
import random

# size, version block (code, major, minor, revision), check sums
# (first, last, stored at, skip every fourth byte), linear addresses, end record
KINDS = {
    "q4lcd": (0xFC00, (0xFBFA, 0xFBFB, 0xFBFC, 0xFBFD), [(0, 0xFBFD, 0xFBFE, False)], False, True),
    "q4lcd-pic24": (0x55000, (0x54FF0, 0x54FF1, 0x54FF4, 0x54FF5), [(0, 0x54FFB, 0x54FFC, True)], True, True),
    "utote": (0x2A800, (0x2A7F4, 0x2A7F5, 0x2A7F8, 0x2A7F9), [(0, 0x2A7FB, 0x2A7FC, False)], True, True),
    "q4lcdmu": (0x1F800, (0x1F7FA, 0x1F7FB, 0x1F7FC, 0x1F7FD), [(0, 0x1F7FD, 0x1F7FE, False)], True, False),
    "q4lcdmu-pic24": (0x55000, (0x54FF0, 0x54FF1, 0x54FF4, 0x54FF5), [(0, 0x54FFB, 0x54FFC, True)], True, True),
    "q4mu": (0xFC00, (0xFBFA, 0xFBFB, 0xFBFC, 0xFBFD), [(0, 0xFBFD, 0xFBFE, False)], False, False),
    "q4mu-pic32": (0x20800, (0x1FFF8, 0x1FFF9, 0x1FFFA, 0x1FFFB),
                   [(0, 0x1FFFD, 0x1FFFE, False), (0x20000, 0x207FD, 0x207FE, False)], True, False),
}


def record(address, rtype, data):
    body = bytes([len(data), address >> 8, address & 0xFF, rtype]) + bytes(data)
    return ":" + (body + bytes([(-sum(body)) & 0xFF])).hex().upper()


def write(path, image, upper_of, with_linear, end, gap, width):
    lines = []
    upper = None
    for offset in range(0, len(image), width):
        if gap and 0x100 <= offset < 0x200:
            continue
        target_upper, address = upper_of(offset)
        if with_linear and target_upper != upper:
            lines.append(record(0, 4, [target_upper >> 8, target_upper & 0xFF]))
            upper = target_upper
        lines.append(record(address, 0, image[offset:offset + width]))
    if end:
        lines.append(":00000001FF")
    with open(path, "w", newline="") as out:
        out.write("\r\n".join(lines) + "\r\n")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("kind", choices=sorted(KINDS))
    parser.add_argument("out")
    parser.add_argument("plain", nargs="?")
    parser.add_argument("--major", type=int, default=5)
    parser.add_argument("--minor", type=int, default=1)
    parser.add_argument("--revision", default="C")
    parser.add_argument("--code", type=int, default=0x31)
    parser.add_argument("--seed", type=int, default=36)
    parser.add_argument("--gap", action="store_true")
    parser.add_argument("--erased", action="store_true")
    args = parser.parse_args()

    size, block, sums, with_linear, end = KINDS[args.kind]
    rng = random.Random(args.seed)
    image = bytearray(b"\xff" * size) if args.erased else bytearray(rng.randbytes(size))
    if args.gap:
        image[0x100:0x200] = b"\xff" * 0x100
    for at, value in zip(block, (args.code, args.major, args.minor, ord(args.revision))):
        image[at] = value
    for first, last, at, skip_fourth in sums:
        total = sum(image[first:last + 1])
        if skip_fourth:
            total -= sum(image[first + (3 - first) % 4:last + 1:4])
        value = (-total) & 0xFFFF
        image[at], image[at + 1] = value >> 8, value & 0xFF

    plain = lambda offset: (offset >> 16, offset & 0xFFFF)
    width = 32 if args.kind == "utote" else 16
    if args.kind == "q4mu-pic32":
        # Program flash at 0x1D000000, the boot region at 0x1FC00000.
        mapped = lambda o: (0x1D00 + (o >> 16), o & 0xFFFF) if o < 0x20000 else (0x1FC0, o - 0x20000)
        write(args.out, image, mapped, True, end, args.gap, width)
    else:
        write(args.out, image, plain, with_linear, end, args.gap, width)
    if args.plain:
        write(args.plain, image, plain, True, True, args.gap, width)


if __name__ == "__main__":
    main()
