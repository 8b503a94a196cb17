// Writes the web page's files from their templates at build time, so that the page's numbers,
// welcome text and captions come from the window's shared rules and are never typed out a second
// time. A template names a value as @NAME@ (capitals, digits and underscores); each is replaced
// by the value, escaped for the kind of file being written. An unknown name fails the build.
//
//   ostrevan-page-generator TEMPLATE OUTPUT

#include "web/PageTexts.h"
#include "window/WindowLayout.h"
#include "window/WindowTexts.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace ostrevan::window;
using namespace ostrevan::page;

enum class Format { Html, Json, Css };

struct Value {
    std::string name;
    std::string text;
    bool markup = false; // already HTML; only HTML templates may use it
};

std::string Escaped(std::string_view text, Format format)
{
    std::string out;
    for (const char c : text) {
        if (format == Format::Html && c == '&')
            out += "&amp;";
        else if (format == Format::Html && c == '<')
            out += "&lt;";
        else if (format == Format::Html && c == '>')
            out += "&gt;";
        else if (format == Format::Html && c == '"')
            out += "&quot;";
        else if (format == Format::Json && (c == '"' || c == '\\'))
            out += std::string("\\") + c;
        else if (format == Format::Json && c == '\r')
            out += "\\r";
        else if (format == Format::Json && c == '\n')
            out += "\\n";
        else
            out += c;
    }
    return out;
}

// A caption's accelerator: the letter after its ampersand.
std::string AccessKey(std::string_view caption)
{
    const std::size_t mark = caption.find('&');
    return std::string(caption.substr(mark + 1, 1));
}

// The caption as HTML, its accelerator letter underlined as the window shows it.
std::string CaptionMarkup(std::string_view caption)
{
    const std::size_t mark = caption.find('&');
    return Escaped(caption.substr(0, mark), Format::Html) + "<u>"
        + Escaped(caption.substr(mark + 1, 1), Format::Html) + "</u>"
        + Escaped(caption.substr(mark + 2), Format::Html);
}

void AddRect(std::vector<Value>& values, const std::string& name, const Rect& rect)
{
    values.push_back({ name + "_LEFT", std::to_string(rect.left) });
    values.push_back({ name + "_TOP", std::to_string(rect.top) });
    values.push_back({ name + "_WIDTH", std::to_string(rect.width) });
    values.push_back({ name + "_HEIGHT", std::to_string(rect.height) });
}

// A docked area as CSS insets: its left and top, and how far its right edge stays from its
// parent's. They are the same at every size, since docking only moves Question's bottom edge.
void AddInsets(
    std::vector<Value>& values, const std::string& name, const Rect& rect, int parentWidth)
{
    values.push_back({ name + "_LEFT", std::to_string(rect.left) });
    values.push_back({ name + "_TOP", std::to_string(rect.top) });
    values.push_back({ name + "_RIGHT", std::to_string(parentWidth - rect.left - rect.width) });
    values.push_back({ name + "_HEIGHT", std::to_string(rect.height) });
}

std::vector<Value> Values()
{
    // The smallest size the page is laid out for; any client size gives the same insets.
    const Size client = OuterSize;
    const Placement placement = PlaceControls(client);

    std::vector<Value> values = {
        { "CAPTION", std::string(Caption) },
        { "PAGE_TITLE", std::string(PageTitle) },
        { "PAGE_TAGLINE", std::string(PageTagline) },
        { "PAGE_DESCRIPTION", std::string(PageDescription) },
        { "NEEDS_SERVER", std::string(NeedsServerNotice), true },
        { "WELCOME", std::string(Welcome) },
        { "CONSULT_NAME", std::string(ConsultName) },
        { "CLEAR_NAME", std::string(ClearName) },
        { "VELMARCH_NAME", std::string(VelmarchName) },
        { "CONSULT_KEY", AccessKey(ConsultCaption) },
        { "CLEAR_KEY", AccessKey(ClearCaption) },
        { "VELMARCH_KEY", AccessKey(VelmarchCaption) },
        { "CONSULT_CAPTION", CaptionMarkup(ConsultCaption), true },
        { "CLEAR_CAPTION", CaptionMarkup(ClearCaption), true },
        { "VELMARCH_CAPTION", CaptionMarkup(VelmarchCaption), true },
        { "MIN_WIDTH", std::to_string(OuterSize.width) },
        { "MIN_HEIGHT", std::to_string(OuterSize.height) },
        { "PANEL1_HEIGHT", std::to_string(placement.Panel1.height) },
        { "QUESTION_BOTTOM",
            std::to_string(client.height - placement.Question.top - placement.Question.height) },
    };
    AddInsets(values, "PANEL2", placement.Panel2, placement.Panel1.width);
    AddInsets(values, "ANSWER", placement.Answer, placement.Panel1.width);
    AddRect(values, "CONSULT", ConsultBounds);
    AddRect(values, "CLEAR", ClearBounds);
    AddRect(values, "VELMARCH", VelmarchBounds);
    return values;
}

Format FormatOf(std::string_view path)
{
    if (path.ends_with(".html"))
        return Format::Html;
    if (path.ends_with(".css"))
        return Format::Css;
    return Format::Json;
}

bool IsNameCharacter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fputs("usage: ostrevan-page-generator TEMPLATE OUTPUT\n", stderr);
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const std::string text{ std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
    if (!in) {
        std::fprintf(stderr, "ostrevan-page-generator: cannot read %s\n", argv[1]);
        return 1;
    }
    const Format format = FormatOf(argv[2]);
    const std::vector<Value> values = Values();

    std::string out;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = at + 1;
        while (end < text.size() && IsNameCharacter(text[end]))
            ++end;
        if (text[at] != '@' || end == at + 1 || end == text.size() || text[end] != '@') {
            out += text[at++];
            continue;
        }
        const std::string_view name(text.data() + at + 1, end - at - 1);
        const auto found = std::find_if(
            values.begin(), values.end(), [&](const Value& value) { return value.name == name; });
        if (found == values.end() || (found->markup && format != Format::Html)) {
            std::fprintf(stderr, "ostrevan-page-generator: %s: no value @%.*s@ for this file\n",
                argv[1], static_cast<int>(name.size()), name.data());
            return 1;
        }
        out += found->markup ? found->text : Escaped(found->text, format);
        at = end + 1;
    }

    std::ofstream file(argv[2], std::ios::binary);
    file << out;
    if (!file.flush()) {
        std::fprintf(stderr, "ostrevan-page-generator: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
