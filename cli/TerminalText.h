#pragma once

// Text the command writes to a terminal: what the user typed, made safe to repeat in a message,
// and how many columns a text takes, for laying out --help.

#include <cstddef>
#include <string>
#include <string_view>

namespace ostrevan::cli {

// `text` as a message may repeat it: each byte or character that a terminal would act on, or would
// not show as itself, becomes an escape, so that no argument can move the cursor, change the
// colours, turn the direction of what follows or hide a character. A control byte (ESC, DEL...)
// and a byte that starts no UTF-8 character become \xHH; a C1 control, a line or paragraph
// separator and an invisible formatting or direction character become \uHHHH (\UHHHHHHHH beyond
// the Basic Multilingual Plane); a backslash becomes \\, so that no escape reads as typed text.
std::string Printable(std::string_view text);

// The columns UTF-8 text takes on a terminal: two for each wide East Asian character, none for a
// combining mark or an invisible character, one for any other character and for each byte that
// is not UTF-8.
std::size_t Columns(std::string_view text);

} // namespace ostrevan::cli
