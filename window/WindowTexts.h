#pragma once

// The words the window itself says, the same in every window Ostrevan has. An ampersand in a
// caption marks the letter after it as the accelerator and is not shown; the answers' own words
// belong to the engine.

#include <string_view>

namespace ostrevan::window {

inline constexpr std::string_view Caption = "Ostrevan";

// Three lines, with CR LF between them as in every text the engine and the fields exchange.
inline constexpr std::string_view Welcome
    = "You face an Insurmountable Opportunity.\r\n"
      "Type your story problem in the window above and then click Consult.\r\n"
      "Phrase your difficulty with precision, for the answer is contained in the question.";

inline constexpr std::string_view ConsultCaption = "&Consult";
inline constexpr std::string_view ClearCaption = "&Erase";
inline constexpr std::string_view VelmarchCaption = "&Velmarch references";

// The caption without its accelerator mark, as a screen reader or a web page names the control.
inline constexpr std::string_view ConsultName = "Consult";
inline constexpr std::string_view ClearName = "Erase";
inline constexpr std::string_view VelmarchName = "Velmarch references";
inline constexpr std::string_view QuestionName = "Question";
inline constexpr std::string_view AnswerName = "Answer";

// What a screen reader says each control is for, after its name.
inline constexpr std::string_view ConsultDescription
    = "Answers the story problem with three prompts";
inline constexpr std::string_view ClearDescription
    = "Empties the story problem; Ctrl+Z brings it back";
inline constexpr std::string_view VelmarchDescription
    = "Adds a pointer into Velmarch's Dictionary of Philosophy to the next answer";
inline constexpr std::string_view QuestionDescription = "Your story problem";
inline constexpr std::string_view AnswerDescription = "The answer to your problem";

// What a window that finds no display to open on says, after "ostrevan: ", before it ends.
inline constexpr std::string_view NoDisplay = "cannot open its window without a graphical session "
                                              "(X11 or Wayland); in a terminal, use "
                                              "ostrevan-consult";

} // namespace ostrevan::window
