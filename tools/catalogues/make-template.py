#!/usr/bin/env python3
"""Writes po/ostrevan.pot, the template every language's catalogue follows, from the English texts
in the sources. Run it after changing an English text; the tests fail while the template is stale.

Usage: make-template.py [OUTPUT]   (po/ostrevan.pot by default)
       make-template.py --check    fails if po/ostrevan.pot is not what the sources make
"""

import sys

import catalogue

HEADER = '''# The words of Ostrevan, the oracle for writers who are stuck.
# This file is written by tools/catalogues/make-template.py from the English in the sources.
# How to translate them: docs/translating.md.
msgid ""
msgstr ""
"Project-Id-Version: Ostrevan\\n"
"Language: \\n"
"MIME-Version: 1.0\\n"
"Content-Type: text/plain; charset=UTF-8\\n"
"Content-Transfer-Encoding: 8bit\\n"
'''


def template():
    return HEADER + "".join("\n" + catalogue.format_entry(e) + "\n" for e in catalogue.english())


if __name__ == "__main__":
    if sys.argv[1:] == ["--check"]:
        current = (catalogue.PO_DIR / "ostrevan.pot").read_text(encoding="utf-8")
        if current != template():
            sys.exit("po/ostrevan.pot is stale: run tools/catalogues/make-template.py, then "
                     "msgmerge every catalogue with it")
        sys.exit(0)
    output = sys.argv[1] if len(sys.argv) > 1 else catalogue.PO_DIR / "ostrevan.pot"
    with open(output, "w", encoding="utf-8") as file:
        file.write(template())
