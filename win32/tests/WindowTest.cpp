// The real ostrevan.exe, driven from outside as a user would drive it: its geometry at the
// density the test is told (OSTREVAN_TEST_DPI, 96 unless set), its texts, its answers beside the
// engine's and ostrevan-consult.exe's, the keyboard rules, Erase and undo, and long texts.

#include "engine/Language.h"
#include "engine/TextConsultation.h"
#include "engine/testing/ExampleConsultations.h"
#include "win32/DialogFont.h"
#include "win32/TOstrevan.h"
#include "win32/Utf16.h"
#include "win32/tests/WindowDriver.h"
#include "window/UserLanguage.h"
#include "window/WindowLayout.h"
#include "window/WindowTexts.h"
#include "window/tests/KeyLanguages.h"
#include "window/tests/WindowScenarios.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

namespace ostrevan::win32::testing {
namespace {

namespace layout = ostrevan::window;
using ostrevan::win32::Widened;

int ExpectedDotsPerInch()
{
    const char* value = std::getenv("OSTREVAN_TEST_DPI");
    return value != nullptr ? std::atoi(value) : 96;
}

// The height of a line of the window's text at `dotsPerInch`: its font's in the session's
// language, by which the edit controls space their lines.
int LineHeight(int dotsPerInch)
{
    const HDC dc = CreateCompatibleDC(nullptr);
    const HFONT font = CreateDialogFont(window::UserLanguage(), dotsPerInch);
    const HGDIOBJ previous = SelectObject(dc, font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, previous);
    DeleteObject(font);
    DeleteDC(dc);
    return metrics.tmHeight;
}

std::wstring Wide(std::u16string_view text)
{
    return { text.begin(), text.end() };
}

// An answer's bytes as the window shows them: each byte the character of the same number.
std::wstring Shown(std::string_view bytes)
{
    std::wstring shown;
    for (const char c : bytes)
        shown += static_cast<wchar_t>(static_cast<unsigned char>(c));
    return shown;
}

// A scenario's text, UTF-8, as the window holds it: line breaks as CR LF.
std::wstring Lines(std::string_view text)
{
    std::wstring lines;
    for (const wchar_t c : Widened(text)) {
        if (c == L'\n')
            lines += L'\r';
        lines += c;
    }
    return lines;
}

// The key for a press of any key but a letter, which PressCharacter types.
WORD VirtualKey(const window::KeyPress& press)
{
    switch (press.key) {
    case window::Key::Letter:
        break;
    case window::Key::Tab:
        return VK_TAB;
    case window::Key::Enter:
        return VK_RETURN;
    case window::Key::Escape:
        return VK_ESCAPE;
    case window::Key::Space:
        return VK_SPACE;
    case window::Key::Left:
        return VK_LEFT;
    case window::Key::Right:
        return VK_RIGHT;
    case window::Key::Up:
        return VK_UP;
    case window::Key::Down:
        return VK_DOWN;
    case window::Key::Other:
        break;
    }
    return VK_F13;
}

std::vector<WORD> Held(const window::KeyPress& press)
{
    std::vector<WORD> held;
    if (press.held.control)
        held.push_back(VK_CONTROL);
    if (press.held.alt)
        held.push_back(VK_MENU);
    if (press.held.meta)
        held.push_back(VK_LWIN);
    if (press.shift)
        held.push_back(VK_SHIFT);
    return held;
}

std::wstring EngineAnswer(std::u16string_view question, bool reference)
{
    static const DeclarationTable table = FillDeclarationTable();
    return Shown(ConsultUtf16(table, question, reference));
}

std::string Utf8(std::u16string_view text)
{
    const std::wstring wide = Wide(text);
    const int size = WideCharToMultiByte(
        CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), utf8.data(), size,
        nullptr, nullptr);
    return utf8;
}

// What ostrevan-consult.exe answers to `question` given as UTF-8 on standard input, without the
// final line break it writes for a terminal.
std::optional<std::wstring> CommandAnswer(
    std::u16string_view question, bool reference, std::wstring_view language = {})
{
    // Files of their own for each run, so that no run meets the last one's files still open.
    static int run = 0;
    ++run;
    const std::wstring folder = ProgramFolder();
    const std::wstring input = folder + L"window-test-question-" + std::to_wstring(run) + L".txt";
    const std::wstring output = folder + L"window-test-answer-" + std::to_wstring(run) + L".txt";
    // One line break at the very end of standard input only ends the question, as a terminal's
    // Enter does; so one more after it hands the command exactly this question, whatever its end.
    std::ofstream(input.c_str(), std::ios::binary) << Utf8(question) << "\r\n";
    SECURITY_ATTRIBUTES inherit{ sizeof inherit, nullptr, TRUE };
    const HANDLE in = CreateFileW(
        input.c_str(), GENERIC_READ, FILE_SHARE_READ, &inherit, OPEN_EXISTING, 0, nullptr);
    const HANDLE out = CreateFileW(
        output.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit, CREATE_ALWAYS, 0, nullptr);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = in;
    startup.hStdOutput = out;
    startup.hStdError = out;
    const std::wstring program = folder + L"ostrevan-consult.exe";
    std::wstring commandLine = L"\"" + program + L"\"" + (reference ? L" -r" : L"");
    if (!language.empty())
        commandLine += L" --language=" + std::wstring(language);
    PROCESS_INFORMATION process{};
    const bool started = CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE,
        CREATE_NO_WINDOW, nullptr, nullptr, &startup, &process);
    CloseHandle(in);
    CloseHandle(out);
    if (!started)
        return std::nullopt;
    WaitForSingleObject(process.hProcess, 60000);
    DWORD code = 1;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    std::string bytes;
    {
        std::ifstream answer(output.c_str(), std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(answer), {});
    }
    DeleteFileW(input.c_str());
    DeleteFileW(output.c_str());
    if (code != 0 || !bytes.ends_with("\r\n")) {
        std::fprintf(
            stderr, "ostrevan-consult.exe exited with %lu and wrote: %s\n", code, bytes.c_str());
        return std::nullopt;
    }
    bytes.resize(bytes.size() - 2);
    return Widened(bytes);
}

