#include "common/route_table.h"

#include <cassert>

namespace tavrino {

KukanTable::KukanTable(std::span<const std::string_view> names,
                       std::vector<std::optional<RouteTexts>> cells)
    : names_(names), cells_(std::move(cells)) {
  assert(cells_.size() == names_.size() * names_.size());
  index_.reserve(names_.size());
  for (std::size_t i = 0; i < names_.size(); ++i) index_.emplace(names_[i], static_cast<int>(i));
}

const RouteTexts* KukanTable::lookup(std::string_view start, std::string_view destination) const {
  const auto from = index_.find(start);
  if (from == index_.end()) return nullptr;
  const auto to = index_.find(destination);
  if (to == index_.end()) return nullptr;
  const auto& cell = cells_[static_cast<std::size_t>(from->second) * names_.size() +
                            static_cast<std::size_t>(to->second)];
  return cell ? &*cell : nullptr;
}

std::optional<RouteTexts> KukanTable::find(std::string_view start,
                                           std::string_view destination) const {
  if (const RouteTexts* texts = lookup(start, destination)) return *texts;
  return std::nullopt;
}

}  // namespace tavrino
