#!/usr/bin/env python3
"""The catalogue checker's rules, each shown on a small catalogue of fixtures/.

Usage: tst_checkcatalogues.py [--lupdate PATH]  (unittest's own options follow)
"""
import io
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
FIXTURES = os.path.join(HERE, "fixtures")
sys.path.insert(0, HERE)
import check_catalogues as checker  # noqa: E402

LUPDATE = checker.DEFAULT_LUPDATE

# fixture, forms it is read against ("program": the program's .ui files,
# "fixture": fixtures/clash.ui), the rules it breaks (empty: it passes).
CASES = [
    ("good.ts", "program", []),
    ("good_cjk.ts", "program", []),
    ("placeholders.ts", "program", ["placeholders"]),
    ("plural.ts", "program", ["plural"]),
    ("printf.ts", "program", ["printf"]),
    ("html.ts", "program", ["html"]),
    ("blanks.ts", "program", ["outer blanks"]),
    ("lineends.ts", "program", ["line ends"]),
    ("lineends_cr.ts", "program", ["line ends"]),
    ("accelerator.ts", "program", ["accelerator"]),
    ("accelerator_literal.ts", "program", ["accelerator"]),
    ("shortcut.ts", "program", ["shortcut"]),
    ("shortcut_form.ts", "program", ["shortcut"]),
    ("shortcut_fixtureform.ts", "fixture", ["shortcut"]),
    ("datetime.ts", "program", ["date-time format"]),
    ("datetime_literal.ts", "program", ["date-time format"]),
    ("unfinished.ts", "program", ["unfinished"]),
    ("unfinished_empty.ts", "program", ["unfinished"]),
    ("unfinished_plural.ts", "program", ["unfinished"]),
    ("damaged.ts", "program", ["parse"]),
    ("clash.ts", "fixture", ["accelerator clash", "accelerator clash"]),
    ("clash_good.ts", "fixture", []),
    ("clash_cjk.ts", "fixture", ["accelerator clash"]),
]


def Fixture(name):
    return os.path.join(FIXTURES, name)


def Check(argv):
    out = io.StringIO()
    status = checker.Run(argv + ["--source-dir", ROOT, "--lupdate", LUPDATE], out)
    return status, out.getvalue()


