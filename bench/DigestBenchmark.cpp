// The digest against the cheapest thing that still reads every byte: a loop that only adds the
// bytes up. Both run over the same buffers in the same run, so their ratio is what to read.

#include "engine/Answer.h"
#include "engine/DeclarationTable.h"
#include "engine/QuestionDigest.h"
#include "engine/testing/TestTexts.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <string_view>
#include <utility>

namespace {

using namespace ostrevan;

enum class Text { RandomBytes, EnglishLike };

std::string MakeText(Text kind, std::size_t size)
{
    return kind == Text::RandomBytes ? testing::RandomBytes(size, size)
                                     : testing::EnglishLike(size, size);
}

const std::string& TextFor(const benchmark::State& state)
{
    static std::map<std::pair<int, std::int64_t>, std::string> texts;
    const auto key = std::make_pair(static_cast<int>(state.range(0)), state.range(1));
    auto found = texts.find(key);
    if (found == texts.end()) {
        found = texts.emplace(key, MakeText(static_cast<Text>(key.first), key.second)).first;
    }
    return found->second;
}

void Label(benchmark::State& state, std::size_t bytes)
{
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    state.SetLabel(state.range(0) == 0 ? "random bytes" : "English-like");
}

void SumBytes(benchmark::State& state)
{
    const std::string& text = TextFor(state);
    for (auto _ : state) {
        std::uint64_t sum = 0;
        for (const char ch : text) {
            // cppcheck-suppress useStlAlgorithm ; the baseline is the plainest loop on purpose
            sum += static_cast<unsigned char>(ch);
        }
        benchmark::DoNotOptimize(sum);
    }
    Label(state, text.size());
}

void Digest(benchmark::State& state)
{
    const std::string& text = TextFor(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(DigestQuestion(text));
    Label(state, text.size());
}

void Compose(benchmark::State& state)
{
    const std::string& text = TextFor(state);
    const DeclarationTable table = FillDeclarationTable();
    for (auto _ : state)
        benchmark::DoNotOptimize(ComposeAnswer(table, text, true));
    Label(state, text.size());
}

void Sizes(benchmark::internal::Benchmark* benchmark)
{
    for (const int kind : { 0, 1 })
        for (const std::int64_t size : { 1 << 10, 1 << 20, 64 << 20 })
            benchmark->Args({ kind, size });
}

BENCHMARK(SumBytes)->Apply(Sizes);
BENCHMARK(Digest)->Apply(Sizes);
BENCHMARK(Compose)->Apply(Sizes);

} // namespace

BENCHMARK_MAIN();
