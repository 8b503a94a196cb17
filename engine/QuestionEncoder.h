#pragma once

// The engine digests 8-bit characters of Windows-1252, the code page the oracle has always
// answered in. This is where Unicode text, as the window holds it (UTF-16) or a terminal types it
// (UTF-8), becomes those bytes, so that the window and the command give the same answer to the
// same text. Line breaks of every kind become CR LF; anything the code page cannot hold becomes
// '?'.

#include <cstdint>
#include <string>
#include <string_view>

namespace ostrevan {

// The Windows-1252 byte of a Unicode character, or '?' when the code page has none. Like Windows
// itself, the five unassigned bytes 0x81, 0x8D, 0x8F, 0x90 and 0x9D stand for the C1 controls of
// the same value.
char CodePageByte(char32_t character);

// Turns Unicode text that may arrive in pieces into question bytes. CR LF, a lone LF, a lone CR
// and the Unicode line and paragraph separators each become one CR LF; a CR at the end of one
// piece and an LF at the start of the next are still a single line break.
class QuestionEncoder {
public:
    // Malformed UTF-8 gives one '?' for each maximal ill-formed subsequence, so "\xE2\x82" before
    // "A" gives "?A", and the stray byte in "\x80A" gives "?A" too.
    void FeedUtf8(std::string_view text, std::string& question);

    // A surrogate pair is one character (and so one '?'); an unpaired surrogate is a '?' of its
    // own.
    void FeedUtf16(std::u16string_view text, std::string& question);

    // Ends the text: a sequence still incomplete becomes a '?'.
    void Finish(std::string& question);

private:
    void Put(char32_t character, std::string& question);
    void FlushPartial(std::string& question);

    bool afterCarriageReturn_ = false;
    // A UTF-8 sequence in progress: its character so far, how many continuation bytes are still
    // due, and the range the next one must fall in (narrower after E0, ED, F0 and F4).
    char32_t partial_ = 0;
    int pendingBytes_ = 0;
    unsigned char nextLow_ = 0x80;
    unsigned char nextHigh_ = 0xBF;
    // A UTF-16 high surrogate waiting for its partner.
    char16_t highSurrogate_ = 0;
};

std::string QuestionFromUtf8(std::string_view text);
std::string QuestionFromUtf16(std::u16string_view text);

} // namespace ostrevan
