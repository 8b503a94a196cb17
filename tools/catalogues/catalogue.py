"""Ostrevan's words, as translators see them: the English texts read from the sources that hold
them, and the gettext PO files that translate them. The template po/ostrevan.pot is written from
the English by make-template.py; check-catalogues.py holds every language to the rules a
translation must keep, and make-languages.py turns the catalogues into the programs' tables.

English stays in the sources where the programs use it, so that a missing catalogue can never
change an English text. A catalogue entry never holds a leading space or a CR LF: the programs add
them where an answer's or a welcome's form needs them.

The messages of ostrevan-consult and of a window with no display are the one kind of entry a
program shows in English until it is translated (the entry's `fallback`): a language with every
other entry ships, and check-catalogues.py lists what still awaits its translator.
"""

import dataclasses
import pathlib
import re
import xml.etree.ElementTree as ElementTree

ROOT = pathlib.Path(__file__).resolve().parents[2]
PO_DIR = ROOT / "po"

# The languages besides English, each with the tags that also choose it.
LANGUAGES = {
    "es": [],
    "pt-BR": ["pt", "pt-PT"],
    "fr": [],
    "de": [],
    "it": [],
    "nl": [],
    "pl": [],
    "cs": [],
    "ru": [],
    "uk": [],
    "el": [],
    "tr": [],
    "he": [],
    "ar": [],
    "th": [],
    "ja": [],
    "zh-CN": ["zh", "zh-SG", "zh-Hans"],
    "zh-TW": ["zh-HK", "zh-MO", "zh-Hant"],
    "ko": [],
    "vi": [],
}
# Each language's name for itself, as lists of languages show it.
NAMES = {
    "en": "English", "es": "Español", "pt-BR": "Português (Brasil)", "fr": "Français",
    "de": "Deutsch", "it": "Italiano", "nl": "Nederlands", "pl": "Polski", "cs": "Čeština",
    "ru": "Русский", "uk": "Українська", "el": "Ελληνικά", "tr": "Türkçe", "he": "עברית",
    "ar": "العربية", "th": "ไทย", "ja": "日本語", "zh-CN": "简体中文", "zh-TW": "繁體中文",
    "ko": "한국어", "vi": "Tiếng Việt",
}
RIGHT_TO_LEFT = {"he", "ar"}
CJK = {"ja", "zh-CN", "zh-TW", "ko"}


def po_name(language):
    """The file a language's catalogue is kept in, by gettext's naming: pt_BR.po, zh_CN.po."""
    return language.replace("-", "_") + ".po"


@dataclasses.dataclass
class Entry:
    context: str | None
    msgid: str
    comment: str = ""
    flags: tuple = ()
    msgstr: str = ""
    translator_comments: list = dataclasses.field(default_factory=list)
    fuzzy: bool = False
    # English stands in for it until it is translated.
    fallback: bool = False

    @property
    def key(self):
        return (self.context, self.msgid)


def cpp_constants(path):
    """Every `NAME = "..." "...";` string constant of a C++ file, its literals joined."""
    text = (ROOT / path).read_text(encoding="utf-8")
    constants = {}
    for match in re.finditer(r"\b(\w+)\s*=\s*((?:\"(?:[^\"\\]|\\.)*\"\s*)+);", text):
        literals = re.findall(r"\"((?:[^\"\\]|\\.)*)\"", match.group(2))
        constants[match.group(1)] = _unescape("".join(literals))
    return constants


def _unescape(literal):
    return re.sub(r"\\(.)", lambda m: {"r": "\r", "n": "\n", "t": "\t"}.get(m.group(1), m.group(1)),
                  literal)


def declarations():
    """The 116 English declarations, in order."""
    text = (ROOT / "engine/DeclarationTable.cpp").read_text(encoding="utf-8")
    body = text[text.index("Texts = {") + len("Texts = {"):text.index("};")]
    entries, current = [], None
    for line in body.splitlines():
        literals = re.findall(r"\"((?:[^\"\\]|\\.)*)\"", line)
        if not literals:
            continue
        current = (current or "") + "".join(literals)
        if line.rstrip().endswith(","):
            entries.append(_unescape(current))
            current = None
    if current is not None:
        entries.append(_unescape(current))
    assert len(entries) == 116, len(entries)
    return entries


CAPTION_NOTE = (
    "A caption on a fixed-size button: keep it short (at most about 10 letters, or 3 CJK "
    "characters plus the suffix). \"&\" marks the access key, the letter after it, which Alt "
    "with that letter presses: mark a letter of the caption in the language's own script, as its "
    "programs do, and a different one in each of the three captions (English has C, E and V). "
    "Chinese, Japanese and Korean end the caption in a suffix such as \"(&C)\" instead, a Latin "
    "capital; Hebrew, Arabic and Thai follow their platform's convention.")


