#include "engine/TextConsultation.h"

#include <algorithm>

namespace ostrevan {

namespace {

constexpr std::string_view CrLf = "\r\n";

} // namespace

void TextConsultation::Counting::Ascii(std::string_view run, std::size_t lineFeeds)
{
    TextConsultation& t = consultation;
    t.common_.Feed(run);
    t.carriageReturns_ += static_cast<std::uint32_t>(lineFeeds);
    t.endsWithLineBreak_ = run.back() == '\n';
    t.holdsCharacters_ = t.holdsCharacters_ || lineFeeds < run.size();
    t.SawLineBreaks(lineFeeds);
}

void TextConsultation::Counting::LineBreak()
{
    ++consultation.lineBreaks_;
    consultation.endsWithLineBreak_ = true;
    consultation.SawLineBreaks(1);
}

void TextConsultation::Counting::Character(char32_t c)
{
    TextConsultation& t = consultation;
    t.endsWithLineBreak_ = false;
    t.holdsCharacters_ = true;
    if (c > 0xFFFF) {
        ++t.beyondTheBmp_;
        t.choice_.Observe(c, CharacterCodes{}, 1);
        return;
    }
    std::unique_ptr<CountBlock>& block = t.characterCounts_[c >> 8];
    if (!block)
        block = std::make_unique<CountBlock>();
    if (++(*block)[c & 0xFFu] == 0)
        t.choice_.Observe(c, t.codePages_->Codes(c), std::uint64_t{ 1 } << 32);
}

void TextConsultation::Counting::Malformed()
{
    consultation.common_.Feed("?");
    consultation.endsWithLineBreak_ = false;
    consultation.holdsCharacters_ = true;
}

TextConsultation::TextConsultation(FinalLineBreak finalLineBreak, const CodePages& codePages)
    : finalLineBreak_(finalLineBreak)
    , codePages_(&codePages)
{
}

void TextConsultation::FeedUtf8(std::string_view text)
{
    Counting counting{ *this };
    decoder_.FeedUtf8(text, counting);
}

void TextConsultation::FeedUtf16(std::u16string_view text)
{
    Counting counting{ *this };
    decoder_.FeedUtf16(text, counting);
}

void TextConsultation::SawLineBreaks(std::size_t count)
{
    lineBreaksSeen_ = static_cast<int>(std::min<std::size_t>(2, lineBreaksSeen_ + count));
}

template <typename Each> void TextConsultation::ForEachCounted(Each each) const
{
    for (std::size_t high = 0; high < characterCounts_.size(); ++high) {
        if (!characterCounts_[high])
            continue;
        const CountBlock& block = *characterCounts_[high];
        for (std::size_t low = 0; low < block.size(); ++low) {
            if (block[low] != 0)
                each(static_cast<char32_t>(high << 8 | low), block[low]);
        }
    }
}

CodePageChoice TextConsultation::Choice() const
{
    CodePageChoice choice = choice_;
    ForEachCounted(
        [&](char32_t c, std::uint32_t count) { choice.Observe(c, codePages_->Codes(c), count); });
    return choice;
}

std::vector<CodePage> TextConsultation::MissingCodePages() const
{
    return Choice().Missing(*codePages_);
}

QuestionDigest TextConsultation::Finish()
{
    Counting counting{ *this };
    decoder_.Finish(counting);
    QuestionDigester digester = common_;
    digester.Add('\r', lineBreaks_ + carriageReturns_);
    digester.Add('\n', lineBreaks_);
    digester.Add('?', beyondTheBmp_);
    const CodePageTable* table = codePages_->Find(Choice().Chosen());
    ForEachCounted([&](char32_t c, std::uint32_t count) {
        const std::uint16_t code = table != nullptr ? table->Code(c) : 0;
        if (code == 0) {
            digester.Add('?', count);
            return;
        }
        digester.Add(static_cast<unsigned char>(code & 0xFFu), count);
        if (code > 0xFF)
            digester.Add(static_cast<unsigned char>(code >> 8), count);
    });
    if (finalLineBreak_ == FinalLineBreak::Drop && endsWithLineBreak_)
        digester.Remove(CrLf);
    return digester.Digest();
}

std::string ConsultUtf8(const DeclarationTable& table, std::string_view text, bool reference,
    const CodePages& codePages)
{
    TextConsultation consultation(FinalLineBreak::Keep, codePages);
    consultation.FeedUtf8(text);
    return ComposeAnswer(table, consultation.Finish(), reference);
}

std::string ConsultUtf16(const DeclarationTable& table, std::u16string_view text, bool reference,
    const CodePages& codePages)
{
    TextConsultation consultation(FinalLineBreak::Keep, codePages);
    consultation.FeedUtf16(text);
    return ComposeAnswer(table, consultation.Finish(), reference);
}

} // namespace ostrevan
