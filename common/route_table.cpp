/*
 * Looks up the texts for an ordered pair of names. The constructor builds an open-addressing hash
 * table from name to index; lookup turns both names into indexes and uses them as row and column
 * of one flat cell array. find hands out a copy of what lookup points to.
 */
#include "common/route_table.h"

#include <cassert>
#include <cstdint>

namespace tavrino {

namespace {

constexpr int kEmpty = -1;

// FNV-1a: cheap on the short UTF-8 names and spreads them well.
std::size_t hashOf(std::string_view text) {
  std::uint32_t hash = 2166136261u;
  for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  return hash;
}

}  // namespace

KukanTable::KukanTable(std::span<const std::string_view> names,
                       std::vector<std::optional<RouteTexts>> cells)
    : names_(names), cells_(std::move(cells)) {
  assert(cells_.size() == names_.size() * names_.size());
  // A power of two, so that masking with size - 1 wraps a slot number: 42 names give 256 slots.
  std::size_t size = 1;
  while (size < 4 * names_.size()) size *= 2;  // at most a quarter full
  slots_.assign(size, kEmpty);
  for (std::size_t i = 0; i < names_.size(); ++i) {
    std::size_t slot = hashOf(names_[i]) & (size - 1);
    while (slots_[slot] != kEmpty) slot = (slot + 1) & (size - 1);
    slots_[slot] = static_cast<int>(i);
  }
}

int KukanTable::indexOf(std::string_view name) const {
  const std::size_t mask = slots_.size() - 1;
  // Ends even for an unknown name, as there is always an empty slot to reach.
  for (std::size_t slot = hashOf(name) & mask;; slot = (slot + 1) & mask) {
    const int index = slots_[slot];
    // An empty slot's -1 doubles as "not found", which lookup tests before using the index.
    if (index == kEmpty || names_[static_cast<std::size_t>(index)] == name) return index;
  }
}

const RouteTexts* KukanTable::lookup(std::string_view start, std::string_view destination) const {
  const int from = indexOf(start);
  if (from < 0) return nullptr;
  const int to = indexOf(destination);
  if (to < 0) return nullptr;
  const auto& cell =
      cells_[static_cast<std::size_t>(from) * names_.size() + static_cast<std::size_t>(to)];
  return cell ? &*cell : nullptr;
}

std::optional<RouteTexts> KukanTable::find(std::string_view start,
                                           std::string_view destination) const {
  if (const RouteTexts* texts = lookup(start, destination)) return *texts;
  return std::nullopt;
}

}  // namespace tavrino