class Rules(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        dirs = checker.BuildSettings(ROOT)[0]
        cls.forms = {"program": checker.ReadForms(ROOT, dirs), "fixture": [checker.Form(Fixture("clash.ui"))]}

    def test_cases(self):
        for name, forms, rules in CASES:
            with self.subTest(fixture=name):
                faults, _ = checker.CheckCatalogue(Fixture(name), self.forms[forms], False)
                self.assertEqual(sorted(fault.rule for fault in faults), sorted(rules),
                                 "\n".join(str(fault) for fault in faults))
                for fault in faults:
                    # A fault names its file, the rule and, for a message, its context and source.
                    line = str(fault)
                    self.assertTrue(line.startswith(Fixture(name) + ": [%s]" % fault.rule), line)
                    if fault.rule != "parse":
                        self.assertTrue(fault.context)
                        self.assertIn(" context %s, source " % fault.context, line)

    def test_clash_names_both_texts_and_where(self):
        faults, _ = checker.CheckCatalogue(Fixture("clash.ts"), self.forms["fixture"], False)
        lines = sorted(str(fault) for fault in faults)
        self.assertEqual(len(lines), 2, lines)
        self.assertIn('"&s" used 2 times in page m_tabGeneral (clash.ui)', lines[0])
        self.assertIn('"&Schreiben"', lines[0])
        self.assertIn('"&Schließen"', lines[0])
        self.assertIn('"&e" used 2 times in menu menuFile (clash.ui)', lines[1])
        self.assertIn('"&Erstellen"', lines[1])
        self.assertIn('"Be&enden"', lines[1])

    def test_unfinished_counted(self):
        _, counts = checker.CheckCatalogue(Fixture("unfinished_plural.ts"), [], True)
        self.assertEqual(counts, (1, 1))
        faults, counts = checker.CheckCatalogue(Fixture("good.ts"), [], False)
        self.assertEqual((faults, counts), ([], (17, 0)))


class Texts(unittest.TestCase):
    def test_percent_tokens(self):
        rows = [
            ("%1 of %2", "arg", ["%1", "%2"]),
            ("%2sec.", "arg", ["%2"]),
            ("%L1 %10", "arg", ["%L1", "%10"]),
            ("%n file(s)", "plural", ["%n"]),
            ("%d of %s, 0x%02X, %.1f, %-5s, 100%%", "printf", ["%d", "%s", "%02X", "%.1f", "%-5s", "%%"]),
            ("50 % des valeurs, %RH, %rF, %)", "printf", []),
        ]
        for text, group, expected in rows:
            with self.subTest(text=text):
                self.assertEqual(checker.PercentTokens(text, group), expected)

    def test_accelerators(self):
        rows = [("&Open", ["O"]), ("Save && Close", []), ("Date & Time", []), ("ファイル(&F)", ["F"]),
                ("Ontario &amp; Quebec", []), ("&#38;x", []), ("trailing &", []), ("a&&&b", ["b"])]
        for text, expected in rows:
            with self.subTest(text=text):
                self.assertEqual(checker.Accelerators(text), expected)

    def test_date_time_formats(self):
        rows = [("dd/MM/yyyy hh:mm", True), ("yy'd' hh'h'mm'm'", True), ("hh'h'mm'm'", True),
                ("zzz'd' hh'h'mm'm'ss's'", True), ("days", False), ("a.m.", False), ("Date", False),
                ("mm", False), ("dd", False), ("ms", False)]
        for text, expected in rows:
            with self.subTest(text=text):
                self.assertEqual(checker.IsDateTimeFormat(text), expected)

    def test_key_sequences(self):
        rows = [("Ctrl+S", True), ("Ctrl+Shift+F5", True), ("F5", True), ("Ctrl+C, Ctrl+V", True),
                ("Ctrl+Del", True), ("Del", False), ("Save", False), ("F", False), ("Ctrl", False)]
        for text, expected in rows:
            with self.subTest(text=text):
                self.assertEqual(bool(checker.KEY_SEQUENCE.fullmatch(text)), expected)


class Glossaries(unittest.TestCase):
    def test_glossaries(self):
        rows = [("glossary_good.qph", []), ("glossary_damaged.qph", ["does not parse"]),
                ("glossary_short.qph", ["no translation of the term"]), ("glossary_none.qph", ["missing"])]
        for name, details in rows:
            with self.subTest(glossary=name):
                faults = checker.CheckGlossary(Fixture(name), False)
                self.assertEqual([re.sub(":.*", "", fault.detail) for fault in faults], details)
                self.assertTrue(all(fault.rule == "glossary" for fault in faults))


class CommandLine(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="catalogues")
        self.addCleanup(shutil.rmtree, self.folder)

    def Place(self, fixture, name):
        path = os.path.join(self.folder, name)
        shutil.copy(Fixture(fixture), path)
        return path

    def test_exit_status(self):
        rows = [
            (["good.ts"], [], 0, "0 fault(s)"),
            (["unfinished.ts"], [], 1, "[unfinished]"),
            (["unfinished.ts"], ["--allow-unfinished"], 0, "1 unfinished (allowed)"),
            (["good.ts", "html.ts"], [], 1, "1 fault(s), html 1"),
            (["glossary_damaged.qph"], [], 1, "[glossary]"),
        ]
        for files, options, status, shown in rows:
            with self.subTest(files=files, options=options):
                got, out = Check([Fixture(name) for name in files] + options + ["--no-step"])
                self.assertEqual(got, status, out)
                self.assertIn(shown, out)

    def test_catalogue_brings_its_glossary(self):
        catalogue = self.Place("good.ts", "VexloManager_de.ts")
        status, out = Check([catalogue, "--no-step"])
        self.assertEqual(status, 1, out)
        self.assertIn("glossary_de.qph: [glossary]: missing", out)
        status, out = Check([catalogue, "--no-step", "--allow-unfinished"])
        self.assertEqual(status, 0, out)
        self.Place("glossary_good.qph", "glossary_de.qph")
        status, out = Check([catalogue, "--no-step"])
        self.assertEqual(status, 0, out)


class InStep(unittest.TestCase):
    """A catalogue that lupdate made from the program passes; one text more or less fails."""

    def setUp(self):
        if not shutil.which(LUPDATE):
            self.skipTest("lupdate is not installed")
        self.folder = tempfile.mkdtemp(prefix="catalogues")
        self.addCleanup(shutil.rmtree, self.folder)
        self.catalogue = os.path.join(self.folder, "VexloManager_de.ts")
        shutil.copy(Fixture("glossary_good.qph"), os.path.join(self.folder, "glossary_de.qph"))
        dirs, options = checker.BuildSettings(ROOT)
        project = checker.WriteProject(os.path.join(self.folder, "project.json"), ROOT, dirs, [self.catalogue])
        subprocess.run([LUPDATE, "-project", project] + options, check=True, capture_output=True)

    def Edit(self, old, new):
        with open(self.catalogue, encoding="utf-8") as handle:
            text = handle.read()
        self.assertIn(old, text)
        with open(self.catalogue, "w", encoding="utf-8") as handle:
            handle.write(text.replace(old, new, 1))

    def test_fresh_catalogue_is_in_step(self):
        status, out = Check([self.catalogue, "--allow-unfinished"])
        self.assertEqual(status, 0, out)

    def test_text_missing_from_catalogue(self):
        self.Edit("    <message>\n        <source>Logger</source>\n"
                  "        <translation type=\"unfinished\"></translation>\n    </message>\n", "")
        status, out = Check([self.catalogue, "--allow-unfinished"])
        self.assertEqual(status, 1, out)
        self.assertRegex(out, r'\[in step\] context \w+, source "Logger": in the code, missing from the catalogue')

    def test_text_no_longer_in_code(self):
        self.Edit("</TS>", "<context>\n    <name>CGone</name>\n    <message>\n        <source>Old text</source>\n"
                  "        <translation>Alter Text</translation>\n    </message>\n</context>\n</TS>")
        status, out = Check([self.catalogue, "--allow-unfinished"])
        self.assertEqual(status, 1, out)
        self.assertIn('[in step] context CGone, source "Old text": in the catalogue, no longer in the code', out)

    def test_reordered_catalogue(self):
        # Same texts, another order: lupdate would rewrite the file.
        self.Edit("<context>", "<context>\n    <name>AFirst</name>\n</context>\n<context>")
        status, out = Check([self.catalogue, "--allow-unfinished"])
        self.assertEqual(status, 1, out)
        self.assertIn("lupdate rewrites the file", out)


if __name__ == "__main__":
    if len(sys.argv) > 2 and sys.argv[1] == "--lupdate":
        LUPDATE = sys.argv[2]
        del sys.argv[1:3]
    unittest.main()
