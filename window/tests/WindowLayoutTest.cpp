#include "WindowLayout.h"

#include <gtest/gtest.h>

namespace ostrevan::window {
namespace {

// The design's client area is 317 x 320; every other size moves only Question's height and the
// widths.
TEST(WindowLayout, DocksThePanelAtTheBottomAndGivesTheRestToTheQuestion)
{
    struct Case {
        Size client;
        Placement expected;
    };
    constexpr Case Cases[] = {
        { { 317, 320 },
            { { 0, 136, 317, 184 }, { 0, 0, 317, 136 }, { 5, 5, 307, 40 }, { 5, 45, 307, 134 } } },
        { { 1000, 700 },
            { { 0, 516, 1000, 184 }, { 0, 0, 1000, 516 }, { 5, 5, 990, 40 },
                { 5, 45, 990, 134 } } },
    };
    for (const Case& c : Cases)
        EXPECT_EQ(PlaceControls(c.client), c.expected) << c.client.width << 'x' << c.client.height;
    static_assert(AnswerHeight == 134);
}

TEST(WindowLayout, SetsTheTextRectangleByTheScrollBarWidth)
{
    struct Case {
        Size field;
        int scrollBar;
        TextRect expected;
    };
    constexpr Case Cases[] = {
        { { 317, 136 }, 16, { 8, 5, 281, 131 } }, // Question at the design size
        { { 307, 134 }, 16, { 8, 5, 271, 129 } }, // Answer
        { { 307, 134 }, 17, { 8, 5, 270, 129 } }, // an odd width drops the half pixel
        { { 614, 268 }, 32, { 16, 5, 562, 263 } }, // twice as dense
    };
    for (const Case& c : Cases)
        EXPECT_EQ(FormattingRect(c.field, c.scrollBar), c.expected) << c.scrollBar;
}

TEST(WindowLayout, CentresOnTheScreenButNeverOffItsTopLeft)
{
    struct Case {
        Size screen;
        Point expected;
    };
    constexpr Case Cases[] = {
        { { 1024, 768 }, { 349, 209 } }, { { 1920, 1080 }, { 797, 365 } },
        { { 326, 351 }, { 0, 0 } }, // (1 / 2) truncates to 0
        { { 300, 200 }, { 0, 0 } }, // a negative result is taken as 0
    };
    for (const Case& c : Cases)
        EXPECT_EQ(CentredPosition(c.screen), c.expected)
            << c.screen.width << 'x' << c.screen.height;
}

TEST(WindowLayout, ScalesLengthsToTheScreenDensity)
{
    struct Case {
        int pixels;
        int dotsPerInch;
        int expected;
    };
    constexpr Case Cases[] = {
        { 325, 96, 325 }, { 325, 192, 650 }, { 325, 144, 488 }, // 487.5 rounds up
        { 350, 144, 525 }, { 5, 120, 6 }, // 6.25 rounds down
    };
    for (const Case& c : Cases)
        EXPECT_EQ(Scaled(c.pixels, c.dotsPerInch), c.expected)
            << c.pixels << " at " << c.dotsPerInch;
}

} // namespace
} // namespace ostrevan::window
