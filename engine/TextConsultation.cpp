#include "TextConsultation.h"

namespace ostrevan {

namespace {

constexpr std::string_view CrLf = "\r\n";

} // namespace

void TextConsultation::Counting::Ascii(std::string_view run, std::size_t lineFeeds)
{
    consultation.common_.Feed(run);
    consultation.carriageReturns_ += static_cast<std::uint32_t>(lineFeeds);
    consultation.endsWithLineBreak_ = run.back() == '\n';
}

void TextConsultation::Counting::LineBreak()
{
    ++consultation.lineBreaks_;
    consultation.endsWithLineBreak_ = true;
}

void TextConsultation::Counting::Character(char32_t c)
{
    const CharacterCodes codes = consultation.codePages_->Codes(c);
    consultation.choice_.Observe(c, codes);
    for (std::size_t i = 0; i < codes.size(); ++i) {
        auto& counts = consultation.byteCounts_[i];
        const std::uint16_t code = codes[i];
        if (code == 0) {
            ++counts['?'];
        } else {
            ++counts[code & 0xFFu];
            if (code > 0xFF)
                ++counts[code >> 8];
        }
    }
    consultation.endsWithLineBreak_ = false;
}

void TextConsultation::Counting::Malformed()
{
    consultation.common_.Feed("?");
    consultation.endsWithLineBreak_ = false;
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

std::vector<CodePage> TextConsultation::MissingCodePages() const
{
    return choice_.Missing(*codePages_);
}

QuestionDigest TextConsultation::Finish()
{
    Counting counting{ *this };
    decoder_.Finish(counting);
    QuestionDigester digester = common_;
    digester.Add('\r', lineBreaks_ + carriageReturns_);
    digester.Add('\n', lineBreaks_);
    const auto& counts = byteCounts_[IndexOf(choice_.Chosen())];
    for (std::size_t byte = 0; byte < counts.size(); ++byte)
        digester.Add(static_cast<unsigned char>(byte), counts[byte]);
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
