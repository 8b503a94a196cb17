#include "cli/Console.h"
#include "engine/TextConsultation.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <string>

#include <fcntl.h>
#include <io.h>
#define WIN32_LEAN_AND_MEAN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
// shellapi.h needs windows.h before it.
#include <shellapi.h>

namespace ostrevan::cli {

namespace {

// The arguments after the program's name, from the wide command line, as UTF-8.
std::vector<std::string> Utf8Arguments()
{
    std::vector<std::string> arguments;
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (wide == nullptr)
        return arguments;
    for (int i = 1; i < count; ++i) {
        const int size = WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, nullptr, 0, nullptr, nullptr);
        std::string argument(size > 1 ? size - 1 : 0, '\0');
        if (size > 1)
            WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, argument.data(), size, nullptr, nullptr);
        arguments.push_back(std::move(argument));
    }
    LocalFree(wide);
    return arguments;
}

} // namespace

const System ThisSystem = System::Windows;
const std::string_view LineBreak = "\r\n";

// Text-mode streams would turn LF into CR LF and stop reading at Ctrl+Z; the messages on standard
// error end their lines with CR LF of their own.
void UseBinaryStreams()
{
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
}

bool StandardInputIsTerminal()
{
    return _isatty(_fileno(stdin)) != 0;
}

bool StandardOutputIsTerminal()
{
    return _isatty(_fileno(stdout)) != 0;
}

// Windows hands main() its arguments in the ANSI code page, which loses every character that page
// lacks, so they are read from the wide command line; argv serves when that gives none.
std::vector<std::string> Arguments(int argc, char** argv)
{
    if (std::vector<std::string> arguments = Utf8Arguments(); !arguments.empty())
        return arguments;
    return { argv + std::min(argc, 1), argv + argc };
}

namespace {

// A console shows bytes in its own code page, seldom UTF-8, so text for it goes as UTF-16;
// redirected output gets the UTF-8 bytes.
bool Write(std::string_view text, DWORD handle, std::FILE* stream)
{
    const HANDLE output = GetStdHandle(handle);
    DWORD consoleMode = 0;
    if (!GetConsoleMode(output, &consoleMode)) {
        return std::fwrite(text.data(), 1, text.size(), stream) == text.size()
            && std::fflush(stream) == 0;
    }
    const int size
        = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(std::max(size, 0)), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), size);
    for (std::size_t at = 0; at < wide.size();) {
        DWORD written = 0;
        const DWORD count = static_cast<DWORD>(std::min<std::size_t>(wide.size() - at, 8192));
        if (!WriteConsoleW(output, wide.data() + at, count, &written, nullptr) || written == 0) {
            errno = EIO;
            return false;
        }
        at += written;
    }
    return true;
}

} // namespace

bool WriteOutput(std::string_view text)
{
    return Write(text, STD_OUTPUT_HANDLE, stdout);
}

bool WriteMessage(std::string_view text)
{
    return Write(text, STD_ERROR_HANDLE, stderr);
}

// A console gives typed text to byte reads in its own code page, seldom UTF-8, and in binary mode
// lets Ctrl+Z through as a character; so typed questions are read as UTF-16, up to a Ctrl+Z. The
// Enter before the Ctrl+Z line arrives as CR LF and, as at the end of any standard input, only
// ends the question.
std::optional<bool> ReadTypedQuestion(TextConsultation& text)
{
    const HANDLE console = GetStdHandle(STD_INPUT_HANDLE);
    DWORD consoleMode = 0;
    if (!GetConsoleMode(console, &consoleMode))
        return std::nullopt;
    std::array<char16_t, 4096> block;
    for (bool ended = false; !ended;) {
        DWORD got = 0;
        if (!ReadConsoleW(console, block.data(), static_cast<DWORD>(block.size()), &got, nullptr)) {
            errno = EIO;
            return false;
        }
        std::u16string_view chunk(block.data(), got);
        if (const std::size_t end = chunk.find(u'\x1A'); end != std::u16string_view::npos) {
            chunk = chunk.substr(0, end);
            ended = true;
        }
        ended = ended || got == 0;
        text.FeedUtf16(chunk);
    }
    return true;
}

} // namespace ostrevan::cli
