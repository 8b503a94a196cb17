#!/usr/bin/python3
"""Writes the romanization table, engine/Romanization.txt, from its two sources: ICU's transform
"Any-Latin; Latin-ASCII" (Debian's python3-icu) and Unicode's Scripts.txt (Debian's
unicode-data). Or, with --check, holds the committed table to those sources.

The table names every character whose Script is not Latin, Common, Inherited or Unknown, and what
the engine digests it as: the ASCII letters (A to Z and a to z, in order and in their case) of
ICU's romanization of that character alone, or ? when the romanization holds no such letter. The
build reads the committed table, never ICU, so that every build gives the same answers whatever
ICU its machine has.

Usage:
  make-romanization.py SCRIPTS_TXT TABLE           # write TABLE
  make-romanization.py --check SCRIPTS_TXT TABLE   # compare TABLE with this machine's ICU

--check exits 1, naming the characters that differ, when this machine's ICU and Scripts.txt are
the versions the table names and the table differs from what they give; with other versions, or
without python3-icu, it says so and passes over the comparison.
"""

import pathlib
import re
import sys
import unicodedata

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import romanization_table  # noqa: E402

# The scripts whose characters are left to the code pages, as Scripts.txt names them.
KEPT_SCRIPTS = {"Latin", "Common", "Inherited", "Unknown"}
TRANSFORM = "Any-Latin; Latin-ASCII"
LETTERS = re.compile(r"[A-Za-z]+")


def read_scripts(scripts_txt):
    """The Unicode version of Scripts.txt, and each character of the scripts that are romanized
    with the name of its script."""
    text = pathlib.Path(scripts_txt).read_text(encoding="utf-8")
    version = re.search(r"Scripts-([\d.]+)\.txt", text)
    line = re.compile(r"^([0-9A-F]+)(?:\.\.([0-9A-F]+))?\s*;\s*(\w+)")
    scripts = {}
    for entry in text.splitlines():
        match = line.match(entry)
        if match and match[3] not in KEPT_SCRIPTS:
            for c in range(int(match[1], 16), int(match[2] or match[1], 16) + 1):
                scripts[c] = match[3]
    return (version[1] if version else "unknown"), scripts


def romanize(characters):
    """Each character and its letters, or "?"."""
    import icu

    transform = icu.Transliterator.createInstance(TRANSFORM)
    return {c: "".join(LETTERS.findall(transform.transliterate(chr(c)))) or "?" for c in characters}


def icu_version():
    import icu

    return icu.ICU_VERSION


def describe(c):
    return f"U+{c:04X} {chr(c)} {unicodedata.name(chr(c), '')}".rstrip()


def check(scripts_txt, path):
    committed = romanization_table.read(path)
    try:
        machine_icu = icu_version()
    except ImportError:
        print(f"{sys.executable} has no python3-icu: the table (ICU {committed.icu}) is not compared")
        return 0
    unicode_version, scripts = read_scripts(scripts_txt)
    if (machine_icu, unicode_version) != (committed.icu, committed.unicode):
        print(
            f"this machine has ICU {machine_icu} and Unicode {unicode_version}, the table ICU "
            f"{committed.icu} and Unicode {committed.unicode}: the table is not compared"
        )
        return 0
    written = romanize(scripts)
    differing = sorted(
        c
        for c in set(written) | set(committed.letters)
        if (written.get(c), scripts.get(c)) != (committed.letters.get(c), committed.scripts.get(c))
    )
    if not differing:
        print(f"the table is ICU {machine_icu}'s romanization of Unicode {unicode_version}, {len(written)} characters")
        return 0
    print(f"{len(differing)} characters differ from ICU {machine_icu} (the table's letters / ICU's):")
    for c in differing[:200]:
        in_table = f"{committed.letters[c]} ({committed.scripts[c]})" if c in committed.letters else "not listed"
        from_icu = f"{written[c]} ({scripts[c]})" if c in written else "not romanized"
        print(f"  {describe(c)}: {in_table} / {from_icu}")
    if len(differing) > 200:
        print(f"  and {len(differing) - 200} more")
    return 1


def main():
    arguments = sys.argv[1:]
    checking = arguments[:1] == ["--check"]
    if checking:
        arguments = arguments[1:]
    if len(arguments) != 2:
        sys.exit(__doc__)
    scripts_txt, path = arguments
    if checking:
        sys.exit(check(scripts_txt, path))
    unicode_version, scripts = read_scripts(scripts_txt)
    table = romanization_table.Table(icu_version(), unicode_version, scripts, romanize(scripts))
    pathlib.Path(path).write_text(romanization_table.text(table), encoding="ascii")


if __name__ == "__main__":
    main()
