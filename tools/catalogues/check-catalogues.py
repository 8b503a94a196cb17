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

# Each language's own ways, one table for each rule; a language not named takes the first entry's.
#
# The script a language's letters are in, as Unicode names its letters: its access keys are its
# own letters, and a language with capitals writes no English title case.
SCRIPTS = {"default": "LATIN", "ru": "CYRILLIC", "uk": "CYRILLIC", "el": "GREEK", "he": "HEBREW",
           "ar": "ARABIC", "th": "THAI", "ja": "CJK", "zh-CN": "CJK", "zh-TW": "CJK", "ko": "HANGUL"}
WITH_CAPITALS = {"LATIN", "CYRILLIC", "GREEK"}
# How a language marks its access keys: "own", an ampersand before a letter of the caption in its
# own script; "suffix", a Latin capital in "(&C)" after the caption, as Chinese, Japanese and Korean
# programs write them. Hebrew and Arabic programs mark a letter of their own script (Qt's and GTK's
# Hebrew and Arabic catalogues). Thai software does both: Thai Windows programs add the Latin
# letter, GTK's Thai catalogue marks Thai letters; the catalogue follows Windows, either holds.
KEY_FORMS = {"default": {"own"}, "ja": {"suffix"}, "ko": {"suffix"}, "zh-CN": {"suffix"},
             "zh-TW": {"suffix"}, "he": {"own"}, "ar": {"own"}, "th": {"own", "suffix"}}
# The signs between the items of a list (entry 2's); a semicolon separates no list here.
LIST_SEPARATORS = {"default": (",",), "ja": ("\u3001", "\uff0c"), "zh-CN": ("\u3001", "\uff0c"),
                   "zh-TW": ("\u3001", "\uff0c"), "ar": ("\u060c", ","), "th": (" ",)}
SEMICOLONS = (";", "\uff1b", "\u061b")
# How a sentence that ends in a parenthesis in English ends (entry 86, and any entry whose English
# ends in one): with its stop after the parenthesis, or inside it when the parenthesis holds a
# sentence of its own; where the language's word order moves the parenthesis inward, with its stop.
# Thai ends its sentences with no stop.
PARENTHESIS_ENDINGS = {"default": (").", ".)", "!)", "?)"), "ja": ("\uff09\u3002", "\u3002\uff09"),
                       "zh-CN": ("\uff09\u3002", "\u3002\uff09"),
                       "zh-TW": ("\uff09\u3002", "\u3002\uff09"), "th": (")",)}
SENTENCE_STOPS = {"default": (".", "!"), "ja": ("\u3002", "\uff01"), "zh-CN": ("\u3002", "\uff01"),
                  "zh-TW": ("\u3002", "\uff01"), "th": ("",)}
# The sign between alternatives, as in "Remove|add": "|" in every language, or the language's own
# where a bare bar reads as a glitch.
ALTERNATIVE_SIGNS = {"default": ("|",), "ja": ("|", "\uff0f")}
TWO_SPACES = re.compile(r"(?<=\S) {2,}(?=\S)")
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


def own(table, language):
    return table.get(language, table["default"])


def script_of(character):
    """The script of a letter as its Unicode name begins: LATIN, CYRILLIC, ARABIC..."""
    name = unicodedata.name(character, "")
    if name.startswith(("CJK", "HIRAGANA", "KATAKANA")):
        return "CJK"
    return name.split(" ")[0]


def is_question(text, language):
    return text.endswith(question_marks(language))


def check_declaration(language, english, text):
    faults = []
    if "\n" in text or any(unicodedata.category(c) == "Cc" for c in text):
        faults.append("holds a line break or a control character")
    if text != text.strip():
        faults.append("has a space at one end")
    signs = own(ALTERNATIVE_SIGNS, language)
    alternatives = sum(text.count(sign) for sign in signs)
    if alternatives != english.count("|"):
        faults.append(f"has {alternatives} of the alternatives' signs ({' '.join(signs)}) where "
                      f"English has {english.count('|')} \"|\"")
    if english.endswith("?") and not is_question(text, language):
        faults.append(f"English is a question; end it with {' or '.join(question_marks(language))}")
    elif not english.endswith("?") and is_question(text, language):
        faults.append("English is not a question; do not end it as one")
    if language == "es" and english.endswith("?") and "\u00bf" not in text:
        faults.append("a Spanish question opens with \u00bf")
    faults += list_faults(language, english, text)
    if english.endswith(")"):
        faults += parenthesis_end_faults(language, text)
    limit = max(int(1.6 * len(english)), 24)
    if len(text) > limit:
        faults.append(f"is {len(text)} characters, over {limit}")
    if language in catalogue.CJK and len(text) > 60:
        faults.append(f"is {len(text)} characters, over 60")
    return faults


