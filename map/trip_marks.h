#pragma once

#include <string_view>
#include <vector>

namespace tavrino {

// The marks (icNo) a trip lights on the map: every interchange whose name equals the start
// or the destination text, in the order they are found, each once. 小牧 is found by its Chuo
// entry and lights mark 42 for either road; a text that names no interchange lights nothing.
std::vector<int> tripMarks(std::string_view start, std::string_view destination);

}  // namespace tavrino
