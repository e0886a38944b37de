#!/usr/bin/env python3
"""Checks the interface catalogues resources/lang/VexloManager_*.ts.

Rules, each named in the fault lines:
  in step          an lupdate run into a scratch copy (the options and sources
                   of CMakeLists.txt's qt_add_translations) changes nothing
  unfinished       no unfinished or empty translation, every plural form filled
  placeholders     %1..%99 the same multiset (order may change)
  plural           %n kept where the source has it, none added
  printf           printf conversions (%d, %s, %02X, %.1f, %%) the same, in order
  html             the same HTML tags in the same order
  outer blanks     leading and trailing white space exactly as in the source
  line ends        as many \\n and as many \\r as the source
  accelerator      an "&" mnemonic exactly where the source has one ("&&" is a
                   literal ampersand, "&amp;" an entity)
  accelerator clash  one mnemonic letter per menu, per menu bar and per dialog
                   or tab page of a form (.ui), CJK "(&F)" counted as F
  shortcut         shortcut properties of the forms and texts that read as key
                   sequences ("Ctrl+S", "F5") stay as written
  date-time format format texts keep their field letters outside quotes
  glossary         resources/lang/glossary_xx.qph exists, parses as a phrase book
                   and holds the glossary's terms

Usage: check_catalogues.py [--no-step] [--allow-unfinished] [--lupdate PATH]
                           [--source-dir DIR] [FILE.ts|FILE.qph ...]
Without files every catalogue of the eleven languages and its glossary is
checked. A catalogue named VexloManager_xx.ts brings the glossary beside it.
--allow-unfinished counts unfinished entries and missing glossaries without
failing (catalogues still being written).
Exit status 0 when no rule is broken.
"""
import argparse
import collections
import glob
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

LANGUAGES = ("cn", "dk", "de", "fr", "nl", "it", "pl", "pt", "jp", "es", "vn")
GLOSSARY_TERMS = ("logger", "alarm", "alarm limit", "sampling interval", "start delay", "trip",
                  "bookmark", "MKT", "audit trail", "calibration", "certificate", "reassessment",
                  "template", "time zone", "daylight saving")
DEFAULT_LUPDATE = "/usr/lib/qt6/bin/lupdate"

# Qt's arguments (%1..%99, %L1), the plural %n (%Ln), and printf conversions.
# A digit right after "%" is Qt's argument, so "%2sec." is %2 and text.
PERCENT = re.compile(r"%(?:(?P<arg>L?[1-9]\d?)|(?P<plural>L?n)|(?P<printf>%|[-+#0]*(?:\d+|\*)?"
                     r"(?:\.(?:\d+|\*))?(?:hh|h|ll|l|L|q|j|z|t)?[diouxXeEfFgGaAcsp]))")
HTML_TAG = re.compile(r"<\s*(/?)\s*(html|head|body|meta|style|title|p|br|hr|b|i|u|s|em|strong|small|big|"
                      r"sub|sup|tt|code|pre|kbd|cite|span|a|font|div|center|nobr|table|thead|tbody|tr|td|"
                      r"th|ul|ol|li|dl|dt|dd|blockquote|img|qt|h[1-6])\b[^<>]*>", re.IGNORECASE)
ENTITY = re.compile(r"&(?:#\d+|#x[0-9A-Fa-f]+|[A-Za-z]+);")
KEY_NAMES = ("Del|Delete|Ins|Insert|Esc|Escape|Return|Enter|Tab|Backtab|Backspace|Home|End|PgUp|PgDown|"
             "Space|Up|Down|Left|Right|Print|Pause|Plus|Minus")
MODIFIER = r"(?:Ctrl|Shift|Alt|Meta|Cmd|Num)\+"
KEY_SEQUENCE = re.compile(r"(?:(?:%s)+(?:F\d{1,2}|%s|\S)|F\d{1,2})(?:, (?:(?:%s)*(?:F\d{1,2}|%s|\S)))*"
                          % (MODIFIER, KEY_NAMES, MODIFIER, KEY_NAMES))
