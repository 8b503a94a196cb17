// The window's captions in the window's own font, measured with GDI as the controls draw them: at
// 96, 144 and 192 dots per inch each caption fits its control whole, and the font comes out at the
// size asked for, which a bitmap font scaled past its few sizes would not. Needs no desktop.

#include "win32/Dpi.h"
#include "window/WindowLayout.h"
#include "window/WindowTexts.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

namespace layout = ostrevan::window;

// A caption as the control shows it: ASCII, with the '&' of its accelerator not drawn.
std::wstring Shown(std::string_view caption)
{
    std::wstring text;
    for (const char c : caption) {
        if (c != '&')
            text += static_cast<wchar_t>(c);
    }
    return text;
}

class Measure {
public:
    explicit Measure(int dotsPerInch)
        : Dc(CreateCompatibleDC(nullptr))
        , Font(ostrevan::win32::CreateWindowFont(dotsPerInch))
        , Previous(SelectObject(Dc, Font))
    {
    }
    ~Measure()
    {
        SelectObject(Dc, Previous);
        DeleteObject(Font);
        DeleteDC(Dc);
    }
    Measure(const Measure&) = delete;
    Measure& operator=(const Measure&) = delete;

    int Width(const std::wstring& text) const
    {
        SIZE size{};
        GetTextExtentPoint32W(Dc, text.c_str(), static_cast<int>(text.size()), &size);
        return size.cx;
    }
    TEXTMETRICW Metrics() const
    {
        TEXTMETRICW metrics{};
        GetTextMetricsW(Dc, &metrics);
        return metrics;
    }
    std::wstring Face() const
    {
        wchar_t face[LF_FACESIZE] = {};
        GetTextFaceW(Dc, LF_FACESIZE, face);
        return face;
    }

private:
    HDC Dc;
    HFONT Font;
    HGDIOBJ Previous;
};

TEST(Captions, FitTheirControlsAtEveryDensity)
{
    struct Control {
        std::string_view caption;
        layout::Rect bounds;
        int taken; // pixels at 96 dpi the control keeps from its text: edges, or box and gap
    };
    // A push button keeps a 3-pixel edge each side; a check box its 13-pixel box, the 4 pixels
    // before the text and the focus rectangle's pixel each side of it.
    constexpr Control Controls[] = {
        { layout::ConsultCaption, layout::ConsultBounds, 2 * 3 },
        { layout::ClearCaption, layout::ClearBounds, 2 * 3 },
        { layout::VelmarchCaption, layout::VelmarchBounds, 13 + 4 + 2 * 1 },
    };
    for (const int dotsPerInch : { 96, 144, 192 }) {
        const Measure measure(dotsPerInch);
        const TEXTMETRICW metrics = measure.Metrics();
        const std::wstring face = measure.Face();
        // The em height asked for, give or take the rounding of a scaled outline.
        EXPECT_NEAR(
            metrics.tmHeight - metrics.tmInternalLeading, layout::Scaled(11, dotsPerInch), 1)
            << "at " << dotsPerInch << " dpi in " << std::string(face.begin(), face.end());
        for (const Control& control : Controls) {
            const int room = layout::Scaled(control.bounds.width, dotsPerInch)
                - layout::Scaled(control.taken, dotsPerInch);
            EXPECT_LE(measure.Width(Shown(control.caption)), room)
                << control.caption << " at " << dotsPerInch << " dpi";
        }
    }
}

} // namespace
