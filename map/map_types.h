#pragma once

#include <string_view>

namespace tavrino {

// Places on the map window, in twips from the top-left corner of its client area.
struct Place {
  int left;
  int top;
  friend constexpr bool operator==(const Place&, const Place&) = default;
};

enum class Road { Chuo, Tomei };

// One interchange button Command<button>: it lights mark `mark` while it is held.
struct IcButton {
  Road road;
  int entry;  // 1-based place in cyIcList or tmIcList
  std::string_view name;
  int button;
  std::string_view caption;
  Place place;
  int mark;  // icNo: Shape<mark>
};

// Marks Shape1 … Shape70, one per icNo; both 小牧 entries share mark 42.
inline constexpr int kMarkCount = 70;
inline constexpr int kMarkSide = 135;
inline constexpr int kIcButtonWidth = 615;
inline constexpr int kIcButtonHeight = 255;

enum class AreaKind { SA, PA };

// A service-area or parking-area icon Image<image>: a click shows text under title.
struct AreaIcon {
  int image;
  Road road;
  AreaKind kind;
  Place place;
  std::string_view text;
  std::string_view title;
};

}  // namespace tavrino