class Window : public ::testing::Test {
protected:
    void SetUp() override
    {
        // OSTREVAN_PROGRAM names another ostrevan.exe to test, such as an installed one.
        const wchar_t* program = _wgetenv(L"OSTREVAN_PROGRAM");
        driver = std::make_unique<WindowDriver>(
            program != nullptr ? std::wstring(program) : ProgramFolder() + L"ostrevan.exe");
        ASSERT_TRUE(driver->Started()) << "no window titled Ostrevan appeared";
        Question = driver->Item(TOstrevan::QuestionId);
        Answer = driver->Item(TOstrevan::AnswerId);
        Consult = driver->Item(TOstrevan::ConsultId);
        Clear = driver->Item(TOstrevan::ClearId);
        Velmarch = driver->Item(TOstrevan::VelmarchId);
        Panel1 = driver->Item(TOstrevan::Panel1Id);
        Panel2 = driver->Item(TOstrevan::Panel2Id);
        const std::array controls{ Question, Answer, Consult, Clear, Velmarch, Panel1, Panel2 };
        ASSERT_TRUE(std::none_of(controls.begin(), controls.end(), [](HWND control) {
            return control == nullptr;
        })) << "a control is missing";
    }

    void TearDown() override
    {
        if (driver && driver->Started() && driver->Running()) {
            EXPECT_EQ(driver->Close(), 0u) << "the exit code";
        }
    }

    // Whether ExpectLaidOut would find nothing wrong. A window manager may answer a resize with
    // one of its own a moment later, so a resize is checked once the window has settled.
    bool LaidOut() const
    {
        ::testing::TestPartResultArray failures;
        {
            ::testing::ScopedFakeTestPartResultReporter quiet(
                ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD,
                &failures);
            ExpectLaidOut();
        }
        return failures.size() == 0;
    }

