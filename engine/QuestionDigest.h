#pragma once

// The digest reduces a question to four sums, and those four numbers alone decide which
// declarations an answer shows and where its reference points. Every byte of the question is a
// character (NUL and control characters included); the sums are kept modulo 2^31, so no question
// is too long. Turning the user's Unicode text into these bytes is the romanization's and the code
// page's job (engine/QuestionEncoder.h).

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace ostrevan {

// Every sum is kept below 2^31: arithmetic wraps in 32 bits and bit 31 is then cleared.
inline constexpr std::uint32_t SumMask = 0x7FFF'FFFF;

struct QuestionDigest {
    std::uint32_t WholeSum = 0; // every character
    std::uint32_t CommonSum = 0; // A D E H I L N O R S T U, as typed
    std::uint32_t RareSum = 0; // the other fourteen letters, folded
    std::uint32_t OtherSum = 0; // everything that is not a letter

    friend bool operator==(const QuestionDigest&, const QuestionDigest&) = default;
};

// Digests a question that arrives in pieces: feeding "Hello " and then "world" gives the digest of
// "Hello world". The running sums wrap modulo 2^32 and bit 31 is dropped only when they are read,
// which gives the same result as reducing after every character, since 2^31 divides 2^32.
class QuestionDigester {
public:
    void Feed(std::string_view chunk);
    // Feeds the longest run of ASCII other than CR at the start of `text` and returns its length,
    // adding how many LFs it holds to `lineFeeds`.
    std::size_t FeedAsciiRun(std::string_view text, std::size_t& lineFeeds);
    // As Feed would with `times` copies of the byte; `times` counts modulo 2^32, as the sums do.
    void Add(unsigned char byte, std::uint32_t times);
    // Takes back what Feed(chunk) added.
    void Remove(std::string_view chunk);
    QuestionDigest Digest() const;

private:
    QuestionDigest Running;
};

QuestionDigest DigestQuestion(std::string_view question);

} // namespace ostrevan
