#include "cli/Console.h"

#include <algorithm>
#include <cstdio>

#include <unistd.h>

namespace ostrevan::cli {

const System ThisSystem = System::Posix;
const std::string_view LineBreak = "\n";

// Standard streams carry bytes unchanged already.
void UseBinaryStreams()
{
}

bool StandardInputIsTerminal()
{
    return isatty(STDIN_FILENO) != 0;
}

bool StandardOutputIsTerminal()
{
    return isatty(STDOUT_FILENO) != 0;
}

std::vector<std::string> Arguments(int argc, char** argv)
{
    return { argv + std::min(argc, 1), argv + argc };
}

namespace {

bool Write(std::string_view text, std::FILE* stream)
{
    return std::fwrite(text.data(), 1, text.size(), stream) == text.size()
        && std::fflush(stream) == 0;
}

} // namespace

bool WriteOutput(std::string_view text)
{
    return Write(text, stdout);
}

bool WriteMessage(std::string_view text)
{
    return Write(text, stderr);
}

// A terminal gives typed text as bytes, which standard input reads.
std::optional<bool> ReadTypedQuestion(TextConsultation& /*text*/)
{
    return std::nullopt;
}

} // namespace ostrevan::cli
