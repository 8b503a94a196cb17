#pragma once

// A consultation asked in Unicode text: the way every front end (the window, the command, the web
// page) turns what the user typed into the answer, so that all of them answer the same text alike.
// The text may arrive in pieces of UTF-8 or UTF-16; it becomes Windows-1252 question bytes with
// CR LF line breaks and is digested as it comes, so a question of any size takes the same memory.
// Reading the text and showing the answer are left to the callers.

#include "Answer.h"
#include "DeclarationTable.h"
#include "QuestionDigest.h"
#include "QuestionEncoder.h"

#include <string>
#include <string_view>

namespace ostrevan {

class TextConsultation {
public:
    void FeedUtf8(std::string_view text);
    void FeedUtf16(std::u16string_view text);

    // Ends the text and returns its digest; the consultation is then spent.
    QuestionDigest Finish();

private:
    template <typename Text>
    void FeedSlices(Text text, void (QuestionEncoder::*encode)(Text, std::string&));

    QuestionEncoder encoder_;
    QuestionDigester digester_;
    std::string bytes_; // the question bytes of the latest piece
};

// The answer to a whole text at once.
std::string ConsultUtf8(const DeclarationTable& table, std::string_view text, bool reference);
std::string ConsultUtf16(const DeclarationTable& table, std::u16string_view text, bool reference);

} // namespace ostrevan
