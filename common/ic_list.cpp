/*
 * Finds an interchange's position in either road's list by a linear search, with nullopt for an
 * unknown name; 小牧 is 41 in one and 28 in the other.
 */
#include "common/ic_list.h"

#include <algorithm>

namespace tavrino {
namespace {

template <std::size_t N>
std::optional<int> indexIn(const std::array<std::string_view, N>& list, std::string_view name) {
  const auto it = std::find(list.begin(), list.end(), name);
  if (it == list.end()) return std::nullopt;
  return static_cast<int>(it - list.begin());
}

}  // namespace

std::optional<int> cyIndex(std::string_view name) { return indexIn(cyIcList, name); }
std::optional<int> tmIndex(std::string_view name) { return indexIn(tmIcList, name); }

}  // namespace tavrino
