#include "window/WindowLayout.h"

#include <gtest/gtest.h>

namespace ostrevan::window {
namespace {

// The design's client area is 317 x 320; every other size moves only Question's height and the
// widths.
TEST(WindowLayout, DocksThePanelAtTheBottomAndGivesTheRestToTheQuestion)
{
    struct Case {
        Size client;
        int dotsPerInch;
        Placement expected;
    };
    constexpr Case Cases[] = {
        { { 317, 320 }, 96,
            { { 0, 136, 317, 184 }, { 0, 0, 317, 136 }, { 5, 5, 307, 40 }, { 5, 45, 307, 134 } } },
        { { 1000, 700 }, 96,
            { { 0, 516, 1000, 184 }, { 0, 0, 1000, 516 }, { 5, 5, 990, 40 },
                { 5, 45, 990, 134 } } },
        // Twice as dense: every fixed length doubles.
        { { 634, 640 }, 192,
            { { 0, 272, 634, 368 }, { 0, 0, 634, 272 }, { 10, 10, 614, 80 },
                { 10, 90, 614, 268 } } },
        // At 150 %, a border of 7.5 rounds to 8, and Answer fills what is left of Panel1's 276.
        { { 476, 480 }, 144,
            { { 0, 204, 476, 276 }, { 0, 0, 476, 204 }, { 8, 8, 460, 60 }, { 8, 68, 460, 200 } } },
    };
    for (const Case& c : Cases)
        EXPECT_EQ(PlaceControls(c.client, c.dotsPerInch), c.expected)
            << c.client.width << 'x' << c.client.height << " at " << c.dotsPerInch;
    static_assert(PlaceControls({ 317, 320 }) == PlaceControls({ 317, 320 }, 96));
    static_assert(AnswerHeight == 134);
}

TEST(WindowLayout, SetsTheTextRectangleByTheScrollBarWidth)
{
    struct Case {
        Size field;
        int scrollBar;
        int dotsPerInch;
        TextRect expected;
    };
    constexpr Case Cases[] = {
        { { 317, 136 }, 16, 96, { 8, 5, 281, 131 } }, // Question at the design size
        { { 307, 134 }, 16, 96, { 8, 5, 271, 129 } }, // Answer
        { { 307, 134 }, 17, 96, { 8, 5, 270, 129 } }, // an odd width drops the half pixel
        { { 614, 268 }, 32, 96, { 16, 5, 562, 263 } }, // a wide scroll bar alone
        { { 614, 268 }, 32, 192, { 16, 10, 542, 258 } }, // twice as dense: everything doubles
    };
    for (const Case& c : Cases)
        EXPECT_EQ(FormattingRect(c.field, c.scrollBar, c.dotsPerInch), c.expected)
            << c.scrollBar << " at " << c.dotsPerInch;
}

TEST(WindowLayout, CentresOnTheScreenButNeverOffItsTopLeft)
{
    struct Case {
        Size screen;
        int dotsPerInch;
        Point expected;
    };
    constexpr Case Cases[] = {
        { { 1024, 768 }, 96, { 349, 209 } },
        { { 1920, 1080 }, 96, { 797, 365 } },
        { { 326, 351 }, 96, { 0, 0 } }, // (1 / 2) truncates to 0
        { { 300, 200 }, 96, { 0, 0 } }, // a negative result is taken as 0
        { { 2048, 1536 }, 192, { 699, 418 } }, // a 650 x 700 window
        { { 600, 600 }, 192, { 0, 0 } },
    };
    for (const Case& c : Cases)
        EXPECT_EQ(CentredPosition(c.screen, c.dotsPerInch), c.expected)
            << c.screen.width << 'x' << c.screen.height << " at " << c.dotsPerInch;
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
    static_assert(Scaled(VelmarchBounds, 192) == Rect{ 352, 20, 274, 34 });
    static_assert(Scaled(OuterSize, 144) == Size{ 488, 525 });
}

} // namespace
} // namespace ostrevan::window
