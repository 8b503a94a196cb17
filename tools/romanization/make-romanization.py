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

# The scripts whose characters are left to the code pages, as Scripts.txt names them.
KEPT_SCRIPTS = {"Latin", "Common", "Inherited", "Unknown"}
TRANSFORM = "Any-Latin; Latin-ASCII"
LETTERS = re.compile(r"[A-Za-z]+")

HEADER = """\
# The letters of every script: what the question's digest takes for each character whose Unicode
# Script is not Latin, Common, Inherited or Unknown. That is the ASCII letters (A to Z, a to z, in
# order and in their case) of the character's romanization by ICU's transform
# "Any-Latin; Latin-ASCII", applied to the character alone; ? where the romanization holds no such
# letter. Every such character is listed, under its script ("Script NAME", the scripts in the order
# of their first character): a line holds one character (its code point in hex) and its letters,
# or a range of characters (FIRST..LAST) that all become ?.
# Written by tools/romanization/make-romanization.py from the two versions named below; do not
# edit. The build reads this file, never ICU.
"""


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


def format_table(versions, scripts, letters):
    lines = [HEADER, f"ICU {versions[0]}\n", f"Unicode {versions[1]}\n"]
    for script in sorted(set(scripts.values()), key=lambda s: min(c for c in scripts if scripts[c] == s)):
        lines.append(f"Script {script}\n")
        lines.extend(format_characters(sorted(c for c in scripts if scripts[c] == script), letters))
    return "".join(lines)


def format_characters(characters, letters):
    lines = []
    at = 0
    while at < len(characters):
        first = characters[at]
        if letters[first] != "?":
            lines.append(f"{first:04X} {letters[first]}\n")
            at += 1
            continue
        last = at
        while (
            last + 1 < len(characters)
            and characters[last + 1] == characters[last] + 1
            and letters[characters[last + 1]] == "?"
        ):
            last += 1
        if last == at:
            lines.append(f"{first:04X} ?\n")
        else:
            lines.append(f"{first:04X}..{characters[last]:04X} ?\n")
        at = last + 1
    return lines


def parse_table(path):
    """The versions the table names, and each character's script and letters."""
    versions = {}
    letters = {}
    scripts = {}
    script = None
    for number, line in enumerate(pathlib.Path(path).read_text(encoding="ascii").splitlines(), 1):
        if not line or line.startswith("#"):
            continue
        key, _, value = line.partition(" ")
        if key in ("ICU", "Unicode"):
            versions[key] = value
            continue
        if key == "Script":
            script = value
            continue
        first, _, last = key.partition("..")
        if not script or not re.fullmatch(r"[A-Za-z]+|\?", value) or (last and value != "?"):
            raise ValueError(f"{path}:{number}: not a line of the table: {line}")
        for c in range(int(first, 16), int(last or first, 16) + 1):
            letters[c] = value
            scripts[c] = script
    return (versions.get("ICU"), versions.get("Unicode")), scripts, letters


def describe(c):
    return f"U+{c:04X} {chr(c)} {unicodedata.name(chr(c), '')}".rstrip()


def check(scripts_txt, table):
    (table_icu, table_unicode), committed_scripts, committed = parse_table(table)
    try:
        machine_icu = icu_version()
    except ImportError:
        print(f"{sys.executable} has no python3-icu: the table (ICU {table_icu}) is not compared")
        return 0
    unicode_version, scripts = read_scripts(scripts_txt)
    if (machine_icu, unicode_version) != (table_icu, table_unicode):
        print(
            f"this machine has ICU {machine_icu} and Unicode {unicode_version}, the table ICU "
            f"{table_icu} and Unicode {table_unicode}: the table is not compared"
        )
        return 0
    written = romanize(scripts)
    differing = sorted(
        c
        for c in set(written) | set(committed)
        if (written.get(c), scripts.get(c)) != (committed.get(c), committed_scripts.get(c))
    )
    if not differing:
        print(f"the table is ICU {machine_icu}'s romanization of Unicode {unicode_version}: {len(written)} characters")
        return 0
    print(f"{len(differing)} characters differ from ICU {machine_icu} (table / ICU):")
    for c in differing[:200]:
        table_says = f"{committed[c]} ({committed_scripts[c]})" if c in committed else "not listed"
        icu_says = f"{written[c]} ({scripts[c]})" if c in written else "not romanized"
        print(f"  {describe(c)}: {table_says} / {icu_says}")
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
    scripts_txt, table = arguments
    if checking:
        sys.exit(check(scripts_txt, table))
    unicode_version, scripts = read_scripts(scripts_txt)
    text = format_table((icu_version(), unicode_version), scripts, romanize(scripts))
    pathlib.Path(table).write_text(text, encoding="ascii")


if __name__ == "__main__":
    main()
