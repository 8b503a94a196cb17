#!/usr/bin/env python3
"""Writes the code-page tables the engine encodes questions with (Windows-1252 and the four code
pages of the Latin letters outside it), and the ranges of the Latin script it chooses among them
by, from two well-kept sources: Python's standard codecs and Unicode's Scripts.txt. The letters of
other scripts never reach a code page: they are romanized first (engine/Romanization.h).

Only round-trip mappings go in: a character is in a table when the code page encodes it and
decodes those bytes back to the same character, never a "best fit" (which would turn an l with a
stroke into l). Where Windows' own round trip differs from Python's codecs, Windows wins: a byte
of 0x80..0x9F the code page leaves unassigned stands for the C1 control of the same value, in both
directions.

Usage: make-code-pages.py SCRIPTS_TXT OUTPUT_DIR
Writes SingleBytePages.cpp and Scripts.cpp for the engine into OUTPUT_DIR.
"""

import pathlib
import re
import sys

SINGLE_BYTE = [1252, 1250, 1254, 1257, 1258]

# The scripts the choice looks for, by their names in Scripts.txt, and the engine's names for them.
SCRIPTS = {"Latin": "Latin"}

HEADER = "// Written by tools/code-pages/make-code-pages.py; do not edit.\n"


def characters():
    """Every character that can be in a table: the BMP above ASCII, without surrogates."""
    return (chr(c) for c in range(0x80, 0x10000) if not 0xD800 <= c <= 0xDFFF)


def round_trip(codec):
    """Character to bytes, for every character the codec encodes and decodes back unchanged."""
    table = {}
    for char in characters():
        try:
            encoded = char.encode(codec)
        except UnicodeEncodeError:
            continue
        if encoded.decode(codec, errors="replace") == char:
            table[ord(char)] = encoded
    return table


def single_byte(code_page):
    codec = f"cp{code_page}"
    table = round_trip(codec)
    assert all(len(b) == 1 for b in table.values()), codec
    for byte in range(0x80, 0xA0):
        try:
            bytes([byte]).decode(codec)
        except UnicodeDecodeError:
            assert byte not in table
            table[byte] = bytes([byte])
    return table


def code_of(encoded):
    return encoded[0] if len(encoded) == 1 else (encoded[0] << 8) | encoded[1]


def check():
    # ASCII is itself in every code page, which lets the engine digest it once for all of them.
    for code_page in SINGLE_BYTE:
        codec = f"cp{code_page}"
        assert all(chr(c).encode(codec) == bytes([c]) for c in range(0x80)), codec


def array(name, table):
    lines = [f"constexpr CodePageMapping {name}[] = {{"]
    entries = [f"{{0x{c:04X},0x{code_of(b):X}}}" for c, b in sorted(table.items())]
    for at in range(0, len(entries), 8):
        lines.append("    " + ",".join(entries[at : at + 8]) + ",")
    lines.append("};")
    return "\n".join(lines) + "\n"


def source(function, tables):
    text = [HEADER, '#include "engine/CodePageData.h"\n\nnamespace ostrevan {\n\nnamespace {\n\n// clang-format off\n']
    for code_page, table in tables.items():
        text.append(array(f"Cp{code_page}", table) + "\n")
    text.append("// clang-format on\n\n} // namespace\n\n")
    text.append(f"std::span<const CodePageMapping> {function}(CodePage codePage)\n{{\n")
    text.append("    switch (static_cast<int>(codePage)) {\n")
    for code_page in tables:
        text.append(f"    case {code_page}:\n        return Cp{code_page};\n")
    text.append("    default:\n        return {};\n    }\n}\n\n} // namespace ostrevan\n")
    return "".join(text)


def script_ranges(scripts_txt):
    line = re.compile(r"^([0-9A-F]+)(?:\.\.([0-9A-F]+))?\s*;\s*(\w+)")
    source = pathlib.Path(scripts_txt).read_text(encoding="utf-8")
    ranges = []
    for text in source.splitlines():
        match = line.match(text)
        if not match or match[3] not in SCRIPTS:
            continue
        first = int(match[1], 16)
        last = int(match[2] or match[1], 16)
        if last >= 0x80:
            ranges.append([max(first, 0x80), last, SCRIPTS[match[3]]])
    ranges.sort()
    merged = []
    for first, last, script in ranges:
        if merged and merged[-1][2] == script and merged[-1][1] + 1 == first:
            merged[-1][1] = last
        else:
            merged.append([first, last, script])
    version = re.search(r"Scripts-([\d.]+)\.txt", source)
    text = [HEADER, f"// Unicode {version[1] if version else '?'}.\n"]
    text.append('#include "engine/CodePageData.h"\n\nnamespace ostrevan {\n\nnamespace {\n\n// clang-format off\n')
    text.append("constexpr ScriptRange Ranges[] = {\n")
    for first, last, script in merged:
        text.append(f"    {{0x{first:04X},0x{last:04X},Script::{script}}},\n")
    text.append("};\n// clang-format on\n\n} // namespace\n\n")
    text.append("std::span<const ScriptRange> ScriptRanges()\n{\n    return Ranges;\n}\n\n} // namespace ostrevan\n")
    return "".join(text)


def write(path, content):
    # Left alone when unchanged, so that a rebuild does not recompile the tables.
    path = pathlib.Path(path)
    data = content.encode() if isinstance(content, str) else content
    if not path.exists() or path.read_bytes() != data:
        path.write_bytes(data)


def main():
    scripts_txt, output = sys.argv[1], pathlib.Path(sys.argv[2])
    output.mkdir(parents=True, exist_ok=True)
    check()
    single = {cp: single_byte(cp) for cp in SINGLE_BYTE}
    write(output / "SingleBytePages.cpp", source("SingleByteMappings", single))
    write(output / "Scripts.cpp", script_ranges(scripts_txt))


if __name__ == "__main__":
    main()
