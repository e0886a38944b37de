#!/usr/bin/env python3
"""Reads a q4LcdMu data file independently of the program and prints what it holds:
record count, records, read time (Julian day and milliseconds), note and annotations."""
import struct
import sys


def qstring(data, at):
    (length,) = struct.unpack_from(">I", data, at)
    at += 4
    if length == 0xFFFFFFFF:
        return None, at
    return data[at:at + length].decode("utf-16-be"), at + length


def main(path):
    data = open(path, "rb").read()
    assert data[0] == 0xAA and data[1] == 0x12, "not a q4LcdMu data file"
    version = data[2] * 256 + data[3]
    (count,) = struct.unpack_from("<H", data, 64)
    base = 1024 if version >= 276 else 928
    if version >= 276:
        assert data[928:1024] == b"\xff" * 96
    records = struct.unpack_from(">%dH" % count, data, base)
    at = base + 2 * count
    day, msecs, spec = struct.unpack_from(">qIb", data, at)
    at += 13
    note, at = qstring(data, at)
    (annotations,) = struct.unpack_from(">i", data, at)
    at += 4
    texts = []
    for _ in range(annotations):
        text, at = qstring(data, at)
        key, value = struct.unpack_from(">dd", data, at)
        at += 16
        texts.append("%s@%g=%g" % (text, key, value))
    assert at == len(data), "trailing bytes"
    print("records=%d first=%s day=%d msecs=%d spec=%d note=%r annotations=%d %s"
          % (count, list(records[:3]), day, msecs, spec, note, annotations, ";".join(texts)))


if __name__ == "__main__":
    main(sys.argv[1])
