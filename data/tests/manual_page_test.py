#!/usr/bin/env python3
"""Reads a manual page as man shows it in a terminal 80 columns wide and checks its layout: every
line fits in 80 columns, no label of a tagged paragraph runs into its text (as "Answer The lower
field" would), and man has hyphenated no word to fit a line. A hyphen that is part of a word
("Windows-1252") may end a line; a hyphen man added may not.

Usage: manual_page_test.py PAGE.1
Prints each fault and exits 1 when there is one."""

import os
import re
import subprocess
import sys

WIDTH = 80
INDENT = 7  # where man starts a paragraph
HYPHENS = "-\u2010"


def shown(page, width):
    environment = dict(os.environ, MANWIDTH=str(width), LC_ALL="C.UTF-8", MAN_KEEP_FORMATTING="")
    environment.pop("MANPAGER", None)
    environment.pop("PAGER", None)
    result = subprocess.run(["man", "-l", page], env=environment, capture_output=True, text=True,
                            check=True)
    return result.stdout.splitlines()


def tags(page):
    """The labels of the page's tagged paragraphs (.TP), as text."""
    source = open(page, encoding="utf-8").read().splitlines()
    found = []
    for line, following in zip(source, source[1:]):
        if not line.startswith(".TP"):
            continue
        macro, _, rest = following.partition(" ")
        words = re.findall(r'"([^"]*)"|(\S+)', rest) if macro.startswith(".") else []
        text = "".join(quoted or bare for quoted, bare in words) if macro.startswith(".") else following
        text = re.sub(r"\\f[BIRP]|\\%|\\&", "", text).replace("\\-", "-")
        found.append(text)
    return found


def indent(line):
    return len(line) - len(line.lstrip(" "))


def main():
    page = sys.argv[1]
    lines = shown(page, WIDTH)
    # Wide enough that man breaks no line of text, so it has no reason to hyphenate any word.
    unbroken = "\n".join(shown(page, 1000))
    faults = []
    for number, line in enumerate(lines, 1):
        if len(line) > WIDTH:
            faults.append(f"line {number} is {len(line)} columns wide: {line.strip()}")
        following = lines[number] if number < len(lines) else ""
        if line and line[-1] in HYPHENS and len(line) > 1 and line[-2].isalpha() and following:
            start = re.match(r"\S*", following.lstrip()).group(0)
            head = re.search(r"\S*$", line[:-1]).group(0)
            if re.search(re.escape(head + start), unbroken) and not any(
                    head + hyphen + start in unbroken for hyphen in HYPHENS):
                faults.append(f"line {number}: man hyphenated {head + start!r}")
    # A label shares its line with its text only where two spaces or more keep them apart.
    for tag in tags(page):
        for number, line in enumerate(lines, 1):
            if line.startswith(" " * INDENT + tag) and indent(line) == INDENT:
                rest = line[INDENT + len(tag):]
                if rest[:1] not in ("", " "):  # a longer label that starts with this one
                    continue
                if rest and not rest.startswith("  "):
                    faults.append(f"line {number}: the label {tag!r} runs into its text: {line.strip()}")
    for fault in faults:
        print(f"{page}: {fault}")
    return 1 if faults else 0


sys.exit(main())
