#!/usr/bin/env python3
"""Turns the catalogues in po/ into the tables the programs carry. A language goes in only when its
catalogue is complete, so that no program ever shows half a language; check-catalogues.py, which
the tests run, fails on one that is not. The one exception is the messages of ostrevan-consult and
of a window with no display, which are shown in English until they are translated.

Usage: make-languages.py cpp OUTPUT_DIR   LanguageList.cpp (every program's list of languages)
                                         and Translations.cpp (the native programs' words)
       make-languages.py command OUTPUT_DIR
                                         CommandTranslations.cpp (ostrevan-consult's words)
       make-languages.py web PAGE_DIR PARTS_DIR
                                         words-TAG.json (a language's answer words) into the
                                         page, page-words.json (the page's own words in every
                                         language) among the parts it is made of
       make-languages.py nsis OUTPUT_FILE
                                         the Windows installer's languages, its texts in each
                                         as LangStrings, and the choice among them (an NSIS
                                         include for cmake/nsis/NSIS.template.in)
"""

import json
import pathlib
import re
import sys

import catalogue


def cpp_string(text):
    """A C++ literal of the text's UTF-8 bytes; bytes beyond ASCII as octal escapes, which never
    run into a following digit as hexadecimal ones can."""
    out = []
    for byte in text.encode("utf-8"):
        c = chr(byte)
        if c in "\"\\":
            out.append("\\" + c)
        elif 32 <= byte < 127:
            out.append(c)
        else:
            out.append(f"\\{byte:03o}")
    return "\"" + "".join(out) + "\""


class Words:
    """One language's complete catalogue, looked up by the English entry's context and text. It is
    complete when every entry is translated but those that English stands in for until then."""

    def __init__(self, language, english):
        entries = catalogue.parse_po(catalogue.PO_DIR / catalogue.po_name(language))
        found = {e.key: e.msgstr for e in entries if e.msgid and e.msgstr and not e.fuzzy}
        self.language = language
        self.complete = all(e.key in found for e in english if not e.fallback)
        self.fallbacks = {e.key for e in english if e.fallback}
        self.texts = found

    def get(self, context, msgid):
        if (context, msgid) in self.fallbacks:
            return self.texts.get((context, msgid), msgid)
        return self.texts[(context, msgid)]


def built_languages(english):
    """Every language whose catalogue is complete, in the fixed order."""
    built = []
    for language in catalogue.LANGUAGES:
        path = catalogue.PO_DIR / catalogue.po_name(language)
        if not path.exists():
            print(f"make-languages: {language} left out: no catalogue", file=sys.stderr)
            continue
        words = Words(language, english)
        if not words.complete:
            print(f"make-languages: {language} left out: its catalogue is incomplete",
                  file=sys.stderr)
            continue
        built.append(words)
    return built


def answer_words(words, english):
    by_context = {e.context: e.msgid for e in english if e.context}
    return {
        "declarations": [words.get(f"declaration {n}", text)
                         for n, text in enumerate(catalogue.declarations())],
        "header": words.get("answer header", by_context["answer header"]),
        "reference": words.get("reference", by_context["reference"]),
    }


# What each control is for, as a screen reader says it: the windows' alone, so the page's first
# load does not carry them.
DESCRIPTIONS = [f"{name}Description" for name in ("Consult", "Clear", "Velmarch", "Question", "Answer")]


def window_words(words, english):
    """The windows' words: the page's captions, names and welcome, and the controls'
    descriptions, by the fields' names in C++."""
    texts = page_words(words, english)
    window = {name[0].upper() + name[1:]: texts[name] for name, (context, _) in PAGE_WORDS.items()
              if context in ("caption", "accessible name")}
    window["welcome"] = texts["welcome"]
    constants = catalogue.cpp_constants("window/WindowTexts.h")
    for name in DESCRIPTIONS:
        window[name] = words.get("accessible description", constants[name])
    window["NoDisplay"] = words.get("no display", constants["NoDisplay"])
    return window


