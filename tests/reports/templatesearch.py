#!/usr/bin/env python3
"""Field search of a logger-side report template, from the template form's rules.

Reads the template, finds every key the way the configure command's search
does (first occurrence, labels take the first "xx" after them, the field ends
before the first ")"), checks that each key lands on the field drawn for it,
then plays the logger: writes a distinct marker of each field's length at its
place and checks the filled file with qpdf and pdftotext.

Usage: templatesearch.py TEMPLATE KEYS.json FILLED.pdf
KEYS.json: {"labels": [...], "snippets": [curve, bar, bookmark], "curves": n},
labels in the search order, as the template draws them; "curves" (default 1)
is how many curves start with the curve snippet, the first being the search's.
Exit status 0 when every check holds.
"""
import json
import re
import subprocess
import sys

LETTERS = [("\\350", "è"), ("\\351", "é"), ("\\352", "ê"), ("\\340", "à"), ("\\361", "ñ"),
           ("\\370", "ø"), ("\\345", "å"), ("\\346", "æ"), ("\\363", "ó"), ("\\372", "ú"),
           ("\\374", "ü"), ("\\341", "á"), ("\\344", "ä"), ("\\366", "ö"), ("\\355", "í")]
HEX = "0123456789ABC"
COLOURS = ["0.99 0.99 0.99%d rg" % k for k in range(1, 7)]
SPECIAL = ("GY", "HMax", "HRange", "ALR", "0.99")
failures = []


def fail(message):
    failures.append(message)


def replace_char(text, old, new, limit):
    if limit == -1:
        text = text.replace(old, new)
    else:
        while True:
            at = text.find(old)
            if at < 0 or at >= limit:
                break
            text = text[:at] + new + text[at + len(old):]
    shift = len(old) - len(new)
    at = text.find(new)
    while at >= 0:
        close = text.find(")", at)
        if shift > 0 and close >= 0:
            text = text[:close] + " " * shift + text[close:]
        at = text.find(new, at + 1)
    return text


def working_text(data):
    # The template is ASCII after its binary header comment: one character a byte.
    text = data.decode("latin-1")
    text = text.replace("\\134", "\\260")
    limit = text.find("/Type /XObject")
    for old, new in LETTERS:
        text = replace_char(text, old, new, limit)
    return text


def extract(text, key):
    """(offset, length) of key's field, blanking it in text[0]; None when absent."""
    body = text[0]
    p = body.find(key)
    if p < 0:
        return None
    special = key.startswith(SPECIAL)
    x = body.find("xx", p)
    if x < 0 and not special:
        return None
    start = p if special else x + 2
    c = body.find(")", start)
    if c < 0:
        return None
    if key.startswith(("GY", "0.99")):
        length = len(key)
    elif key.startswith(("HMax", "HRange", "ALR")):
        tail = body[p:c]
        tail = tail[-2:] if len(tail) >= 3 else tail
        length = int(tail) if tail.strip().isdigit() else 0
    else:
        number = body[start:c].strip()
        length = int(number) if number.isdigit() else 0
    offset = p if key.startswith(("GD", "GT", "GY", "HMax", "HRange", "ALR", "0.99")) else start - 2
    text[0] = body[:offset] + " " * length + body[offset + length:]
    return offset, length


def escaped(s):
    out = ""
    for ch in s:
        c = ord(ch)
        if c < 0x20 or c > 0x7E or ch in "\\%#/()<>[]{}":
            out += "\\%03o" % c
        else:
            out += ch
    return out


def content_ranges(data):
    ranges = []
    for m in re.finditer(rb"stream\r?\n", data):
        if data[m.start() - 3:m.start()] == b"end":
            continue
        end = data.find(b"endstream", m.end())
        ranges.append((m.end(), end))
    return ranges


