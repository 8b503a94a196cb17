"""Reads and writes engine/Romanization.txt, the romanization table: each character of a script
other than Latin, Common, Inherited and Unknown, with its script and the ASCII letters the digest
takes for it ("?" for none). make-romanization.py writes it from ICU; make-romanization-tables.py
turns it into the engine's tables at build time."""

import pathlib
import re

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


class Table:
    def __init__(self, icu, unicode, scripts, letters):
        self.icu = icu  # ICU's version, such as "72.1"
        self.unicode = unicode  # Unicode's, such as "15.0.0"
        self.scripts = scripts  # character -> script name
        self.letters = letters  # character -> its letters, or "?"


def read(path):
    versions = {}
    scripts = {}
    letters = {}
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
        if (
            not script
            or not re.fullmatch(r"[0-9A-F]{4,6}", first)
            or (last and not re.fullmatch(r"[0-9A-F]{4,6}", last))
            or not re.fullmatch(r"[A-Za-z]+|\?", value)
            or (last and value != "?")
        ):
            raise ValueError(f"{path}:{number}: not a line of the romanization table: {line}")
        for c in range(int(first, 16), int(last or first, 16) + 1):
            if c in letters:
                raise ValueError(f"{path}:{number}: U+{c:04X} is listed twice")
            letters[c] = value
            scripts[c] = script
    if set(versions) != {"ICU", "Unicode"}:
        raise ValueError(f"{path}: the table names no ICU or no Unicode version")
    return Table(versions["ICU"], versions["Unicode"], scripts, letters)


def text(table):
    lines = [HEADER, f"ICU {table.icu}\n", f"Unicode {table.unicode}\n"]
    by_script = {}
    for c in sorted(table.scripts):
        by_script.setdefault(table.scripts[c], []).append(c)
    for script, characters in by_script.items():
        lines.append(f"Script {script}\n")
        at = 0
        while at < len(characters):
            first = characters[at]
            if table.letters[first] != "?":
                lines.append(f"{first:04X} {table.letters[first]}\n")
                at += 1
                continue
            last = at
            while (
                last + 1 < len(characters)
                and characters[last + 1] == characters[last] + 1
                and table.letters[characters[last + 1]] == "?"
            ):
                last += 1
            lines.append(f"{first:04X} ?\n" if last == at else f"{first:04X}..{characters[last]:04X} ?\n")
            at = last + 1
    return "".join(lines)
