#!/usr/bin/env python3
"""Checks that built AppStream metadata holds every translatable text (the summary, each paragraph
of the description, the screenshot's caption and each keyword) in every language of po/LINGUAS,
each as that language's catalogue translates it. A paragraph whose catalogue entry does not match
the metadata's English exactly never reaches any language, and this finds it.

Usage: metainfo_languages_test.py BUILT.metainfo.xml
Prints each text a language lacks and exits 1 when there is one."""

import pathlib
import sys
import xml.etree.ElementTree as ElementTree

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tools/catalogues"))
import catalogue  # noqa: E402

LANG = "{http://www.w3.org/XML/1998/namespace}lang"


def text_of(element):
    inner = (element.text or "") + "".join(
        ElementTree.tostring(child, encoding="unicode") for child in element)
    return " ".join(inner.split())


def main():
    built = ElementTree.parse(sys.argv[1]).getroot()
    languages = (catalogue.PO_DIR / "LINGUAS").read_text(encoding="utf-8").split()
    translations = {}
    for language in languages:
        entries = catalogue.parse_po(catalogue.PO_DIR / f"{language}.po")
        translations[language] = {e.msgid: e.msgstr for e in entries
                                  if e.context is None and e.msgstr and not e.fuzzy}
    english = catalogue.metainfo_texts()
    faults = []
    found = []
    for parent in built.iter():
        children = list(parent)
        for at, element in enumerate(children):
            if LANG in element.attrib or text_of(element) not in english:
                continue
            found.append(text_of(element))
            # msgfmt writes each translation right after its English element.
            shown = {}
            for sibling in children[at + 1:]:
                if sibling.tag != element.tag or LANG not in sibling.attrib:
                    break
                shown[sibling.get(LANG)] = text_of(sibling)
            for language in languages:
                wanted = translations[language].get(text_of(element))
                if language not in shown:
                    faults.append(f"{language}: no <{element.tag}> for \"{text_of(element)[:50]}\"")
                elif wanted is not None and shown[language] != " ".join(wanted.split()):
                    faults.append(f"{language}: <{element.tag}> for \"{text_of(element)[:50]}\" is "
                                  "not the catalogue's")
    if sorted(found) != sorted(english):
        faults.append("the metadata's English texts are not those of the template: "
                      + ", ".join(sorted(set(english) ^ set(found))))
    for fault in faults:
        print(fault)
    print(f"{len(found)} texts in {len(languages)} languages checked, {len(faults)} fault(s)")
    return 1 if faults else 0


sys.exit(main())
