#include "engine/QuestionEncoder.h"

#include "engine/CodePageChoice.h"
#include "engine/TextDecoder.h"

namespace ostrevan {

namespace {

struct Choosing {
    const CodePages& codePages;
    CodePageChoice choice;

    void Ascii(std::string_view /*run*/, std::size_t /*lineFeeds*/) { }
    void LineBreak() { }
    void Character(char32_t c) { choice.Observe(c, codePages.Codes(c)); }
    void Malformed() { }
};

struct Writing {
    const CodePageTable* table;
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
        const std::uint16_t code = CodeOrQuestionMark(table, c);
        if (code > 0xFF)
            question += static_cast<char>(code >> 8);
        question += static_cast<char>(code & 0xFF);
    }
    void Malformed() { question += '?'; }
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

template <typename Text> CodePage Choose(Text text, const CodePages& codePages)
{
    Choosing choosing{ codePages, {} };
    Decode(text, choosing);
    return choosing.choice.Chosen();
}

template <typename Text> std::string Encode(Text text, const CodePages& codePages)
{
    std::string question;
    question.reserve(text.size());
    Writing writing{ codePages.Find(Choose(text, codePages)), question };
    Decode(text, writing);
    return question;
}

} // namespace

CodePage CodePageOfUtf8(std::string_view text, const CodePages& codePages)
{
    return Choose(text, codePages);
}

CodePage CodePageOfUtf16(std::u16string_view text, const CodePages& codePages)
{
    return Choose(text, codePages);
}

std::string QuestionFromUtf8(std::string_view text, const CodePages& codePages)
{
    return Encode(text, codePages);
}

std::string QuestionFromUtf16(std::u16string_view text, const CodePages& codePages)
{
    return Encode(text, codePages);
}

} // namespace ostrevan
