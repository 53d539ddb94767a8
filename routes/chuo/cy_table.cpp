// The Chuo route table: distances from the km-post model, tolls from the blocks of each arm.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/ic_list.h"
#include "common/route_table.h"
#include "common/text_forms.h"
#include "routes/chuo/cy_east_tolls.h"
#include "routes/chuo/cy_kiro_post.h"
#include "routes/chuo/cy_nagano_tolls.h"
#include "routes/chuo/cy_west_tolls.h"

namespace tavrino {
namespace {

using namespace chuo;

// Holds for one direction only; a text meant for both ways needs a second entry with the names
// swapped, as 園原 and 信州中野 have.
struct OwnText {
  std::string_view start;
  std::string_view destination;
  std::string_view text;
};

// Entries that keep a distance text of their own instead of the model's.
constexpr std::array<OwnText, 12> kOwnKyoriTexts = {{
    {"高井戸", "国立府中", "17"},
    {"国立府中", "諏訪", "155"},
    {"国立府中", "塩尻", "176"},
    {"上野原", "信州中野", "235"},
    {"一宮御坂", "信州中野", "189"},
    {"小淵沢", "信州中野", "137"},
    {"信州中野", "上野原", "235"},
    {"信州中野", "一宮御坂", "189"},
    {"信州中野", "小淵沢", "137"},
    {"信州中野", "園原", "187.1"},
    {"園原", "信州中野", "187.1"},
    {"園原", "中津川", "22"},
}};

// Entries whose toll text is written differently from the rule.
constexpr std::array<OwnText, 1> kOwnRyoukinTexts = {{
    {"高井戸", "八王子", " 600 "},
}};

constexpr std::size_t kCount = cyIcList.size();
using Cells = std::vector<std::optional<RouteTexts>>;

// An amount gets one leading blank, so 7350 becomes " 7350". F and Z are markers and must be
// caught first, or they would be written as -1 and -2.
std::string ryoukinTextOf(int cell) {
  switch (cell) {
    case F:
      return std::string(riyouFuka);
    case Z:
      return "   0 ";
    default:
      return ' ' + std::to_string(cell);
  }
}

// The name must be in cyIcList, because the optional is dereferenced without a check.
std::size_t indexOf(std::string_view name) { return static_cast<std::size_t>(*cyIndex(name)); }

// A block is laid out destination by start, the cells start by destination. With 42 interchanges,
// start 2 and destination 5 go to cell 2 * 42 + 5 = 89.
template <std::size_t Starts>
void addBlock(const TollBlock<Starts>& block, Cells& cells) {
  for (std::size_t column = 0; column < Starts; ++column) {
    const std::string_view start = block.starts[column];
    const std::size_t from = indexOf(start);
    for (std::size_t to = 0; to < kCount; ++to) {
      const int cell = block.tolls[to][column];
      // The cell stays empty. S is 0, so a row left out at the end of a block would be skipped
      // here as well.
      if (cell == S) continue;
      const int tenths = *cyDistance(start, cyIcList[to]);
      cells[from * kCount + to] = RouteTexts{kyoriTextOfTenths(tenths), ryoukinTextOf(cell)};
    }
  }
}

KukanTable buildTable() {
  Cells cells(kCount * kCount);
  addBlock(kTakaidoTolls, cells);
  addBlock(kChofuToKawaguchikoTolls, cells);
  addBlock(kKatsunumaToSuwaTolls, cells);
  addBlock(kOkayaToToyoshinaTolls, cells);
  addBlock(kOmiToShinshuNakanoTolls, cells);
  addBlock(kIhokuToSonoharaTolls, cells);
  addBlock(kNakatsugawaToKomakiTolls, cells);
  // Has to follow the blocks: -> needs a cell that addBlock has filled, and a block added
  // afterwards would write over the text.
  for (const OwnText& own : kOwnKyoriTexts)
    cells[indexOf(own.start) * kCount + indexOf(own.destination)]->kyoriText = own.text;
  for (const OwnText& own : kOwnRyoukinTexts)
    cells[indexOf(own.start) * kCount + indexOf(own.destination)]->ryoukinText = own.text;
  return KukanTable(cyIcList, std::move(cells));
}

}  // namespace

const KukanTable& cyTable() {
  // Built on the first call and kept until the program ends, so callers may hold on to the
  // reference.
  static const KukanTable table = buildTable();
  return table;
}

}  // namespace tavrino
