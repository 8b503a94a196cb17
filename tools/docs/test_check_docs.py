#!/usr/bin/env python3
"""Runs check-docs.py on small source trees, each with one fault, and on one without: each fault
must be named, and the good tree must pass."""

import pathlib
import subprocess
import sys
import tempfile
import unittest

CHECK = pathlib.Path(__file__).resolve().parent / "check-docs.py"

README = """# Ostrevan

![The window](docs/ostrevan-window.png)

    scripts/run     # build and open the window

## Tests, and the developer guide

    scripts/test    # build and run every test

How to build it is in [docs/development.md](docs/development.md#tests).
"""
DEVELOPMENT = """# Developing Ostrevan

## Tests

`scripts/test` runs every test. See the [README](../README.md#tests-and-the-developer-guide).

## Where things live

| Folder | What |
|---|---|
| `docs/` | the guides |
| `scripts/` | the scripts |
"""
GOOD = {
    "README.md": README,
    "docs/development.md": DEVELOPMENT,
    "docs/translating.md": "# Translating\n\nSee [the guide](development.md).\n",
    "docs/performance.md": "# Performance\n\n    bench/run-benchmarks\n",
    "docs/ostrevan-window.png": "",
    "scripts/run": "",
    "scripts/test": "",
    ".ci/run": "#!/usr/bin/env bash\nexec scripts/test\n",
}

# Each case: the files it changes from the good tree, and the fault the check must name.
CASES = [
    ("a picture that is not there", {"docs/ostrevan-window.png": None},
     "README.md: the link to docs/ostrevan-window.png leads to no file"),
    ("an anchor with no heading", {"README.md": README.replace("#tests", "#testing")},
     "README.md: docs/development.md has no heading for #testing"),
    ("a guide gone", {"docs/translating.md": None}, "docs/translating.md: missing"),
    ("a path of the sources that is not there",
     {"docs/development.md": DEVELOPMENT.replace("`scripts/test`", "`scripts/test-all`")},
     "docs/development.md: `scripts/test-all` is not in the sources"),
    ("the test command gone from the README",
     {"README.md": README.replace("    scripts/test ", "    make check ")},
     "README.md: the command scripts/test has no line of its own"),
    ("CI running something else", {".ci/run": "#!/usr/bin/env bash\nexec make check\n"},
     ".ci/run does not run scripts/test, the README's test command"),
    ("a folder missing from the map", {"engine/Answer.h": ""},
     "docs/development.md: the map of the folders lacks `engine/`"),
]


def check(files):
    with tempfile.TemporaryDirectory() as folder:
        root = pathlib.Path(folder)
        for name, text in files.items():
            if text is not None:
                (root / name).parent.mkdir(parents=True, exist_ok=True)
                (root / name).write_text(text, encoding="utf-8")
        result = subprocess.run([sys.executable, str(CHECK), str(root)], capture_output=True,
                                text=True)
        return result.returncode, result.stdout.splitlines()


class CheckDocsTest(unittest.TestCase):
    def test_good_tree_passes(self):
        status, lines = check(GOOD)
        self.assertEqual((status, lines), (0, ["4 document(s) checked, 0 fault(s)"]))

    def test_each_fault_is_named(self):
        for name, changes, fault in CASES:
            with self.subTest(name):
                status, lines = check({**GOOD, **changes})
                self.assertEqual(status, 1)
                self.assertEqual(lines[:-1], [fault])


if __name__ == "__main__":
    unittest.main()
