#include "TextConsultation.h"

namespace ostrevan {

namespace {

// A slice at a time, so that a whole chapter handed over at once never needs a second copy.
constexpr std::size_t Slice = std::size_t{ 64 } * 1024;

} // namespace

template <typename Text>
void TextConsultation::FeedSlices(Text text, void (QuestionEncoder::*encode)(Text, std::string&))
{
    for (std::size_t at = 0; at < text.size(); at += Slice) {
        bytes_.clear();
        (encoder_.*encode)(text.substr(at, Slice), bytes_);
        digester_.Feed(bytes_);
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

QuestionDigest TextConsultation::Finish()
{
    bytes_.clear();
    encoder_.Finish(bytes_);
    digester_.Feed(bytes_);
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
