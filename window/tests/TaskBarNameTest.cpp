#include "window/TaskBarName.h"

#include <gtest/gtest.h>

#include <string_view>

namespace ostrevan::window {
namespace {

TEST(TaskBarName, IsTheFileNameUpToItsFirstDotInTitleCase)
{
    struct Case {
        std::u16string_view path;
        std::u16string_view expected;
    };
    constexpr Case Cases[] = {
        { u"/usr/bin/ostrevan", u"Ostrevan" },
        { u"C:\\Program Files\\Ostrevan\\OSTREVAN.EXE", u"Ostrevan" },
        { u"build/bin/my.oracle.exe", u"My" },
        { u"/opt/x/oStReVaN", u"Ostrevan" },
        { u"/mixed\\sep/run.me", u"Run" },
        { u".hidden", u"" },
        { u"", u"" },
    };
    for (const Case& c : Cases)
        EXPECT_TRUE(TaskBarName(c.path) == c.expected);
}

} // namespace
} // namespace ostrevan::window
