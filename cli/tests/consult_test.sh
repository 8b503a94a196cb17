#!/usr/bin/env bash
# Runs ostrevan-consult as a user or a script would and checks what it prints and how it exits.
# Usage: consult_test.sh PATH/TO/ostrevan-consult
set -u
source "$(dirname "$0")/../../scripts/lib.sh"
consult=$1
work=$(mktemp -d)
on_exit "rm -rf '$work'"
# English unless a check asks for a language: the command speaks the environment's.
unset LANGUAGE LC_ALL LC_MESSAGES
export LANG=C.UTF-8

same_file() { cmp -s "$1" "$2" || { echo "--- $1"; od -c "$1" | head -20; echo "--- $2"; od -c "$2" | head -20; false; }; }

# What the answer text looks like on a terminal: LF line breaks and a final LF.
as_terminal() { tr -d '\r' <"$1" >"$2" && printf '\n' >>"$2"; }

first='Never assume you don`t know what you`re doing.'

# An empty question is digested as nothing at all: the first declaration three times. --raw
# answers it, for callers of exact bytes.
printf ' The Declarations of Ostrevan:\r\n\r\n1) %s\r\n2) %s\r\n3) %s\r\n\r\nAlso see Velmarch`s DICTIONARY OF PHILOSOPHY, page 1, column 1, starting at about line 1.' \
    "$first" "$first" "$first" >"$work/empty.raw"
"$consult" --raw -r </dev/null >"$work/out"
check "raw answer to an empty question, byte for byte" same_file "$work/out" "$work/empty.raw"
as_terminal "$work/empty.raw" "$work/empty.txt"
# A question of spaces is a question, as in the window, and spaces add nothing to the digest.
"$consult" -r "   " >"$work/out"
check "spaces add nothing" same_file "$work/out" "$work/empty.txt"
printf ' \n' | "$consult" -r >"$work/out"
check "a space on standard input is a question" same_file "$work/out" "$work/empty.txt"

# As text, an empty question is not answered, as the window's Consult is disabled without one: one
# line names the two ways to ask, and the status is 2.
empty_question() { # NAME STDIN-BYTES [ARGUMENTS...]
    local name=$1 input=$2 status
    shift 2
    printf '%b' "$input" | "$consult" "$@" >"$work/out" 2>"$work/err"
    status=$?
    check "empty question, $name: exit status 2" equal "$status" 2
    check "empty question, $name: no answer" test ! -s "$work/out"
    check "empty question, $name: one line" equal "$(wc -l <"$work/err")" 1
    check "empty question, $name: says so" grep -q 'the question is empty' "$work/err"
    check "empty question, $name: names words and standard input" \
        grep -q 'ostrevan-consult WORDS.*echo WORDS | ostrevan-consult' "$work/err"
}
empty_question "no words, empty standard input" ''
empty_question "an empty word" 'unread' ''
empty_question "an empty word after --" 'unread' -r -- ''
empty_question "echo's line break alone" '\n'
empty_question "a CR LF alone" '\r\n'
empty_question "a lone CR" '\r'
empty_question "a paragraph separator alone" '\xe2\x80\xa9'