    // Every control where the layout puts it, and both text rectangles by the rule, for the
    // window's present client size.
    void ExpectLaidOut() const
    {
        const layout::Placement expected
            = layout::PlaceControls(driver->ClientSize(driver->Window()), Dpi);
        const HWND window = driver->Window();
        EXPECT_EQ(driver->BoundsIn(Panel1, window), expected.Panel1);
        EXPECT_EQ(driver->BoundsIn(Question, window), expected.Question);
        EXPECT_EQ(driver->BoundsIn(Panel2, Panel1), expected.Panel2);
        EXPECT_EQ(driver->BoundsIn(Answer, Panel1), expected.Answer);
        EXPECT_EQ(driver->BoundsIn(Consult, Panel2), layout::Scaled(layout::ConsultBounds, Dpi));
        EXPECT_EQ(driver->BoundsIn(Clear, Panel2), layout::Scaled(layout::ClearBounds, Dpi));
        EXPECT_EQ(driver->BoundsIn(Velmarch, Panel2), layout::Scaled(layout::VelmarchBounds, Dpi));
        // The edit control keeps the rectangle it is given one pixel inside its sunken border, and
        // cuts its bottom to a whole number of lines.
        const int scrollBar = GetSystemMetricsForDpi(SM_CXVSCROLL, static_cast<UINT>(Dpi));
        for (const HWND field : { Question, Answer }) {
            const layout::TextRect set
                = layout::FormattingRect(driver->OuterSize(field), scrollBar, Dpi);
            const layout::TextRect used = driver->FormattingRect(field);
            EXPECT_EQ((layout::TextRect{ used.left, used.top, used.right, 0 }),
                (layout::TextRect{ set.left + 1, set.top + 1, set.right - 1, 0 }));
            const int lineHeight = LineHeight(Dpi);
            EXPECT_LE(used.bottom, set.bottom - 1);
            EXPECT_GT(used.bottom, set.bottom - 1 - lineHeight);
        }
    }

    void Ask(std::u16string_view question) const
    {
        driver->SetText(Question, Wide(question));
        ASSERT_TRUE(WaitFor([&] { return driver->Enabled(Consult); }));
        driver->Click(Consult);
    }

    const int Dpi = ExpectedDotsPerInch();
    std::unique_ptr<WindowDriver> driver;
    HWND Question = nullptr;
    HWND Answer = nullptr;
    HWND Consult = nullptr;
    HWND Clear = nullptr;
    HWND Velmarch = nullptr;
    HWND Panel1 = nullptr;
    HWND Panel2 = nullptr;
};

TEST_F(Window, OpensCentredAtItsOuterSizeWithEveryControlInPlace)
{
    const layout::Size outer = layout::Scaled(layout::OuterSize, Dpi);
    EXPECT_EQ(driver->OuterSize(driver->Window()), outer);
    RECT bounds;
    GetWindowRect(driver->Window(), &bounds);
    const layout::Point centred = layout::CentredPosition(
        { GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN) }, Dpi);
    EXPECT_EQ((layout::Point{ bounds.left, bounds.top }), centred);
    ExpectLaidOut();
    wchar_t caption[64]{};
    GetWindowTextW(driver->Window(), caption, 64);
    EXPECT_EQ(std::wstring(caption), L"Ostrevan");
    EXPECT_EQ(driver->Text(Consult), L"&Consult");
    EXPECT_EQ(driver->Text(Clear), L"&Erase");
    EXPECT_EQ(driver->Text(Velmarch), L"&Velmarch references");
    EXPECT_EQ(driver->Text(Answer), Shown(layout::Welcome));
    EXPECT_EQ(driver->Text(Question), L"");
    EXPECT_FALSE(driver->Checked(Velmarch));
    EXPECT_FALSE(driver->Enabled(Consult));
    EXPECT_FALSE(driver->Enabled(Clear));
    EXPECT_EQ(driver->Focus(), nullptr) << "no control has the focus after start-up";
}

