/*
 * Checks the static tables behind the guide windows without opening a window: names, places,
 * kinds, titles and texts of their labels and buttons. windowCases lists the expected rows of the
 * four SA and PA windows, and rowsOf joins each listed label to its buttons by comparing the area
 * name in the label's text with the button's area. Most parameterised tests run over those cases;
 * the grid tests pick windows from the same list by index, so its order matters. Separate tests
 * cover counts per kind, exact texts and the joho list, which has labels but no buttons. Places
 * are in twips.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "areas/cypa_table.h"
#include "areas/cysa_table.h"
#include "areas/joho_table.h"
#include "areas/tmpa_table.h"
#include "areas/tmsa_table.h"

namespace tavrino::areas {
namespace {

using Kind = sisetuSyurui;

// Returns a pointer into the table itself, or null when no label has the name; callers check it
// before use. With two labels of one name only the first would be found.
const GuideLabel* findLabel(const GuideTable& table, std::string_view name) {
  for (const GuideLabel& label : table.labels)
    if (label.name == name) return &label;
  return nullptr;
}

const sisetuButton* findButton(const GuideTable& table, std::string_view name) {
  for (const sisetuButton& button : table.buttons)
    if (button.name == name) return &button;
  return nullptr;
}

// The area a row label names: its text before the kind ("談合坂S.A", "港北PA").
std::string_view areaOf(const GuideLabel& row) {
  // Starts at npos, which is also what find returns for a spelling that does not occur, so the
  // minimum is the earliest one that does. In "談合坂S.A" only "S.A" matches, at byte 9, which leaves
  // "談合坂". Without any match the whole text is returned.
  std::size_t end = std::string_view::npos;
  for (std::string_view kind : {"S.A", "P.A", "SA", "PA"}) end = std::min(end, row.text.find(kind));
  return row.text.substr(0, end);
}

// Measures the first run of ASCII blanks only; full-width blanks do not count. "小布施P.A 須坂長野東 -
// 信州中野" gives 1, and a text without a blank gives 0. Some text must follow the run, since its end
// is where the next other character stands.
std::size_t blanksAfterName(std::string_view text) {
  const std::size_t start = text.find(' ');
  if (start == std::string_view::npos) return 0;
  return text.find_first_not_of(' ', start) - start;
}

// Looks at single bytes. In UTF-8 every byte of a full-width digit lies above the ASCII range, so
// "１２" is not taken for a digit while "12" is.
bool hasAsciiDigit(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// --- The rows of a window: the buttons each holds, the blanks after its name ---

struct RowCase {
  // Name of the label control, not its text; rowsOf looks it up in the table.
  std::string_view label;
  int buttons;
  std::size_t blanks;
};

// One window with its expected rows. The window name also becomes the suffix of the test names and
// selects the special values for cysa and the top of the common services.
struct WindowCase {
  const char* window;
  const GuideTable* table;
  std::vector<RowCase> rows;  // top to bottom; the PA windows' left half first
};

// Lets GoogleTest print a case by its window name; without it a failure would show the parameter
// as raw bytes.
std::ostream& operator<<(std::ostream& out, const WindowCase& c) { return out << c.window; }

const std::vector<WindowCase>& windowCases() {
  // Built once and returned by reference, so the grid tests can keep pointers to its elements.
  // They rely on the order cysa, cypa, tmsa, tmpa at indexes 0 to 3. The row order counts too: in
  // cypa, Label21 is the second row of the right half, between Label12 and Label13.
  static const std::vector<WindowCase> cases = {
      {"cysa",
       &cysaTable,
       {{"Label2", 6, 4},
        {"Label3", 6, 4},
        {"Label4", 8, 6},
        {"Label5", 6, 9},
        {"Label6", 5, 9},
        {"Label7", 7, 4},
        {"Label8", 6, 4}}},
      {"cypa",
       &cypaTable,
       {{"Label2", 4, 14},  {"Label3", 1, 11},  {"Label4", 1, 14},  {"Label5", 1, 14},
        {"Label6", 1, 11},  {"Label7", 1, 8},   {"Label8", 2, 12},  {"Label9", 1, 5},
        {"Label10", 1, 9},  {"Label11", 0, 14}, {"Label12", 2, 13}, {"Label21", 1, 1},
        {"Label13", 1, 13}, {"Label14", 1, 10}, {"Label15", 0, 10}, {"Label16", 2, 13},
        {"Label17", 1, 13}, {"Label18", 1, 10}, {"Label19", 2, 10}, {"Label20", 3, 7}}},
      {"tmsa",
       &tmsaTable,
       {{"Label2", 8, 9},
        {"Label3", 12, 6},
        {"Label4", 6, 9},
        {"Label5", 6, 9},
        {"Label6", 7, 6},
        {"Label7", 7, 13}}},
      {"tmpa",
       &tmpaTable,
       {{"Label2", 4, 6},
        {"Label3", 4, 6},
        {"Label4", 4, 6},
        {"Label5", 1, 9},
        {"Label6", 1, 12},
        {"Label7", 1, 12},
        {"Label8", 4, 9},
        {"Label9", 1, 9},
        {"Label10", 1, 13},
        {"Label11", 1, 10},
        {"Label12", 1, 10},
        {"Label13", 1, 11},
        {"Label14", 1, 13},
        {"Label15", 1, 7},
        {"Label16", 1, 7},
        {"Label17", 1, 10}}},
  };
  return cases;
}

// Row k's label, found by name, with its buttons in table order.
struct Row {
  // Both members point into the table and own nothing.
  const GuideLabel* label;
  std::vector<const sisetuButton*> buttons;
};

// Keeps the order of c.rows, so row k of the result belongs to c.rows[k] as long as every label
// was found. A label that is not found is left out, and callers that index by k compare the sizes
// first or use at().
std::vector<Row> rowsOf(const WindowCase& c) {
  std::vector<Row> rows;
  for (const RowCase& row : c.rows) {
    const GuideLabel* label = findLabel(*c.table, row.label);
    if (!label) {
      // A non-fatal failure, because the ASSERT macros can only be used in functions that return
      // void.
      ADD_FAILURE() << "no label " << row.label;
      continue;
    }
    Row r{label, {}};
    // An empty area marks a common service, which belongs to no row; the rest must match the
    // label's area exactly.
    for (const sisetuButton& button : c.table->buttons)
      if (!button.area.empty() && button.area == areaOf(*label)) r.buttons.push_back(&button);
    rows.push_back(r);
  }
  return rows;
}

// Collects the buttons without an area in table order, which the spacing test below depends on
// when it compares neighbours.
std::vector<const sisetuButton*> commonServices(const GuideTable& table) {
  std::vector<const sisetuButton*> common;
  for (const sisetuButton& button : table.buttons)
    if (button.area.empty()) common.push_back(&button);
  return common;
}

class GuideWindowTest : public ::testing::TestWithParam<WindowCase> {};

TEST_P(GuideWindowTest, EachRowHoldsItsButtonsAndItsRunOfBlanks) {
  const WindowCase& c = GetParam();
  const std::vector<Row> rows = rowsOf(c);
  // Guards the indexing of c.rows[k] below, since rowsOf drops labels it cannot find.
  ASSERT_EQ(rows.size(), c.rows.size());
  std::size_t inRows = 0;
  for (std::size_t k = 0; k < rows.size(); ++k) {
    SCOPED_TRACE(std::string(rows[k].label->text));
    EXPECT_EQ(rows[k].buttons.size(), static_cast<std::size_t>(c.rows[k].buttons));
    EXPECT_EQ(blanksAfterName(rows[k].label->text), c.rows[k].blanks);
    EXPECT_EQ(rows[k].label->place.height, 255);
    // Summed to prove that no button is left over. For cysa the rows hold 6 + 6 + 8 + 6 + 5 + 7 +
    // 6 = 44 buttons, and with 3 common services that makes the 47 of the table. A misspelt area
    // would match no row and break the sum.
    inRows += rows[k].buttons.size();
  }
  // Every button belongs to one row or to the common services.
  EXPECT_EQ(inRows + commonServices(*c.table).size(), c.table->buttons.size());
}

TEST_P(GuideWindowTest, CommonServicesComeFirstThenTheRowsTopToBottomLeftToRight) {
  const WindowCase& c = GetParam();
  const std::vector<Row> rows = rowsOf(c);
  // Sort key of each button: row number, then top, then left. Rows count from 1 so that 0 is free
  // for the common services. Top comes before left because 足柄 has two lines of buttons, and the
  // upper one has to come first.
  std::map<const sisetuButton*, std::tuple<std::size_t, int, int>> order;
  for (std::size_t k = 0; k < rows.size(); ++k)
    for (const sisetuButton* button : rows[k].buttons)
      order[button] = {k + 1, button->place.top, button->place.left};
  for (const sisetuButton* button : commonServices(*c.table))
    order[button] = {0, button->place.top, button->place.left};
  // Lower than any real key, as the common services of cypa and tmpa stand at top 0.
  std::tuple<std::size_t, int, int> previous{0, -1, -1};
  for (const sisetuButton& button : c.table->buttons) {
    // Strictly less, so two buttons of one row at the same place fail as well as two in the wrong
    // order. A button that is in no row and not common has no key, and at() throws.
    EXPECT_LT(previous, order.at(&button)) << button.name;
    previous = order.at(&button);
  }
}

TEST_P(GuideWindowTest, ButtonsAreNamedOnceEachInOneNumberedSeries) {
  const GuideTable& table = *GetParam().table;
  std::set<std::string> names;
  for (const sisetuButton& button : table.buttons) names.insert(std::string(button.name));
  // The set drops duplicates, so a smaller size means that a name is used twice.
  EXPECT_EQ(names.size(), table.buttons.size());
  const bool cysa = std::string_view(GetParam().window) == "cysa";
  std::set<std::string> expected;
  // cysa has two series, SSCommand1 to 24 and Command3D1 to 23, together 47. The other windows
  // have a single series as long as their table, so a gap in the numbers shows as a name too few
  // and another too many.
  const std::size_t ssCommands = cysa ? 24 : table.buttons.size();
  for (std::size_t n = 1; n <= ssCommands; ++n) expected.insert("SSCommand" + std::to_string(n));
  if (cysa)
    for (int n = 1; n <= 23; ++n) expected.insert("Command3D" + std::to_string(n));
  EXPECT_EQ(names, expected);
}

TEST_P(GuideWindowTest, LabelsAreNamedOnceEach) {
  std::set<std::string_view> names;
  // insert reports false for a name already in the set. Unique names matter because findLabel
  // stops at the first match.
  for (const GuideLabel& label : GetParam().table->labels)
    EXPECT_TRUE(names.insert(label.name).second) << label.name;
}

TEST_P(GuideWindowTest, ButtonsAreSquareButTwoWideOnes) {
  for (const sisetuButton& button : GetParam().table->buttons) {
    // The table is checked along with the name, since SSCommand4 also occurs in the other windows,
    // where it is square.
    const bool wide = GetParam().table == &tmsaTable &&
                      (button.name == "SSCommand4" || button.name == "SSCommand21");
    EXPECT_EQ(button.place.width, wide ? 405 : 375) << button.name;
    EXPECT_EQ(button.place.height, 375) << button.name;
  }
}

// The fact a title names follows from the kind: a shifted kind or title shows here.
TEST_P(GuideWindowTest, AreaTitlesNameTheirKind) {
  const std::map<Kind, std::string> suffix = {
      {Kind::gasStation, "給油所"},     {Kind::shopping, "ショッピング"},
      {Kind::restaurant, "レストラン"}, {Kind::disabled, "身障者用施設"},
      {Kind::toilets, "手洗い"},
  };
  for (const sisetuButton& button : GetParam().table->buttons) {
    if (button.area.empty()) continue;
    // Parking is the exception: its title carries no area name.
    if (button.kind == Kind::parking) {
      EXPECT_EQ(button.title, "駐車") << button.name;
    } else if (suffix.contains(button.kind)) {
      // The area and the suffix are joined without a blank, as in "談合坂" + "手洗い" = "談合坂手洗い".
      EXPECT_EQ(button.title, std::string(button.area) + suffix.at(button.kind)) << button.name;
    } else {
      // Kinds without a fixed suffix only have to begin with their area; what follows is free.
      EXPECT_TRUE(button.title.starts_with(button.area)) << button.name;
    }
  }
}

TEST_P(GuideWindowTest, BoxesHaveOneTwoOrFourLinesAndNoGap) {
  // Two tmsa boxes break the rule of one, two or four lines and are held to their own counts
  // instead.
  const std::map<std::string_view, std::size_t> longer =
      GetParam().table == &tmsaTable
          ? std::map<std::string_view, std::size_t>{{"SSCommand10", 3}, {"SSCommand26", 5}}
          : std::map<std::string_view, std::size_t>{};
  for (const sisetuButton& button : GetParam().table->buttons) {
    SCOPED_TRACE(std::string(button.name));
    const auto lines = button.boxLines();
    // Counts the filled entries of the stored lines; boxLines has to return just as many, so that
    // no text is lost between the table and the box.
    const auto stored = std::count_if(button.lines.begin(), button.lines.end(),
                                      [](std::string_view line) { return !line.empty(); });
    EXPECT_EQ(static_cast<std::size_t>(stored), lines.size());
    if (longer.contains(button.name)) {
      EXPECT_EQ(lines.size(), longer.at(button.name));
    } else {
      EXPECT_TRUE(lines.size() == 1 || lines.size() == 2 || lines.size() == 4) << lines.size();
    }
    // Four lines are always the two directions, each with its facts.
    if (lines.size() == 4) {
      EXPECT_EQ(lines[0], "上り線");
      EXPECT_EQ(lines[2], "下り線");
    }
    EXPECT_FALSE(button.title.empty());
  }
}

TEST_P(GuideWindowTest, CountsOfToiletsAndParkingSpacesAreFullWidth) {
  for (const sisetuButton& button : GetParam().table->buttons) {
    // Facilities for the disabled are held to the same rule as toilets and parking; all other
    // kinds may mix in ASCII digits, as the price "585円" does.
    if (button.kind != Kind::toilets && button.kind != Kind::parking &&
        button.kind != Kind::disabled)
      continue;
    for (std::string_view line : button.boxLines())
      EXPECT_FALSE(hasAsciiDigit(line)) << button.name << " " << line;
  }
}

TEST_P(GuideWindowTest, CommonServicesStandInOneRowAtTheTopRight) {
  const GuideTable& table = *GetParam().table;
  const auto common = commonServices(table);
  // Two are needed for at least one distance to be measured, and front() below needs one.
  ASSERT_GE(common.size(), 2u);
  // Decides the spacing: 480 twips between buttons in the SA windows, 360 in the PA windows.
  const bool sa = table.frame.section.ends_with("sa");
  const std::map<std::string_view, int> tops = {
      {"cysa", 240}, {"cypa", 0}, {"tmsa", 120}, {"tmpa", 0}};
  const int top = tops.at(GetParam().window);
  for (std::size_t i = 0; i < common.size(); ++i) {
    EXPECT_EQ(common[i]->place.top, top) << common[i]->name;
    if (i == 0) continue;
    EXPECT_EQ(common[i]->place.left - common[i - 1]->place.left, sa ? 480 : 360) << common[i]->name;
  }
  EXPECT_GT(common.front()->place.left, 6000);
}

// The window name is the test suffix, so it must be unique and made of characters GoogleTest
// accepts in a name.
INSTANTIATE_TEST_SUITE_P(Windows, GuideWindowTest, ::testing::ValuesIn(windowCases()),
                         [](const auto& info) { return std::string(info.param.window); });

// --- The grids ---

// The SA windows' kind columns, where a window's own rows do not say otherwise.
int saColumn(const GuideTable& table, Kind kind) {
  // These six kinds have the same columns in both SA windows, 480 twips apart: 3480 for the first,
  // 3480 + 5 * 480 = 5880 for the last.
  switch (kind) {
    case Kind::gasStation:
      return 3480;
    case Kind::shopping:
      return 3960;
    case Kind::restaurant:
      return 4440;
    case Kind::disabled:
      return 4920;
    case Kind::toilets:
      return 5400;
    case Kind::parking:
      return 5880;
    default:
      break;
  }
  // Beyond the sixth column the windows differ. In tmsa postbox and car wash share 6360, so one
  // row cannot hold both.
  const std::map<Kind, int> further =
      &table == &cysaTable
          ? std::map<Kind, int>{{Kind::carWash, 6360}, {Kind::bath, 6840}}
          : std::map<Kind, int>{
                {Kind::postbox, 6360}, {Kind::carWash, 6360}, {Kind::cashDispenser, 6840}};
  // No button stands at -1, so a kind without a column here fails the comparison in the caller.
  return further.contains(kind) ? further.at(kind) : -1;
}

TEST(GuideGridTest, ServiceAreaRowsStandOnTheirGrid) {
  for (const WindowCase* c : {&windowCases()[0], &windowCases()[2]}) {
    const bool tomei = c->table == &tmsaTable;
    // tmsa keeps no common spacing; its own rows give the tops.
    const std::vector<int> tops = tomei
                                      ? std::vector<int>{1200, 1800, 2640, 3360, 3960, 4560}
                                      : std::vector<int>{1200, 1800, 2400, 3000, 3600, 4200, 4800};
    const std::vector<Row> rows = rowsOf(*c);
    // Fatal, because tops[k] is read for every row below.
    ASSERT_EQ(rows.size(), tops.size());
    for (std::size_t k = 0; k < rows.size(); ++k) {
      const GuideLabel& label = *rows[k].label;
      SCOPED_TRACE(std::string(label.text));
      EXPECT_EQ(label.place.left, 360);
      EXPECT_EQ(label.place.top, tops[k]);
      for (const sisetuButton* button : rows[k].buttons) {
        SCOPED_TRACE(std::string(button->name));
        // Identified by its top of 2040, these buttons follow columns of their own and skip the
        // common rule.
        if (tomei && button->area == "足柄" && button->place.top == 2040) {
          // 足柄's second button row, below its label.
          const std::map<Kind, int> second = {{Kind::bath, 3480},
                                              {Kind::restInn, 3960},
                                              {Kind::drugstore, 4440},
                                              {Kind::coinLaundry, 4920}};
          ASSERT_TRUE(second.contains(button->kind));
          EXPECT_EQ(button->place.left, second.at(button->kind));
          continue;
        }
        EXPECT_EQ(button->place.left, saColumn(*c->table, button->kind));
        // At 富士川 label and buttons share their top.
        const int rise = tomei && button->area == "富士川" ? 0 : 120;
        // A rise of 120 is the difference between the button's 375 and the label's 255, so both
        // end on the same line: for a label at 1200 the button starts at 1080, and 1080 + 375 =
        // 1200 + 255.
        EXPECT_EQ(button->place.top, label.place.top - rise);
      }
    }
  }
}

TEST(GuideGridTest, ParkingAreaRowsArePackedInTwoHalves) {
  struct Half {
    const WindowCase* window;
    std::size_t firstRow;
    std::size_t rows;
    int labelLeft;
    int firstColumn;
  };
  // Both PA windows list their left half first, so the right half starts at row 10 in cypa and row
  // 8 in tmpa.
  const Half halves[] = {
      {&windowCases()[1], 0, 10, 600, 3480},
      {&windowCases()[1], 10, 10, 5160, 7920},
      {&windowCases()[3], 0, 8, 360, 3240},
      {&windowCases()[3], 8, 8, 5040, 8040},
  };
  for (const Half& half : halves) {
    const std::vector<Row> rows = rowsOf(*half.window);
    for (std::size_t k = 0; k < half.rows; ++k) {
      const Row& row = rows.at(half.firstRow + k);
      SCOPED_TRACE(std::string(row.label->text));
      EXPECT_EQ(row.label->place.left, half.labelLeft);
      // Rows are 480 twips apart, so the tenth row of cypa stands at 1200 + 9 * 480 = 5520.
      EXPECT_EQ(row.label->place.top, 1200 + 480 * static_cast<int>(k));
      for (std::size_t i = 0; i < row.buttons.size(); ++i) {
        SCOPED_TRACE(std::string(row.buttons[i]->name));
        // Buttons are packed from the left whatever their kind, unlike the fixed columns of the SA
        // windows. The step of 360 is less than the width of 375, so neighbours overlap by 15
        // twips.
        EXPECT_EQ(row.buttons[i]->place.left, half.firstColumn + 360 * static_cast<int>(i));
        EXPECT_EQ(row.buttons[i]->place.top, row.label->place.top - 120);
      }
      // Label11 and Label15 of cypa have no buttons, and front() may not be called on an empty
      // vector.
      if (!row.buttons.empty()) {
        EXPECT_EQ(row.buttons.front()->kind, Kind::shopping);
      }
    }
  }
}

TEST(GuideGridTest, HeadingsStandAtTop600InBold) {
  const std::vector<std::pair<const GuideTable*, std::vector<std::string_view>>> headings = {
      {&cysaTable, {"Label1", "Label9", "Label10"}},
      {&cypaTable, {"Label1", "Label23"}},
      {&tmsaTable, {"Label1"}},
      {&tmpaTable, {"Label1", "Label18"}},
  };
  for (const auto& [table, names] : headings)
    for (std::string_view name : names) {
      const GuideLabel* label = findLabel(*table, name);
      ASSERT_TRUE(label) << name;
      EXPECT_EQ(label->place.top, 600) << name;
      EXPECT_TRUE(label->font.bold) << name;
      EXPECT_DOUBLE_EQ(label->font.points, 11.4) << name;
    }
}

// --- Counts per kind, per window ---

struct KindCase {
  const char* name;
  Kind kind;
  // The order must match the tables array in the test below.
  std::array<int, 4> buttons;  // cysa, cypa, tmsa, tmpa
};

std::ostream& operator<<(std::ostream& out, const KindCase& c) { return out << c.name; }

class KindCountTest : public ::testing::TestWithParam<KindCase> {};

TEST_P(KindCountTest, EachWindowHoldsItsButtonsOfTheKind) {
  const GuideTable* tables[] = {&cysaTable, &cypaTable, &tmsaTable, &tmpaTable};
  for (std::size_t w = 0; w < 4; ++w) {
    // The lambda needs no capture because GetParam is static.
    const auto count =
        std::count_if(tables[w]->buttons.begin(), tables[w]->buttons.end(),
                      [](const sisetuButton& b) { return b.kind == GetParam().kind; });
    EXPECT_EQ(count, GetParam().buttons[w]) << tables[w]->frame.section;
  }
}

// The four columns add up to 47, 29, 48 and 30, the totals in GuideTotalsTest. A button added to a
// table therefore changes a count here, a total there and a row count in windowCases.
INSTANTIATE_TEST_SUITE_P(
    Kinds, KindCountTest,
    ::testing::Values(KindCase{"gasStation", Kind::gasStation, {6, 5, 6, 0}},
                      KindCase{"shopping", Kind::shopping, {7, 18, 6, 16}},
                      KindCase{"restaurant", Kind::restaurant, {7, 1, 6, 2}},
                      KindCase{"disabled", Kind::disabled, {7, 1, 6, 1}},
                      KindCase{"toilets", Kind::toilets, {7, 0, 6, 0}},
                      KindCase{"parking", Kind::parking, {7, 0, 6, 0}},
                      KindCase{"carWash", Kind::carWash, {2, 1, 1, 0}},
                      KindCase{"bath", Kind::bath, {1, 0, 1, 0}},
                      KindCase{"babyBed", Kind::babyBed, {1, 1, 1, 0}},
                      KindCase{"postbox", Kind::postbox, {1, 0, 3, 1}},
                      KindCase{"fax", Kind::fax, {1, 1, 1, 4}},
                      KindCase{"snackCorner", Kind::snackCorner, {0, 1, 0, 1}},
                      KindCase{"coinShower", Kind::coinShower, {0, 0, 0, 2}},
                      KindCase{"lottery", Kind::lottery, {0, 0, 0, 1}},
                      KindCase{"drugstore", Kind::drugstore, {0, 0, 1, 0}},
                      KindCase{"restInn", Kind::restInn, {0, 0, 1, 0}},
                      KindCase{"cashDispenser", Kind::cashDispenser, {0, 0, 2, 0}},
                      KindCase{"coinLaundry", Kind::coinLaundry, {0, 0, 1, 2}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GuideTotalsTest, EachWindowHoldsItsNumberOfButtons) {
  EXPECT_EQ(cysaTable.buttons.size(), 47u);
  EXPECT_EQ(cypaTable.buttons.size(), 29u);
  EXPECT_EQ(tmsaTable.buttons.size(), 48u);
  EXPECT_EQ(tmpaTable.buttons.size(), 30u);
  EXPECT_TRUE(johoTable.buttons.empty());
}

// --- Texts whose blanks, brackets or digits are easy to get wrong ---

struct TextCase {
  const char* name;
  const GuideTable* table;
  std::string_view control;
  // Otherwise an index into boxLines, counted from 0.
  int line;  // -1: a label's text
  std::string_view text;
};

class ExactTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(ExactTextTest, StoredAsShown) {
  const TextCase& c = GetParam();
  if (c.line < 0) {
    const GuideLabel* label = findLabel(*c.table, c.control);
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text, c.text);
  } else {
    const sisetuButton* button = findButton(*c.table, c.control);
    ASSERT_TRUE(button);
    // Fatal, so that the index below cannot run past the lines of a shorter box.
    ASSERT_LT(static_cast<std::size_t>(c.line), button->boxLines().size());
    EXPECT_EQ(button->boxLines()[c.line], c.text);
  }
}

// The comparison is exact down to blanks and character width, so these strings must not be tidied.
// cysaBath has an ASCII "12" beside a full-width "６", and two tmsa parking lines end in a blank
// while the Ebina one does not.
INSTANTIATE_TEST_SUITE_P(
    Texts, ExactTextTest,
    ::testing::Values(
        TextCase{"cysaBath", &cysaTable, "Command3D17", 1,
                 "大人585円 小人（12才未満）257円 幼児（６才未満）無料 営業(11:00-21:00)"},
        TextCase{"cysaEnakyoParking", &cysaTable, "SSCommand24", 1, "下り 大型４３小型１６３"},
        TextCase{"cysaObasuteLacksFax", &cysaTable, "SSCommand3", 0,
                 "ＦＡＸサービス（姨捨ＳＡを除く）"},
        TextCase{"cypaHeading", &cypaTable, "Label1", -1, "＜ＰＡ＞  ＜所在区間＞   ＜サービス＞"},
        TextCase{"cypaSecondHeading", &cypaTable, "Label23", -1,
                 "＜ＰＡ＞  ＜所在区間＞   ＜サービス＞"},
        TextCase{"cypaObuseOneBlank", &cypaTable, "Label21", -1, "小布施P.A 須坂長野東 - 信州中野"},
        TextCase{"cypaSnackCorner", &cypaTable, "SSCommand29", 0,
                 "上下線 スナックコーナー（筑北 座光寺 内津峠（上り線）を除く）"},
        TextCase{"cypaKokeizanShell", &cypaTable, "SSCommand24", 0, "上り線 昭和シェル"},
        TextCase{"tmsaHeading", &tmsaTable, "Label1", -1,
                 "＜ＳＡ＞    ＜所在区間＞       ＜サービス＞"},
        TextCase{"tmsaFujikawaTrailingBlank", &tmsaTable, "SSCommand45", 0,
                 "上り 大型３４ 小型１０１ "},
        TextCase{"tmsaKaminogoTrailingBlank", &tmsaTable, "SSCommand48", 0,
                 "上り 大型１７４ 小型１２５ "},
        TextCase{"tmsaEbinaNoTrailingBlank", &tmsaTable, "SSCommand43", 0,
                 "上り 大型７５ 小型２９４ 兼用５２"},
        TextCase{"tmsaRestInnLodging", &tmsaTable, "SSCommand26", 1,
                 "宿泊 シングル6.000円 ツイン11.000円 和室16.000円(IN16:00 OUT10:00）"},
        TextCase{"tmsaRestInnEnquiries", &tmsaTable, "SSCommand26", 4,
                 "お問合せ＞ レストイン足柄 0550(83)8610"},
        TextCase{"tmsaMakinoharaSection", &tmsaTable, "Label5", -1,
                 "牧の原SA         吉田 － 相良牧の原"},
        TextCase{"tmpaLaundry", &tmpaTable, "SSCommand9", 0, "下り線 コイランドリー"},
        TextCase{"tmpaYuiOneDirection", &tmpaTable, "SSCommand16", 1, "桜えび しらす釜あげ"},
        TextCase{"johoNagano", &johoTable, "Label21", -1, "０２６(２４４）００１１"},
        TextCase{"johoGifu", &johoTable, "Label25", -1, "０５８(２７２）３６１１"},
        TextCase{"johoTokyoSpaced", &johoTable, "Label3", -1, "都  内  情  報"},
        TextCase{"johoKanagawaSpaced", &johoTable, "Label6", -1, "神 奈 川 情 報"},
        TextCase{"johoHachioji", &johoTable, "Label27", -1,
                 "八王子             ０４２６（３５）１６２０"},
        TextCase{"johoKofu", &johoTable, "Label28", -1,
                 "甲府                ０５５２（７５）１６２０"}),
    [](const auto& info) { return std::string(info.param.name); });

// --- The traffic-information list ---

TEST(JohoTableTest, LeftBlockIsTwelveRowsOfNameAndNumber) {
  for (int row = 0; row < 12; ++row) {
    // Names run from Label2 to Label13 and numbers from Label14 to Label25, always 12 apart: row 0
    // pairs Label2 with Label14, row 11 pairs Label13 with Label25.
    const std::string name = "Label" + std::to_string(2 + row);
    const std::string number = "Label" + std::to_string(14 + row);
    const GuideLabel* nameLabel = findLabel(johoTable, name);
    const GuideLabel* numberLabel = findLabel(johoTable, number);
    ASSERT_TRUE(nameLabel && numberLabel) << name;
    EXPECT_EQ(nameLabel->place.left, 360) << name;
    EXPECT_EQ(numberLabel->place.left, 2280) << number;
    EXPECT_EQ(nameLabel->place.top, 960 + 360 * row) << name;
    EXPECT_EQ(numberLabel->place.top, nameLabel->place.top) << number;
    // Row 4 is Label6, the only wider name of the block.
    EXPECT_EQ(nameLabel->place.width, row == 4 ? 1815 : 1695) << name;
    EXPECT_FALSE(hasAsciiDigit(numberLabel->text)) << number;
  }
}

TEST(JohoTableTest, RightBlockLinesUpPlaceAndNumber) {
  // Label30 is left out because it is a heading, checked in the next test.
  const std::vector<std::pair<std::string_view, int>> entries = {
      {"Label27", 960},  {"Label28", 1320}, {"Label29", 1680}, {"Label31", 2760},
      {"Label32", 3120}, {"Label33", 3480}, {"Label34", 3840}, {"Label35", 4200},
      {"Label36", 4560}, {"Label37", 4920}};
  for (const auto& [name, top] : entries) {
    const GuideLabel* label = findLabel(johoTable, name);
    ASSERT_TRUE(label) << name;
    EXPECT_EQ(label->place.left, 4560) << name;
    EXPECT_EQ(label->place.top, top) << name;
    // Sixteen blanks after a place of two characters, thirteen after one of three.
    const std::size_t blank = label->text.find(' ');
    // The blanks bring the numbers into line by counting a kanji as three blanks wide. "甲府" ends
    // at byte 6, so 2 characters and 16 blanks; "八王子" ends at byte 9, so 3 characters and 13
    // blanks. Both come to 22.
    const std::size_t placeChars = blank / 3;  // UTF-8: three bytes a kanji
    EXPECT_EQ(blanksAfterName(label->text), placeChars == 2 ? 16u : 13u) << name;
    EXPECT_FALSE(hasAsciiDigit(label->text)) << name;
  }
  // Three headings, twelve rows of two, ten entries.
  EXPECT_EQ(johoTable.labels.size(), 3u + 24u + 10u);
}

TEST(JohoTableTest, HeadingsAreFramedAndColoured) {
  const std::vector<std::pair<std::string_view, TextColour>> headings = {
      {"Label1", fixedColour(255, 0, 0)},
      {"Label26", fixedColour(0, 0, 255)},
      {"Label30", fixedColour(255, 255, 0)}};
  for (const auto& [name, colour] : headings) {
    const GuideLabel* label = findLabel(johoTable, name);
    ASSERT_TRUE(label) << name;
    EXPECT_TRUE(label->framed) << name;
    EXPECT_EQ(label->colour, colour) << name;
    EXPECT_EQ(label->place.height, 375) << name;
  }
  for (const GuideLabel& label : johoTable.labels) {
    // The height of 375 singles out the headings; labels of any other height must have no frame.
    if (label.place.height == 375) continue;
    EXPECT_FALSE(label.framed) << label.name;
  }
}

}  // namespace
}  // namespace tavrino::areas
