// The baseline for streaming a question through ostrevan-consult --raw: read standard input in
// 64 KiB blocks and only add the bytes up. Nothing that reads every byte can be much faster.

#include <array>
#include <cstdint>
#include <cstdio>

int main()
{
    std::array<unsigned char, std::size_t{ 64 } * 1024> block;
    std::uint64_t sum = 0;
    for (;;) {
        const std::size_t got = std::fread(block.data(), 1, block.size(), stdin);
        for (std::size_t i = 0; i < got; ++i)
            sum += block[i];
        if (got < block.size())
            break;
    }
    std::printf("%llu\n", static_cast<unsigned long long>(sum));
    return std::ferror(stdin) ? 1 : 0;
}