// Any size the window is given keeps every bound and text rectangle, and it never gets smaller
// than its first size.
TEST_F(Window, KeepsItsLayoutThroughAStormOfResizes)
{
    const layout::Size minimum = layout::Scaled(layout::OuterSize, Dpi);
    driver->Resize(100, 100);
    EXPECT_EQ(driver->OuterSize(driver->Window()), minimum);
    // Sizes that fit on the screen, which Windows does not let a window outgrow.
    const int wider = std::max(1, std::min(500, GetSystemMetrics(SM_CXSCREEN) - minimum.width));
    const int taller = std::max(1, std::min(400, GetSystemMetrics(SM_CYSCREEN) - minimum.height));
    for (int round = 0; round < 60; ++round) {
        const int width = minimum.width + (round * 37) % wider;
        const int height = minimum.height + (round * 53) % taller;
        driver->Resize(width, height);
        ASSERT_EQ(driver->OuterSize(driver->Window()), (layout::Size{ width, height }));
        // The bounds of two controls are read one after the other, so a resize that the window
        // manager makes in between shows a mix of two layouts for a moment; a fault would last.
        if (!WaitFor([&] { return LaidOut(); })) {
            ExpectLaidOut();
            FAIL() << "after a resize to " << width << 'x' << height;
        }
    }
    for (const int show : { SW_MAXIMIZE, SW_RESTORE }) {
        ShowWindow(driver->Window(), show);
        if (!WaitFor([&] { return LaidOut(); })) {
            ExpectLaidOut();
            FAIL() << (show == SW_MAXIMIZE ? "maximised" : "restored");
        }
    }
}

TEST_F(Window, AnswersTypedQuestionsAsTheEngineAndTheCommandDo)
{
    constexpr std::u16string_view Questions[] = {
        u"Hello world",
        u"first line\nsecond line\n",
        u"caf\u00e9 au lait",
        u"a price in \u20ac",
        u"no\u00a0break",
        u"outside every code page: \u2192",
        u"Latin outside 1252: \u0101",
        u"an emoji \U0001F600 and after",
        u"   ",
    };
    for (const std::u16string_view question : Questions) {
        // Clicking the buttons below took the focus from Question.
        driver->PlaceFocus(Question);
        driver->SetText(Question, L"");
        driver->Type(question);
        std::u16string stored(question);
        for (std::size_t at = 0; (at = stored.find(u'\n', at)) != std::u16string::npos; at += 2)
            stored.insert(at, 1, u'\r');
        WaitFor([&] { return driver->Text(Question) == Wide(stored); });
        ASSERT_EQ(driver->Text(Question), Wide(stored)) << "typed with CR LF line breaks";
        for (const bool reference : { false, true }) {
            if (driver->Checked(Velmarch) != reference)
                driver->Click(Velmarch);
            ASSERT_TRUE(WaitFor([&] { return driver->Enabled(Consult); }));
            driver->Click(Consult);
            const std::wstring shown = driver->Text(Answer);
            EXPECT_EQ(shown, EngineAnswer(stored, reference)) << Utf8(question);
            EXPECT_EQ(std::optional(shown), CommandAnswer(stored, reference)) << Utf8(question);
        }
    }
}

// Every script as the rule writes it, typed into the window: the answer to the bytes ICU's
// romanization and Python's codecs give.
TEST_F(Window, AnswersEveryScriptAsTheRuleSays)
{
    static const DeclarationTable table = FillDeclarationTable();
    for (const examples::TextCase& c : examples::TextCases) {
        if (c.utf16.empty() || c.utf16.find(u'\r') != std::u16string_view::npos)
            continue;
        driver->PlaceFocus(Question);
        driver->SetText(Question, L"");
        driver->Type(c.utf16);
        WaitFor([&] { return driver->Text(Question) == Wide(c.utf16); });
        ASSERT_EQ(driver->Text(Question), Wide(c.utf16));
        if (!driver->Checked(Velmarch))
            driver->Click(Velmarch);
        ASSERT_TRUE(WaitFor([&] { return driver->Enabled(Consult); }));
        driver->Click(Consult);
        EXPECT_EQ(driver->Text(Answer), Shown(ComposeAnswer(table, c.bytes, true)))
            << Utf8(c.utf16);
    }
}

