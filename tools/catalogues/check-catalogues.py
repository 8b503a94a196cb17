#!/usr/bin/env python3
"""Holds every language's catalogue to the rules a translation of Ostrevan keeps, and fails with a
line for each entry that breaks one. A language ships only when its catalogue is complete, so a
missing, empty or fuzzy entry fails like a broken one.

Usage: check-catalogues.py [--draft] [LANGUAGE...]   (every language by default)
  --draft  skips the second reader's grades, for a translator checking work in progress
"""

import re
import subprocess
import sys
import unicodedata

import catalogue

QUESTION_MARKS = {"el": (";", "\u037e"), "ar": ("\u061f",), "ja": ("\uff1f",), "zh-CN": ("\uff1f",),
                  "zh-TW": ("\uff1f",)}
ACCELERATORS = {"&Consult": "C", "&Erase": "E", "&Velmarch references": "V"}
# A second reader's line: the three grades, then what was decided where a fault was found (mended as
# proposed, mended another way, or kept with a reason), the keys chosen, a later reading's word.
REVIEW = re.compile(r"^review: faithful (yes|no); idiomatic (yes|no); voice (yes|no)(; .+)?$")
DECIDED = re.compile(r"; (?:(?:second reading )?mended(?: otherwise)?, was: |kept: )")
TAG = re.compile(r"</?\w+>")
CODE = re.compile(r"<code>(.*?)</code>")


def question_marks(language):
    return QUESTION_MARKS.get(language, ("?",))


def is_question(text, language):
    return text.endswith(question_marks(language))


def check_declaration(language, english, text):
    faults = []
    if "\n" in text or any(unicodedata.category(c) == "Cc" for c in text):
        faults.append("holds a line break or a control character")
    if text != text.strip():
        faults.append("has a space at one end")
    if text.count("|") != english.count("|"):
        faults.append(f"has {text.count('|')} \"|\" where English has {english.count('|')}")
    if english.endswith("?") and not is_question(text, language):
        faults.append(f"English is a question; end it with {' or '.join(question_marks(language))}")
    elif not english.endswith("?") and is_question(text, language):
        faults.append("English is not a question; do not end it as one")
    if language == "es" and english.endswith("?") and "\u00bf" not in text:
        faults.append("a Spanish question opens with \u00bf")
    limit = max(int(1.6 * len(english)), 24)
    if len(text) > limit:
        faults.append(f"is {len(text)} characters, over {limit}")
    if language in catalogue.CJK and len(text) > 60:
        faults.append(f"is {len(text)} characters, over 60")
    return faults


def check_typography(language, text):
    faults = []
    if "'" in text or "`" in text:
        faults.append("write the apostrophe as \u2019, not ' or `")
    if language in catalogue.UNSPACED and "  " in text:
        faults.append("no two-space sentence gap in a language written without spaces")
    if language == "fr":
        plain = CODE.sub("", text)
        # A list of search words is no sentence: its ";" ends each word.
        if text.endswith(";"):
            plain = plain.replace(";", "")
        for at, c in enumerate(plain):
            if c in ";:!?\u00bb" and (at == 0 or plain[at - 1] != "\u00a0"):
                faults.append(f"French wants a no-break space (U+00A0) before \"{c}\"")
                break
            if c == "\u00ab" and plain[at + 1:at + 2] != "\u00a0":
                faults.append("French wants a no-break space (U+00A0) after \u00ab")
                break
        if "\"" in plain or "\u201c" in plain:
            faults.append("French quotes with \u00ab\u00a0\u2026\u00a0\u00bb")
    if language == "ja" and any(q in text for q in ("\"", "\u201c", "\u201d")):
        faults.append("Japanese quotes with \u300c\u300d")
    return faults


def caption_faults(english, text):
    key = ACCELERATORS[english]
    if text.count("&") != 1:
        return ["a caption has exactly one \"&\""]
    suffix = f"(&{key})"
    if text.endswith(suffix):
        return []
    at = text.index("&")
    if text[at + 1:at + 2].upper() != key:
        return [f"\"&\" must mark the letter {key}, or the caption must end in \"{suffix}\""]
    return []


