#include "engine/Language.h"

#include "engine/Answer.h"
#include "engine/LanguageChoice.h"
#include "engine/testing/ExampleConsultations.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace ostrevan {
namespace {

using namespace std::string_view_literals;

struct EnvironmentCase {
    LocaleEnvironment environment;
    std::string_view language;
};

constexpr EnvironmentCase EnvironmentCases[] = {
    { { .Lang = "de_DE.UTF-8", .Language = "pt_PT:de" }, "pt-BR" },
    { { .Lang = "C.UTF-8", .Language = "ru" }, "ru" },
    { { .LcAll = "C", .Language = "ru" }, "en" },
    { { .Lang = "zh_HK.UTF-8" }, "zh-TW" },
    { { .LcAll = "C", .Lang = "de_DE.UTF-8" }, "en" },
    { { .LcMessages = "fr_FR.UTF-8", .Lang = "de_DE.UTF-8" }, "fr" },
    { { .Lang = "de_DE.UTF-8", .Language = "en:de" }, "en" },
    { { .Lang = "xx_XX.UTF-8" }, "en" },
    { {}, "en" },
    { { .Lang = "POSIX", .Language = "de" }, "en" },
    { { .Lang = "C.UTF-8" }, "en" },
    { { .Lang = "de_AT.UTF-8@euro" }, "de" },
    { { .Lang = "es_ES.UTF-8", .Language = "::" }, "es" },
    // A C or POSIX entry in LANGUAGE ends the list with English, as gettext's programs do; an
    // entry that only starts so is a language nobody speaks.
    { { .Lang = "C.UTF-8", .Language = "C:de" }, "en" },
    { { .Lang = "C.UTF-8", .Language = "xx:de" }, "de" },
    { { .Lang = "de_DE.UTF-8", .Language = "POSIX:fr" }, "en" },
    { { .Lang = "de_DE.UTF-8", .Language = "xx:C:fr" }, "en" },
    { { .Lang = "de_DE.UTF-8", .Language = "fr:C" }, "fr" },
    { { .Lang = "C.UTF-8", .Language = "C.UTF-8:de" }, "de" },
};

TEST(ChooseLanguage, FollowsTheLocaleEnvironment)
{
    for (const EnvironmentCase& c : EnvironmentCases) {
        SCOPED_TRACE(std::string("LC_ALL=") + std::string(c.environment.LcAll) + " LC_MESSAGES="
            + std::string(c.environment.LcMessages) + " LANG=" + std::string(c.environment.Lang)
            + " LANGUAGE=" + std::string(c.environment.Language));
        EXPECT_EQ(ChooseLanguage(EnvironmentPreferences(c.environment)), c.language);
    }
}

struct TagCase {
    std::string_view preference;
    std::string_view language; // empty: no match
};

constexpr TagCase TagCases[] = {
    { "pt-PT", "pt-BR" },
    { "pt", "pt-BR" },
    { "PT_br", "pt-BR" },
    { "zh", "zh-CN" },
    { "zh-SG", "zh-CN" },
    { "zh-Hans-CN", "zh-CN" },
    { "zh-HK", "zh-TW" },
    { "zh-MO", "zh-TW" },
    { "zh-Hant", "zh-TW" },
    { "zh-Hant-HK", "zh-TW" },
    { "zh_TW.Big5", "zh-TW" },
    { "en-GB", "en" },
    { "es-419", "es" },
    { "fr-CA", "fr" },
    { "ja-JP", "ja" },
    { "he-IL", "he" },
    { "iw", "" },
    { "C", "" },
    { "", "" },
    { "-", "" },
    { "klingon", "" },
};

TEST(MatchLanguage, ByRegionThenByLanguageAlone)
{
    for (const TagCase& c : TagCases)
        EXPECT_EQ(MatchLanguage(c.preference), c.language) << c.preference;
}

TEST(ChooseLanguage, TakesTheFirstPreferenceItSpeaks)
{
    const std::vector<std::string> preferences = { "xx", "ko-KR", "de" };
    EXPECT_EQ(ChooseLanguage(preferences), "ko");
    EXPECT_EQ(ChooseLanguage(std::vector<std::string>{}), "en");
}

TEST(Languages, EveryKnownLanguageHasItsWords)
{
    ASSERT_EQ(Languages().size(), KnownLanguages().size());
    ASSERT_EQ(KnownLanguages().size(), 21u);
    for (std::size_t i = 0; i < Languages().size(); ++i) {
        EXPECT_EQ(Languages()[i].Tag, KnownLanguages()[i].Tag);
        EXPECT_EQ(Languages()[i].RightToLeft, KnownLanguages()[i].RightToLeft);
        EXPECT_EQ(&LanguageFor(Languages()[i].Tag), &Languages()[i]);
    }
    EXPECT_EQ(&LanguageFor("xx"), &English());
}

// English through the language's words is the description's answer, byte for byte, and every
// other language shows its own entries at the positions English draws, with the same numbers.
TEST(ComposeAnswer, DrawsTheSamePositionsInEveryLanguage)
{
    const DeclarationTable table = FillDeclarationTable();
    for (const examples::ConsultationCase& c : examples::ConsultationCases) {
        const QuestionDigest digest = DigestQuestion(c.question);
        EXPECT_EQ(ComposeAnswer(English(), digest, true), ComposeAnswer(table, digest, true));
        for (const Language& language : Languages()) {
            SCOPED_TRACE(std::string(language.Tag) + ": " + std::string(c.question));
            std::string expected(" ");
            expected.append(language.AnswerHeader).append("\r\n\r\n1) ");
            expected.append(language.Declarations[c.positions[0]]).append("\r\n2) ");
            expected.append(language.Declarations[c.positions[1]]).append("\r\n3) ");
            expected.append(language.Declarations[c.positions[2]]);
            EXPECT_EQ(ComposeAnswer(language, digest, false), expected);
            const std::string withReference = ComposeAnswer(language, digest, true);
            ASSERT_TRUE(withReference.starts_with(expected + "\r\n\r\n"));
            const std::string reference = withReference.substr(expected.size() + 4);
            for (const std::uint32_t number : { c.reference.Page, c.reference.Line })
                EXPECT_NE(reference.find(std::to_string(number)), std::string::npos) << reference;
            EXPECT_EQ(reference.find('%'), std::string::npos) << reference;
            EXPECT_EQ(reference.find("\r\n"), std::string::npos) << reference;
        }
    }
}

TEST(WelcomeText, JoinsTheLinesAsTheFieldsHoldThem)
{
    EXPECT_EQ(WelcomeText(English()),
        "You face an Insurmountable Opportunity.\r\n"
        "Type your story problem in the window above and then click Consult.\r\n"
        "Phrase your difficulty with precision, for the answer is contained in the question."sv);
}

} // namespace
} // namespace ostrevan