TEST_F(Window, ChangesTheAnswerOnlyWhenItDiffers)
{
    Ask(u"the same question");
    const std::wstring first = driver->Text(Answer);
    // The caret placed in the answer stays where it is when the same answer comes again.
    SendMessageW(Answer, EM_SETSEL, 3, 7);
    driver->Click(Consult);
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(
        Answer, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(driver->Text(Answer), first);
    EXPECT_EQ(start, 3u);
    EXPECT_EQ(end, 7u);
    // Ticking the box changes nothing until the next consultation.
    driver->Click(Velmarch);
    EXPECT_EQ(driver->Text(Answer), first);
    driver->Click(Consult);
    EXPECT_EQ(driver->Text(Answer), EngineAnswer(u"the same question", true));
}

TEST_F(Window, ErasesUndoablyAndKeepsTheAnswerAndTheBox)
{
    Ask(u"a question to lose\r\nand find again");
    driver->Click(Velmarch);
    const std::wstring answer = driver->Text(Answer);
    driver->Click(Clear);
    EXPECT_EQ(driver->Text(Question), L"");
    EXPECT_EQ(driver->Text(Answer), answer);
    EXPECT_TRUE(driver->Checked(Velmarch));
    EXPECT_TRUE(WaitFor([&] { return !driver->Enabled(Consult) && !driver->Enabled(Clear); }));
    EXPECT_EQ(driver->Focus(), nullptr) << "the disabled Erase hands the focus to the window";
    driver->Press('Z', { VK_CONTROL });
    EXPECT_EQ(driver->Text(Question), L"a question to lose\r\nand find again");
    EXPECT_TRUE(WaitFor([&] { return driver->Enabled(Consult); }));
}

// The shared scenarios, each through the real window: keys from the keyboard, clicks as BM_CLICK
// gives them, and another window activated in between.
// The window's controls, as a test finds them in a running window.
struct Controls {
    HWND question;
    HWND answer;
    HWND consult;
    HWND clear;
    HWND velmarch;

    explicit Controls(const WindowDriver& driver)
        : question(driver.Item(TOstrevan::QuestionId))
        , answer(driver.Item(TOstrevan::AnswerId))
        , consult(driver.Item(TOstrevan::ConsultId))
        , clear(driver.Item(TOstrevan::ClearId))
        , velmarch(driver.Item(TOstrevan::VelmarchId))
    {
    }

    HWND Of(layout::Control which) const
    {
        switch (which) {
        case layout::Control::None:
            break;
        case layout::Control::Consult:
            return consult;
        case layout::Control::Clear:
            return clear;
        case layout::Control::Velmarch:
            return velmarch;
        case layout::Control::Answer:
            return answer;
        case layout::Control::Question:
            return question;
        }
        return nullptr;
    }
};

// Runs every row of the shared scenarios that holds for a window in `language`, mirrored or not,
// pressing the keys its captions mark.
void FollowScenarios(WindowDriver& driver, const Language& language)
{
    using layout::scenarios::Answered;
    using layout::scenarios::Direction;
    using layout::scenarios::StepKind;
    const Controls controls(driver);
    const std::wstring welcome = Widened(WelcomeText(language));
    const layout::AccessKeys keys = layout::testing::KeysOf(language);
    for (const layout::scenarios::Scenario& row : layout::scenarios::Scenarios) {
        SCOPED_TRACE(std::string(language.Tag) + ": " + std::string(row.name));
        if (row.direction
            == (language.RightToLeft ? Direction::LeftToRight : Direction::RightToLeft))
            continue;
        // The page's own rows, and those the table says another test of this window holds, are
        // not this test's.
        if (row.holds == layout::scenarios::Holds::OnThePage || !row.skipWindows.empty())
            continue;
        std::string_view skip;
        for (const layout::scenarios::Step& step : row.steps) {
            const window::KeyPress press = layout::scenarios::PressIn(step, keys);
            if (step.kind == StepKind::Press && press.key == window::Key::Letter
                && !driver.CanPress(press.letter, press.held))
                skip = "Control takes a key rather than its character, and no key of this keyboard "
                       "layout types the letter";
        }
        if (!skip.empty()) {
            std::printf(
                "[  SKIPPED ] %s: %s\n", std::string(row.name).c_str(), std::string(skip).c_str());
            continue;
        }
        // A fresh state: the welcome in Answer, the box clear, the question as the row needs.
        SendMessageW(controls.answer, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(welcome.c_str()));
        if (driver.Checked(controls.velmarch))
            driver.Click(controls.velmarch);
        const std::wstring question = Lines(row.question);
        driver.SetText(controls.question, question);
        ASSERT_TRUE(WaitFor([&] { return driver.Enabled(controls.consult) == !question.empty(); }));
        driver.Press(VK_ESCAPE); // brings the window to the front
        const HWND from = controls.Of(row.focus);
        driver.PlaceFocus(from != nullptr ? from : driver.Window());
        ASSERT_EQ(driver.Focus(), from) << "the starting focus";
        // Carets at the end, as where typing a question leaves them.
        for (const HWND field : { controls.question, controls.answer }) {
            const auto end = static_cast<WPARAM>(driver.Text(field).size());
            SendMessageW(field, EM_SETSEL, end, static_cast<LPARAM>(end));
        }

        for (const layout::scenarios::Step& step : row.steps) {
            switch (step.kind) {
            case StepKind::End:
                break;
            case StepKind::Press: {
                const window::KeyPress press = layout::scenarios::PressIn(step, keys);
                if (press.key == window::Key::Letter)
                    EXPECT_TRUE(driver.PressCharacter(press.letter, press.held));
                else
                    driver.Press(VirtualKey(press), Held(press));
                break;
            }
            case StepKind::Click:
                driver.Click(controls.Of(layout::ControlOf(step.command)));
                break;
            case StepKind::AwayAndBack:
                EXPECT_TRUE(driver.SwitchAwayAndBack()) << "another window took the activation";
                break;
            case StepKind::Open:
                // Skipped above: the driver opens the window once, at the start of every test.
                break;
            }
            // The idle pass after an erasing disables both buttons.
            driver.Settle();
        }

        EXPECT_EQ(driver.Focus(), controls.Of(row.focusAfter)) << "the focus";
        EXPECT_EQ(driver.Enabled(controls.consult), row.enabledAfter) << "Consult enabled";
        EXPECT_EQ(driver.Enabled(controls.clear), row.enabledAfter) << "Erase enabled";
        EXPECT_EQ(driver.Checked(controls.velmarch), row.tickedAfter) << "the check box";
        EXPECT_EQ(
            driver.Text(controls.question), Lines(layout::scenarios::QuestionAfter(row, keys)))
            << "the question";
        const std::wstring answer = row.answer == Answered::Welcome
            ? welcome
            : Widened(ConsultUtf16(language, std::u16string(question.begin(), question.end()),
                row.answer == Answered::WithReference));
        EXPECT_EQ(driver.Text(controls.answer),
            answer + Lines(layout::scenarios::TypedIntoAnswer(row, keys)))
            << "the answer";
        ASSERT_TRUE(driver.Running()) << "the window is still open";
    }
}

TEST_F(Window, FollowsTheScenarios)
{
    FollowScenarios(*driver, window::UserLanguage());
}

// The window in a language of each kind of access key, made in this process with its captions:
// the keys they mark act, as the keyboard layout types them, and the English ones do not where
// they mark others.
TEST(WindowKeys, FollowTheCaptionsOfEachKindOfLanguage)
{
    for (const layout::testing::TestLanguage& language : layout::testing::TestLanguages()) {
        SCOPED_TRACE(std::string(language.words.Tag)
            + (language.catalogueCaptions ? ", the catalogue's captions"
                                          : ", the tests' captions"));
        WindowDriver driver(language.words);
        ASSERT_TRUE(driver.Started());
        const Controls controls(driver);
        EXPECT_EQ(driver.Text(controls.consult), Widened(language.words.ConsultCaption));
        EXPECT_EQ(driver.Text(controls.clear), Widened(language.words.ClearCaption));
        EXPECT_EQ(driver.Text(controls.velmarch), Widened(language.words.VelmarchCaption));
        FollowScenarios(driver, language.words);

        const layout::AccessKeys keys = layout::testing::KeysOf(language.words);
        driver.SetText(controls.question, L"plot");
        ASSERT_TRUE(WaitFor([&] { return driver.Enabled(controls.consult); }));
        driver.PlaceFocus(driver.Window());
        for (const char32_t english : { U'c', U'e', U'v' })
            if (!keys.CommandTyped(english))
                driver.PressCharacter(english, { .alt = true });
        EXPECT_EQ(driver.Text(controls.question), L"plot");
        EXPECT_FALSE(driver.Checked(controls.velmarch));
        EXPECT_EQ(driver.Text(controls.answer), Widened(WelcomeText(language.words)));
        EXPECT_EQ(driver.Close(), 0u);
    }
}

TEST_F(Window, TypesTheAcceleratorLettersInTheFields)
{
    driver->Press(VK_ESCAPE); // brings the window to the front
    driver->PlaceFocus(Question);
    for (const WORD key : { 'C', 'E', 'V' })
        driver->Press(key);
    driver->Press('V', { VK_SHIFT });
    EXPECT_EQ(driver->Text(Question), L"cevV");
    EXPECT_EQ(driver->Text(Answer), Shown(layout::Welcome));
    EXPECT_FALSE(driver->Checked(Velmarch));
}

// A pasted chapter is neither cut short nor answered differently, however long.
TEST_F(Window, TakesAndAnswersATenMegabyteQuestion)
{
    std::u16string question;
    question.reserve(10'000'000);
    std::uint32_t x = 12345;
    while (question.size() < 10'000'000) {
        for (int i = 0; i < 70; ++i) {
            x = x * 1103515245u + 12345u;
            const char16_t letters[] = u"abcdefghij klmnopqrst uvwxyz\u00e9\u20ac\u00a0\u4e2d";
            question += letters[(x >> 16) % (std::size(letters) - 1)];
        }
        question += u"\r\n";
    }
    const auto started = std::chrono::steady_clock::now();
    const auto lap = [&](const char* what) {
        std::fprintf(stderr, "%s after %lld ms\n", what,
            static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(
                std::chrono::steady_clock::now() - started)
                                       .count()));
    };
    ASSERT_TRUE(driver->Paste(Question, Wide(question)));
    lap("pasted");
    ASSERT_TRUE(WaitFor([&] { return driver->Enabled(Consult); }));
    driver->Click(Consult);
    EXPECT_EQ(driver->Text(Question).size(), question.size());
    EXPECT_EQ(driver->Text(Answer), EngineAnswer(question, false));
    lap("answered");
    // Erase, then Ctrl+Z, gives every character back.
    driver->Click(Clear);
    EXPECT_EQ(driver->Text(Question), L"");
    lap("erased");
    driver->Press('Z', { VK_CONTROL });
    const std::wstring expected = Wide(question);
    WaitFor(
        [&] { return driver->Text(Question).size() == expected.size(); }, std::chrono::minutes(8));
    EXPECT_TRUE(driver->Text(Question) == expected) << "the long question came back changed";
    lap("restored");
}

