#pragma once

// The digest's fast paths, for QuestionDigester and its tests. Each adds up, whole blocks of bytes
// at once, what the bytes at the start of a text add to the four sums, and returns how many bytes
// it took; the digester leaves the rest to its byte loop. The narrow one takes sixteen bytes at a
// time with SSE2, which every x86-64 processor has; the wide one thirty-two with AVX2, where the
// processor has it (Wide() says whether). Within a run, each stops before the first block that
// holds a byte above ASCII or a CR, and adds the LFs of the blocks it took to `lineFeeds`: the
// text a consultation reads is mostly such runs, which are so digested in one pass. Where neither
// instruction set is there, as in WebAssembly, neither takes a byte.

#include "engine/QuestionDigest.h"

#include <cstddef>

namespace ostrevan::digest_kernels {

enum class Stop { AtTheEnd, WhereTheRunEnds };

std::size_t AddNarrow(const unsigned char* bytes, std::size_t size, QuestionDigest& sums, Stop stop,
    std::size_t& lineFeeds);
std::size_t AddWide(const unsigned char* bytes, std::size_t size, QuestionDigest& sums, Stop stop,
    std::size_t& lineFeeds);
bool Wide();

} // namespace ostrevan::digest_kernels
