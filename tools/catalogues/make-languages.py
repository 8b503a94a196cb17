#!/usr/bin/env python3
"""Turns the catalogues in po/ into the tables the programs carry. A language goes in only when its
catalogue is complete, so that no program ever shows half a language; check-catalogues.py, which
the tests run, fails on one that is not.

Usage: make-languages.py cpp OUTPUT_DIR   LanguageList.cpp (every program's list of languages)
                                         and Translations.cpp (the native programs' words)
       make-languages.py web PAGE_DIR PARTS_DIR
                                         words-TAG.json (a language's answer words) into the
                                         page, page-words.json (the page's own words in every
                                         language) among the parts it is made of
"""

import json
import pathlib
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
    """One language's complete catalogue, looked up by the English entry's context and text."""

    def __init__(self, language, english):
        entries = catalogue.parse_po(catalogue.PO_DIR / catalogue.po_name(language))
        found = {e.key: e.msgstr for e in entries if e.msgid and e.msgstr and not e.fuzzy}
        self.language = language
        self.complete = all(e.key in found for e in english)
        self.texts = found

    def get(self, context, msgid):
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


def window_words(words, english):
    texts = {}
    for entry in english:
        if entry.context and entry.context.startswith("welcome line"):
            texts.setdefault("welcome", []).append(words.get(entry.context, entry.msgid))
        elif entry.context in ("caption", "accessible name"):
            kind = "Caption" if entry.context == "caption" else "Name"
            name = {"&Consult": "Consult", "&Erase": "Clear", "&Velmarch references": "Velmarch",
                    "Consult": "Consult", "Erase": "Clear", "Velmarch references": "Velmarch",
                    "Question": "Question", "Answer": "Answer"}[entry.msgid]
            texts[name + kind] = words.get(entry.context, entry.msgid)
    return texts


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
                      "ClearName", "VelmarchName", "QuestionName", "AnswerName"):
            lines.append(f"        .{field} = {cpp_string(window[field])},")
        lines.append("    },")
    lines += ["} };", "", "} // namespace", "", "std::span<const Language> Translations()", "{",
              "    return Translated;", "}", "", "} // namespace ostrevan", ""]
    (output / "Translations.cpp").write_text("\n".join(lines), encoding="utf-8")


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


if __name__ == "__main__":
    kind, output = sys.argv[1], pathlib.Path(sys.argv[2])
    output.mkdir(parents=True, exist_ok=True)
    english = catalogue.english()
    if kind == "web":
        parts = pathlib.Path(sys.argv[3])
        parts.mkdir(parents=True, exist_ok=True)
        write_web(output, english, parts)
    else:
        write_cpp(output, english)
