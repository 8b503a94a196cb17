#include "TextConsultation.h"

namespace ostrevan {

namespace {

// A slice at a time, so that a whole chapter handed over at once never needs a second copy.
constexpr std::size_t Slice = std::size_t{ 64 } * 1024;

constexpr std::string_view CrLf = "\r\n";

} // namespace

TextConsultation::TextConsultation(FinalLineBreak finalLineBreak)
    : finalLineBreak_(finalLineBreak)
{
}

template <typename Text>
void TextConsultation::FeedSlices(Text text, void (QuestionEncoder::*encode)(Text, std::string&))
{
    for (std::size_t at = 0; at < text.size(); at += Slice) {
        bytes_.clear();
        (encoder_.*encode)(text.substr(at, Slice), bytes_);
        DigestLatestPiece();
    }
}

void TextConsultation::FeedUtf8(std::string_view text)
{
    FeedSlices(text, &QuestionEncoder::FeedUtf8);
}

void TextConsultation::FeedUtf16(std::u16string_view text)
{
    FeedSlices(text, &QuestionEncoder::FeedUtf16);
}

void TextConsultation::DigestLatestPiece()
{
    // The encoder writes CR and LF only as the CR LF of a line break, and writes it as soon as the
    // break begins (an LF that completes a CR LF adds nothing), so a question that ends with a
    // line break ends with CR LF, and holding those two bytes back is enough.
    if (bytes_.empty())
        return;
    if (heldLineBreak_) {
        digester_.Feed(CrLf);
        heldLineBreak_ = false;
        questionIsEmpty_ = false;
    }
    std::string_view piece = bytes_;
    if (finalLineBreak_ == FinalLineBreak::Drop && piece.ends_with(CrLf)) {
        piece.remove_suffix(CrLf.size());
        heldLineBreak_ = true;
    }
    digester_.Feed(piece);
    questionIsEmpty_ = questionIsEmpty_ && piece.empty();
}

QuestionDigest TextConsultation::Finish()
{
    bytes_.clear();
    encoder_.Finish(bytes_);
    DigestLatestPiece();
    return digester_.Digest();
}

std::string ConsultUtf8(const DeclarationTable& table, std::string_view text, bool reference)
{
    TextConsultation consultation;
    consultation.FeedUtf8(text);
    return ComposeAnswer(table, consultation.Finish(), reference);
}

std::string ConsultUtf16(const DeclarationTable& table, std::u16string_view text, bool reference)
{
    TextConsultation consultation;
    consultation.FeedUtf16(text);
    return ComposeAnswer(table, consultation.Finish(), reference);
}

} // namespace ostrevan
