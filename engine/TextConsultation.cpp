#include "engine/TextConsultation.h"

#include <new>
#include <utility>
#include <vector>

namespace ostrevan {

namespace {

constexpr std::string_view CrLf = "\r\n";

} // namespace

std::uint32_t* TextConsultation::Counts()
{
    if (!CharacterCounts) {
        CharacterCounts.reset(
            static_cast<std::uint32_t*>(std::calloc(Characters, sizeof(std::uint32_t))));
        if (!CharacterCounts)
            throw std::bad_alloc();
        IsCounted.assign(Characters, false);
    }
    return CharacterCounts.get();
}

void TextConsultation::FirstOrWrapped(char16_t c)
{
    if (CharacterCounts.get()[c] == 1) {
        if (IsCounted[c])
            return;
        IsCounted[c] = true;
        Counted.push_back(c);
        HanLacked = HanLacked || (!Letters->HasHanReadings() && Romanization::IsHan(c));
        return;
    }
    // The sums wrap modulo 2^32, so 2^32 more of any character change none of them; but the choice
    // of a code page counts each one.
    if (c >= 0x80 && Letters->Spell(c).spelling == Spelling::CodePage)
        ChoiceSoFar.Observe(c, CodesOf(c), std::uint64_t{ 1 } << 32);
}

void TextConsultation::Counting::Ascii(std::string_view run, std::size_t lineFeeds)
{
    TextConsultation& t = consultation;
    t.Common.Feed(run);
    t.CarriageReturns += lineFeeds;
    t.EndsInLineBreak = run.back() == '\n';
    t.HoldsCharacters = t.HoldsCharacters || lineFeeds < run.size();
}

std::size_t TextConsultation::Counting::TakeAscii(std::string_view text)
{
    TextConsultation& t = consultation;
    std::size_t lineFeeds = 0;
    const std::size_t run = t.Common.FeedAsciiRun(text, lineFeeds);
    if (run > 0) {
        t.CarriageReturns += lineFeeds;
        t.EndsInLineBreak = text[run - 1] == '\n';
        t.HoldsCharacters = t.HoldsCharacters || lineFeeds < run;
    }
    return run;
}

void TextConsultation::Counting::LineBreak()
{
    ++consultation.LineBreaks;
    consultation.EndsInLineBreak = true;
}

void TextConsultation::Counting::Character(char32_t c)
{
    TextConsultation& t = consultation;
    t.EndsInLineBreak = false;
    t.HoldsCharacters = true;
    if (c <= 0xFFFF) {
        t.Count(static_cast<char16_t>(c));
        return;
    }
    const SpeltCharacter spelt = t.Letters->Spell(c);
    if (spelt.spelling == Spelling::Ascii) {
        t.Common.Feed(spelt.Ascii());
        return;
    }
    if (spelt.spelling == Spelling::NeedsHanReadings)
        t.HanLacked = true;
    else
        t.ChoiceSoFar.Observe(c, CharacterCodes{}, 1);
    t.Common.Feed("?");
}

void TextConsultation::Counting::Malformed()
{
    consultation.Common.Feed("?");
    consultation.EndsInLineBreak = false;
    consultation.HoldsCharacters = true;
}

void TextConsultation::Counting::Chunk(const DecodedChunk& chunk)
{
    TextConsultation& t = consultation;
    t.EndsInLineBreak = chunk.endsWithLineFeed;
    t.HoldsCharacters = true;
    std::uint32_t* counts = t.Counts();
    // Spaces add nothing to any sum.
    for (std::uint64_t starts = chunk.starts & ~chunk.spaces; starts != 0; starts &= starts - 1) {
        const char16_t c = chunk.codes[static_cast<std::size_t>(std::countr_zero(starts))];
        if (++counts[c] <= 1)
            t.FirstOrWrapped(c);
    }
}

TextConsultation::TextConsultation(FinalLineBreak finalLineBreak, const Romanization& romanization)
    : LineBreakAtEnd(finalLineBreak)
    , Letters(&romanization)
{
}

void TextConsultation::FeedUtf8(std::string_view text)
{
    Counting counting{ *this };
    Decoder.FeedUtf8(text, counting);
}

void TextConsultation::FeedUtf16(std::u16string_view text)
{
    Counting counting{ *this };
    Decoder.FeedUtf16(text, counting);
}

void TextConsultation::FeedUtf16Bytes(std::string_view bytes, std::endian order)
{
    Counting counting{ *this };
    Decoder.FeedUtf16Bytes(bytes, order, counting);
}

bool TextConsultation::NeedsHanReadings() const
{
    return HanLacked;
}

QuestionDigest TextConsultation::Finish()
{
    Counting counting{ *this };
    Decoder.Finish(counting);
    QuestionDigester digester = Common;
    // The sums wrap modulo 2^32, so the counts may too.
    digester.Add('\r', static_cast<std::uint32_t>(LineBreaks + CarriageReturns));
    digester.Add('\n', static_cast<std::uint32_t>(LineBreaks));
    CodePageChoice choice = ChoiceSoFar;
    if (CharacterCounts) {
        const std::uint32_t* counts = CharacterCounts.get();
        // Romanized characters are ASCII in every code page; the others choose one. ASCII counted
        // here came in decoded chunks, where an LF is a whole line break.
        std::vector<std::pair<char16_t, std::uint32_t>> inCodePage;
        for (const char16_t c : Counted) {
            const std::uint32_t count = counts[c];
            if (c < 0x80) {
                digester.Add(static_cast<unsigned char>(c), count);
                if (c == u'\n')
                    digester.Add('\r', count);
                continue;
            }
            const SpeltCharacter spelt = Letters->Spell(c);
            if (spelt.spelling == Spelling::CodePage) {
                choice.Observe(c, CodesOf(c), count);
                inCodePage.emplace_back(static_cast<char16_t>(c), count);
                continue;
            }
            if (spelt.spelling == Spelling::NeedsHanReadings) {
                digester.Add('?', count);
                continue;
            }
            for (const char letter : spelt.Ascii())
                digester.Add(static_cast<unsigned char>(letter), count);
        }
        const CodePageTable& table = TableOf(choice.Chosen());
        for (const auto& [c, count] : inCodePage)
            digester.Add(static_cast<unsigned char>(CodeOrQuestionMark(table, c)), count);
    }
    if (LineBreakAtEnd == FinalLineBreak::Drop && EndsInLineBreak)
        digester.Remove(CrLf);
    return digester.Digest();
}

std::string ConsultUtf8(const DeclarationTable& table, std::string_view text, bool reference,
    const Romanization& romanization)
{
    TextConsultation consultation(FinalLineBreak::Keep, romanization);
    consultation.FeedUtf8(text);
    return ComposeAnswer(table, consultation.Finish(), reference);
}

namespace {

QuestionDigest DigestUtf16(std::u16string_view text, const Romanization& romanization)
{
    TextConsultation consultation(FinalLineBreak::Keep, romanization);
    consultation.FeedUtf16(text);
    return consultation.Finish();
}

} // namespace

std::string ConsultUtf16(const DeclarationTable& table, std::u16string_view text, bool reference,
    const Romanization& romanization)
{
    return ComposeAnswer(table, DigestUtf16(text, romanization), reference);
}

std::string ConsultUtf16(const Language& language, std::u16string_view text, bool reference,
    const Romanization& romanization)
{
    return ComposeAnswer(language, DigestUtf16(text, romanization), reference);
}

} // namespace ostrevan