# Arguments, standard input and raw bytes agree whenever they describe the same question.
agree() { # NAME RAW-BYTES TEXT-ON-STDIN [ARGUMENTS...]
    local name=$1 raw=$2 text=$3
    shift 3
    printf '%b' "$raw" | "$consult" --raw -r >"$work/raw" || return 1
    as_terminal "$work/raw" "$work/expected"
    printf '%b' "$text" | "$consult" -r >"$work/stdin" || return 1
    same_file "$work/stdin" "$work/expected" || return 1
    if [ $# -gt 0 ]; then
        "$consult" -r "$@" >"$work/args" || return 1
        same_file "$work/args" "$work/expected" || return 1
    fi
}
check "words joined by single spaces" agree words 'Hello world' 'Hello world' Hello world
check "LF becomes CR LF" agree lf 'line one\r\nline two' 'line one\nline two' "$(printf 'line one\nline two')"
check "CR LF stays CR LF" agree crlf 'line one\r\nline two' 'line one\r\nline two'
check "a lone CR becomes CR LF" agree cr 'a\r\nb\r\nc' 'a\rb\rc'
check "UTF-8 becomes Windows-1252" agree latin '\xe9t\xe9 \x80\xa0' '\xc3\xa9t\xc3\xa9 \xe2\x82\xac\xc2\xa0' "$(printf 'été €\xc2\xa0')"
check "characters outside the code page become ?" agree outside '?x?' '\xe2\x86\x92x\xf0\x9f\x98\x80'
# Questions in every script: each letter of a script other than Latin is the ASCII letters ICU 72
# romanizes it with, alone, and the rest is in the code page of what is left, as Python's codecs
# write it. Each is answered as --raw answers those bytes.
check "code page 1250: Zażółć gęślą jaźń" agree code-page-1250 'Za\xbf\xf3\xb3\xe6 g\xea\x9cl\xb9 ja\x9f\xf1' 'Zażółć gęślą jaźń' "$(printf 'Zażółć gęślą jaźń')"
check "code page 1250: Příliš žluťoučký kůň" agree code-page-1250 'P\xf8\xedli\x9a \x9elu\x9dou\xe8k\xfd k\xf9\xf2' 'Příliš žluťoučký kůň' "$(printf 'Příliš žluťoučký kůň')"
check "code page 1254: Ağaç ve şiir" agree code-page-1254 'A\xf0a\xe7 ve \xfeiir' 'Ağaç ve şiir' "$(printf 'Ağaç ve şiir')"
check "code page 1257: Ąžuolas ėjo į mišką" agree code-page-1257 '\xc0\xfeuolas \xebjo \xe1 mi\xf0k\xe0' 'Ąžuolas ėjo į mišką' "$(printf 'Ąžuolas ėjo į mišką')"
check "code page 1258: Đường xa ơi" agree code-page-1258 '\xd0\xfd?ng xa \xf5i' 'Đường xa ơi' "$(printf 'Đường xa ơi')"
check "Cyrillic: Мой герой не хочет уходить из таверны" agree cyrillic 'Moj geroj ne hocet uhodit? iz taverny' 'Мой герой не хочет уходить из таверны' "$(printf 'Мой герой не хочет уходить из таверны')"
check "Cyrillic, capital and small letters: МОСКВА москва" agree cyrillic-capital-and-small-letters 'MOSKVA moskva' 'МОСКВА москва' "$(printf 'МОСКВА москва')"
check "Cyrillic as the Latin letters it is spelt with: Москва" agree cyrillic-as-the-latin-letters-it-is-spelt-with 'Moskva' 'Москва' "$(printf 'Москва')"
check "Ukrainian: Моя героїня не знає, куди йти" agree ukrainian 'Moa geroina ne znae, kudi jti' 'Моя героїня не знає, куди йти' "$(printf 'Моя героїня не знає, куди йти')"
check "Greek: Ο ήρωάς μου δεν θέλει να φύγει" agree greek 'O eroas moy den thelei na phygei' 'Ο ήρωάς μου δεν θέλει να φύγει' "$(printf 'Ο ήρωάς μου δεν θέλει να φύγει')"
check "Hebrew: הגיבור שלי לא רוצה לעזוב" agree hebrew 'hgybwr sly l? rwzh l?zwb' 'הגיבור שלי לא רוצה לעזוב' "$(printf 'הגיבור שלי לא רוצה לעזוב')"
check "Arabic: بطلي لا يريد أن يغادر" agree arabic 'btly la yryd an yghadr' 'بطلي لا يريد أن يغادر' "$(printf 'بطلي لا يريد أن يغادر')"
check "Thai, tone marks without letters: ตัวเอกของฉันไม่อยากออกจากบ้าน" agree thai-tone-marks-without-letters 'tawexkkhxngchanim?xyakxxkcakb?an' 'ตัวเอกของฉันไม่อยากออกจากบ้าน' "$(printf 'ตัวเอกของฉันไม่อยากออกจากบ้าน')"
check "Japanese: 主人公が逃げる理由が見つからない。" agree japanese 'zhurengonggataogeruliyougajiantsukaranai?' '主人公が逃げる理由が見つからない。' "$(printf '主人公が逃げる理由が見つからない。')"
check "Japanese: a combining mark after a kana, が, and 々" agree japanese-a-combining-mark-after-a-kana-and 'ka? ga ren?' 'か\xe3\x82\x99 が 人々' "$(printf 'か\xe3\x82\x99 が 人々')"
check "Simplified Chinese: 我的主角不想离开家" agree simplified-chinese 'wodezhujiaobuxianglikaijia' '我的主角不想离开家' "$(printf '我的主角不想离开家')"
check "Traditional Chinese: 我的故事書" agree traditional-chinese 'wodegushishu' '我的故事書' "$(printf '我的故事書')"
check "Han beyond the Basic Multilingual Plane: 𠀀𠮷野家" agree han-beyond-the-basic-multilingual-plane 'he?yejia' '𠀀𠮷野家' "$(printf '𠀀𠮷野家')"
check "Korean: 나의 주인공은 집을 떠나고 싶지 않다" agree korean 'naui juingongeun jibeul tteonago sipji anhda' '나의 주인공은 집을 떠나고 싶지 않다' "$(printf '나의 주인공은 집을 떠나고 싶지 않다')"
check "Devanagari: मेरा नायक घर नहीं छोड़ना चाहता" agree devanagari 'maeraa naayaka ghara nahaim chaoda?naa caahataa' 'मेरा नायक घर नहीं छोड़ना चाहता' "$(printf 'मेरा नायक घर नहीं छोड़ना चाहता')"
check "Khmer, which ICU writes no letter for: វីរបុរស" agree khmer-which-icu-writes-no-letter-for '???????' 'វីរបុរស' "$(printf 'វីរបុរស')"
check "fullwidth ASCII: ＰＣが壊れた！" agree fullwidth-ascii 'PCgahuaireta!' 'ＰＣが壊れた！' "$(printf 'ＰＣが壊れた！')"
check "Latin in 1252 beside Cyrillic: café Мой" agree latin-in-1252-beside-cyrillic 'caf\xe9 Moj' 'café Мой' "$(printf 'café Мой')"
check "Latin outside 1252 beside Cyrillic, in 1250: Мой ł" agree latin-outside-1252-beside-cyrillic-in-1250 'Moj \xb3' 'Мой ł' "$(printf 'Мой ł')"
check "code page 1252: 😀 → ok" agree code-page-1252 '? ? ok' '😀 → ok' "$(printf '😀 → ok')"
check "invalid UTF-8 becomes ?" agree invalid '?a??' '\x80a\xc0\xaf'
# Text that is not UTF-8 is answered, with a warning that names its first ill-formed byte and no
# encoding (the command cannot know which it is), says how to give it as UTF-8, and does not send
# a writer of text to --raw, which digests bytes and answers in English. Each case: where the text
# comes from, its bytes, the warning's line and the advice's.
not_utf8() { # WHERE BYTES WARNING ADVICE
    local status=0
    if [ "$1" = input ]; then
        printf '%b' "$2" | "$consult" >"$work/out" 2>"$work/err" || status=$?
    else
        "$consult" "$(printf '%b' "$2")" >"$work/out" 2>"$work/err" || status=$?
    fi
    equal "$status" 0 && test -s "$work/out" || return 1
    printf '%s\n' "$3" "$4" >"$work/expected"
    same_file "$work/err" "$work/expected" || return 1
    ! grep -qiE -- '--raw|shift.?jis|sjis|932|latin|1252' "$work/err"
}
utf8_advice="ostrevan-consult: save or convert the file as UTF-8: on Linux, iconv -f ENCODING -t UTF-8 FILE; on Windows, Notepad's Save as, with the encoding UTF-8"
words_advice="ostrevan-consult: give them as UTF-8: type them in a terminal set to UTF-8, or convert their text with iconv -f ENCODING -t UTF-8"
while IFS='|' read -r name where bytes byte advice; do
    if [ "$where" = input ]; then
        warning="ostrevan-consult: warning: the question is not UTF-8 (from byte $byte); each ill-formed sequence counts as '?'"
    else
        warning="ostrevan-consult: warning: the QUESTION words are not UTF-8 (from byte $byte); each ill-formed sequence counts as '?'"
    fi
    check "not UTF-8: $name" not_utf8 "$where" "$bytes" "$warning" "${!advice}"
done <<'CASES'
a file in Shift_JIS, 私の物語|input|\x8e\x84\x82\xcc\x95\xa8\x8c\xea\n|0|utf8_advice
a file in Windows-1252, été|input|\xe9t\xe9\r\n|0|utf8_advice
a stray byte after two good ones|input|ok\x80a|2|utf8_advice
a sequence cut off at the end|input|ok\xe2\x82|2|utf8_advice
words in Latin-1, café|words|caf\xe9|3|words_advice
words in Shift_JIS|words|\x8e\x84\x82\xcc|0|words_advice
CASES
printf 'fine' | "$consult" 2>"$work/err" >/dev/null
check "UTF-8 gets no warning" test ! -s "$work/err"
check "NUL bytes are characters" agree nul 'a\0b' 'a\0b'
check "an option after -- is a word" agree dashdash '-r' '-r' -- -r

# On standard input, one line break at the very end (LF, CR LF or a lone CR, as Enter at a
# terminal and the newline of echo or of a text file leave it) only ends the question; line
# breaks before it stay CR LF, so two keep one.
echo "final line break on standard input:"
printf '  %-16s %-24s %-22s %s\n' case "standard input" "is the question" result
final_break() { # NAME STDIN-BYTES QUESTION-BYTES
    local result=ok
    agree "$1" "$3" "$2" >"$work/agree.log" || result=FAILED
    printf '  %-16s %-24s %-22s %s\n' "$1" "'$2'" "'$3'" "$result"
    [ "$result" = ok ] || cat "$work/agree.log"
    check "final line break: $1" equal "$result" ok
}
final_break "LF" 'Hello world\n' 'Hello world'
final_break "CR LF" 'Hello world\r\n' 'Hello world'
final_break "lone CR" 'Hello world\r' 'Hello world'
final_break "two LF" 'Hello world\n\n' 'Hello world\r\n'
final_break "two CR LF" 'Hello world\r\n\r\n' 'Hello world\r\n'
final_break "LF then CR" 'Hello world\n\r' 'Hello world\r\n'
final_break "none" 'Hello world' 'Hello world'
final_break "two LF alone" '\n\n' '\r\n'
final_break "two lines" 'line one\nline two\n' 'line one\r\nline two'
final_break "a space after" 'Hello world\n ' 'Hello world\r\n '
final_break "U+2028" 'Hello world\xe2\x80\xa8' 'Hello world'
final_break "U+2029" 'Hello world\xe2\x80\xa9' 'Hello world'
final_break "two U+2028" 'Hello world\xe2\x80\xa8\xe2\x80\xa8' 'Hello world\r\n'
final_break "U+2029 then LF" 'Hello world\xe2\x80\xa9\n' 'Hello world\r\n'
final_break "U+2028 inside" 'Hello\xe2\x80\xa8world' 'Hello\r\nworld'
# The command reads 64 KiB at a time; a line break split between two reads is still one, and
# only a final one ends the question.
line=$(head -c 65535 /dev/zero | tr '\0' a)
check "a CR LF split between two reads" agree split "$line" "$line\r\n"
check "a lone CR that ends a read, more after it" agree cr-read "$line\r\nb" "$line\rb"
check "a CR LF that ends the first read exactly" agree fills-read "${line%a}" "${line%a}\r\n"
check "a line break alone in the second read" agree second-read "${line}a" "${line}a\n"
# What a newcomer tries first: echo, the same text without a newline, and the words agree.
echo Hello world | "$consult" >"$work/echo"
printf 'Hello world' | "$consult" >"$work/printf"
"$consult" Hello world >"$work/args"
check "echo Hello world answers as the words Hello world" same_file "$work/echo" "$work/args"
check "Hello world without a newline answers as the words" same_file "$work/printf" "$work/args"
printf 'Mark\u2028' | "$consult" >"$work/separator"
"$consult" Mark >"$work/mark"
check "printf 'Mark\\u2028' answers as the word Mark" same_file "$work/separator" "$work/mark"
check "Hello world: first declaration" equal "$(sed -n 3p "$work/args")" "1) What are they pretending not to notice?"
# --raw keeps every byte, the final line break too.
printf 'Hello world\r\n' | "$consult" --raw >"$work/raw-break"
printf 'Hello world' | "$consult" --raw >"$work/raw-none"
check "--raw keeps a final CR LF" eval '! cmp -s "$work/raw-break" "$work/raw-none"'

# A question typed at a terminal: the answer starts on a line of its own, whether the question
# ended with Enter and Ctrl+D or with Ctrl+D alone, and nothing is added where the answer goes to
# a file. What the terminal shows is the echo of the question, then the answer, with CR LF.
"$consult" Hello world | sed 's/$/\r/' >"$work/answer.shown"
on_terminal() { python3 "$(dirname "$0")/on_terminal.py" "$@" 2>/dev/null; }
typed() { # NAME TYPED
    { printf 'Hello world\r\n'; cat "$work/answer.shown"; } >"$work/expected"
    on_terminal "$2" "$consult" >"$work/shown"
    check "typed at a terminal, $1: the answer on a line of its own" same_file "$work/shown" "$work/expected"
}
typed "ended with Enter and Ctrl+D" 'Hello world\n\x04'
typed "ended with Ctrl+D alone" 'Hello world\x04\x04'
on_terminal 'Hello world\x04\x04' sh -c 'exec "$0" >"$1"' "$consult" "$work/to-file" >/dev/null
check "typed at a terminal, answered into a file: the answer alone" same_file "$work/to-file" "$work/args"

# Only the letters A to Z count as letters, in two groups, and the letters of every script ICU
# romanizes are written as such letters: a question in any of them draws three prompts that vary
# with it, none of them the table's first, as an English one does. In a script ICU writes no letter
# for, a question holds no letter A to Z: it gets the first declaration second, the same one first
# and third, and column 1, and a Latin word with a letter of each group lets all three vary. The
# manual page and the README say so.
prompts() { "$consult" -r "$1" | sed -n 's/^[123]) //p;s/.*, column \([12]\),.*/column \1/p' | tr '\n' '\t'; }
no_letters() { # QUESTION
    local one two three column
    IFS=$'\t' read -r one two three column <<<"$(prompts "$1")"
    equal "$two|$([ "$one" = "$three" ] && echo same || echo other)|$column" "$first|same|column 1"
}
three_of_their_own() { # QUESTION: three prompts, none of them the first declaration
    local one two three column
    IFS=$'\t' read -r one two three column <<<"$(prompts "$1")"
    equal "$(printf '%s\n' "$one" "$two" "$three" "$first" | sort -u | wc -l)" 4
}
while read -r question; do
    check "three prompts of its own: $question" three_of_their_own "$question"
done <<'QUESTIONS'
Мой герой не хочет уходить из таверны.
Ο ήρωάς μου δεν θέλει να φύγει.
הגיבור שלי לא רוצה לעזוב את הפונדק.
بطلي لا يريد مغادرة الحانة.
ตอนจบอยู่ที่ไหน
내 주인공이 여관을 떠나려 하지 않는다.
我的主人公不肯离开酒馆。
主人公が逃げる理由が見つからない。
मेरा नायक घर नहीं छोड़ना चाहता।
QUESTIONS
while read -r question; do
    check "no letters A to Z: $question" no_letters "$question"
    check "a Latin word with both groups of letters: $question Mark" three_of_their_own "$question Mark"
done <<'QUESTIONS'
វីរបុរសរបស់ខ្ញុំមិនចង់ចាកចេញ
ང་ཚོའི་དཔའ་བོ།
ꆈꌠꁱꂷ
QUESTIONS

grep -q 'page 148, column 1, starting at about line 18\.$' < <("$consult" -r Hello world)
check "reference for Hello world" test $? -eq 0
lines=$("$consult" Hello world | wc -l)
check "five lines without a reference" test "$lines" -eq 5

# Options, errors and exit codes.
"$consult" --help >"$work/out" 2>"$work/err"
check "--help exits 0" test $? -eq 0
check "--help prints usage" grep -q '^Usage: ostrevan-consult' "$work/out"
# --help is short: under 30 lines, none wider than 79 columns, with the manual page for the rest.
check "--help is under 30 lines" test "$(wc -l <"$work/out")" -lt 30
help_fits() { # FILE
    python3 -c '
import sys, unicodedata
def columns(line):
    return sum(0 if unicodedata.category(c) in ("Mn", "Me", "Cf")
               else 2 if unicodedata.east_asian_width(c) in "WF" else 1 for c in line)
wide = [line for line in open(sys.argv[1], encoding="utf-8").read().splitlines() if columns(line) > 79]
print(*wide, sep="\n")
sys.exit(1 if wide else 0)' "$1"
}
check "--help fits 79 columns" help_fits "$work/out"
check "--help names the manual page last" equal "$(tail -n 1 "$work/out")" \
    "More, such as how the question's text is read: man ostrevan-consult"
check "--help says the letters of every script count, and where to read how" equal \
    "$(tail -n 3 "$work/out" | head -n 2 | tr '\n' ' ')" \
    "The letters of every script count, each as the Latin letters it is romanized with (man ostrevan-consult tells how). "
check "--version" test "$("$consult" --version)" = "ostrevan-consult $OSTREVAN_VERSION"
"$consult" --bogus >"$work/out" 2>"$work/err"
check "unknown option exits 2" test $? -eq 2
check "unknown option says so" grep -q "unknown option '--bogus'" "$work/err"
check "unknown option prints no answer" test ! -s "$work/out"
"$consult" --raw words >"$work/out" 2>"$work/err"
check "--raw with words exits 2" test $? -eq 2
"$consult" <"$work" >"$work/out" 2>"$work/err"
check "a read error exits 1" test $? -eq 1
check "a read error says so" grep -q 'cannot read the question' "$work/err"
# A write error names what could not be written.
if [ -w /dev/full ]; then
    for case in "x:the answer" "--help:the help" "--version:the version"; do
        "$consult" "${case%%:*}" >/dev/full 2>"$work/err"
        check "a write error of ${case#*:} exits 1" test $? -eq 1
        check "a write error of ${case#*:} says so" \
            grep -qx "ostrevan-consult: cannot write to standard output: No space left on device" "$work/err"
    done
fi
"$consult" x >&- 2>"$work/err"
check "a closed standard output exits 1" test $? -eq 1

# Hostile input. No question of any bytes or size, and no standard stream, can break the command:
# it answers, or says why it cannot, and never crashes.

# A reader that goes away before the answer: killed by SIGPIPE, or exit 1 where SIGPIPE is
# ignored, or 0 if the answer was written first; never a hang, a crash or a sanitizer report.
no_crash_report() { ! grep -qiE 'segmentation|sanitizer|runtime error|core dumped' "$1"; }
for arguments in x --help; do
    timeout 20 "$consult" $arguments 2>"$work/err" | head -c 0
    status=${PIPESTATUS[0]}
    check "a closed pipe ends '$arguments' (status $status)" test "$status" -eq 0 -o "$status" -eq 1 -o "$status" -eq 141
    check "a closed pipe after '$arguments' is no crash" no_crash_report "$work/err"
done
"$consult" <&- >"$work/out" 2>"$work/err"
check "a closed standard input exits 1" test $? -eq 1
check "a closed standard input says so" grep -q 'cannot read the question' "$work/err"

# Malformed UTF-8 gives one '?' for each maximal ill-formed subsequence, the same from standard
# input and from the command line.
check "a sequence cut off at the end" agree cut-end 'a?' 'a\xe2\x82' "$(printf 'a\xe2\x82')"
check "a sequence cut off by ASCII" agree cut-ascii '?A?B' '\xe2\x82A\xf0\x9f\x98B' "$(printf '\xe2\x82A\xf0\x9f\x98B')"
check "overlong encodings" agree overlong '?????????' '\xc1\xbf\xe0\x80\x80\xf0\x80\x80\xaf'
check "surrogates encoded in UTF-8" agree surrogates '?????????' '\xed\xa0\x80\xed\xbf\xbf\xed\xa0\xbd'
check "above U+10FFFF" agree above-unicode '????' '\xf4\x90\x80\x80' "$(printf '\xf4\x90\x80\x80')"
check "bytes that never start a sequence" agree never '???' '\xf5\xfe\xff'
check "NUL bytes around a broken sequence" agree nul-broken '\0?\0\0' '\0\xc3\0\0'
check "a broken sequence between CR and LF" agree cr-broken 'a\r\n?\r\nb' 'a\r\x80\nb'

# A byte-order mark at the very start of standard input, as Notepad saves a file, says how the rest
# is written: EF BB BF UTF-8, FF FE and FE FF UTF-16 little- and big-endian, read as the windows
# read UTF-16. The mark is not part of the question, and the final line break is the decoded
# text's. Each case: standard input, the question's bytes it answers as (or "empty": no answer,
# status 2), and the warning standard error gives (or nothing).
byte_order_mark() { # STDIN-BYTES QUESTION-BYTES WARNING
    local status=0
    printf '%b' "$1" | "$consult" -r >"$work/out" 2>"$work/err" || status=$?
    if [ "$2" = empty ]; then
        equal "$status" 2 && grep -q 'the question is empty' "$work/err" && test ! -s "$work/out"
        return
    fi
    printf '%b' "$2" | "$consult" --raw -r >"$work/raw"
    as_terminal "$work/raw" "$work/expected"
    equal "$status" 0 && same_file "$work/out" "$work/expected" || return 1
    if [ -z "$3" ]; then
        test ! -s "$work/err" || { echo "    stderr: $(cat "$work/err")"; false; }
    else
        grep -q "warning: the question is $3" "$work/err" || { echo "    stderr: $(cat "$work/err")"; false; }
    fi
}
while IFS='|' read -r name input question warning; do
    check "byte-order mark: $name" byte_order_mark "$input" "$question" "$warning"
done <<'CASES'
UTF-8|\xef\xbb\xbfHello world\n|Hello world|
UTF-16 little-endian, as Notepad saves Unicode|\xff\xfe\xe9\x00t\x00\xe9\x00\r\x00\n\x00|\xe9t\xe9|
UTF-16 big-endian, Cyrillic|\xfe\xff\x04\x1c\x04\x3e\x04\x39\x00\n|Moj|
UTF-16, a surrogate pair|\xff\xfe\x3d\xd8\x00\xdeo\x00k\x00|?ok|
UTF-16, two line breaks at the end keep one|\xff\xfea\x00\n\x00\n\x00|a\r\n|
UTF-16, an odd byte count|\xff\xfeo\x00k\x00!|ok?|not valid UTF-16 (from byte 6)
UTF-16, an unpaired high surrogate|\xff\xfe\x3d\xd8o\x00|?o|not valid UTF-16 (from byte 2)
UTF-16, an unpaired low surrogate|\xfe\xff\x00o\xde\x00|o?|not valid UTF-16 (from byte 4)
FF FE 00 00, UTF-16 beginning with a NUL|\xff\xfe\x00\x00|\x00|
the UTF-8 mark alone|\xef\xbb\xbf|empty|
the UTF-16 mark alone|\xff\xfe|empty|
the UTF-16 mark and a line break|\xfe\xff\x00\n|empty|
a mark after the start|x\xef\xbb\xbf|x?|
a second mark|\xef\xbb\xbf\xef\xbb\xbfx|?x|
a second UTF-16 mark|\xff\xfe\xff\xfex\x00|?x|
UTF-8, ill-formed after the mark|\xef\xbb\xbfok\x80|ok?|not UTF-8 (from byte 5)
half a mark|\xef\xbbx|?x|not UTF-8 (from byte 0)
CASES
printf '\xef\xbb\xbfx' | "$consult" --raw >"$work/raw-mark"
printf 'x' | "$consult" --raw >"$work/raw-x"
check "--raw digests a byte-order mark as bytes" eval '! cmp -s "$work/raw-mark" "$work/raw-x"'

# About a megabyte of arguments (Linux takes at most 128 KiB in any one argument, so it is spread
# over 17 of about 60 KB each), UTF-8 with line breaks: the same answer as the same text on
# standard input, and as its Windows-1252 bytes with CR LF through --raw.
word=$(yes 'Plot été €' | head -n 4000)
words=()
for _ in $(seq 17); do words+=("$word"); done
text="${words[*]}"
check "the arguments make a megabyte" test "$(printf '%s' "$text" | wc -c)" -ge 1000000
"$consult" -r "${words[@]}" >"$work/args"
check "a megabyte of arguments is answered" test $? -eq 0
printf '%s' "$text" | "$consult" -r >"$work/stdin"
check "a megabyte of arguments, as on standard input" same_file "$work/args" "$work/stdin"
printf '%s' "$text" | iconv -f UTF-8 -t WINDOWS-1252 | sed '$!s/$/\r/' | "$consult" --raw -r >"$work/raw"
as_terminal "$work/raw" "$work/expected"
check "a megabyte of arguments, as raw bytes" same_file "$work/args" "$work/expected"

# A stream of NULs through --raw, 1000 bytes past 4 GiB, more than a 32-bit count can hold, in
# constant memory. Each NUL adds -32 to WholeSum and OtherSum and nothing to the others, and
# 32 * 2^26 = 2^31, so the sums are those of 1000 NULs. A sanitizer build reads only tens of MB a
# second, so there the stream is 1000 bytes past 256 MiB instead, which leaves the same sums.
if grep -qa __asan_init "$consult"; then
    nuls=$((256 * 1024 * 1024 + 1000))
else
    nuls=$((4 * 1024 * 1024 * 1024 + 1000))
fi
echo "streaming $nuls NUL bytes"
head -c "$nuls" /dev/zero | "$consult" --raw -r >"$work/stream"
check "a stream of $nuls NULs is answered" test $? -eq 0
head -c 1000 /dev/zero | "$consult" --raw -r >"$work/nuls"
check "$nuls NULs answer as 1000 do" same_file "$work/stream" "$work/nuls"
# WholeSum = OtherSum = W and CommonSum = RareSum = 0: only the middle pair coincides, so the
# answer shows OtherSum in RareSum's place. Page and line count 1, 2, 3... by thirds of the sum.
modulus=$((1 << 31))
whole=$(((modulus - (32 * nuls) % modulus) % modulus))
cycle() { if [ "$1" -eq 0 ]; then echo 1; else echo $((($1 - 1) % $2 + 1)); fi; }
page=$(cycle $((whole / 3)) 380)
line=$(cycle $((whole / 3)) 50)
check "the reference after $nuls NULs is page $page, column 1, line $line" \
    grep -q "page $page, column 1, starting at about line $line\.\$" "$work/stream"

# The answer in other languages: the positions of the English answer, in that language's words as
# its catalogue gives them. "Hello world" draws 96, 74 and 55, page 148, column 1, line 18.
root=$(cd "$(dirname "$0")/../.." && pwd)
po_text() { # PO-FILE CONTEXT
    PYTHONPATH="$root/tools/catalogues" python3 -c '
import sys, catalogue
for entry in catalogue.parse_po(sys.argv[1]):
    if entry.context == sys.argv[2]:
        print(entry.msgstr)' "$root/po/$1" "$2"
}
language_answer() { # PO-FILE: the answer to "Hello world" with the reference, as a terminal shows it
    local reference
    reference=$(po_text "$1" reference)
    reference=${reference//%1\$d/148}
    reference=${reference//%2\$d/1}
    reference=${reference//%3\$d/18}
    printf ' %s\n\n1) %s\n2) %s\n3) %s\n\n%s\n' "$(po_text "$1" "answer header")" \
        "$(po_text "$1" "declaration 96")" "$(po_text "$1" "declaration 74")" \
        "$(po_text "$1" "declaration 55")" "$reference"
}
for po in ja.po de.po ar.po zh_TW.po; do
    language=${po%.po}
    language=${language/_/-}
    language_answer "$po" >"$work/expected"
    "$consult" -r --language="$language" Hello world >"$work/out"
    check "--language=$language answers with its own entries 96, 74 and 55" same_file "$work/out" "$work/expected"
done
# The environment, as gettext reads it, when no --language is given.
while IFS='|' read -r environment po; do
    if [ "$po" = en ]; then "$consult" -r Hello world >"$work/expected"; else language_answer "$po" >"$work/expected"; fi
    env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG $environment "$consult" -r Hello world >"$work/out"
    check "with $environment the answer is in ${po%.po}" same_file "$work/out" "$work/expected"
done <<'CASES'
LANGUAGE=pt_PT:de LANG=de_DE.UTF-8|pt_BR.po
LANGUAGE=ru LANG=C.UTF-8|ru.po
LANGUAGE=ru LC_ALL=C|en
LANG=zh_HK.UTF-8|zh_TW.po
LC_ALL=C LANG=de_DE.UTF-8|en
LC_MESSAGES=fr_FR.UTF-8 LANG=de_DE.UTF-8|fr.po
LANGUAGE=en:de LANG=de_DE.UTF-8|en
LANG=xx_XX.UTF-8|en
LANG=ja_JP.UTF-8 LC_ALL=de_DE.UTF-8 LANGUAGE=|de.po
LANGUAGE=C:de LANG=C.UTF-8|en
LANGUAGE=POSIX:de LANG=de_DE.UTF-8|en
LANGUAGE=xx:de LANG=C.UTF-8|de.po
LANGUAGE=ru:C:de LANG=de_DE.UTF-8|ru.po
CASES
LANG=ja_JP.UTF-8 "$consult" --language=en Hello world >"$work/out"
"$consult" Hello world >"$work/expected"
check "--language=en overrides the environment" same_file "$work/out" "$work/expected"
# --raw is the exact byte interface, always English; a language it cannot honour is refused.
refused() { # NAME PATTERN ARGUMENTS...
    local name=$1 pattern=$2 status
    shift 2
    "$consult" "$@" </dev/null >"$work/out" 2>"$work/err"
    status=$?
    check "$name: exit status 2" equal "$status" 2
    check "$name: no answer" test ! -s "$work/out"
    check "$name: says why" grep -q -e "$pattern" "$work/err"
}
# The message is in the language asked for, which keeps the option's name as it is typed.
refused "--raw with --language" "--language" --raw --language=ja
refused "--raw with --language=en" "give no --language with it" --raw --language=en
refused "an unknown language" "unknown language 'xx'; the languages are: en (English), es (Español)" --language=xx Hello
LANG=ja_JP.UTF-8 "$consult" --raw -r </dev/null >"$work/out"
check "--raw answers in English whatever the environment" same_file "$work/out" "$work/empty.raw"
check "--help lists the languages" grep -q '^  .*zh-TW (繁體中文),' <("$consult" --help)
# The same list as a mistake names: the lines after the one that ends in ":", up to the blank one.
"$consult" --help | sed -n '/:$/,/^$/{/^  /p}' | sed 's/^  //' | paste -sd ' ' >"$work/out"
"$consult" --language=xx 2>&1 | sed 's/.*the languages are: //' >"$work/expected"
check "--help lists the languages a mistake names" same_file "$work/out" "$work/expected"

# What the command says is in the writer's language, chosen as the answer's is: --language when it
# names a language, wherever it stands before --, and else the environment's. An entry not yet
# translated is the English. Each case: the environment, the catalogue or en, the name in
# cli/CommandTexts.h of what the first line on standard error (or, for --help, on standard output)
# must say, standard input, and the arguments.
command_text() { # PO-FILE|en NAME: the command's text of that name in the catalogue's language
    PYTHONPATH="$root/tools/catalogues" python3 -c '
import sys, catalogue
english = catalogue.cpp_constants("cli/CommandTexts.h")[sys.argv[2]]
text = english
if sys.argv[1] != "en":
    for entry in catalogue.parse_po(catalogue.PO_DIR / sys.argv[1]):
        if entry.context in ("command help", "command message") and entry.msgid == english \
                and entry.msgstr and not entry.fuzzy:
            text = entry.msgstr
print(text)' "$1" "$2"
}
languages=$(cat "$work/expected")
says() { # ENVIRONMENT PO NAME STDIN-BYTES ARGUMENTS...
    local environment=$1 po=$2 name=$3 input=$4 expected
    shift 4
    expected=$(command_text "$po" "$name")
    expected=${expected//\{option\}/--bogus}
    expected=${expected//\{language\}/xx}
    expected=${expected//\{languages\}/$languages}
    expected=${expected//\{byte\}/0}
    printf '%b' "$input" | env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG $environment \
        "$consult" "$@" >"$work/out" 2>"$work/err"
    if [ "$name" = UsageWord ]; then
        equal "$(head -n 1 "$work/out")" "$expected ostrevan-consult [OPTION]... [QUESTION]..."
    else
        equal "$(head -n 1 "$work/err")" "ostrevan-consult: ${expected%%$'\n'*}"
    fi
}
while IFS='|' read -r case environment po name input arguments; do
    # shellcheck disable=SC2086 # the arguments are words
    check "in the writer's language: $case" says "$environment" "$po" "$name" "$input" $arguments
done <<'CASES'
the environment's language|LANGUAGE=ja LANG=ja_JP.UTF-8|ja.po|UnknownOption||--bogus
--language before the mistake|LANG=ja_JP.UTF-8|de.po|UnknownOption||--language=de --bogus
--language after the mistake|LANG=ja_JP.UTF-8|de.po|UnknownOption||--bogus --language=de
--language as Windows names it|LANG=C.UTF-8|zh_TW.po|UnknownOption||--bogus --language=zh-Hant-TW
--language after -- is a word|LANG=fr_FR.UTF-8|fr.po|UnknownOption||--bogus -- --language=de
an unknown --language, in the environment's|LANG=ar_EG.UTF-8|ar.po|UnknownLanguage||--language=xx
a C entry in LANGUAGE ends with English|LANGUAGE=C:de LANG=C.UTF-8|en|UnknownOption||--bogus
--raw with words|LANG=ru_RU.UTF-8|ru.po|RawWithWords||--raw words
--raw with --language|LANG=C.UTF-8|ko.po|RawWithLanguage||--raw --language=ko
an empty question|LANG=he_IL.UTF-8|he.po|EmptyQuestion|\n|
a file that is not UTF-8|LANG=th_TH.UTF-8|th.po|InputNotUtf8|\x8e\x84\x82\xcc|
the help|LANG=vi_VN.UTF-8|vi.po|UsageWord||--help
the help, by --language|LANG=vi_VN.UTF-8|ja.po|UsageWord||--help --language=ja
CASES

# A message that repeats what the user typed shows every byte a terminal would act on, or would not
# show as itself, as an escape, and so does the escape's backslash: no argument can change the
# colours, move the cursor, retitle the window, turn the direction of the line or hide a
# character. Printable characters of every script stay as typed. Each case: the argument's bytes
# as printf %b takes them, and what the message shows.
escaped() { # OPTION-PREFIX BYTES SHOWN
    local argument
    argument=$(printf '%b' "$2")
    "$consult" "$1$argument" Hello >/dev/null 2>"$work/err"
    # Nothing but printable UTF-8 and line feeds reached the terminal.
    iconv -f UTF-8 -t UTF-8 "$work/err" >/dev/null 2>&1 || { echo "    not UTF-8"; return 1; }
    ! LC_ALL=C grep -q $'[\x01-\x09\x0b-\x1f\x7f]' "$work/err" || { echo "    a control byte"; return 1; }
    if [ "$1" = --language= ]; then
        equal "$(head -n 1 "$work/err")" "ostrevan-consult: unknown language '$3'; the languages are: $languages"
    else
        equal "$(head -n 1 "$work/err")" "ostrevan-consult: unknown option '--bogus$3'"
    fi
}
while IFS='|' read -r option bytes shown; do
    check "escaped in a message: $option$shown" escaped "$option" "$bytes" "$shown"
done <<'CASES'
--language=|de\x01\x1b[31m|de\x01\x1b[31m
--language=|d\xffe|d\xffe
--language=|\x1b]0;owned\x07|\x1b]0;owned\x07
--language=|tab\there|tab\x09here
--language=|two\nlines|two\x0alines
--language=|\rback|\x0dback
--language=|\x7fdel|\x7fdel
--language=|\xc2\x9b31m|\u009b31m
--language=|\xe2\x80\xaeevil|\u202eevil
--language=|\xe2\x80\x8bhidden|\u200bhidden
--language=|\xe2\x80\xa8line|\u2028line
--language=|\xef\xbb\xbfmark|\ufeffmark
--language=|\xf3\xa0\x80\x81tag|\U000e0001tag
--language=|back\\slash|back\\slash
--language=|\xc0\xafoverlong|\xc0\xafoverlong
--language=|\xed\xa0\x80surrogate|\xed\xa0\x80surrogate
--language=|\xe2\x82|\xe2\x82
--language=|été 日本 עברית|été 日本 עברית
--bogus|\x1b[2J|\x1b[2J
--bogus|\x9b|\x9b
CASES

# On a terminal, with no question given, the command says where it is reading from and how to
# end the question, on standard error; it then answers what was typed.
check "no prompt when standard input is not a terminal" test -z "$(printf x | "$consult" 2>&1 >/dev/null)"
if command -v script >/dev/null && script -qec true /dev/null </dev/null >/dev/null 2>&1; then
    printf 'Hello\n\004' | timeout 20 script -qec "'$consult' 2>'$work/err'" /dev/null | tr -d '\r' >"$work/out"
    check "a terminal is told how to end the question" \
        grep -qx 'ostrevan-consult: reading your question from standard input; end it with Ctrl+D\.' "$work/err"
    "$consult" Hello >"$work/expected"
    check "the typed question, ended by Enter, is answered as the word" same_file <(tail -n +2 "$work/out") "$work/expected"
else
    echo "SKIPPED: the terminal prompt (no 'script' command, or no terminal it can open)"
fi

finish