def write_cpp(output, english):
    built = built_languages(english)
    tags = ["en"] + [w.language for w in built]
    lines = ["// Written by tools/catalogues/make-languages.py from po/: do not edit.",
             "#include \"engine/LanguageChoice.h\"", "", "#include <array>", "",
             "namespace ostrevan {", "", "namespace {", ""]
    for tag in tags:
        also = catalogue.LANGUAGES.get(tag, [])
        name = tag.replace("-", "")
        lines.append(f"constexpr std::array<std::string_view, {len(also)}> AlsoFor{name} = {{ "
                     + ", ".join(cpp_string(a) for a in also) + " };")
    lines += ["", f"constexpr std::array<KnownLanguage, {len(tags)}> Known = {{ {{"]
    for tag in tags:
        name = tag.replace("-", "")
        rtl = "true" if tag in catalogue.RIGHT_TO_LEFT else "false"
        lines.append(f"    {{ {cpp_string(tag)}, {cpp_string(catalogue.NAMES[tag])}, "
                     f"AlsoFor{name}, {rtl} }},")
    lines += ["} };", "", "} // namespace", "",
              "std::span<const KnownLanguage> KnownLanguages()", "{", "    return Known;", "}", "",
              "} // namespace ostrevan", ""]
    (output / "LanguageList.cpp").write_text("\n".join(lines), encoding="utf-8")

    lines = ["// Written by tools/catalogues/make-languages.py from po/: do not edit.",
             "#include \"engine/Language.h\"", "", "namespace ostrevan {", "", "namespace {", "",
             f"const std::array<Language, {len(built)}> Translated = {{ {{"]
    for words in built:
        answer = answer_words(words, english)
        window = window_words(words, english)
        rtl = "true" if words.language in catalogue.RIGHT_TO_LEFT else "false"
        lines.append("    {")
        lines.append(f"        .Tag = {cpp_string(words.language)},")
        lines.append(f"        .RightToLeft = {rtl},")
        lines.append("        .Declarations = { {")
        lines += [f"            {cpp_string(text)}," for text in answer["declarations"]]
        lines.append("        } },")
        lines.append(f"        .AnswerHeader = {cpp_string(answer['header'])},")
        lines.append(f"        .ReferenceSentence = {cpp_string(answer['reference'])},")
        lines.append("        .Welcome = { " + ", ".join(cpp_string(t) for t in window["welcome"])
                     + " },")
        for field in ("ConsultCaption", "ClearCaption", "VelmarchCaption", "ConsultName",
                      "ClearName", "VelmarchName", "QuestionName", "AnswerName", *DESCRIPTIONS,
                      "NoDisplay"):
            lines.append(f"        .{field} = {cpp_string(window[field])},")
        lines.append("    },")
    lines += ["} };", "", "} // namespace", "", "std::span<const Language> Translations()", "{",
              "    return Translated;", "}", "", "} // namespace ostrevan", ""]
    (output / "Translations.cpp").write_text("\n".join(lines), encoding="utf-8")


PLACEHOLDER = re.compile(r"\{[a-z]+\}")


def command_words(words):
    """ostrevan-consult's words in one language, by their names in cli/CommandTexts.h: each
    translation, or the English while it awaits one or fills in other names than the English."""
    constants = catalogue.cpp_constants("cli/CommandTexts.h")
    texts = {}
    for context, names in (("command help", catalogue.COMMAND_HELP),
                           ("command message", catalogue.COMMAND_MESSAGES)):
        for name in names:
            english = constants[name]
            text = words.get(context, english)
            if sorted(PLACEHOLDER.findall(text)) != sorted(PLACEHOLDER.findall(english)):
                print(f"make-languages: {words.language}: {name} left in English: it must fill "
                      f"in {', '.join(PLACEHOLDER.findall(english)) or 'no name'} once each",
                      file=sys.stderr)
                text = english
            texts[name] = text
    return texts


def write_command(output, english):
    """CommandTranslations.cpp: the command's words in every language that ships."""
    lines = ["// Written by tools/catalogues/make-languages.py from po/: do not edit.",
             "#include \"cli/CommandWords.h\"", "", "#include <array>", "",
             "namespace ostrevan::cli {", "", "namespace {", ""]
    built = built_languages(english)
    lines.append(f"const std::array<CommandWords, {len(built)}> Translated = {{ {{")
    for words in built:
        lines.append("    {")
        lines.append(f"        .Tag = {cpp_string(words.language)},")
        for name, text in command_words(words).items():
            lines.append(f"        .{name} = {cpp_string(text)},")
        lines.append("    },")
    lines += ["} };", "", "} // namespace", "",
              "std::span<const CommandWords> TranslatedCommandWords()", "{",
              "    return Translated;", "}", "", "} // namespace ostrevan::cli", ""]
    (output / "CommandTranslations.cpp").write_text("\n".join(lines), encoding="utf-8")


