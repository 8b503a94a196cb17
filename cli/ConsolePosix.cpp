#include "cli/Console.h"

#include <algorithm>
#include <cstdio>

#include <unistd.h>

namespace ostrevan::cli {

const std::string_view LineBreak = "\n";
const char* const EndOfQuestion = "Ctrl+D";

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

bool WriteOutput(std::string_view text)
{
    return std::fwrite(text.data(), 1, text.size(), stdout) == text.size()
        && std::fflush(stdout) == 0;
}

// A terminal gives typed text as bytes, which standard input reads.
std::optional<bool> ReadTypedQuestion(TextConsultation& /*text*/)
{
    return std::nullopt;
}

} // namespace ostrevan::cli
