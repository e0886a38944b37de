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
A q4LcdMu template (one or two pages, its texts hexadecimal strings with the
Chinese interface) takes {"family": "q4LcdMu", "hex": bool, "pages": [{"labels":
[...], "snippets": [curve, bar, bookmark, light curve?], "valueMarks": n}, ...]}:
page 1 is searched from the file's start, page 2 from page 1's fields. A q4Mu
template takes the same with "family": "q4Mu": its first page's limit lines are
searched from the file's start, its second page's bookmark square from 300
characters past the first page's. Given also "header" (the 784 header bytes
before the search, hexadecimal), "labels" (English label -> label as drawn or
"hex:" codes) and "keys" (the six graph keys), a q4Mu template's search prints
{"table": hex} with the header's field tables, bytes 352 to 755.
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


def extract(text, key, begin=0, hexa=False):
    """(offset, length) of key's field at or after begin, blanking it in text[0]; None when absent.

    A hexadecimal template (hexa) holds its texts as digits: the key is looked for
    in its searched form first, placeholders begin with "7878", strings end with
    ">", and a field is blanked with "20" per character (colour marks stay plain).
    """
    body = text[0]
    p = body.find(search_form(key), begin) if hexa else -1
    if p < 0:
        p = body.find(key, begin)
    if p < 0:
        return None
    special = key.startswith(SPECIAL)
    xx, end, decode = ("7878", ">", from_hex) if hexa else ("xx", ")", lambda s: s)
    x = body.find(xx, p)
    if x < 0 and not special:
        return None
    start = p if special else x + len(xx)
    c = body.find(end, start)
    if c < 0:
        return None
    if key.startswith(("GY", "0.99")):
        length = len(key)
    elif key.startswith(("HMax", "HRange", "ALR")):
        tail = decode(body[p:c])
        tail = tail[-2:] if len(tail) >= 3 else tail
        length = int(tail) if tail.strip().isdigit() else 0
    else:
        number = decode(body[start:c]).strip()
        length = int(number) if number.isdigit() else 0
    offset = p if key.startswith(MARK_PREFIXES) else x
    if hexa and not key.startswith("0.99"):
        width, fill = 2 * length, "20" * length
    else:
        width, fill = length, " " * length
    text[0] = body[:offset] + fill + body[offset + width:]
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
    if keys.get("family") == "q4Mu" and "header" in keys:
        return q4mu(data, keys, filled_path)
    if keys.get("family") in ("q4LcdMu", "q4Mu"):
        return multi_use(data, keys, filled_path)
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
            label = shown.rfind(shown_form(key), 0, at)
            if label < 0 or re.search(r"Q\d\d", shown[label:at]):
                fail("marker %r not right after its label %r" % (value, key))
    for message in failures:
        print(message)
    json.dump({k: [o, n] for k, (o, n, _) in found.items()}, sys.stdout)
    print()
    return 1 if failures else 0


# --- q4LcdMu: one or two pages, plain or hexadecimal strings ---

MARK_PREFIXES = ("GD", "GT", "GY", "HMax", "HRange", "ALR", "0.99")
DIGITS = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"


def to_hex(text):
    return "".join("%02X" % (ord(c) if ord(c) < 256 else 0) for c in text)


def from_hex(digits):
    out = ""
    for i in range(0, len(digits) - 1, 2):
        try:
            out += chr(int(digits[i:i + 2], 16))
        except ValueError:
            out += "\0"
    return out


def search_form(key):
    """A label given as "hex:" and its code-table bytes is searched as those digits."""
    return key[4:] if key.startswith("hex:") else to_hex(key)


def shown_form(key):
    return from_hex(key[4:]) if key.startswith("hex:") else key


def mark_table(value_marks):
    table = ["HMax", "HRange"] + ["GD" + h for h in HEX] + ["GT" + h for h in HEX]
    table += ["GY" + h for h in HEX[:value_marks]]
    return table + COLOURS + ["ALR"]


