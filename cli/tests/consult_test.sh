#!/usr/bin/env bash
# Runs ostrevan-consult as a user or a script would and checks what it prints and how it exits.
# Usage: consult_test.sh PATH/TO/ostrevan-consult
set -u
consult=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
passed=0
failed=0

check() { # NAME CONDITION...
    local name=$1
    shift
    if "$@"; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        echo "FAILED: $name"
    fi
}

same_file() { cmp -s "$1" "$2" || { echo "--- $1"; od -c "$1" | head -20; echo "--- $2"; od -c "$2" | head -20; false; }; }

# What the answer text looks like on a terminal: LF line breaks and a final LF.
as_terminal() { tr -d '\r' <"$1" >"$2" && printf '\n' >>"$2"; }

first='Never assume you don`t know what you`re doing.'

# An empty question is digested as nothing at all: the first declaration three times.
printf ' The Declarations of Ostrevan:\r\n\r\n1) %s\r\n2) %s\r\n3) %s\r\n\r\nAlso see Velmarch`s DICTIONARY OF PHILOSOPHY, page 1, column 1, starting at about line 1.' \
    "$first" "$first" "$first" >"$work/empty.raw"
"$consult" --raw -r </dev/null >"$work/out"
check "raw answer to an empty question, byte for byte" same_file "$work/out" "$work/empty.raw"
as_terminal "$work/empty.raw" "$work/empty.txt"
"$consult" --reference -- "" >"$work/out"
check "text answer to an empty question" same_file "$work/out" "$work/empty.txt"
"$consult" -r "   " >"$work/out"
check "spaces add nothing" same_file "$work/out" "$work/empty.txt"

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
check "a lone CR becomes CR LF" agree cr 'a\r\nb\r\n' 'a\rb\r'
check "UTF-8 becomes Windows-1252" agree latin '\xe9t\xe9 \x80\xa0' '\xc3\xa9t\xc3\xa9 \xe2\x82\xac\xc2\xa0' "$(printf 'été €\xc2\xa0')"
check "characters outside the code page become ?" agree outside '?x?' '\xe4\xb8\xadx\xf0\x9f\x98\x80'
check "invalid UTF-8 becomes ?" agree invalid '?a??' '\x80a\xc0\xaf'
check "NUL bytes are characters" agree nul 'a\0b' 'a\0b'
check "an option after -- is a word" agree dashdash '-r' '-r' -- -r

grep -q 'page 148, column 1, starting at about line 18\.$' < <("$consult" -r Hello world)
check "reference for Hello world" test $? -eq 0
lines=$("$consult" Hello world | wc -l)
check "five lines without a reference" test "$lines" -eq 5

# Options, errors and exit codes.
"$consult" --help >"$work/out" 2>"$work/err"
check "--help exits 0" test $? -eq 0
check "--help prints usage" grep -q '^Usage: ostrevan-consult' "$work/out"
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
if [ -w /dev/full ]; then
    "$consult" x >/dev/full 2>"$work/err"
    check "a write error exits 1" test $? -eq 1
    check "a write error says so" grep -q 'cannot write the answer' "$work/err"
fi
"$consult" x >&- 2>"$work/err"
check "a closed standard output exits 1" test $? -eq 1

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
