#include "engine/QuestionEncoder.h"

#include "engine/CodePageChoice.h"
#include "engine/TextDecoder.h"

#include <bit>

namespace ostrevan {

namespace {

// Calls each(code) for every character of a decoded chunk, ASCII included.
template <typename Each> void ForEachCharacter(const DecodedChunk& chunk, Each each)
{
    for (std::uint64_t starts = chunk.starts; starts != 0; starts &= starts - 1)
        each(chunk.codes[static_cast<std::size_t>(std::countr_zero(starts))]);
}

struct Choosing {
    const Romanization& romanization;
    CodePageChoice choice;

    void Ascii(std::string_view /*run*/, std::size_t /*lineFeeds*/) { }
    void LineBreak() { }
    void Character(char32_t c)
    {
        if (romanization.Spell(c).spelling == Spelling::CodePage)
            choice.Observe(c, CodesOf(c));
    }
    void Malformed() { }
    void Chunk(const DecodedChunk& chunk)
    {
        ForEachCharacter(chunk, [this](char16_t c) {
            if (c >= 0x80)
                Character(c);
        });
    }
};

struct Writing {
    const Romanization& romanization;
    const CodePageTable& table;
    std::string& question;

    void Ascii(std::string_view run, std::size_t lineFeeds)
    {
        if (lineFeeds == 0) {
            question += run;
            return;
        }
        for (const char c : run) {
            if (c == '\n')
                question += '\r';
            question += c;
        }
    }
    void LineBreak() { question += "\r\n"; }
    void Character(char32_t c)
    {
        const SpeltCharacter spelt = romanization.Spell(c);
        if (spelt.spelling == Spelling::Ascii)
            question += spelt.Ascii();
        else if (spelt.spelling == Spelling::NeedsHanReadings)
            question += '?';
        else
            question += static_cast<char>(CodeOrQuestionMark(table, c));
    }
    void Malformed() { question += '?'; }
    void Chunk(const DecodedChunk& chunk)
    {
        ForEachCharacter(chunk, [this](char16_t c) {
            if (c == u'\n')
                question += "\r\n";
            else if (c < 0x80)
                question += static_cast<char>(c);
            else
                Character(c);
        });
    }
};

// The whole text, UTF-8 or UTF-16, through a fresh decoder into `sink`.
template <typename Text, typename Sink> void Decode(Text text, Sink& sink)
{
    TextDecoder decoder;
    if constexpr (std::is_same_v<Text, std::string_view>)
        decoder.FeedUtf8(text, sink);
    else
        decoder.FeedUtf16(text, sink);
    decoder.Finish(sink);
}

template <typename Text> CodePage Choose(Text text, const Romanization& romanization)
{
    Choosing choosing{ romanization, {} };
    Decode(text, choosing);
    return choosing.choice.Chosen();
}

template <typename Text> std::string Encode(Text text, const Romanization& romanization)
{
    std::string question;
    question.reserve(text.size());
    Writing writing{ romanization, TableOf(Choose(text, romanization)), question };
    Decode(text, writing);
    return question;
}

} // namespace

CodePage CodePageOfUtf8(std::string_view text, const Romanization& romanization)
{
    return Choose(text, romanization);
}

CodePage CodePageOfUtf16(std::u16string_view text, const Romanization& romanization)
{
    return Choose(text, romanization);
}

std::string QuestionFromUtf8(std::string_view text, const Romanization& romanization)
{
    return Encode(text, romanization);
}

std::string QuestionFromUtf16(std::u16string_view text, const Romanization& romanization)
{
    return Encode(text, romanization);
}

} // namespace ostrevan