DATE_FIELDS = re.compile(r"d{1,4}|M{1,4}|yyyy|yy|hh?|HH?|mm?|ss?|z{1,3}|AP|ap|A|a|t")
DATE_LETTERS = "dMyhHmsztAaPp"


class Fault:
    def __init__(self, path, rule, detail, context="", source=None, failing=True):
        self.path, self.rule, self.detail = path, rule, detail
        self.context, self.source, self.failing = context, source, failing

    def __str__(self):
        where = ""
        if self.context:
            where += " context %s" % self.context
        if self.source is not None:
            where += ", source %s" % json.dumps(self.source, ensure_ascii=False)
        return "%s: [%s]%s: %s" % (self.path, self.rule, where, self.detail)


def Text(element):
    """The text of an element; lupdate writes a control character such as a
    carriage return as <byte value="xd"/>."""
    if element is None:
        return ""
    text = element.text or ""
    for child in element:
        if child.tag == "byte":
            value = child.get("value", "")
            text += chr(int(value[1:], 16) if value.startswith("x") else int(value))
        text += child.tail or ""
    return text


class Message:
    def __init__(self, context, element):
        self.context = context
        self.source = Text(element.find("source"))
        self.comment = Text(element.find("comment"))
        self.numerus = element.get("numerus") == "yes"
        translation = element.find("translation")
        self.kind = translation.get("type", "") if translation is not None else "unfinished"
        if translation is None:
            self.forms = []
        elif self.numerus:
            self.forms = [Text(form) for form in translation.findall("numerusform")]
        else:
            self.forms = [Text(translation)]

    @property
    def key(self):
        return (self.context, self.source, self.comment)

    @property
    def obsolete(self):
        return self.kind in ("obsolete", "vanished")

    @property
    def unfinished(self):
        return self.kind == "unfinished" or not self.forms or any(not form for form in self.forms)


def ReadCatalogue(path):
    root = ET.parse(path).getroot()
    if root.tag != "TS":
        raise ValueError("root element is <%s>, not <TS>" % root.tag)
    messages = []
    for context in root.iter("context"):
        name = context.findtext("name") or ""
        messages.extend(Message(name, element) for element in context.findall("message"))
    return root.get("language", ""), messages


# --- text rules -----------------------------------------------------------------

def PercentTokens(text, group):
    return [match.group(0) for match in PERCENT.finditer(text) if match.group(group)]


def HtmlTags(text):
    return [match.group(1) + match.group(2).lower() for match in HTML_TAG.finditer(text)]


def Blanks(text):
    stripped = text.strip()
    if not stripped:
        return text, ""
    start = text.index(stripped)
    return text[:start], text[start + len(stripped):]


def Ampersands(text):
    """The mnemonic letters of a text as Qt reads them, and how many single "&"
    stand before a blank ("Date & Time": no mnemonic, but a widget drops it)."""
    letters, loose = [], 0
    i = 0
    while i < len(text):
        if text[i] != "&":
            i += 1
            continue
        entity = ENTITY.match(text, i)
        if entity:
            i = entity.end()
        elif text.startswith("&&", i):
            i += 2
        elif i + 1 < len(text) and not text[i + 1].isspace():
            letters.append(text[i + 1])
            i += 2
        else:
            loose += 1
            i += 1
    return letters, loose


def Accelerators(text):
    return Ampersands(text)[0]


def DateTimeParts(text):
    """Field-letter runs outside quotes and whether a quoted literal was seen."""
    fields, quoted, inside, i = [], False, False, 0
    while i < len(text):
        ch = text[i]
        if ch == "'":
            if text.startswith("''", i):
                i += 2
                continue
            inside = not inside
            quoted = True
        elif not inside and ch in DATE_LETTERS:
            j = i
            while j < len(text) and text[j] == ch:
                j += 1
            # "AP" and "ap" are one field.
            if ch in "Aa" and j < len(text) and text[j] == ("P" if ch == "A" else "p"):
                j += 1
            fields.append(text[i:j])
            i = j
            continue
        i += 1
    return fields, quoted


