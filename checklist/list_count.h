#pragma once

#include <cstdint>

namespace tavrino {

// Counts, positions and record numbers of the checklist are 16-bit signed integers.
inline constexpr int kMaxLists = 32767;

// The number of records in a file of length bytes: length / 732 to the nearest whole
// number, a half going to the even neighbour (731 bytes count 1, 1,098 count 2).
std::uint64_t listCount(std::uint64_t length);

// Where record n (1, 2, ...) starts.
std::uint64_t recordOffset(std::uint64_t n);

}  // namespace tavrino
