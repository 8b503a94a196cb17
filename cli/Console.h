#pragma once

// What ostrevan-consult needs of the console of the system it runs on: its arguments in UTF-8, its
// standard streams as bytes, text written so that the console shows every script, its line break,
// and a question typed at a console that hands out UTF-16. One source per system gives them
// (ConsolePosix.cpp, ConsoleWindows.cpp); reading options, consulting and writing the answer are
// main.cpp's.

#include "engine/TextConsultation.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ostrevan::cli {

// Which system this is, for the words that name its keys and where its documents are.
enum class System { Posix, Windows };
extern const System ThisSystem;

// The line break of text written for a terminal.
extern const std::string_view LineBreak;

// Makes the standard streams carry bytes unchanged.
void UseBinaryStreams();
bool StandardInputIsTerminal();
bool StandardOutputIsTerminal();
// The arguments after the program's name, in UTF-8.
std::vector<std::string> Arguments(int argc, char** argv);
// Writes UTF-8 text to standard output: to a Windows console as UTF-16, so that every script shows
// whatever its code page, and as the bytes themselves anywhere else. False if it could not.
bool WriteOutput(std::string_view text);
// Writes UTF-8 text to standard error, as WriteOutput writes to standard output.
bool WriteMessage(std::string_view text);
// Feeds `text` a question typed at a console that gives text as UTF-16: true when read, false on
// a read error, nullopt when standard input is no such console.
std::optional<bool> ReadTypedQuestion(TextConsultation& text);

} // namespace ostrevan::cli