def caption_name(caption):
    """The caption as a screen reader names it: no accelerator mark, no "(&C)" suffix."""
    return re.sub(r"\s*\(&.\)$", "", caption).replace("&", "")


def check_language(language, english_entries, draft):
    path = catalogue.PO_DIR / catalogue.po_name(language)
    if not path.exists():
        return [f"{path.name}: missing"]
    faults = []
    result = subprocess.run(["msgfmt", "--check", "-o", "/dev/null", str(path)],
                            capture_output=True, text=True)
    if result.returncode != 0:
        faults.append(f"{path.name}: msgfmt --check: {result.stderr.strip()}")
    entries = catalogue.parse_po(path)
    header = next((e for e in entries if e.msgid == "" and e.context is None), None)
    wanted = catalogue.po_name(language)[:-3]
    if header is None or f"Language: {wanted}\n" not in header.msgstr:
        faults.append(f"{path.name}: the header must say \"Language: {wanted}\"")
    translated = {e.key: e for e in entries if e.msgid}
    captions = {}
    declarations = []
    for english in english_entries:
        where = f"{path.name}: {english.context or ''} \"{english.msgid[:40]}\""
        entry = translated.get(english.key)
        if entry is None or not entry.msgstr:
            faults.append(f"{where}: not translated")
            continue
        text = entry.msgstr
        found = []
        if entry.fuzzy:
            found.append("is fuzzy")
        if english.context and english.context.startswith("declaration "):
            found += check_declaration(language, english.msgid, text)
            declarations.append(text)
        elif "\n" not in english.msgid and ("\n" in text or text != text.strip()):
            found.append("holds a line break or a space at one end")
        if english.msgid.count("\n") != text.count("\n"):
            found.append("keep the English line breaks")
        found += check_typography(language, text)
        if english.context == "caption":
            found += caption_faults(english.msgid, text)
            captions[caption_name(english.msgid)] = text
        if english.context == "accessible name" and english.msgid in captions:
            if text != caption_name(captions[english.msgid]):
                found.append(f"should be the caption without \"&\" and its suffix: "
                             f"\"{caption_name(captions[english.msgid])}\"")
        if english.context == "reference":
            for part in ("%1$d", "%2$d", "%3$d", "Velmarch", "DICTIONARY OF PHILOSOPHY"):
                if text.count(part) != 1:
                    found.append(f"must hold \"{part}\" once")
        if TAG.findall(english.msgid) != TAG.findall(text) or \
                CODE.findall(english.msgid) != CODE.findall(text):
            found.append("keep the HTML tags, and the text inside <code>, as English has them")
        if english.msgid.endswith(";") and not text.endswith(";"):
            found.append("end the list with \";\"")
        if not draft:
            grades = [c for c in entry.translator_comments if c.startswith("review:")]
            match = REVIEW.match(grades[0]) if len(grades) == 1 else None
            if match is None:
                found.append("needs one second reader's line \"review: faithful yes|no; "
                             "idiomatic yes|no; voice yes|no[; mended, was: OLD | ; mended "
                             "otherwise, was: OLD | ; kept: REASON][; ...]\"")
            elif "no" in match.groups()[:3] and not DECIDED.search(grades[0]):
                found.append("a grade of \"no\" needs the mend that answered it, or the reason it "
                             "was kept")
        faults += [f"{where}: {fault}" for fault in found]
    if len(set(declarations)) != len(declarations):
        faults.append(f"{path.name}: two declarations read the same")
    return faults


def main(arguments):
    draft = "--draft" in arguments
    languages = [a for a in arguments if a != "--draft"] or list(catalogue.LANGUAGES)
    english_entries = catalogue.english()
    faults = []
    for language in languages:
        if language not in catalogue.LANGUAGES:
            faults.append(f"{language}: not a language Ostrevan ships")
            continue
        faults += check_language(language, english_entries, draft)
    for fault in faults:
        print(fault)
    print(f"{len(languages)} catalogue(s) checked, {len(faults)} fault(s)")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