def english():
    """Every English text a catalogue translates, in the template's order."""
    entries = []
    for position, text in enumerate(declarations()):
        note = (f"Declaration {position} of 116: a prompt for a stuck writer. Keep the mood (an "
                "order stays an order, a question a question), every \"|\" between the same "
                "alternatives, and write \"’\" for the apostrophe (the grave accent is the "
                "English table's convention only).")
        entries.append(Entry(f"declaration {position}", text, note))

    answer = cpp_constants("engine/Answer.h")
    entries.append(Entry("answer header", answer["AnswerHeader"].strip(),
                         "The first line of every answer."))
    entries.append(Entry("reference", answer["ReferenceSentence"],
                         "The last line of an answer with references. Keep \"Velmarch\" and the "
                         "book's title DICTIONARY OF PHILOSOPHY as printed; %1$d is the page, %2$d "
                         "the column, %3$d the line.", ("c-format",)))

    window = cpp_constants("window/WindowTexts.h")
    for number, line in enumerate(window["Welcome"].split("\r\n"), 1):
        entries.append(Entry(f"welcome line {number}", line,
                             "The welcome in the answer field when the window opens, one line."))
    page = cpp_constants("web/PageTexts.h")
    entries.append(Entry("touch welcome line 2", page["TouchWelcomeLine2"],
                         "The web page's second welcome line on a touch screen: no window, "
                         "and \"tap\"."))
    for name in ("Consult", "Clear", "Velmarch"):
        note = CAPTION_NOTE
        if name == "Velmarch":
            note = note.replace("at most about 10 letters, or 3 CJK characters",
                                "at most about 20 letters, or 8 CJK characters")
        entries.append(Entry(f"caption", window[f"{name}Caption"], note))
    for name in ("Consult", "Clear", "Velmarch", "Question", "Answer"):
        entries.append(Entry("accessible name", window[f"{name}Name"],
                             "The name a screen reader gives a control: the caption without "
                             "\"&\" and without a \"(&C)\" suffix."))
    for name, what in (("Consult", "the Consult button does"), ("Clear", "the Erase button does"),
                       ("Velmarch", "the check box does"), ("Question", "the upper field holds"),
                       ("Answer", "the lower field holds")):
        entries.append(Entry("accessible description", window[f"{name}Description"],
                             f"What a screen reader says {what}, after its name."))

    for name, note in (
            ("PageTitle", "The web page's title, in the browser's tab and in search results."),
            ("PageTagline", "The line under the web page's heading."),
            ("PageDescription", "The web page's description for search engines."),
            ("NeedsServerNotice", "A notice on the web page opened from disk. Keep the HTML "
             "tags and the text inside <code> as they are."),
            ("TableFileNotice", "Shown in the answer's place on a page opened from disk."),
            ("TableOfflineNotice", "Shown in the answer's place when a table cannot be fetched."),
            ("LanguageOfflineNotice", "Shown in the answer's place when this language's words "
             "could not be loaded, before an English answer.")):
        entries.append(Entry(f"page", page[name], note))

    entries += _desktop_entries()
    entries += _metainfo_entries()
    entries += _installer_entries()
    entries += _command_entries()
    return entries


def _desktop_entries():
    notes = {
        "GenericName": "What kind of program this is, in menus.",
        "Comment": "A tooltip in menus.",
        "Keywords": "Search words for menus, each ended by \";\".",
    }
    entries = []
    path = ROOT / "data/io.github.ostrevan.Ostrevan.desktop"
    for line in path.read_text(encoding="utf-8").splitlines():
        key, _, value = line.partition("=")
        if key in notes:
            entries.append(Entry(None, value, "Desktop entry: " + notes[key]))
    return entries


METAINFO = ROOT / "data/io.github.ostrevan.Ostrevan.metainfo.xml.in"
# What the AppStream rules (gettext's metainfo.its) translate, as paths from <component>.
METAINFO_TEXTS = ("summary", "description/p", "description/ul/li", "description/ol/li",
                  "screenshots/screenshot/caption", "keywords/keyword")


def metainfo_texts(path=METAINFO):
    """The metadata's translatable texts, in the file's order, each as msgfmt --xml looks it up:
    its whitespace collapsed to single spaces, the ends trimmed, and any inline markup kept."""
    component = ElementTree.parse(path).getroot()
    wanted = {id(element) for selector in METAINFO_TEXTS for element in component.iterfind(selector)
              if element.get("translate") != "no"}
    texts = []
    for element in component.iter():
        if id(element) not in wanted:
            continue
        inner = (element.text or "") + "".join(
            ElementTree.tostring(child, encoding="unicode") for child in element)
        texts.append(" ".join(inner.split()))
    return texts