def IsDateTimeFormat(text):
    """A text made only of date-time fields, separators and quoted literals."""
    unquoted = re.sub(r"'[^']*'", "", text)
    if re.search(r"[A-Za-z]", re.sub(r"[%s]" % DATE_LETTERS, "", unquoted)):
        return False
    fields, quoted = DateTimeParts(text)
    if len(fields) < 2 or not all(DATE_FIELDS.fullmatch(field) for field in fields):
        return False
    if not any(field[0] in "dMyhH" and len(field) >= 2 for field in fields):
        return False
    return quoted or bool(re.search(r"[:/.\- ]", unquoted))


def CheckText(message, translation, shortcut):
    """The text rules a translation breaks, as (rule, detail) pairs."""
    source = message.source
    faults = []
    if shortcut and translation != source:
        faults.append(("shortcut", "translated as %s; a shortcut stays as written"
                       % json.dumps(translation, ensure_ascii=False)))
    if collections.Counter(PercentTokens(source, "arg")) != collections.Counter(PercentTokens(translation, "arg")):
        faults.append(("placeholders", "source has %s, translation %s"
                       % (sorted(PercentTokens(source, "arg")), sorted(PercentTokens(translation, "arg")))))
    if bool(PercentTokens(source, "plural")) != bool(PercentTokens(translation, "plural")):
        faults.append(("plural", "%%n in the source: %s, in the translation: %s"
                       % (bool(PercentTokens(source, "plural")), bool(PercentTokens(translation, "plural")))))
    if PercentTokens(source, "printf") != PercentTokens(translation, "printf"):
        faults.append(("printf", "source has %s, translation %s"
                       % (PercentTokens(source, "printf"), PercentTokens(translation, "printf"))))
    if HtmlTags(source) != HtmlTags(translation):
        faults.append(("html", "source tags %s, translation tags %s" % (HtmlTags(source), HtmlTags(translation))))
    if Blanks(source) != Blanks(translation):
        faults.append(("outer blanks", "source %s, translation %s"
                       % (json.dumps(Blanks(source)), json.dumps(Blanks(translation)))))
    for end, name in (("\n", "\\n"), ("\r", "\\r")):
        if source.count(end) != translation.count(end):
            faults.append(("line ends", "%d %s in the source, %d in the translation"
                           % (source.count(end), name, translation.count(end))))
    (source_letters, source_loose), (letters, loose) = Ampersands(source), Ampersands(translation)
    if len(source_letters) != len(letters) or (loose and not source_loose):
        faults.append(("accelerator", "%d mnemonic(s) and %d single \"&\" in the source, %d and %d in the "
                       "translation (\"&&\" for a literal &)" % (len(source_letters), source_loose, len(letters), loose)))
    if IsDateTimeFormat(source) and DateTimeParts(source)[0] != DateTimeParts(translation)[0]:
        faults.append(("date-time format", "fields %s in the source, %s in the translation; quote literal letters"
                       % (DateTimeParts(source)[0], DateTimeParts(translation)[0])))
    return faults


# --- forms ----------------------------------------------------------------------

PAGED = ("QTabWidget", "QStackedWidget", "QToolBox")
TEXT_PROPERTIES = {"QLabel": "text", "QPushButton": "text", "QCheckBox": "text", "QRadioButton": "text",
                   "QToolButton": "text", "QCommandLinkButton": "text", "QGroupBox": "title"}


class FormText:
    def __init__(self, element, what):
        self.source = element.text or ""
        self.comment = element.get("comment", "")
        self.notr = element.get("notr") == "true"
        self.what = what


def PropertyString(widget, name, tag="property"):
    for prop in widget.findall(tag):
        if prop.get("name") == name:
            return prop.find("string")
    return None


