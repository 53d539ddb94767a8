#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace tavrino::chuo {

// Cells of a toll block that are no amount in yen.
inline constexpr int S = 0;   // the start itself: no entry
inline constexpr int F = -1;  // a section that cannot be used: riyouFuka
inline constexpr int Z = -2;  // the text "   0 " held on the way back from 園原

// The tolls of some starts: one line per destination in cyIcList order, one column per
// start in the order of starts.
template <std::size_t Starts>
struct TollBlock {
  std::array<std::string_view, Starts> starts;
  std::array<std::array<int, Starts>, 42> tolls;
};

}  // namespace tavrino::chuo
