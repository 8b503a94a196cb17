"""make-languages.py stops the build on a reference sentence that would print a wrong number, and
names the language and the entry; a sentence with exactly %1$d, %2$d and %3$d, in any order, goes
in. Each case is a complete catalogue of the test's own, the only one in its po/ folder."""

import contextlib
import importlib.util
import io
import pathlib
import sys
import tempfile
import unittest

TOOLS = pathlib.Path(__file__).resolve().parents[1]
sys.path.insert(0, str(TOOLS))

import catalogue  # noqa: E402

spec = importlib.util.spec_from_file_location("make_languages", TOOLS / "make-languages.py")
make_languages = importlib.util.module_from_spec(spec)
spec.loader.exec_module(make_languages)

ENGLISH = catalogue.english()
HEADER = 'msgid ""\nmsgstr ""\n"Language: de\\n"\n"Content-Type: text/plain; charset=UTF-8\\n"\n'


def german_catalogue(reference):
    """A complete catalogue: every entry the English, the reference sentence as given."""
    entries = [catalogue.format_entry(e, reference if e.context == "reference" else e.msgid)
               for e in ENGLISH]
    return HEADER + "\n" + "\n\n".join(entries) + "\n"


class ReferenceSentence(unittest.TestCase):
    def build(self, reference):
        """Runs the build's step for the native programs on a po/ folder holding the German
        catalogue alone; the message it stopped with, or None when it wrote the tables."""
        with tempfile.TemporaryDirectory() as folder:
            po = pathlib.Path(folder, "po")
            po.mkdir()
            (po / "de.po").write_text(german_catalogue(reference), encoding="utf-8")
            output = pathlib.Path(folder, "out")
            output.mkdir()
            kept = catalogue.PO_DIR
            catalogue.PO_DIR = po
            try:
                with contextlib.redirect_stderr(io.StringIO()):
                    make_languages.write_cpp(output, ENGLISH)
            except SystemExit as stopped:
                return str(stopped.code)
            finally:
                catalogue.PO_DIR = kept
            self.assertIn('.Tag = "de"', (output / "Translations.cpp").read_text(encoding="utf-8"))
            return None

    def test_stops_on_every_wrong_set_of_specifiers(self):
        cases = {
            "Seite %1$d, Spalte %d, ab etwa Zeile %3$d.": ["%2$d is missing", "%d is no specifier"],
            "Seite %1$d, ab etwa Zeile %3$d.": ["%2$d is missing"],
            "Seite %1$d, Spalte %2$s, ab etwa Zeile %3$d.": ["%2$d is missing", "%2$s is no"],
            "Seite %1$d, Spalte %2$d, ab etwa Zeile %4$d.": ["%3$d is missing", "%4$d is no"],
            "Seite %1$d, Spalte %2$d, Zeile %3$d, noch einmal Seite %1$d.": ["%1$d is there 2"],
            "Seite %1$d, Spalte %2$d, ab etwa Zeile %3$d, 100 % sicher.": ["% s is no specifier"],
        }
        for reference, said in cases.items():
            with self.subTest(reference):
                stopped = self.build(reference)
                self.assertIsNotNone(stopped, "the build went on")
                self.assertIn("po/de.po", stopped)
                self.assertIn('entry "reference"', stopped)
                self.assertIn(reference, stopped)
                for part in said:
                    self.assertIn(part, stopped)

    def test_takes_the_three_specifiers_in_any_order(self):
        for reference in ("Seite %1$d, Spalte %2$d, ab etwa Zeile %3$d.",
                          "Zeile %3$d der Spalte %2$d auf Seite %1$d, zu 100 %% sicher."):
            with self.subTest(reference):
                self.assertIsNone(self.build(reference))


if __name__ == "__main__":
    unittest.main()