class Form:
    """The texts of one .ui form that share a mnemonic space, and its shortcuts."""

    def __init__(self, path):
        root = ET.parse(path).getroot()
        self.path = path
        self.context = root.findtext("class") or ""
        self.scoped = []       # (page chain, FormText)
        self.menus = []        # (menu name, [FormText])
        self.shortcuts = []    # FormText
        actions = {}
        for action in root.iter("action"):
            text = PropertyString(action, "text")
            if text is not None:
                actions[action.get("name")] = FormText(text, "action " + action.get("name", ""))
            shortcut = PropertyString(action, "shortcut")
            if shortcut is not None:
                self.shortcuts.append(FormText(shortcut, "action " + action.get("name", "")))
        top = root.find("widget")
        if top is not None:
            self._Walk(top, (), actions)

    def _Walk(self, widget, chain, actions):
        kind, name = widget.get("class", ""), widget.get("name", "")
        shortcut = PropertyString(widget, "shortcut")
        if shortcut is not None:
            self.shortcuts.append(FormText(shortcut, "%s %s" % (kind, name)))
        if kind in ("QMenu", "QMenuBar"):
            self._Menu(widget, actions)
            return
        prop = TEXT_PROPERTIES.get(kind)
        text = PropertyString(widget, prop) if prop else None
        if text is not None:
            self.scoped.append((chain, FormText(text, "%s %s" % (kind, name))))
        for child in self._Children(widget):
            inner = chain
            if kind in PAGED:
                title = PropertyString(child, "title", "attribute")
                if title is None:
                    title = PropertyString(child, "label", "attribute")
                if title is not None:
                    self.scoped.append((chain, FormText(title, "page %s of %s" % (child.get("name"), name))))
                inner = chain + (child.get("name", ""),)
            self._Walk(child, inner, actions)

    @staticmethod
    def _Children(widget):
        found = []

        def Collect(element):
            for child in element:
                if child.tag == "widget":
                    found.append(child)
                elif child.tag in ("layout", "item"):
                    Collect(child)
        Collect(widget)
        return found

    def _Menu(self, menu, actions):
        submenus = {child.get("name"): child for child in menu.findall("widget")}
        entries = []
        for added in menu.findall("addaction"):
            name = added.get("name")
            if name in submenus:
                title = PropertyString(submenus[name], "title")
                if title is not None:
                    entries.append(FormText(title, "menu " + name))
            elif name in actions:
                entries.append(actions[name])
        self.menus.append((menu.get("name", ""), entries))
        for child in submenus.values():
            self._Walk(child, (), actions)

    def Groups(self):
        """Lists of texts whose mnemonics must differ, each with a name."""
        groups = [("menu " + name, entries) for name, entries in self.menus]
        chains = sorted({chain for chain, _ in self.scoped})
        for chain in chains:
            members = [text for other, text in self.scoped if chain[:len(other)] == other]
            groups.append(("page " + "/".join(chain) if chain else "dialog " + self.context, members))
        return groups


def ReadForms(root, dirs):
    forms = []
    for directory in dirs:
        for path in sorted(glob.glob(os.path.join(root, directory, "**", "*.ui"), recursive=True)):
            forms.append(Form(path))
    return forms


# --- catalogue checks -----------------------------------------------------------

def CheckCatalogue(path, forms, allow_unfinished):
    faults = []
    try:
        messages = ReadCatalogue(path)[1]
    except (ET.ParseError, ValueError, OSError) as error:
        return [Fault(path, "parse", str(error))], None
    shortcuts = {(form.context, text.source, text.comment) for form in forms for text in form.shortcuts}
    shown = {}
    unfinished = 0
    live = [message for message in messages if not message.obsolete]
    for message in live:
        if message.unfinished:
            unfinished += 1
            what = "empty plural form" if message.numerus and message.forms and any(message.forms) \
                else "not translated"
            faults.append(Fault(path, "unfinished", what, message.context, message.source, not allow_unfinished))
        shortcut = message.key in shortcuts or bool(KEY_SEQUENCE.fullmatch(message.source))
        for form in message.forms:
            if not form:
                continue
            for rule, detail in CheckText(message, form, shortcut):
                faults.append(Fault(path, rule, detail, message.context, message.source))
        if message.forms and message.forms[0]:
            shown[message.key] = message.forms[0]
    faults.extend(CheckMnemonics(path, forms, shown))
    return faults, (len(live), unfinished)


