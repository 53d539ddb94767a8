#pragma once

#include <optional>
#include <string_view>

namespace tavrino {

// The km-post model of the Chuo Expressway: a trunk from 高井戸 to 小牧 with the 河口湖
// branch at 大月ＪＣＴ and the Nagano branch at 岡谷ＪＣＴ. Lengths in tenths of a km.
enum class CyLine { Trunk, KawaguchikoBranch, NaganoBranch };

struct CyPlace {
  CyLine line;
  int km;  // post from 高井戸 on the trunk, offset from the junction on a branch
};

inline constexpr int kOtsukiJctPost = 714;
inline constexpr int kOkayaJctPost = 1821;

// Where an interchange of cyIcList lies; nothing for any other text.
std::optional<CyPlace> cyKiroPost(std::string_view name);

// Length of the one path between two interchanges, the same both ways.
std::optional<int> cyDistance(std::string_view a, std::string_view b);

}  // namespace tavrino
