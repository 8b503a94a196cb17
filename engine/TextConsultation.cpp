#include "TextConsultation.h"

namespace ostrevan {

void TextConsultation::FeedUtf8(std::string_view text)
{
    // A slice at a time, so that a whole chapter handed over at once never needs a second copy.
    constexpr std::size_t Slice = std::size_t{ 64 } * 1024;
    for (std::size_t at = 0; at < text.size(); at += Slice) {
        bytes_.clear();
        encoder_.FeedUtf8(text.substr(at, Slice), bytes_);
        digester_.Feed(bytes_);
    }
}

void TextConsultation::FeedUtf16(std::u16string_view text)
{
    // A slice at a time, so that a whole chapter handed over at once never needs a second copy.
    constexpr std::size_t Slice = std::size_t{ 64 } * 1024;
    for (std::size_t at = 0; at < text.size(); at += Slice) {
        bytes_.clear();
        encoder_.FeedUtf16(text.substr(at, Slice), bytes_);
        digester_.Feed(bytes_);
    }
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
