// Every language's captions in the font the window chooses for that language, measured with GDI
// as the controls draw them: at 96, 144 and 192 dots per inch each caption, its "(C)" suffix
// included, fits its control whole, in width by GetTextExtentPoint32 and by the ink it leaves, and
// in height by that ink, drawn centred as the control centres it. And every text the window shows
// has a glyph in that font, Japanese, Chinese and Korean at 9 points at least and in a face of
// their own, and a language no face covers gets the message font. One row per language; needs no
// desktop, only the fonts scripts/wine-prefix installs.

#include "engine/Language.h"
#include "win32/DialogFont.h"
#include "win32/Utf16.h"
#include "window/WindowLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace layout = ostrevan::window;
using ostrevan::win32::Widened;

std::string Narrowed(std::wstring_view text)
{
    const int size = WideCharToMultiByte(
        CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<std::size_t>(std::max(size, 0)), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), narrow.data(), size,
        nullptr, nullptr);
    return narrow;
}

// The rows and columns a text inks, drawn with its cell's top left corner at (0, 0).
struct Ink {
    int left = 0;
    int top = 0;
    int right = -1; // last inked column
    int bottom = -1; // last inked row
    int Width() const { return right - left + 1; }
};

// The window's font for one language at one density, selected into a memory device context.
class Measure {
public:
    Measure(const ostrevan::Language& language, int dotsPerInch)
        : Dc(CreateCompatibleDC(nullptr))
        , Font(ostrevan::win32::CreateDialogFont(language, dotsPerInch))
        , Previous(SelectObject(Dc, Font))
        , RightToLeft(language.RightToLeft)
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
    LOGFONTW Asked() const
    {
        LOGFONTW font{};
        GetObjectW(Font, sizeof font, &font);
        return font;
    }
    std::wstring Face() const
    {
        wchar_t face[LF_FACESIZE] = {};
        GetTextFaceW(Dc, LF_FACESIZE, face);
        return face;
    }
    // The characters of `text` the font has no glyph for.
    std::wstring Missing(const std::wstring& text) const
    {
        std::vector<WORD> glyphs(text.size());
        GetGlyphIndicesW(Dc, text.c_str(), static_cast<int>(text.size()), glyphs.data(),
            GGI_MARK_NONEXISTING_GLYPHS);
        std::wstring missing;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (glyphs[i] == 0xFFFF && text[i] >= L' ')
                missing += text[i];
        }
        return missing;
    }

    // Draws `caption` as a control does, its accelerator underlined, on a canvas with room all
    // round, and finds the ink.
    Ink InkOf(const std::wstring& caption) const
    {
        const int line = Metrics().tmHeight;
        const int margin = 2 * line;
        const int width = Width(caption) + 2 * margin;
        const int height = line + 2 * margin;
        BITMAPINFO info{};
        info.bmiHeader = { sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0 };
        void* bits = nullptr;
        const HBITMAP canvas = CreateDIBSection(Dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        const HGDIOBJ previous = SelectObject(Dc, canvas);
        PatBlt(Dc, 0, 0, width, height, WHITENESS);
        SetTextColor(Dc, RGB(0, 0, 0));
        SetBkMode(Dc, TRANSPARENT);
        RECT cell{ margin, margin, width, height };
        DrawTextW(Dc, caption.c_str(), static_cast<int>(caption.size()), &cell,
            DT_SINGLELINE | DT_NOCLIP | (RightToLeft ? DT_RTLREADING : 0));
        GdiFlush();
        Ink ink{ width, height, -1, -1 };
        const auto* pixels = static_cast<const std::uint32_t*>(bits);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                if ((pixels[y * width + x] & 0xFFFFFF) != 0xFFFFFF) {
                    ink = { std::min(ink.left, x - margin), std::min(ink.top, y - margin),
                        std::max(ink.right, x - margin), std::max(ink.bottom, y - margin) };
                }
            }
        }
        SelectObject(Dc, previous);
        DeleteObject(canvas);
        return ink;
    }

private:
    HDC Dc;
    HFONT Font;
    HGDIOBJ Previous;
    bool RightToLeft;
};

struct Control {
    std::string_view name;
    std::string_view ostrevan::Language::*caption;
    layout::Rect bounds;
    int across; // pixels at 96 dpi the control keeps from its text across: edges, or box and gap
    int edge; // pixels at 96 dpi it keeps above and below
};

// A push button keeps a 3-pixel edge each side; a check box its 13-pixel box, the 4 pixels before
// the text and the focus rectangle's pixel each side of it, and all its height for the text.
constexpr Control Controls[] = {
    { "Consult", &ostrevan::Language::ConsultCaption, layout::ConsultBounds, 2 * 3, 3 },
    { "Erase", &ostrevan::Language::ClearCaption, layout::ClearBounds, 2 * 3, 3 },
    { "Velmarch", &ostrevan::Language::VelmarchCaption, layout::VelmarchBounds, 13 + 4 + 2 * 1, 0 },
};

// Japanese, Chinese and Korean: each in a face of its own language, never at less than 9 points.
struct EastAsian {
    std::string_view tag;
    std::vector<std::wstring_view> faces;
};
const EastAsian EastAsianLanguages[] = {
    { "ja", { L"MS UI Gothic", L"Meiryo UI", L"Yu Gothic UI" } },
    { "zh-CN", { L"Microsoft YaHei UI", L"SimSun" } },
    { "zh-TW", { L"Microsoft JhengHei UI", L"PMingLiU" } },
    { "ko", { L"Malgun Gothic", L"Gulim" } },
};