TEST_F(Window, GivesTheEnginesAnswerAThousandTimesInARow)
{
    int differing = 0;
    for (int round = 0; round < 1000; ++round) {
        std::u16string question = u"question number " + std::u16string(1, u'a' + round % 26);
        for (int n = round; n > 0; n /= 7)
            question += static_cast<char16_t>(u'0' + n % 7);
        if (round % 3 == 0)
            question += u"\r\n\u20ac";
        Ask(question);
        if (driver->Text(Answer) != EngineAnswer(question, false))
            ++differing;
    }
    EXPECT_EQ(differing, 0);
}

} // namespace
// The language the window speaks: the one the user's display languages choose, as for any
// program in this session. scripts/test-windows-window runs these tests in English, and again with
// Wine's display language set to Japanese and to Arabic, naming the language it expects in
// OSTREVAN_TEST_LANGUAGE, so that a session that fell back to English fails.
const Language& SessionLanguage()
{
    return window::UserLanguage();
}

// With OSTREVAN_PICTURE set, keeps the window as it is until scripts/test-windows-window has taken
// its picture: a file beside this program says the window is ready, and the script answers with
// another once it has the picture.
void HoldForPicture()
{
    if (std::getenv("OSTREVAN_PICTURE") == nullptr)
        return;
    const std::wstring ready = ProgramFolder() + L"picture-ready";
    const std::wstring taken = ProgramFolder() + L"picture-taken";
    DeleteFileW(taken.c_str());
    std::ofstream(ready.c_str()) << "ready\n";
    EXPECT_TRUE(
        WaitFor([&] { return GetFileAttributesW(taken.c_str()) != INVALID_FILE_ATTRIBUTES; },
            std::chrono::minutes(2)))
        << "no picture was taken";
    DeleteFileW(ready.c_str());
    DeleteFileW(taken.c_str());
}

