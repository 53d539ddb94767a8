#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tavrino {

// The toll text of a section that cannot be used; the route command tests for it.
inline constexpr std::string_view riyouFuka = "   0 /   0";

// The texts a route shows, exactly as held: distance for Text2, toll for Text4.
struct RouteTexts {
  std::string kyoriText;
  std::string ryoukinText;

  friend bool operator==(const RouteTexts&, const RouteTexts&) = default;
};

// The route table of one road: one row per start, one entry per other interchange.
// Names are matched by exact text equality only.
class KukanTable {
 public:
  // cells holds names.size() rows of names.size() entries, row = start; an empty cell
  // is a pair the table does not hold (the start itself).
  KukanTable(std::span<const std::string_view> names, std::vector<std::optional<RouteTexts>> cells);

  std::optional<RouteTexts> find(std::string_view start, std::string_view destination) const;
  // The same lookup without a copy; nullptr where the pair is not held.
  const RouteTexts* lookup(std::string_view start, std::string_view destination) const;
  // Whether the table has a row for this start.
  bool hasRow(std::string_view start) const { return indexOf(start) >= 0; }
  std::span<const std::string_view> names() const { return names_; }

 private:
  // Position of a name in names_, -1 for any other text.
  int indexOf(std::string_view name) const;

  std::span<const std::string_view> names_;
  // Open addressing over a power-of-two table: a road has a few dozen names, so a short
  // hash and one or two comparisons find any of them.
  std::vector<int> slots_;
  std::vector<std::optional<RouteTexts>> cells_;
};

// The Tomei and the Chuo route tables, built once on first use.
const KukanTable& tmTable();
const KukanTable& cyTable();

}  // namespace tavrino