const EastAsian* EastAsianRow(std::string_view tag)
{
    const auto* found = std::find_if(std::begin(EastAsianLanguages), std::end(EastAsianLanguages),
        [tag](const EastAsian& row) { return row.tag == tag; });
    return found != std::end(EastAsianLanguages) ? found : nullptr;
}

std::vector<std::string> Tags()
{
    std::vector<std::string> tags;
    std::transform(ostrevan::Languages().begin(), ostrevan::Languages().end(),
        std::back_inserter(tags),
        [](const ostrevan::Language& language) { return std::string(language.Tag); });
    return tags;
}

class EveryLanguage : public ::testing::TestWithParam<std::string> {
protected:
    const ostrevan::Language& Words() const { return ostrevan::LanguageFor(GetParam()); }
};

TEST_P(EveryLanguage, CaptionsFitTheirControlsAtEveryDensity)
{
    std::string tightest;
    int leastSpare = 0;
    for (const int dotsPerInch : { 96, 144, 192 }) {
        const Measure measure(Words(), dotsPerInch);
        const TEXTMETRICW metrics = measure.Metrics();
        for (const Control& control : Controls) {
            const std::wstring caption = Widened(Words().*control.caption);
            std::wstring shown = caption;
            std::erase(shown, L'&');
            SCOPED_TRACE(Narrowed(shown) + " at " + std::to_string(dotsPerInch) + " dpi in "
                + Narrowed(measure.Face()));
            const layout::Rect bounds = layout::Scaled(control.bounds, dotsPerInch);
            const int room = bounds.width - layout::Scaled(control.across, dotsPerInch);
            const int width = measure.Width(shown);
            const Ink ink = measure.InkOf(caption);
            EXPECT_LE(width, room) << "too wide";
            EXPECT_LE(ink.Width(), room) << "its ink too wide";
            // Centred in what the edges leave, as DrawText's DT_VCENTER centres a line.
            const int edge = layout::Scaled(control.edge, dotsPerInch);
            const int top = edge + (bounds.height - 2 * edge - metrics.tmHeight) / 2;
            EXPECT_GE(top + ink.top, edge) << "its ink cut at the top";
            EXPECT_LT(top + ink.bottom, bounds.height - edge) << "its ink cut at the bottom";
            if (dotsPerInch == 96 && (tightest.empty() || room - width < leastSpare)) {
                leastSpare = room - width;
                tightest = std::string(control.name) + " " + std::to_string(width) + " + "
                    + std::to_string(bounds.width - room) + " of " + std::to_string(bounds.width)
                    + " px";
            }
        }
    }
    std::printf("[ TIGHTEST ] %s at 96 dpi: %s\n", GetParam().c_str(), tightest.c_str());
}

TEST_P(EveryLanguage, ShowsEveryTextWithoutAMissingGlyph)
{
    const EastAsian* eastAsian = EastAsianRow(GetParam());
    for (const int dotsPerInch : { 96, 144, 192 }) {
        const Measure measure(Words(), dotsPerInch);
        const std::wstring face = measure.Face();
        SCOPED_TRACE(std::to_string(dotsPerInch) + " dpi in " + Narrowed(face));
        for (const std::wstring& text : ostrevan::win32::ShownTexts(Words())) {
            const std::wstring missing = measure.Missing(text);
            EXPECT_TRUE(missing.empty())
                << "no glyph for \"" << Narrowed(missing) << "\" in " << Narrowed(text);
        }
        const TEXTMETRICW metrics = measure.Metrics();
        const int em = metrics.tmHeight - metrics.tmInternalLeading;
        if (eastAsian != nullptr) {
            EXPECT_LE(measure.Asked().lfHeight, -MulDiv(9, dotsPerInch, 72)) << "under 9 points";
            EXPECT_GE(em, MulDiv(9, dotsPerInch, 72)) << "drawn under 9 points";
            EXPECT_NE(std::find(eastAsian->faces.begin(), eastAsian->faces.end(), face),
                eastAsian->faces.end())
                << "not a face of the language's own";
        } else {
            // 8 points, give or take the rounding of a scaled outline.
            EXPECT_NEAR(em, layout::Scaled(11, dotsPerInch), 1);
        }
        if (GetParam() == "en") {
            EXPECT_EQ(face, dotsPerInch == 96 ? L"MS Sans Serif" : L"Microsoft Sans Serif")
                << "English keeps the window's own font";
        }
        if (dotsPerInch == 96)
            std::printf("[   FONT   ] %s: %s, %ld px\n", GetParam().c_str(), Narrowed(face).c_str(),
                -measure.Asked().lfHeight);
    }
}

// A language none of the window's faces covers, here Japanese under a tag without East Asian
// faces, gets the system's message font at the window's size.
TEST(DialogFont, FallsBackToTheMessageFont)
{
    ostrevan::Language unlisted = ostrevan::LanguageFor("ja");
    unlisted.Tag = "x-unlisted";
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0));
    const ostrevan::win32::DialogFont font = ostrevan::win32::ChooseDialogFont(unlisted, 96);
    EXPECT_EQ(font.face, std::wstring(metrics.lfMessageFont.lfFaceName));
    EXPECT_EQ(font.height, -11);
}

INSTANTIATE_TEST_SUITE_P(Captions, EveryLanguage, ::testing::ValuesIn(Tags()),
    [](const ::testing::TestParamInfo<std::string>& row) {
        std::string name = row.param;
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

} // namespace
