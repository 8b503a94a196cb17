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

// What becomes of a line break at the very end of the text.
enum class FinalLineBreak {
    // It is part of the question, as a line break typed at the end of the window's field is.
    Keep,
    // One line break at the very end (of any kind: CR LF, LF, a lone CR, U+2028 or U+2029) only
    // ends the text, as Enter does at a terminal and the newline at the end of a text file; the
    // line breaks before it stay, so a text that ends with two keeps one.
    Drop,
};

class TextConsultation {
public:
    explicit TextConsultation(FinalLineBreak finalLineBreak = FinalLineBreak::Keep);

    void FeedUtf8(std::string_view text);
    void FeedUtf16(std::u16string_view text);

    // Ends the text and returns its digest; the consultation is then spent.
    QuestionDigest Finish();

    // Whether the question has no character: after Finish, true for an empty text and, when the
    // final line break is dropped, for a text that is only that line break. Spaces and NULs count.
    bool QuestionIsEmpty() const { return questionIsEmpty_; }

private:
    template <typename Text>
    void FeedSlices(Text text, void (QuestionEncoder::*encode)(Text, std::string&));

    void DigestLatestPiece();

    FinalLineBreak finalLineBreak_;
    QuestionEncoder encoder_;
    QuestionDigester digester_;
    std::string bytes_; // the question bytes of the latest piece
    // The CR LF that ended the question bytes so far, digested only once more bytes follow it.
    bool heldLineBreak_ = false;
    bool questionIsEmpty_ = true;
};

// The answer to a whole text at once, its final line break kept.
std::string ConsultUtf8(const DeclarationTable& table, std::string_view text, bool reference);
std::string ConsultUtf16(const DeclarationTable& table, std::u16string_view text, bool reference);

} // namespace ostrevan