def _metainfo_entries():
    entries = []
    for text in metainfo_texts():
        note = "Software centres: the program's summary, description and search words."
        if "116" in text:
            note += (" Quote this language's own declarations 74 and 96, in the language's "
                     "quotation marks.")
        entries.append(Entry(None, text, note))
    return entries


# The installer's texts in English: `LangString Name ${LANG_ENGLISH} "..."` lines, with NSIS's
# escapes ($$, $\" and $\r$\n) and no variable, so that every language can say the same.
INSTALLER_TEXTS = ROOT / "cmake/nsis/English.nsh"
INSTALLER_TEXT = re.compile(r'^LangString (\w+) \$\{LANG_ENGLISH\} "((?:[^"$]|\$\$|\$\\["rnt])*)"$')
NSIS_ESCAPES = {"$$": "$", "$\\\"": "\"", "$\\r": "\r", "$\\n": "\n", "$\\t": "\t"}


def installer_words():
    """The Windows installer's own texts, each with the name its script shows it by, in the order
    of its pages; line breaks as "\\n"."""
    words = []
    for number, line in enumerate(INSTALLER_TEXTS.read_text(encoding="utf-8").splitlines(), 1):
        if not line.strip() or line.startswith(";"):
            continue
        match = INSTALLER_TEXT.match(line)
        if match is None:
            raise ValueError(f"{INSTALLER_TEXTS.name}:{number}: not a LangString of an English "
                             "text without variables")
        text = re.sub(r"\$(?:\$|\\.)", lambda m: NSIS_ESCAPES[m.group(0)], match.group(2))
        words.append((match.group(1), text.replace("\r\n", "\n")))
    return words


def installer_texts():
    """The Windows installer's own texts in English, in the order of its pages."""
    return [text for _, text in installer_words()]


def _installer_entries():
    return [Entry("installer", text,
                  "The Windows installer. Keep \"Ostrevan\", \"ostrevan-consult\", README.txt "
                  "and PATH as they are.")
            for text in installer_texts()]


# ostrevan-consult's words, by their names in cli/CommandTexts.h, in the order --help shows them
# and then as the command's work meets them; and a note for each translator.
COMMAND_HELP_WIDTH = 79
# Where an option's description starts in --help: after "      --language=LANG  ".
COMMAND_OPTION_COLUMN = 23
COMMAND_HELP = {
    "UsageWord": "Before the synopsis \"ostrevan-consult [OPTION]... [QUESTION]...\", which "
                 "stays as it is.",
    "Summary": "What the command does, in two sentences. Keep QUESTION in capitals: it names the "
               "synopsis's QUESTION. Break the lines where you like, each at most {width} "
               "columns (a CJK character takes two).",
    "ReferenceOption": "The option -r, --reference.",
    "LanguageOption": "The option --language=LANG. Keep LANG: it is the option's own word.",
    "RawOption": "The option --raw: the question's bytes are digested as they are, and the answer "
                 "is always English, in Windows-1252, with CR LF line breaks.",
    "HelpOption": "The option -h, --help.",
    "VersionOption": "The option --version.",
    "EndOfOptionsOption": "The option --: every argument after it is a word of the question.",
    "ExitStatus": "Break the lines where you like, each at most {width} columns (a CJK character "
                  "takes two).",
    "LanguagesIntro": "Before the list of languages, \"en (English), es (Español)...\". Break the "
                      "lines where you like, each at most {width} columns (a CJK character takes "
                      "two).",
    "EveryScript": "After the languages: the letters of a question in any script count, as the "
                   "Latin letters they are romanized with. {manual} is \"man ostrevan-consult\" on "
                   "Linux and \"README.txt\" on Windows. Break the lines where you like, each at "
                   "most {width} columns (a CJK character takes two).",
    "MoreInManualPage": "The last line of --help on Linux. Keep \"man ostrevan-consult\", the "
                        "command that shows the manual page (which stays in English).",
    "MoreInReadme": "The last line of --help on Windows, where README.txt lies in the folder "
                    "Ostrevan is installed in.",
}
COMMAND_MESSAGES = {
    "UnknownOption": "{option} is the option as typed.",
    "TryHelp": "The line after a mistake in the command line.",
    "RawWithWords": "QUESTION names the synopsis's QUESTION.",
    "RawWithLanguage": "",
    "UnknownLanguage": "{language} is as typed; {languages} the list \"en (English), es "
                       "(Español)...\".",
    "EmptyQuestion": "Keep the two commands in parentheses runnable: WORDS may be translated in "
                     "both.",
    "ReadingTerminal": "Shown on Linux when the question is typed at a terminal.",
    "ReadingConsole": "Shown on Windows when the question is typed at a console.",
    "CannotRead": "{error} is the system's description of the error, in English.",
    "CannotWrite": "{error} is the system's description of the error, in English.",
    "InputNotUtf8": "{byte} counts from 0. The file may be in any encoding: name none.",
    "ConvertInput": "The line after the warning. Keep the iconv command; ENCODING and FILE may be "
                    "translated. Name Notepad's Save as command as Notepad does in this language.",
    "WordsNotUtf8": "{byte} counts from 0. QUESTION names the synopsis's QUESTION.",
    "ConvertWords": "The line after the warning. Keep the iconv command; ENCODING may be "
                    "translated.",
    "InputNotUtf16": "{byte} counts from 0.",
}
COMMAND_NOTE = ("ostrevan-consult's {what}. Until this entry is translated, the command shows it "
                "in English. Keep every name in braces, such as {{option}}, once, and the options "
                "and commands as they are.")