def simulate_logger(data, fields, hexa, filled_path):
    """The logger fills every field (id, offset, length, colour) with a marker of
    its length; the filled file is written and checked by qpdf. Returns the
    markers by id and the text the filled file shows."""
    filled = bytearray(data)
    markers = {}
    for index, (key, offset, length, colour) in enumerate(fields):
        if colour:
            written = ("0.%02d 0.50 0.500 rg" % (index % 100))[:length]
        else:
            value = ("Q" + DIGITS[index // 36] + DIGITS[index % 36]).ljust(length, "-")[:length]
            markers[key] = value
            written = to_hex(value) if hexa else value
        filled[offset:offset + len(written)] = written.encode("ascii")
    open(filled_path, "wb").write(bytes(filled))
    check = subprocess.run(["qpdf", "--check", filled_path], capture_output=True, text=True)
    if check.returncode != 0:
        fail("qpdf --check: " + check.stdout + check.stderr)
    if hexa:
        # The CID fonts are not embedded: the hexadecimal strings in drawing order.
        shown = "\n".join(from_hex(m.group(1)) for m in re.finditer(r"<([0-9A-F]*)> Tj", bytes(filled).decode("latin-1")))
    else:
        shown = subprocess.run(["pdftotext", "-raw", filled_path, "-"], capture_output=True, text=True).stdout
    return markers, shown


def multi_use(data, keys, filled_path):
    hexa = keys.get("hex", False)
    q4mu = keys.get("family") == "q4Mu"
    pages = keys["pages"]
    if len(data) >= 65536:
        fail("template of %d bytes: positions are 16-bit" % len(data))
    if b"/Type /XObject" in data:
        fail("a picture in the template")
    if any(b > 0x7E for b in data[16:]):
        fail("a byte outside ASCII")
    raw = data.decode("latin-1")
    text = [raw]
    limit = raw.find("/Type /XObject")
    for old, new in LETTERS:
        text[0] = replace_char(text[0], old, new, limit)
    ranges = content_ranges(data)
    if len(ranges) != len(pages):
        fail("%d content streams for %d pages" % (len(ranges), len(pages)))
        return report({})

    # Page 1 from the file's start; page 2 from page 1's field of the same kind
    # (the four alarm levels from page 1's "EL:", the humidity statistics from
    # the temperature ones), then its marks from page 1's marks.
    found = {}
    first = pages[0]["labels"]
    for number, page in enumerate(pages):
        labels = page["labels"]
        for index, label in enumerate(labels):
            start = 0
            if number == 1:
                if 2 <= index <= 5:
                    start = found[(0, first[5])][0]
                elif label in first:
                    start = found.get((0, label), (0,))[0]
                else:  # the humidity statistics: page 1's temperature ones
                    statistics = [l for l in first if l not in labels]
                    own = [l for l in labels if l not in first]
                    start = found.get((0, statistics[own.index(label)]), (0,))[0]
            hit = extract(text, label, start, hexa)
            if hit is None:
                fail("page %d: key %r not found" % (number + 1, label))
                continue
            found[(number, label)] = (hit[0], hit[1], "label")
        for mark in mark_table(page.get("valueMarks", 13)):
            start = found.get((0, mark), (0,))[0] if number == 1 else 0
            hit = extract(text, mark, start, hexa)
            if hit is None:
                fail("page %d: mark %r not found" % (number + 1, mark))
                continue
            found[(number, mark)] = (hit[0], hit[1], "colour" if mark.startswith("0.99") else "mark")

    # Each key on the field drawn for it, on its own page.
    for (number, key), (offset, length, kind) in found.items():
        page_start, page_end = ranges[number]
        width = 2 * length if hexa and kind != "colour" else length
        if not (page_start <= offset and offset + width <= page_end):
            fail("page %d: %r lies outside its page" % (number + 1, key))
        close = ">" if hexa else ")"
        shown = from_hex(raw[offset:offset + width]) if hexa and kind != "colour" else raw[offset:offset + width]
        if kind == "label":
            form = search_form(key) if hexa else escaped(key)
            own = raw.find(("<" + form + ">") if hexa else ("(" + form + ") Tj"), page_start)
            if hexa and not 0 <= own < page_end:  # inside the summary title
                own = raw.find(form, page_start)
            if hexa:  # the label's string, or the summary title that holds it
                expected = raw.find("7878", own + len(form)) if 0 <= own < page_end else -1
            elif 0 <= own < page_end:
                expected = raw.find("<7878" if hexa else "(xx", own) + 1
            else:  # "File Created at:" and its placeholder share the summary title
                own = raw.find(form + (to_hex(" xx") if hexa else " xx"), page_start)
                expected = own + len(form) + (2 if hexa else 1) if 0 <= own < page_end else -1
            if offset != expected or not shown.startswith("xx") or not shown.rstrip().endswith(
                    "%d" % length) or raw[offset + width] != close:
                fail("page %d: label %r resolves to %d %r, drawn at %d" % (number + 1, key, offset, shown, expected))
        elif kind == "mark":
            end = raw.find(close, offset)
            whole = from_hex(raw[offset:end]) if hexa else raw[offset:end]
            if raw[offset - 1] != ("<" if hexa else "(") or whole.rstrip() != shown or not shown.startswith(key):
                fail("page %d: mark %r resolves to %r in %r" % (number + 1, key, shown, whole))
        elif shown != key:
            fail("page %d: colour mark %r resolves to %r" % (number + 1, key, shown))

    # Graph keys as the search takes them, each on its own page: the curve (a
    # light curve first), the histogram bar, the bookmark square, and the four
    # limit lines within the 200 characters before the page's first curve.
    previous = {"curve": -1, "bar": -1, "bookmark": 0}
    for number, page in enumerate(pages):
        page_start, page_end = ranges[number]
        curve, bar, bookmark = page["snippets"][:3]
        light = page["snippets"][3] if len(page["snippets"]) > 3 else None
        first_curve = -1
        if light:
            first_curve = raw.find(light, max(previous["curve"] + 4, 0))
        at = raw.find(curve, max(first_curve, previous["curve"] + 4, 0))
        if first_curve < 0:
            first_curve = at
        for start, name in ((first_curve, "first curve"), (at, "curve")):
            stroke = raw.find("S", start + 4)
            if not page_start <= start < page_end or raw[start:stroke].count(" l\n") != 599 or raw[
                    start:stroke].count(" m\n") != 1:
                fail("page %d: %s at %d is not a curve of its page" % (number + 1, name, start))
        bar_at = raw.find(bar, previous["bar"] + 7)
        mark_at = raw.find(bookmark, previous["bookmark"] + (300 if q4mu and number > 0 else 0))
        bars = 24 if " 10 re" in bar else 20
        if not at < bar_at < page_end or raw[bar_at:page_end].count(" -60 %s re\n" % bar.split(" ")[3]) != bars:
            fail("page %d: histogram bar at %d" % (number + 1, bar_at))
        if not at < mark_at < page_end or raw[mark_at:page_end].count(bookmark + " re") != 8:
            fail("page %d: bookmark at %d" % (number + 1, mark_at))
        words = curve.split(" ")
        x, y = int(words[0]), int(words[1].split("\n")[0])
        # The curve starts 4 after its key.
        line_from = 0 if q4mu and number == 0 else first_curve + 4 - 200
        for k in range(1, 5):
            move = "%3d %3d m" % (x, y - k)
            line_at = raw.find(move, line_from)
            if line_at < 0 or line_at >= first_curve or not raw.startswith(move + "\n", line_at):
                fail("page %d: limit line %r at %d" % (number + 1, move, line_at))
                break
            line_from = 0 if q4mu and number == 0 else line_at + 4
        previous = {"curve": at, "bar": bar_at, "bookmark": mark_at}

    # No two fields overlapping.
    spans = sorted((o, o + (2 * n if hexa and k != "colour" else n), key) for key, (o, n, k) in found.items())
    for (s1, e1, k1), (s2, e2, k2) in zip(spans, spans[1:]):
        if s2 < e1:
            fail("%r and %r overlap" % (k1, k2))

    markers, shown = simulate_logger(data, ((key, o, n, k == "colour") for key, (o, n, k) in found.items()), hexa,
                                     filled_path)
    for (number, key), value in markers.items():
        at = shown.find(value)
        if at < 0:
            fail("marker %r of %r not shown" % (value, key))
        elif (number, key) in found and found[(number, key)][2] == "label":
            label = shown.rfind(shown_form(key), 0, at)
            if label < 0 or re.search(r"Q[0-9A-Z]{2}", shown[label:at]):
                fail("marker %r not right after its label %r" % (value, key))
    return report({"%d:%s" % k: [o, n] for k, (o, n, _) in found.items()})


# --- q4Mu: the header's two 202-byte field tables at bytes 352 and 554 ---

Q4MU_TABLE, Q4MU_PAGE = 352, 202
# Labels in search order: English text, block offsets of position and length.
Q4MU_ROWS = [("Total Records:", 18, 168), ("Battery:", 20, 169), ("EH:", 26, 172), ("H:", 28, 173),
             ("L:", 30, 174), ("EL:", 32, 175), ("Status:", 156, 197), ("Trip Number:", 160, 199),
             ("Trips Remaining:", 162, 200), ("Maximum Temperature:", 34, 176),
             ("Minimum Temperature:", 36, 177), ("Average Temperature:", 38, 178),
             ("Mean Kinetic Temp:", 40, 179), ("Active Bookmarks:", 42, 180), ("Trip Duration:", 44, 181),
             ("Time within Spec:", 46, 182), ("Started Time:", 48, 183), ("Stopped Time:", 50, 184),
             ("Started by:", 22, 170), ("Stopped by:", 24, 171), ("Memory Used:", 52, 185),
             ("File Created at:", 158, 198)]
Q4MU_HUMIDITY = {"Maximum Temperature:": "Maximum Humidity:", "Minimum Temperature:": "Minimum Humidity:",
                 "Average Temperature:": "Average Humidity:"}


def q4mu_marks(value_marks):
    """(mark, position, length) block offsets of the marks, in search order."""
    marks = [("HMax", 136, 190), ("HRange", 138, 191)]
    marks += [("GD" + h, 54 + 2 * k, 186) for k, h in enumerate(HEX)]
    marks += [("GT" + h, 80 + 2 * k, 187) for k, h in enumerate(HEX)]
    marks += [("GY" + h, 106 + 2 * k, 188) for k, h in enumerate(HEX[:value_marks])]
    marks += [(COLOURS[k], 142 + 2 * k, 194) for k in range(5)]
    return marks + [(COLOURS[5], 154, 196), ("ALR", 152, 195)]


def q4mu_second_page(header):
    """None, "humidity" or "ambient": an HT model ("HT" or "Kalder" at the end of
    the model name) with its probe (byte 148 bit 2) shows its ambient sensor,
    else the humidity bit (byte 11 bit 2) a humidity page."""
    model = header[244:261].split(b"\0")[0].decode("utf-8", "replace")
    if model.endswith(("HT", "Kalder")) and header[148] & 0x04:
        return "ambient"
    if header[11] & 0x04:
        return "humidity"
    return None


def q4mu_table(data, header, labels, keys, hexa):
    """The field tables (header bytes 352 to 755) for the template bytes data.

    header: the 784 bytes before the search; labels: English label -> label as
    searched; keys: the six graph keys. Entries not found keep their bytes and
    are reported through fail()."""
    table = bytearray(header[Q4MU_TABLE:Q4MU_TABLE + 2 * Q4MU_PAGE])

    def put16(page, at, value):
        table[page * Q4MU_PAGE + at:page * Q4MU_PAGE + at + 2] = (value & 0xFFFF).to_bytes(2, "little")

    def put8(page, at, value):
        table[page * Q4MU_PAGE + at] = value & 0xFF

    def get16(page, at):
        return int.from_bytes(table[page * Q4MU_PAGE + at:page * Q4MU_PAGE + at + 2], "little")

    raw = data.decode("latin-1")
    limit = raw.find("/Type /XObject")
    text = [raw]
    for old, new in LETTERS:
        text[0] = replace_char(text[0], old, new, limit)
    second = q4mu_second_page(header)
    limited = int.from_bytes(header[6:8], "little") != 0xFFFF
    found = {}

    def field(page, key, pos, length, begin):
        hit = extract(text, key, begin, hexa)
        if hit is None:
            fail("page %d: %r not found" % (page + 1, key))
            return
        if hit[1] == 0:
            fail("page %d: %r has width 0" % (page + 1, key))
        if hit[0] + max(hit[1], 1) > 65536:
            fail("page %d: %r past 64 KiB" % (page + 1, key))
        put16(page, pos, hit[0])
        put8(page, length, hit[1])
        found[(page, key)] = hit

    def label(english):
        if hexa and english == "File Created at:":
            english = "Summary / Statistics"
        return labels.get(english, english)

    for page in range(2 if second else 1):
        humidity = page == 1 and second == "humidity"
        for english, pos, length in Q4MU_ROWS:
            if english == "Trips Remaining:" and not limited:
                continue
            # The high-temperature layout draws no bookmark count.
            if english == "Active Bookmarks:" and second == "ambient":
                continue
            if humidity and english == "Mean Kinetic Temp:":
                continue
            if humidity and english == "Memory Used:":
                put16(1, pos, get16(0, pos))
                put8(1, length, table[length])
                continue
            begin = 0
            if page == 1:
                begin = get16(0, 32) if english in ("EH:", "H:", "L:", "EL:") else get16(0, pos)
            shown = Q4MU_HUMIDITY.get(english, english) if humidity else english
            field(page, label(shown), pos, length, begin)
        for mark, pos, length in q4mu_marks(11 if humidity else 13):
            field(page, mark, pos, length, get16(0, pos) if page == 1 else 0)

    curve, bar, square = keys[0:3]
    curve2, bar2, square2 = (keys[3:6] + ["", "", ""])[:3]
    body = text[0]

    def number(word):
        try:
            return int(word)
        except ValueError:
            return 0

    def part(key, n):
        words = key.split(" ")
        return words[n - 1] if len(words) >= n else None

    def curve_entries(page, key, begin, height):
        at = body.find(key, begin) if key else -1
        if at < 0 or part(key, 2) is None:
            fail("page %d: curve key %r not found" % (page + 1, key))
            return
        start = at + 4
        put16(page, 0, start)
        put16(page, 2, body.find("S", start) - 4)
        put16(page, 4, number(part(key, 1)))
        put16(page, 6, number(part(key, 2)) - height)
        put16(page, 8, height)

    def bar_entries(page, key, begin):
        at = body.find(key, begin) if key else -1
        if at < 0 or part(key, 3) is None:
            fail("page %d: bar key %r not found" % (page + 1, key))
            return
        put16(page, 134, 60)
        put16(page, 132, at + 7)
        put8(page, 189, len(part(key, 3)))

    def square_entries(page, key, begin):
        at = body.find(key, begin) if key else -1
        if at < 0 or part(key, 3) is None:
            fail("page %d: square key %r not found" % (page + 1, key))
            return
        put16(page, 140, at)
        put8(page, 192, len(key))
        put8(page, 193, number(part(key, 3)))

    def alarm_lines(page, key, begin, chained):
        x, y = number(part(key, 1) or ""), number((part(key, 2) or "").split("\n")[0])
        for k in range(1, 5):
            at = body.find("%3d %3d m" % (x, y - k), max(begin, 0))
            if at < 0:
                fail("page %d: alarm line %d not found" % (page + 1, k))
                return
            value = at + 4
            end = body.find(" ", value)
            if end <= value:
                fail("page %d: alarm line %d has no number" % (page + 1, k))
            put16(page, 10 + 2 * (k - 1), value)
            put8(page, 164 + k - 1, end - value)
            if chained:
                begin = value

    curve_entries(0, curve, 0, 312)
    if second:
        curve_entries(1, curve2, get16(0, 0), 310 if second == "humidity" else 312)
    bar_entries(0, bar, 0)
    if second:
        bar_entries(1, bar2, get16(0, 132))
    square_entries(0, square, 0)
    if second:
        square_entries(1, square2, get16(0, 140) + 300)
    alarm_lines(0, curve, 0, False)
    if second:
        alarm_lines(1, curve2, get16(1, 0) - 200, True)
    return bytes(table), found


def q4mu(data, keys, filled_path):
    header = bytes.fromhex(keys["header"])
    hexa = keys.get("hex", False)
    if len(data) > 65535:
        fail("template of %d bytes: positions are 16-bit" % len(data))
    if any(b > 0x7E for b in data[16:]):
        fail("a byte outside ASCII")
    table, found = q4mu_table(data, header, keys.get("labels", {}), keys["keys"], hexa)
    raw = data.decode("latin-1")
    ranges = content_ranges(data)

    # Each field inside a content stream, none overlapping another.
    spans = []
    for (page, key), (offset, length) in found.items():
        width = 2 * length if hexa and not key.startswith("0.99") else length
        if not any(a <= offset and offset + width <= b for a, b in ranges):
            fail("page %d: %r outside the content streams" % (page + 1, key))
        spans.append((offset, offset + width, "%d:%s" % (page + 1, key)))
    spans.sort()
    for (s1, e1, k1), (s2, e2, k2) in zip(spans, spans[1:]):
        if s2 < e1:
            fail("%r and %r overlap" % (k1, k2))

    markers, shown = simulate_logger(data, ((key, o, n, key[1].startswith("0.99")) for key, (o, n) in found.items()),
                                     hexa, filled_path)
    marks = tuple(m for m, _, _ in q4mu_marks(13))
    for (page, key), value in markers.items():
        at = shown.find(value)
        if at < 0:
            fail("marker %r of %r not shown" % (value, key))
        elif key not in marks:
            label = shown.rfind(shown_form(key), 0, at)
            if label < 0 or re.search(r"Q[0-9A-Z]{2}", shown[label + len(shown_form(key)):at]):
                fail("marker %r not right after its label %r" % (value, key))
    for message in failures:
        print(message)
    json.dump({"table": table.hex().upper()}, sys.stdout)
    print()
    return 1 if failures else 0


def report(table):
    for message in failures:
        print(message)
    json.dump(table, sys.stdout)
    print()
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