def list_faults(language, english, text):
    """A list English separates with semicolons, inside its parenthesis, separated as the language
    separates lists."""
    listed = re.search(r"\(([^()]*;[^()]*)\)", english)
    if not listed:
        return []
    inside = re.findall(r"[(\uff08]([^()\uff08\uff09]*)[)\uff09]", text)
    items = inside[-1] if inside else text
    separators = own(LIST_SEPARATORS, language)
    if any(mark in items for mark in SEMICOLONS) or not any(mark in items for mark in separators):
        shown = " or ".join("a space" if mark == " " else f"\"{mark}\"" for mark in separators)
        return [f"separate the list \"{items}\" with {shown}, not semicolons"]
    return []


def parenthesis_end_faults(language, text):
    """A sentence English ends in a parenthesis, ended as the language ends a sentence."""
    if text.endswith((")", "\uff09")):
        endings = own(PARENTHESIS_ENDINGS, language)
    else:
        endings = own(SENTENCE_STOPS, language)
    if text.endswith(endings):
        return []
    after = " or ".join(f"\"{e}\"" for e in own(PARENTHESIS_ENDINGS, language))
    stops = " or ".join(f"\"{e}\"" for e in own(SENTENCE_STOPS, language))
    return [f"ends in a parenthesis in English: end it as the language ends a sentence, {after} at "
            f"a closing parenthesis, or {stops} where the parenthesis moved inward"]


def check_typography(language, text):
    faults = []
    if "'" in text or "`" in text:
        faults.append("write the apostrophe as \u2019, not ' or `")
    if TWO_SPACES.search(text):
        faults.append("two spaces after a sentence: one space between sentences")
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


SUFFIX = re.compile(r"^(?P<word>[^&]+?) ?\(&(?P<key>[A-Z])\)$")


def caption_key(language, text):
    """The access key a caption marks, and its faults: the letter after its one "&", in the form
    the language's programs write (KEY_FORMS)."""
    if text.count("&") != 1:
        return None, ["a caption has exactly one \"&\""]
    forms = own(KEY_FORMS, language)
    suffix = SUFFIX.match(text)
    if suffix:
        if "suffix" in forms:
            return suffix.group("key"), []
        return suffix.group("key"), [
            f"the suffix \"(&{suffix.group('key')})\" is not how this language's programs mark "
            "a key: put \"&\" before a letter of the caption in its own script"]
    key = text[text.index("&") + 1:text.index("&") + 2]
    script = own(SCRIPTS, language)
    if "own" not in forms:
        return key, ["end the caption in the suffix \"(&X)\", X a Latin capital, as this "
                     "language's programs mark keys"]
    if not key or not unicodedata.category(key).startswith("L") or script_of(key) != script:
        shown = f"\"{key}\" ({script_of(key).lower() or 'no letter'})" if key else "nothing"
        return key, [f"\"&\" marks {shown}: mark a letter of the caption in the language's own "
                     f"script ({script.lower()})"
                     + (" or end the caption in \"(&X)\"" if "suffix" in forms else "")]
    return key, []


def repeated_key_faults(keys):
    """Captions that mark the same key, in either case, by the English caption each translates:
    the three commands need three different letters."""
    by_key = {}
    for caption, key in keys.items():
        by_key.setdefault(key.lower(), []).append(caption)
    return [" and ".join(f"caption \"{c}\"" for c in captions) + f" mark the same key \"{key}\": "
            "the three captions mark three different letters"
            for key, captions in by_key.items() if len(captions) > 1]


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


def title_case_faults(language, text):
    """English title case in a language with capitals: two words in a row capitalised after the
    first, as in "Insurmountable Opportunity"."""
    if own(SCRIPTS, language) not in WITH_CAPITALS:
        return []
    words = re.findall(r"[^\W\d_]+", text)
    for first, second in zip(words[1:], words[2:]):
        if first[0].isupper() and second[0].isupper():
            return [f"\"{first} {second}\" is capitalised word by word, in English title case: "
                    "write capitals as the language writes them"]
    return []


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
    keys = {}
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
            key, key_faults = caption_key(language, text)
            found += key_faults
            captions[caption_name(english.msgid)] = text
            if key:
                keys[english.msgid] = key
        if english.context == "welcome line 1":
            found += title_case_faults(language, text)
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
    faults += [f"{path.name}: {fault}" for fault in repeated_key_faults(keys)]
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
