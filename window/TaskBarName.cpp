#include "window/TaskBarName.h"

namespace ostrevan::window {

namespace {

constexpr char16_t Upper(char16_t c)
{
    return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - u'a' + u'A') : c;
}

constexpr char16_t Lower(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

} // namespace

std::u16string TaskBarName(std::u16string_view programPath)
{
    // Either separator, whichever system the path comes from.
    const std::size_t slash = programPath.find_last_of(u"/\\");
    std::u16string_view file
        = slash == std::u16string_view::npos ? programPath : programPath.substr(slash + 1);
    file = file.substr(0, file.find(u'.'));
    std::u16string name(file);
    for (std::size_t i = 0; i < name.size(); ++i)
        name[i] = i == 0 ? Upper(name[i]) : Lower(name[i]);
    return name;
}

} // namespace ostrevan::window
