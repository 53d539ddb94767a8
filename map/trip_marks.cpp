#include "map/trip_marks.h"

#include <algorithm>
#include <span>

#include "common/ic_list.h"

namespace tavrino {
namespace {

// Compares every name of `names` with `text`; entry k lights mark firstMark + k.
void compareAll(std::span<const std::string_view> names, int firstMark, std::string_view text,
                std::vector<int>& marks) {
  for (std::size_t k = 0; k < names.size(); ++k) {
    if (names[k] != text) continue;
    const int mark = firstMark + static_cast<int>(k);
    if (std::find(marks.begin(), marks.end(), mark) == marks.end()) marks.push_back(mark);
  }
}

}  // namespace

std::vector<int> tripMarks(std::string_view start, std::string_view destination) {
  // The Tomei 小牧 has no comparison of its own: its name is the Chuo entry's.
  const std::span<const std::string_view> tomei(tmIcList.data(), tmIcList.size() - 1);
  std::vector<int> marks;
  compareAll(cyIcList, 1, start, marks);
  compareAll(cyIcList, 1, destination, marks);
  compareAll(tomei, 1 + static_cast<int>(cyIcList.size()), start, marks);
  compareAll(tomei, 1 + static_cast<int>(cyIcList.size()), destination, marks);
  return marks;
}

}  // namespace tavrino