# The page's own words, by the names page.js gives them, and the English entry each translates.
PAGE_WORDS = {
    "consultCaption": ("caption", "ConsultCaption"),
    "clearCaption": ("caption", "ClearCaption"),
    "velmarchCaption": ("caption", "VelmarchCaption"),
    "consultName": ("accessible name", "ConsultName"),
    "clearName": ("accessible name", "ClearName"),
    "velmarchName": ("accessible name", "VelmarchName"),
    "questionName": ("accessible name", "QuestionName"),
    "answerName": ("accessible name", "AnswerName"),
    "title": ("page", "PageTitle"),
    "tagline": ("page", "PageTagline"),
    "description": ("page", "PageDescription"),
    "needsServer": ("page", "NeedsServerNotice"),
    "tableFile": ("page", "TableFileNotice"),
    "tableOffline": ("page", "TableOfflineNotice"),
    "languageOffline": ("page", "LanguageOfflineNotice"),
    "touchWelcomeLine2": ("touch welcome line 2", "TouchWelcomeLine2"),
}


def page_words(words, english):
    """What the page shows before any answer, in one language: captions, names, welcome, heading
    and notices. English comes from the sources, as the template does."""
    constants = {**catalogue.cpp_constants("window/WindowTexts.h"),
                 **catalogue.cpp_constants("web/PageTexts.h")}
    texts = {}
    for name, (context, constant) in PAGE_WORDS.items():
        msgid = constants[constant]
        texts[name] = words.get(context, msgid) if words else msgid
    welcome = constants["Welcome"].split("\r\n")
    texts["welcome"] = [words.get(f"welcome line {n}", line) if words else line
                        for n, line in enumerate(welcome, 1)]
    return texts


def write_web(output, english, parts):
    """page-words.json, every language's words for the page, which it carries in its first load,
    and words-TAG.json for each translated language, which it fetches when it speaks that one."""
    built = built_languages(english)
    page = {"en": {"dir": "ltr", **page_words(None, english)}}
    for words in built:
        direction = "rtl" if words.language in catalogue.RIGHT_TO_LEFT else "ltr"
        page[words.language] = {"dir": direction, **page_words(words, english)}
        answer = answer_words(words, english)
        (output / f"words-{words.language}.json").write_text(
            json.dumps(answer, ensure_ascii=False, separators=(",", ":")), encoding="utf-8")
    (parts / "page-words.json").write_text(
        json.dumps(page, ensure_ascii=False, separators=(",", ":")), encoding="utf-8")


# Each language's name among NSIS's language files, which give it its id, ${LANG_NAME} in upper
# case, and translate the installer's buttons and NSIS's own texts.
NSIS_LANGUAGES = {
    "en": "English", "es": "Spanish", "pt-BR": "PortugueseBR", "fr": "French", "de": "German",
    "it": "Italian", "nl": "Dutch", "pl": "Polish", "cs": "Czech", "ru": "Russian",
    "uk": "Ukrainian", "el": "Greek", "tr": "Turkish", "he": "Hebrew", "ar": "Arabic", "th": "Thai",
    "ja": "Japanese", "zh-CN": "SimpChinese", "zh-TW": "TradChinese", "ko": "Korean",
    "vi": "Vietnamese",
}
# Windows' language identifier (LANGID) for each tag that chooses a language: the primary language
# in the low ten bits, the sublanguage above them. A tag without a region names the language alone.
LANGIDS = {
    "en": 0x0009, "es": 0x000A, "pt-BR": 0x0416, "pt": 0x0016, "pt-PT": 0x0816, "fr": 0x000C,
    "de": 0x0007, "it": 0x0010, "nl": 0x0013, "pl": 0x0015, "cs": 0x0005, "ru": 0x0019,
    "uk": 0x0022, "el": 0x0008, "tr": 0x001F, "he": 0x000D, "ar": 0x0001, "th": 0x001E,
    "ja": 0x0011, "zh-CN": 0x0804, "zh": 0x7804, "zh-SG": 0x1004, "zh-Hans": 0x0004,
    "zh-TW": 0x0404, "zh-HK": 0x0C04, "zh-MO": 0x1404, "zh-Hant": 0x7C04, "ko": 0x0012,
    "vi": 0x002A,
}


def primary_language(langid):
    return langid & 0x3FF


def nsis_string(text):
    """An NSIS string of the text, quotes included: $ as $$, " as $\", a line break as $\r$\n."""
    escaped = text.replace("$", "$$").replace("\"", "$\\\"").replace("\t", "$\\t")
    return "\"" + escaped.replace("\r\n", "\n").replace("\n", "$\\r$\\n") + "\""


def nsis_id(language):
    return "${LANG_" + NSIS_LANGUAGES[language].upper() + "}"


