#include "engine/TextConsultation.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace ostrevan {
namespace {

// The three prompts of an answer, its numbered lines.
std::vector<std::string> Prompts(const std::string& answer)
{
    std::vector<std::string> prompts;
    for (const std::string_view number : { "\r\n1) ", "\r\n2) ", "\r\n3) " }) {
        const std::size_t start = answer.find(number);
        if (start == std::string::npos)
            return {};
        const std::size_t from = start + number.size();
        prompts.push_back(answer.substr(from, answer.find("\r\n", from) - from));
    }
    return prompts;
}

// The letters of every script count: thirty story problems in each language, as a writer of it
// types them, must draw three different prompts in at least 27 of their 30 answers, as English
// ones do. The share in each language is printed.
TEST(Variety, ThreeDifferentPromptsInEveryLanguage)
{
    std::ifstream file(OSTREVAN_STORY_PROBLEMS);
    ASSERT_TRUE(file) << OSTREVAN_STORY_PROBLEMS;
    std::vector<std::string> order;
    std::map<std::string, std::vector<std::string>> problems;
    for (std::string line; std::getline(file, line);) {
        if (line.empty() || line[0] == '#')
            continue;
        const std::size_t tab = line.find('\t');
        ASSERT_NE(tab, std::string::npos) << line;
        const std::string tag = line.substr(0, tab);
        if (!problems.contains(tag))
            order.push_back(tag);
        problems[tag].push_back(line.substr(tab + 1));
    }
    ASSERT_EQ(order.size(), 21u) << "English and the twenty languages";
    const DeclarationTable table = FillDeclarationTable();
    const std::string first(table[0]);
    for (const std::string& tag : order) {
        const std::vector<std::string>& questions = problems[tag];
        EXPECT_EQ(questions.size(), 30u) << tag;
        std::set<std::string> distinct(questions.begin(), questions.end());
        EXPECT_EQ(distinct.size(), questions.size()) << tag << ": every problem once";
        int varied = 0;
        int firstSecond = 0;
        for (const std::string& question : questions) {
            const std::vector<std::string> prompts = Prompts(ConsultUtf8(table, question, false));
            ASSERT_EQ(prompts.size(), 3u) << question;
            varied += std::set<std::string>(prompts.begin(), prompts.end()).size() == 3 ? 1 : 0;
            firstSecond += prompts[1] == first ? 1 : 0;
        }
        std::printf("%-6s %2d of %zu answers with three different prompts; the second is the "
                    "table's first entry in %d\n",
            tag.c_str(), varied, questions.size(), firstSecond);
        EXPECT_GE(varied, 27) << tag;
    }
}

} // namespace
} // namespace ostrevan