def main():
    template, keys_path, filled_path = sys.argv[1:4]
    data = open(template, "rb").read()
    keys = json.load(open(keys_path))
    labels, snippets = keys["labels"], keys["snippets"]
    curves = keys.get("curves", 1)
    if len(data) >= 65536:
        fail("template of %d bytes: positions are 16-bit" % len(data))
    # Pictures are binary; everything before the first one is one byte a character.
    image = data.find(b"/Type /XObject")
    if any(b > 0x7E for b in data[16:image if image >= 0 else len(data)]):
        fail("a byte outside ASCII before the first picture")
    raw = data.decode("latin-1")
    text = [working_text(data)]

    table = [(label, "label") for label in labels]
    table += [("HMax", "mark"), ("HRange", "mark")]
    table += [("GD" + h, "mark") for h in HEX] + [("GT" + h, "mark") for h in HEX]
    table += [("GY" + h, "mark") for h in HEX]
    table += [(colour, "colour") for colour in COLOURS] + [("ALR", "mark")]
    found = {}
    for key, kind in table:
        hit = extract(text, key)
        if hit is None:
            fail("key %r not found" % key)
            continue
        found[key] = (hit[0], hit[1], kind)

    # Each key on the field drawn for it.
    for key, (offset, length, kind) in found.items():
        if image >= 0 and offset + length > image:
            fail("%r lies after the first picture" % key)
        if kind == "label":
            own = raw.find("(" + escaped(key) + ") Tj")
            if own >= 0:
                expected = raw.find("(xx", own) + 1
            else:  # "File Created at:" and its placeholder share the summary title
                own = raw.find(escaped(key) + " xx")
                expected = own + len(escaped(key)) + 1 if own >= 0 else -1
            field = raw[offset:offset + length]
            if offset != expected or not field.startswith("xx") or not field.rstrip().endswith(
                    "%d" % length) or raw[offset + length] != ")":
                fail("label %r resolves to %d %r, drawn at %d" % (key, offset, field, expected))
        elif kind == "mark":
            whole = raw[offset:offset + length]
            if raw.count("(" + whole + ")") != 1 or raw[offset - 1] != "(" or raw[offset + length] != ")":
                fail("mark %r resolves to %r" % (key, whole))
        elif raw[offset:offset + length] != key or raw.count(key) != 1:
            fail("colour mark %r found %d times" % (key, raw.count(key)))

    # Snippets and the limit-line move-tos: each once, at the operators drawn.
    curve, bar, bookmark = snippets
    words = curve.split(" ")
    movetos = ["%3d %3d m" % (int(words[0]), int(words[1].split("\n")[0]) - k) for k in range(1, 5)]
    for snippet, wanted in [(curve, curves)] + [(m, 1) for m in movetos]:
        if raw.count(snippet) != wanted:
            fail("%r occurs %d times" % (snippet, raw.count(snippet)))
    # Each curve: its start, then one line-to a column up to its stroke.
    at = raw.find(curve)
    for _ in range(curves):
        stroke = raw.find("S\n", at)
        if at < 0 or stroke < 0 or raw[at:stroke].count(" l\n") < 1:
            fail("a curve without its line-tos")
            break
        at = raw.find(curve, stroke)
    if text[0].find(bar) < 0 or text[0].find(bookmark) < 0:
        fail("histogram or bookmark snippet missing")
    if raw.count(bookmark + " re") != 8:
        fail("bookmark marks: %d" % raw.count(bookmark + " re"))

    # In the content stream, no two overlapping.
    ranges = content_ranges(data)
    spans = sorted((o, o + n, k) for k, (o, n, _) in found.items())
    for start, end, key in spans:
        if not any(a <= start and end <= b for a, b in ranges):
            fail("%r outside the content stream" % key)
    for (s1, e1, k1), (s2, e2, k2) in zip(spans, spans[1:]):
        if s2 < e1:
            fail("%r and %r overlap" % (k1, k2))

    # The logger fills every field with a marker of its length.
    filled = bytearray(data)
    markers = {}
    for index, (key, (offset, length, kind)) in enumerate(found.items()):
        if kind == "colour":
            value = ("0.%02d 0.50 0.500 rg" % (index % 100))[:length]
        else:
            value = ("Q%02d" % index).ljust(length, "-")[:length]
            markers[key] = value
        filled[offset:offset + length] = value.encode("ascii")
    open(filled_path, "wb").write(bytes(filled))
    check = subprocess.run(["qpdf", "--check", filled_path], capture_output=True, text=True)
    if check.returncode != 0:
        fail("qpdf --check: " + check.stdout + check.stderr)
    # In reading order of the content stream each marker follows its own label
    # with no other field between them.
    shown = subprocess.run(["pdftotext", "-raw", filled_path, "-"], capture_output=True,
                           text=True).stdout
    for key, value in markers.items():
        at = shown.find(value)
        if at < 0:
            fail("marker %r of %r not shown" % (value, key))
        elif key in labels:
            label = shown.rfind(key, 0, at)
            if label < 0 or re.search(r"Q\d\d", shown[label:at]):
                fail("marker %r not right after its label %r" % (value, key))
    for message in failures:
        print(message)
    json.dump({k: [o, n] for k, (o, n, _) in found.items()}, sys.stdout)
    print()
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
