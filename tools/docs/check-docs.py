#!/usr/bin/env python3
"""Checks that the README and the guides in docs/ still lead where they say, and fails with a line
for each fault. The README is for writers and the guides for developers and translators, so a
fact moves between them often, and a link or a file name left behind is easy to miss:

- every relative link and picture points to a file that is there, and a link's #anchor to one of
  that file's headings, as GitHub names them;
- every source path a document names in backticks (`scripts/test-web`, `web/serve.mjs`) exists;
- the README keeps its two commands, `scripts/run` and `scripts/test`, each on a line of its own,
  and CI runs the README's test command;
- the developer guide's map of the folders names every folder of the sources.

Usage: check-docs.py [ROOT]   (the sources this file is in by default)
"""

import pathlib
import re
import sys
import unicodedata

DOCUMENTS = ["README.md", "docs/development.md", "docs/translating.md", "docs/performance.md"]
LINK = re.compile(r"!?\[[^\]]*\]\(([^)\s]+)\)|<img [^>]*src=\"([^\"]+)\"")
CODE = re.compile(r"`([^`\n]+)`")
FENCE = re.compile(r"^```.*?^```", re.M | re.S)
# A word in backticks is taken for a path of the sources when it starts with one of their folders
# and holds no placeholder (LANG, <target>, ...) or build output.
PLACEHOLDER = re.compile(r"[<>*{}$]|\.\.\.|\bLANG\b|\bLOCALE\b|\bLL_CC\b|\bTAG\b")


def slug(heading):
    """The anchor GitHub gives a heading: lower case, punctuation dropped, spaces as hyphens."""
    text = re.sub(r"[`*_]", "", heading.strip()).lower()
    kept = "".join(c for c in text if c in " -" or unicodedata.category(c)[0] in "LN")
    return kept.replace(" ", "-")


def anchors(text):
    found = set()
    for line in FENCE.sub("", text).splitlines():
        match = re.match(r"^#{1,6}\s+(.*)$", line)
        if match:
            base = slug(match.group(1))
            name, n = base, 1
            while name in found:
                name, n = f"{base}-{n}", n + 1
            found.add(name)
    return found


def link_faults(root, document, text):
    faults = []
    for match in LINK.finditer(FENCE.sub("", text)):
        target = match.group(1) or match.group(2)
        if re.match(r"^[a-z]+:", target):
            continue
        path_part, _, anchor = target.partition("#")
        path = (root / document).parent / path_part if path_part else root / document
        if not path.exists():
            faults.append(f"{document}: the link to {target} leads to no file")
        elif anchor and path.suffix == ".md" and anchor not in anchors(path.read_text("utf-8")):
            faults.append(f"{document}: {path.relative_to(root)} has no heading for #{anchor}")
    return faults


def source_folders(root):
    return sorted(p.name for p in root.iterdir()
                  if p.is_dir() and not p.name.startswith(".") and not p.name.startswith("build"))


def path_faults(root, document, text, folders):
    faults = []
    for word in CODE.findall(text):
        word = word.strip()
        first = word.split("/")[0]
        if "/" not in word or " " in word or first not in folders or PLACEHOLDER.search(word):
            continue
        if not (root / word.rstrip("/")).exists():
            faults.append(f"{document}: `{word}` is not in the sources")
    return faults


def command_faults(root):
    readme = (root / "README.md").read_text("utf-8")
    faults = []
    commands = {}
    for name in ("scripts/run", "scripts/test"):
        lines = [l for l in readme.splitlines() if re.match(rf"^    {re.escape(name)}(\s|$)", l)]
        if not lines:
            faults.append(f"README.md: the command {name} has no line of its own")
        commands[name] = lines
    ci = root / ".ci" / "run"
    if ci.exists() and commands["scripts/test"]:
        runs = [l.split()[-1] for l in ci.read_text("utf-8").splitlines()
                if l.startswith("exec ") or l.startswith("scripts/")]
        if "scripts/test" not in runs:
            faults.append(".ci/run does not run scripts/test, the README's test command")
    return faults


def map_faults(root, folders):
    guide = root / "docs" / "development.md"
    if not guide.exists():
        return ["docs/development.md: missing"]
    rows = set(re.findall(r"^\| `([^`/]+)/` \|", guide.read_text("utf-8"), re.M))
    return [f"docs/development.md: the map of the folders lacks `{folder}/`"
            for folder in folders if folder not in rows]


def main(arguments):
    root = pathlib.Path(arguments[0] if arguments else pathlib.Path(__file__).resolve().parents[2])
    folders = source_folders(root)
    faults = []
    for document in DOCUMENTS:
        path = root / document
        if not path.exists():
            faults.append(f"{document}: missing")
            continue
        text = path.read_text("utf-8")
        faults += link_faults(root, document, text)
        faults += path_faults(root, document, text, folders)
    faults += command_faults(root)
    faults += map_faults(root, folders)
    for fault in faults:
        print(fault)
    print(f"{len(DOCUMENTS)} document(s) checked, {len(faults)} fault(s)")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