def language_choice(tags):
    """ChooseLanguage, which sets $LANGUAGE as the programs choose among the same languages: from
    the user's display language, the language itself or one whose tags choose it (zh-HK chooses
    zh-TW); otherwise the first language with the same primary language (pt-PT chooses pt-BR, fr-CA
    French); otherwise English."""
    by_primary = {}
    for tag in tags:
        by_primary.setdefault(primary_language(LANGIDS[tag]), tag)
    # Only the identifiers the primary language alone would give to another language.
    exact = []
    for tag in tags:
        ids = [LANGIDS[t] for t in [tag] + catalogue.LANGUAGES.get(tag, [])]
        ids = [i for i in ids if by_primary[primary_language(i)] != tag]
        if ids:
            exact.append((tag, ids))
    lines = ["; ChooseLanguage: sets $LANGUAGE from the user's display language, a Windows LANGID:",
             "; the language itself or one whose tags choose it, then the first language with the",
             "; same primary language, as the programs choose; English for any other. Uses $0, $1.",
             "!macro ChooseLanguage",
             "  System::Call 'kernel32::GetUserDefaultUILanguage() i .r0'",
             "  IntOp $1 $0 & 0x3FF",
             f"  StrCpy $LANGUAGE {nsis_id('en')}"]
    branch = "${If}"
    for tag, ids in exact:
        lines.append("  ; " + ", ".join(t for t in [tag] + catalogue.LANGUAGES.get(tag, [])
                                      if LANGIDS[t] in ids) + f": {tag}")
        for number, langid in enumerate(ids):
            lines.append(f"  {branch if number == 0 else '${OrIf}'} $0 = 0x{langid:04X}")
        lines.append(f"    StrCpy $LANGUAGE {nsis_id(tag)}")
        branch = "${ElseIf}"
    for primary, tag in by_primary.items():
        if tag == "en":
            continue
        lines.append(f"  ; {tag.split('-')[0]}, {tag.split('-')[0]}-*: {tag}")
        lines.append(f"  {branch} $1 = 0x{primary:02X}")
        lines.append(f"    StrCpy $LANGUAGE {nsis_id(tag)}")
        branch = "${ElseIf}"
    if branch != "${If}":
        lines.append("  ${EndIf}")
    lines.append("!macroend")
    return lines


def write_nsis(output, english):
    """The installer's languages: MUI_LANGUAGE for each, English first, the installer's default;
    its texts as LangStrings in each, English's from cmake/nsis/English.nsh; and ChooseLanguage.
    Every text the installer's script shows, $(Name), must be one of English.nsh's, and each of
    those must be shown."""
    words = catalogue.installer_words()
    names = [name for name, _ in words]
    script = (catalogue.ROOT / "cmake/nsis/NSIS.template.in").read_text(encoding="utf-8")
    code = "\n".join(line for line in script.splitlines() if not line.lstrip().startswith(";"))
    shown = set(re.findall(r"\$\((\w+)\)", code))
    if len(set(names)) != len(names):
        sys.exit("make-languages: English.nsh names a text twice")
    if shown != set(names):
        sys.exit("make-languages: NSIS.template.in and English.nsh name different texts: "
                 + ", ".join(sorted(set(names) ^ shown)))
    built = built_languages(english)
    tags = ["en"] + [w.language for w in built]
    lines = ["; Written by tools/catalogues/make-languages.py from cmake/nsis/English.nsh and po/:",
             "; do not edit.", ""]
    lines += [f"!insertmacro MUI_LANGUAGE \"{NSIS_LANGUAGES[tag]}\"" for tag in tags]
    lines += ["", "; English"]
    lines += [f"LangString {name} {nsis_id('en')} {nsis_string(text)}" for name, text in words]
    for language in built:
        lines += ["", f"; {language.language}"]
        lines += [f"LangString {name} {nsis_id(language.language)} "
                  + nsis_string(language.get("installer", text)) for name, text in words]
    lines += [""] + language_choice(tags) + [""]
    output.parent.mkdir(parents=True, exist_ok=True)
    output.write_text("\n".join(lines), encoding="utf-8")


if __name__ == "__main__":
    kind, output = sys.argv[1], pathlib.Path(sys.argv[2])
    english = catalogue.english()
    if kind == "nsis":
        write_nsis(output, english)
        sys.exit(0)
    output.mkdir(parents=True, exist_ok=True)
    if kind == "web":
        parts = pathlib.Path(sys.argv[3])
        parts.mkdir(parents=True, exist_ok=True)
        write_web(output, english, parts)
    elif kind == "command":
        write_command(output, english)
    else:
        write_cpp(output, english)