def CheckMnemonics(path, forms, shown):
    faults = []
    for form in forms:
        reported = set()
        for group, members in form.Groups():
            by_letter = collections.defaultdict(list)
            for text in members:
                shown_text = text.source if text.notr else shown.get((form.context, text.source, text.comment),
                                                                      text.source)
                for letter in Accelerators(shown_text):
                    by_letter[letter.lower()].append((text, shown_text))
            for letter, users in sorted(by_letter.items()):
                if len(users) < 2:
                    continue
                ids = frozenset(id(text) for text, _ in users)
                if ids in reported:
                    continue
                reported.add(ids)
                names = "; ".join("%s %s" % (text.what, json.dumps(shown_text, ensure_ascii=False))
                                  for text, shown_text in users)
                faults.append(Fault(path, "accelerator clash", "\"&%s\" used %d times in %s (%s): %s"
                                    % (letter, len(users), group, os.path.basename(form.path), names),
                                    form.context, users[0][0].source))
    return faults


def CheckGlossary(path, allow_unfinished):
    if not os.path.exists(path):
        return [Fault(path, "glossary", "missing", failing=not allow_unfinished)]
    try:
        root = ET.parse(path).getroot()
    except (ET.ParseError, OSError) as error:
        return [Fault(path, "glossary", "does not parse: %s" % error)]
    if root.tag != "QPH" or not root.get("language"):
        return [Fault(path, "glossary", "root is <%s %s>, not <QPH language=\"..\">" % (root.tag, root.attrib))]
    faults = []
    terms = {}
    for phrase in root.findall("phrase"):
        source, target = (phrase.findtext("source") or "").strip(), (phrase.findtext("target") or "").strip()
        if not source or not target:
            faults.append(Fault(path, "glossary", "a phrase without source or target", source=source))
        terms[source.lower()] = target
    for term in GLOSSARY_TERMS:
        if not terms.get(term.lower()):
            faults.append(Fault(path, "glossary", "no translation of the term", source=term))
    return faults


# --- in step with the code ------------------------------------------------------

def BuildSettings(root):
    """The folders of the program's sources and lupdate's options, as CMakeLists.txt names them."""
    with open(os.path.join(root, "CMakeLists.txt"), encoding="utf-8") as handle:
        text = handle.read()
    dirs = re.search(r"set\(VEXLO_DIRS\s+([^)]*)\)", text)
    options = re.search(r"LUPDATE_OPTIONS\s+([^)\n]*)", text)
    if not dirs:
        raise ValueError("CMakeLists.txt sets no VEXLO_DIRS")
    return dirs.group(1).split(), options.group(1).split() if options else []


def ProgramSources(root, dirs):
    sources = []
    for directory in dirs:
        for ext in ("cpp", "h", "ui"):
            sources.extend(glob.glob(os.path.join(root, directory, "**", "*." + ext), recursive=True))
    # CMake's glob order: lupdate keeps the messages of a context in the order it meets them.
    return sorted(os.path.abspath(path) for path in sources)


def WriteProject(path, root, dirs, translations):
    """An lupdate project over the program's sources, as qt_add_translations writes one."""
    with open(path, "w", encoding="utf-8") as handle:
        json.dump({"projectFile": os.path.join(root, "CMakeLists.txt"), "includePaths": [root],
                   "sources": ProgramSources(root, dirs), "translations": translations}, handle)
    return path


def CheckStep(paths, root, dirs, options, lupdate):
    if not shutil.which(lupdate):
        return [Fault(path, "in step", "lupdate not found at %s" % lupdate) for path in paths]
    faults = []
    with tempfile.TemporaryDirectory(prefix="catalogues") as scratch:
        copies = []
        for index, path in enumerate(paths):
            folder = os.path.join(scratch, str(index))
            os.mkdir(folder)
            copies.append(shutil.copy(path, folder))
        project = WriteProject(os.path.join(scratch, "project.json"), root, dirs, copies)
        run = subprocess.run([lupdate, "-project", project] + options, capture_output=True, text=True)
        if run.returncode != 0:
            return [Fault(path, "in step", "lupdate failed: %s" % (run.stderr or run.stdout).strip())
                    for path in paths]
        for path, copy in zip(paths, copies):
            with open(path, "rb") as a, open(copy, "rb") as b:
                before, after = a.read(), b.read()
            if before == after:
                continue
            faults.extend(StepDifference(path, copy, before, after))
    return faults