def command_option_texts():
    """The English of the options' descriptions in --help, which start in a column of their own."""
    texts = cpp_constants("cli/CommandTexts.h")
    return {texts[name] for name in COMMAND_HELP if name.endswith("Option")}


def _command_entries():
    texts = cpp_constants("cli/CommandTexts.h")
    entries = []
    for context, notes, what in (("command help", COMMAND_HELP, "--help"),
                                 ("command message", COMMAND_MESSAGES, "message on standard error, "
                                  "one line")):
        for name, note in notes.items():
            width = COMMAND_HELP_WIDTH - (COMMAND_OPTION_COLUMN if name.endswith("Option") else 0)
            if name.endswith("Option"):
                note += (f" Break the lines where you like, each at most {width} columns (a CJK "
                         "character takes two).")
            full = COMMAND_NOTE.format(what=what) + (" " + note.replace("{width}", str(width)) if note else "")
            entries.append(Entry(context, texts[name], full, fallback=True))
    window = cpp_constants("window/WindowTexts.h")
    entries.append(Entry("no display", window["NoDisplay"],
                         "What the window says, one line after \"ostrevan: \", when it finds no "
                         "display to open on. Until this entry is translated, it says it in "
                         "English.", fallback=True))
    return entries


# PO files: just enough of gettext's format for catalogues that msgfmt accepts.

def _po_string(lines):
    return "".join(_unescape(line[1:-1]) for line in lines)


def parse_po_text(text):
    entries, current, field = [], None, None

    def finish():
        nonlocal current
        if current is not None and "msgid" in current:
            entries.append(Entry(
                _po_string(current["msgctxt"]) if "msgctxt" in current else None,
                _po_string(current["msgid"]),
                comment="\n".join(current.get("#.", [])),
                flags=tuple(current.get("#,", [])),
                msgstr=_po_string(current.get("msgstr", [])),
                translator_comments=current.get("# ", []),
                fuzzy="fuzzy" in current.get("#,", [])))
        current = None

    for raw in text.splitlines():
        line = raw.strip()
        if not line:
            finish()
            continue
        if current is None:
            current = {}
        if line.startswith("#,"):
            current.setdefault("#,", []).extend(f.strip() for f in line[2:].split(","))
        elif line.startswith("#."):
            current.setdefault("#.", []).append(line[2:].strip())
        elif line.startswith("#"):
            if "msgid" in current:
                finish()
                current = {}
            if not line.startswith(("#:", "#|", "#~")):
                current.setdefault("# ", []).append(line[1:].strip())
        else:
            match = re.match(r"^(msgctxt|msgid|msgstr)\s+(\".*\")$", line)
            if match:
                if match.group(1) in ("msgctxt",) and "msgid" in current:
                    finish()
                    current = {}
                field = match.group(1)
                current[field] = [match.group(2)]
            elif line.startswith('"'):
                current[field].append(line)
    finish()
    return entries


def parse_po(path):
    return parse_po_text(pathlib.Path(path).read_text(encoding="utf-8"))


def _quote(text):
    escaped = text.replace("\\", "\\\\").replace("\"", "\\\"").replace("\t", "\\t")
    if "\n" not in escaped:
        return f"\"{escaped}\""
    parts = escaped.split("\n")
    lines = [p + "\\n" for p in parts[:-1]] + ([parts[-1]] if parts[-1] else [])
    return "\"\"\n" + "\n".join(f"\"{line}\"" for line in lines)


def format_entry(entry, msgstr=""):
    out = []
    for comment in entry.translator_comments:
        out.append(f"# {comment}".rstrip())
    for line in entry.comment.splitlines():
        out.append(f"#. {line}")
    flags = [f for f in entry.flags if f != "fuzzy"]
    if flags:
        out.append("#, " + ", ".join(flags))
    if entry.context is not None:
        out.append(f"msgctxt {_quote(entry.context)}")
    out.append(f"msgid {_quote(entry.msgid)}")
    out.append(f"msgstr {_quote(msgstr)}")
    return "\n".join(out)
