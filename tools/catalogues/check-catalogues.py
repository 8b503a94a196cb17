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
# The catalogues credit the project's translators as a team, and name no person and no reader by a
# numbered label such as T7 or R7.
TEAM = "Ostrevan translators"
GUIDE = "docs/translating.md"
NUMBERED_LABEL = re.compile(r"\b[A-Z]\d+\b|\bhelper\b", re.IGNORECASE)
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


# What a command's words keep as English has them: the names the command fills in, and the
# options, commands and files a user types. Keys are named as each language's keyboards label them
# (German writes Strg+D), so they are not among them.
PLACEHOLDER = re.compile(r"\{[a-z]+\}")
COMMAND_WORD = re.compile(r"(?<![\w-])--?[a-z][a-z-]*|ostrevan-consult|README\.txt|iconv")


def columns(text):
    """The columns a terminal gives the text: two for a wide East Asian character, none for a
    combining mark."""
    return sum(0 if unicodedata.category(c) in ("Mn", "Me", "Cf")
               else 2 if unicodedata.east_asian_width(c) in "WF" else 1 for c in text)


def command_faults(english, text):
    faults = []
    for pattern, what in ((PLACEHOLDER, "the names in braces"),
                          (COMMAND_WORD, "the options, commands and files")):
        if sorted(pattern.findall(text)) != sorted(pattern.findall(english)):
            faults.append(f"keep {what} as English has them, each as often: "
                          + (", ".join(pattern.findall(english)) or "none"))
    return faults


def command_help_faults(english, text):
    """A piece of --help may break its lines anywhere, and each must fit the terminal: an
    option's description from its column, the rest from the left edge."""
    option = english.msgid in catalogue.command_option_texts()
    width = catalogue.COMMAND_HELP_WIDTH - (catalogue.COMMAND_OPTION_COLUMN if option else 0)
    faults = []
    for number, line in enumerate(text.split("\n"), 1):
        if not line.strip() or line != line.strip():
            faults.append(f"line {number} is empty or has a space at one end")
        elif columns(line) > width:
            faults.append(f"line {number} is {columns(line)} columns wide, over {width}")
    return faults


def credit_faults(header, entries):
    """The header names the team, not a person, and the translators' guide; no comment names a
    reader by a numbered label. A review's "mended, was:" quotes an old translation, which may
    hold anything, so it is not read."""
    faults = []
    fields = dict(line.partition(": ")[::2] for line in header.msgstr.splitlines())
    if fields.get("Last-Translator") != TEAM:
        faults.append(f"the header's Last-Translator must be \"{TEAM}\"")
    if not fields.get("Language-Team", "").startswith(TEAM):
        faults.append(f"the header's Language-Team must be \"{TEAM}\", with its address")
    if not any(GUIDE in line for line in header.translator_comments):
        faults.append(f"the header's comment must name the translators' guide, {GUIDE}")
    read = [("the header", "\n".join(header.translator_comments + list(fields.values())))]
    read += [(f"{e.context or ''} \"{e.msgid[:40]}\"", c.split("; mended, was:")[0])
             for e in entries if e is not header for c in e.translator_comments]
    for where, text in read:
        if label := NUMBERED_LABEL.search(text):
            faults.append(f"{where}: names a translator or reader by a label "
                          f"(\"{label.group(0)}\"); credit the {TEAM} as a team")
    return faults


def check_language(language, english_entries, draft, awaiting):
    """The faults of one language's catalogue; an entry that English stands in for until it is
    translated goes into `awaiting` (entry -> languages) instead, for one line per entry."""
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
    if header is not None:
        faults += [f"{path.name}: {fault}" for fault in credit_faults(header, entries)]
    translated = {e.key: e for e in entries if e.msgid}
    captions = {}
    declarations = []
    for english in english_entries:
        where = f"{path.name}: {english.context or ''} \"{english.msgid[:40]}\""
        entry = translated.get(english.key)
        if entry is None or not entry.msgstr:
            if english.fallback:
                awaiting.setdefault(english.key, []).append(language)
            else:
                faults.append(f"{where}: not translated")
            continue
        text = entry.msgstr
        found = []
        if entry.fuzzy:
            found.append("is fuzzy")
        if english.context and english.context.startswith("declaration "):
            found += check_declaration(language, english.msgid, text)
            declarations.append(text)
        elif english.context == "command help":
            found += command_help_faults(english, text)
        elif "\n" not in english.msgid and ("\n" in text or text != text.strip()):
            found.append("holds a line break or a space at one end")
        if english.context != "command help" and english.msgid.count("\n") != text.count("\n"):
            found.append("keep the English line breaks")
        if english.fallback:
            found += command_faults(english.msgid, text)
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
    awaiting = {}
    for language in languages:
        if language not in catalogue.LANGUAGES:
            faults.append(f"{language}: not a language Ostrevan ships")
            continue
        faults += check_language(language, english_entries, draft, awaiting)
    # Shown in English until translated, and still every translator's to do.
    for (context, msgid), missing in awaiting.items():
        where = "every language" if len(missing) == len(languages) > 1 else ", ".join(missing)
        shown = msgid[:60].replace("\n", " ")
        faults.append(f"awaits translation in {where}: {context} \"{shown}\"")
    for fault in faults:
        print(fault)
    print(f"{len(languages)} catalogue(s) checked, {len(faults)} fault(s)")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
