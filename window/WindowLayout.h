#pragma once

// Where everything in the window goes, the same for every window Ostrevan has (the Qt one, the
// native Windows one and the web page): the panel at the bottom with its bar of commands, the two
// text fields, the smallest size, the first position and the text margins. All sizes are pixels at
// 96 dots per inch; scaling them to a denser screen, and drawing, are the toolkits' business.

namespace ostrevan::window {

struct Size {
    int width = 0;
    int height = 0;
    friend constexpr bool operator==(const Size&, const Size&) = default;
};

struct Point {
    int x = 0;
    int y = 0;
    friend constexpr bool operator==(const Point&, const Point&) = default;
};

// A control's bounds within its parent's client area.
struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

// A text field's formatting rectangle, from (left, top) up to but not including (right, bottom),
// in the field's client coordinates.
struct TextRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    friend constexpr bool operator==(const TextRect&, const TextRect&) = default;
};

// The density every size here is given at.
inline constexpr int DesignDotsPerInch = 96;

// A length at 96 dots per inch on a screen of `dotsPerInch`, rounded to the nearest pixel.
constexpr int Scaled(int pixels, int dotsPerInch)
{
    const long long product = static_cast<long long>(pixels) * dotsPerInch;
    return static_cast<int>((product + (product >= 0 ? 48 : -48)) / DesignDotsPerInch);
}

constexpr Size Scaled(Size size, int dotsPerInch)
{
    return { Scaled(size.width, dotsPerInch), Scaled(size.height, dotsPerInch) };
}

constexpr Rect Scaled(Rect rect, int dotsPerInch)
{
    return { Scaled(rect.left, dotsPerInch), Scaled(rect.top, dotsPerInch),
        Scaled(rect.width, dotsPerInch), Scaled(rect.height, dotsPerInch) };
}

// The window's outer size, frame included, when it is created; it is also the smallest the user
// can make it.
inline constexpr Size OuterSize{ 325, 350 };

// Panel1 holds everything below the question: a border all round, Panel2 (the bar of commands) at
// its top and the answer under that.
inline constexpr int Panel1Height = 184;
inline constexpr int PanelBorder = 5;
inline constexpr int Panel2Height = 40;
inline constexpr int AnswerHeight = Panel1Height - 2 * PanelBorder - Panel2Height;

// The commands sit at fixed places within Panel2, in the order Tab and the arrows step through.
inline constexpr Rect ConsultBounds{ 4, 6, 76, 24 };
inline constexpr Rect ClearBounds{ 90, 6, 75, 24 };
inline constexpr Rect VelmarchBounds{ 176, 10, 137, 17 };

// The bounds of the docked areas for a client area of the given size: Panel1 and Question in the
// window's client area, Panel2 and Answer in Panel1's. All extra height goes to Question, all extra
// width to both fields. On a denser screen the client size is in the screen's pixels and the fixed
// heights and border are scaled; Answer still fills what the border and Panel2 leave of Panel1.
struct Placement {
    Rect Panel1;
    Rect Question;
    Rect Panel2;
    Rect Answer;
    friend constexpr bool operator==(const Placement&, const Placement&) = default;
};

constexpr Placement PlaceControls(Size client, int dotsPerInch = DesignDotsPerInch)
{
    const int panel1 = Scaled(Panel1Height, dotsPerInch);
    const int border = Scaled(PanelBorder, dotsPerInch);
    const int panel2 = Scaled(Panel2Height, dotsPerInch);
    const int inner = client.width - 2 * border;
    return {
        .Panel1 = { 0, client.height - panel1, client.width, panel1 },
        .Question = { 0, 0, client.width, client.height - panel1 },
        .Panel2 = { border, border, inner, panel2 },
        .Answer = { border, border + panel2, inner, panel1 - 2 * border - panel2 },
    };
}

// Keeps a field's text 8 pixels from the left border, 5 from the top, 16 short of the scroll bar
// and 1 above the bottom, whatever the scroll bar's width: for a field of outer size `field`
// (border and scroll bar included) and a vertical scroll bar `scrollBarWidth` wide, the rectangle
// is (v div 2, 5, W - (v + 20), H - 5). On a denser screen W, H and v are in the screen's pixels
// and the 5 and 20 are scaled.
constexpr TextRect FormattingRect(
    Size field, int scrollBarWidth, int dotsPerInch = DesignDotsPerInch)
{
    const int five = Scaled(5, dotsPerInch);
    return { scrollBarWidth / 2, five, field.width - (scrollBarWidth + Scaled(20, dotsPerInch)),
        field.height - five };
}

// Where the window goes when it is first shown: centred on a screen of the given size, and never
// above or left of its top-left corner. Division truncates toward zero before the clamp. On a
// denser screen, the screen is in its own pixels and the window has its scaled outer size.
constexpr Point CentredPosition(Size screen, int dotsPerInch = DesignDotsPerInch)
{
    const Size outer = Scaled(OuterSize, dotsPerInch);
    const int left = (screen.width - outer.width) / 2;
    const int top = (screen.height - outer.height) / 2;
    return { left < 0 ? 0 : left, top < 0 ? 0 : top };
}

} // namespace ostrevan::window