// The window in the session's language, answered as a writer would have it: a question typed, the
// reference box ticked and Consult pressed; the picture of each language is taken here.
TEST(WindowLanguage, SpeaksTheUsersDisplayLanguage)
{
    constexpr std::u16string_view question = u"My hero wants the treasure but fears the cave.";
    const Language& language = SessionLanguage();
    if (const char* expected = std::getenv("OSTREVAN_TEST_LANGUAGE")) {
        ASSERT_EQ(language.Tag, std::string_view(expected)) << "the session's display language";
    }
    WindowDriver driver(ProgramFolder() + L"ostrevan.exe");
    ASSERT_TRUE(driver.Started());
    const Controls controls(driver);
    EXPECT_EQ(driver.Text(controls.consult), Widened(language.ConsultCaption));
    EXPECT_EQ(driver.Text(controls.clear), Widened(language.ClearCaption));
    EXPECT_EQ(driver.Text(controls.velmarch), Widened(language.VelmarchCaption));
    EXPECT_EQ(driver.Text(controls.answer), Widened(WelcomeText(language)));
    driver.PlaceFocus(controls.question);
    driver.Type(question);
    ASSERT_TRUE(WaitFor([&] { return driver.Text(controls.question) == Wide(question); }));
    driver.Click(controls.velmarch);
    ASSERT_TRUE(WaitFor([&] { return driver.Enabled(controls.consult); }));
    driver.Click(controls.consult);
    const std::wstring shown = driver.Text(controls.answer);
    EXPECT_EQ(shown, Widened(ConsultUtf16(language, question, true)));
    // The command, told the language, gives the same text as the window shows.
    const std::wstring tag(language.Tag.begin(), language.Tag.end());
    EXPECT_EQ(std::optional(shown), CommandAnswer(question, true, tag));
    EXPECT_TRUE(driver.Checked(controls.velmarch));
    HoldForPicture();
    EXPECT_EQ(driver.Close(), 0u) << "the exit code";
}

