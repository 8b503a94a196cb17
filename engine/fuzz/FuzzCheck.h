#pragma once

// A failed check in a fuzz target must stop the run on the spot, with the input that caused it
// saved by libFuzzer, whatever the build type: assert() would vanish under NDEBUG.

#include <cstdio>

#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition);     \
            __builtin_trap();                                                                      \
        }                                                                                          \
    } while (false)