def StepDifference(path, copy, before, after):
    try:
        old = {message.key for message in ReadCatalogue(path)[1] if not message.obsolete}
        new = {message.key for message in ReadCatalogue(copy)[1] if not message.obsolete}
    except (ET.ParseError, ValueError) as error:
        return [Fault(path, "in step", "lupdate's copy does not parse: %s" % error)]
    faults = [Fault(path, "in step", "in the code, missing from the catalogue", key[0], key[1])
              for key in sorted(new - old)]
    faults += [Fault(path, "in step", "in the catalogue, no longer in the code", key[0], key[1])
               for key in sorted(old - new)]
    if not faults:
        line = next(i for i, (a, b) in enumerate(zip(before.splitlines() + [b""], after.splitlines() + [b""]))
                    if a != b) + 1
        faults.append(Fault(path, "in step", "lupdate rewrites the file from line %d (order or form)" % line))
    return faults


# --- main -----------------------------------------------------------------------

def Run(argv, out=sys.stdout):
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("files", nargs="*", help="catalogues (.ts) and glossaries (.qph) to check")
    parser.add_argument("--no-step", action="store_true", help="skip the lupdate comparison")
    parser.add_argument("--allow-unfinished", action="store_true",
                        help="report unfinished entries without failing")
    parser.add_argument("--lupdate", default=DEFAULT_LUPDATE)
    parser.add_argument("--source-dir", default=os.path.dirname(os.path.dirname(os.path.dirname(
        os.path.abspath(__file__)))))
    args = parser.parse_args(argv)
    root = os.path.abspath(args.source_dir)
    lang = os.path.join(root, "resources", "lang")

    faults = []
    if args.files:
        catalogues = [path for path in args.files if not path.endswith(".qph")]
        glossaries = [path for path in args.files if path.endswith(".qph")]
        for path in catalogues:
            name = re.fullmatch(r"VexloManager_(\w+)\.ts", os.path.basename(path))
            if name:
                glossaries.append(os.path.join(os.path.dirname(path), "glossary_%s.qph" % name.group(1)))
    else:
        catalogues = [os.path.join(lang, "VexloManager_%s.ts" % code) for code in LANGUAGES]
        glossaries = [os.path.join(lang, "glossary_%s.qph" % code) for code in LANGUAGES]
    present = []
    for path in catalogues:
        if os.path.exists(path):
            present.append(path)
        else:
            faults.append(Fault(path, "parse", "missing"))

    dirs, options = BuildSettings(root)
    forms = ReadForms(root, dirs)
    counts = {}
    for path in present:
        found, count = CheckCatalogue(path, forms, args.allow_unfinished)
        faults.extend(found)
        if count:
            counts[path] = count
    if not args.no_step and present:
        faults.extend(CheckStep(present, root, dirs, options, args.lupdate))
    for path in sorted(set(glossaries)):
        faults.extend(CheckGlossary(path, args.allow_unfinished))

    failing = [fault for fault in faults if fault.failing]
    for fault in failing:
        print(fault, file=out)
    for path, (entries, unfinished) in sorted(counts.items()):
        note = " (allowed)" if unfinished and args.allow_unfinished else ""
        print("%s: %d entries, %d unfinished%s" % (path, entries, unfinished, note), file=out)
    by_rule = collections.Counter(fault.rule for fault in failing)
    print("%d fault(s)%s" % (len(failing), "".join(", %s %d" % item for item in sorted(by_rule.items()))),
          file=out)
    return 1 if failing else 0


if __name__ == "__main__":
    sys.exit(Run(sys.argv[1:]))