// Each command stands on screen at the layout's distance from the leading edge of its bar: the
// left edge, or in a mirrored window (Hebrew, Arabic) the right one.
TEST(WindowLanguage, PlacesTheCommandsFromTheLeadingEdge)
{
    const Language& language = SessionLanguage();
    WindowDriver driver(ProgramFolder() + L"ostrevan.exe");
    ASSERT_TRUE(driver.Started());
    const bool mirrored = (GetWindowLongW(driver.Window(), GWL_EXSTYLE) & WS_EX_LAYOUTRTL) != 0;
    EXPECT_EQ(mirrored, language.RightToLeft);
    const int dotsPerInch = ExpectedDotsPerInch();
    RECT bar{};
    GetWindowRect(driver.Item(TOstrevan::Panel2Id), &bar);
    const std::pair<int, layout::Rect> commands[]
        = { { TOstrevan::ConsultId, layout::ConsultBounds },
              { TOstrevan::ClearId, layout::ClearBounds },
              { TOstrevan::VelmarchId, layout::VelmarchBounds } };
    for (const auto& [id, logical] : commands) {
        SCOPED_TRACE(id);
        const layout::Rect bounds = layout::Scaled(logical, dotsPerInch);
        RECT rect{};
        GetWindowRect(driver.Item(id), &rect);
        EXPECT_EQ(mirrored ? bar.right - rect.right : rect.left - bar.left, bounds.left);
        EXPECT_EQ(rect.top - bar.top, bounds.top);
        EXPECT_EQ(rect.right - rect.left, bounds.width);
        EXPECT_EQ(rect.bottom - rect.top, bounds.height);
    }
    EXPECT_EQ(driver.Close(), 0u) << "the exit code";
}

} // namespace ostrevan::win32::testing
