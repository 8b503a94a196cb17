#pragma once

// A consultation asked in Unicode text: the way every front end (the window, the command, the web
// page) turns what the user typed into the answer, so that all of them answer the same text alike.
// The text may arrive in pieces of UTF-8 or UTF-16 (as code units, or as the bytes of a file) and
// is digested as it comes, so a question of any size takes the same memory, although its code page
// (CodePageChoice) is known only at its end: the digest's sums do not depend on the order of the
// bytes, so ASCII, which every code page holds alike, is digested as it comes, and each character
// above ASCII is only counted; at the end each is written as the rule says (Romanization, then the
// code page chosen from the characters left to one) and its bytes are added as often as it
// occurred. Reading the text and showing the answer are left to the callers.

#include "engine/Answer.h"
#include "engine/CodePageChoice.h"
#include "engine/DeclarationTable.h"
#include "engine/QuestionDigest.h"
#include "engine/Romanization.h"
#include "engine/TextDecoder.h"

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ostrevan {

// What becomes of a line break at the very end of the text.
enum class FinalLineBreak {
    // It is part of the question, as a line break typed at the end of the window's field is.
    Keep,
    // One line break at the very end (of any kind: CR LF, LF, a lone CR, U+2028 or U+2029) only
    // ends the text, as Enter does at a terminal and the newline at the end of a text file; the
    // line breaks before it stay, so a text that ends with two keeps one.
    Drop,
};

class TextConsultation {
public:
    // The romanization must outlive the consultation.
    explicit TextConsultation(FinalLineBreak finalLineBreak = FinalLineBreak::Keep,
        const Romanization& romanization = Romanization::BuiltIn());

    void FeedUtf8(std::string_view text);
    void FeedUtf16(std::u16string_view text);
    // UTF-16 as the bytes of a file saved as UTF-16, in the byte order its mark gave.
    void FeedUtf16Bytes(std::string_view bytes, std::endian order);

    // Whether the text so far holds a Han character and the romanization lacks the Han readings.
    // The page fetches them and asks again; a program with Romanization::BuiltIn() never lacks
    // them. Finished without them, each Han character counts as '?'.
    bool NeedsHanReadings() const;

    // Where the first ill-formed sequence began, in bytes or code units.
    std::optional<std::uint64_t> FirstMalformed() const { return Decoder.FirstMalformed(); }

    // Ends the text and returns its digest; the consultation is then spent.
    QuestionDigest Finish();

    // Whether the text so far ends with a line break of any kind.
    bool EndsWithLineBreak() const { return EndsInLineBreak; }

    // Whether the question has no character: after Finish, true for an empty text and, when the
    // final line break is dropped, for a text that is only that line break. Spaces and NULs count.
    bool QuestionIsEmpty() const
    {
        return !HoldsCharacters
            && (LineBreaks + CarriageReturns == 0
                || (LineBreakAtEnd == FinalLineBreak::Drop && LineBreaks + CarriageReturns == 1));
    }

private:
    // What the decoder finds goes straight into the counts below.
    struct Counting {
        TextConsultation& consultation;
        void Ascii(std::string_view run, std::size_t lineFeeds);
        std::size_t TakeAscii(std::string_view text);
        void LineBreak();
        void Character(char32_t c);
        void Malformed();
        void Chunk(const DecodedChunk& chunk);
    };

    // How often each character of the Basic Multilingual Plane occurred, made when the first
    // character above ASCII comes (the memory is the system's zeroed pages, taken as they are
    // touched), and which characters did, in the order they first came; ASCII is counted here
    // only when it came in a decoded chunk.
    static constexpr std::size_t Characters = 0x10000;
    std::uint32_t* Counts();
    void Count(char16_t c)
    {
        if (++Counts()[c] <= 1)
            FirstOrWrapped(c);
    }
    // A character counted once, or 2^32 times, when its count wraps to 0.
    void FirstOrWrapped(char16_t c);

    FinalLineBreak LineBreakAtEnd;
    const Romanization* Letters;
    TextDecoder Decoder;
    // Told at once of each 2^32 occurrences of a character left to the code pages, whose count
    // then wraps to 0, and of the characters beyond the Basic Multilingual Plane, which are not
    // counted: no code page holds them, so they are '?' or romanized.
    CodePageChoice ChoiceSoFar;
    // ASCII, the '?' of ill-formed sequences and the line breaks, and whatever beyond the Basic
    // Multilingual Plane is written alike in every code page. An LF that came in a run of ASCII is
    // digested there, and only its CR is counted; other line breaks are counted whole. Together
    // the two counts are every line break of the text.
    QuestionDigester Common;
    std::uint64_t CarriageReturns = 0;
    std::uint64_t LineBreaks = 0;
    struct FreeCounts {
        void operator()(std::uint32_t* counts) const { std::free(counts); }
    };
    std::unique_ptr<std::uint32_t, FreeCounts> CharacterCounts;
    std::vector<char16_t> Counted;
    // Which characters are in Counted: a count that wrapped to 0 passes 1 again.
    std::vector<bool> IsCounted;
    // A Han character came while the Han readings were lacking.
    bool HanLacked = false;
    bool EndsInLineBreak = false;
    // Whether anything but line breaks came.
    bool HoldsCharacters = false;
};

// The answer to a whole text at once, its final line break kept.
std::string ConsultUtf8(const DeclarationTable& table, std::string_view text, bool reference,
    const Romanization& romanization = Romanization::BuiltIn());
std::string ConsultUtf16(const DeclarationTable& table, std::u16string_view text, bool reference,
    const Romanization& romanization = Romanization::BuiltIn());
// The same answer in the language's words, in UTF-8.
std::string ConsultUtf16(const Language& language, std::u16string_view text, bool reference,
    const Romanization& romanization = Romanization::BuiltIn());

} // namespace ostrevan
