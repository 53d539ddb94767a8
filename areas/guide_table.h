#pragma once

// What a guide window is made of: its frame, its fixed labels and its facility buttons.
// Each window is one table (cysa_table.h … joho_table.h); one window class reads them all.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace tavrino::areas {

// A place and size in twips, inside the window's client area.
struct Twips {
  int left;
  int top;
  int width;
  int height;
  friend constexpr bool operator==(const Twips&, const Twips&) = default;
};

struct Rgb {
  std::uint8_t red;
  std::uint8_t green;
  std::uint8_t blue;
  friend constexpr bool operator==(const Rgb&, const Rgb&) = default;
};

// The text colour of a label: the system's window-text colour, or a fixed one.
struct TextColour {
  bool system;
  Rgb rgb;
  friend constexpr bool operator==(const TextColour&, const TextColour&) = default;
};
inline constexpr TextColour kWindowText{true, {0, 0, 0}};
constexpr TextColour fixedColour(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  return {false, {red, green, blue}};
}

// Every text of these windows is in "ＭＳ Ｐゴシック".
struct FontSize {
  double points;
  bool bold;
};

// A fixed label. A framed one has a single-line border and centred text.
struct GuideLabel {
  std::string_view name;
  std::string_view text;
  Twips place;
  FontSize font;
  TextColour colour;
  bool framed = false;
};

// The eighteen kinds of facility, one picture each.
enum class sisetuSyurui {
  gasStation,
  shopping,
  restaurant,
  disabled,  // facilities for the disabled
  toilets,
  parking,
  carWash,
  bath,
  babyBed,
  postbox,
  fax,
  snackCorner,
  coinShower,
  lottery,
  drugstore,
  restInn,
  cashDispenser,
  coinLaundry,
};
inline constexpr std::size_t kKindCount = 18;

// The longest box holds five lines.
inline constexpr std::size_t kMaxLines = 5;

// A facility button: its picture's kind, its place, and the box it shows.
struct sisetuButton {
  std::string_view name;
  std::string_view area;  // empty for a service common to the window's areas
  sisetuSyurui kind;
  Twips place;
  std::string_view title;
  std::array<std::string_view, kMaxLines> lines;  // unused ones empty

  // The box's lines, in stored order.
  constexpr std::span<const std::string_view> boxLines() const {
    std::size_t count = 0;
    while (count < kMaxLines && !lines[count].empty()) ++count;
    return {lines.data(), count};
  }
};

enum class Border {
  fixedDialog,      // a dialog frame of fixed size
  fixedToolWindow,  // a small caption bar, kept out of the task bar
  sizable,          // resizing moves nothing inside
};

struct GuideFrame {
  std::string_view section;  // also the window's name
  std::string_view caption;
  int outerWidth;  // twips, frame included
  int outerHeight;
  Border border;
  Rgb background;
  std::string_view closeCaption;  // the close button Command1
  Twips closePlace;
  FontSize closeFont;
  bool saIcon;  // the SA icon, or the program's own
};

struct GuideTable {
  GuideFrame frame;
  std::span<const GuideLabel> labels;
  std::span<const sisetuButton> buttons;
};

}  // namespace tavrino::areas
