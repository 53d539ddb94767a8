/*
 * Checks the constant tables of buttons, marks and area icons against the interchange lists,
 * against each other and against fixed samples. Buttons lead to marks by number, and icons lead to
 * marks through the place names inside their texts, so a slipped row shows up as a broken link or
 * a wrong position. Mark numbers start at 1 while the table starts at 0, hence the repeated minus
 * one. Positions are in twips, and the text checks count bytes, with three for a full-width
 * character.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "common/ic_list.h"
#include "map/map_buttons.h"
#include "map/map_icons.h"
#include "map/map_marks.h"

namespace tavrino {
namespace {

// Searches by the button's own number, not its row: numbers start at 2. An unknown number throws,
// which fails the test before the end iterator is dereferenced.
const IcButton& buttonNamed(int number) {
  const auto* it = std::find_if(kIcButtons.begin(), kIcButtons.end(),
                                [number](const IcButton& b) { return b.button == number; });
  if (it == kIcButtons.end()) throw std::out_of_range("no such button");
  return *it;
}

struct ButtonCase {
  int button;
  std::string_view caption;
  Place place;
  int mark;
  Place markPlace;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ButtonCase. Failures then show the button instead of raw bytes.
void PrintTo(const ButtonCase& c, std::ostream* out) { *out << "Command" << c.button; }

class ButtonRowTest : public ::testing::TestWithParam<ButtonCase> {};

TEST_P(ButtonRowTest, DrivesItsMarkAtItsPlace) {
  const ButtonCase& want = GetParam();
  const IcButton& button = buttonNamed(want.button);
  EXPECT_EQ(button.caption, want.caption);
  EXPECT_EQ(button.place, want.place);
  EXPECT_EQ(button.mark, want.mark);
  EXPECT_EQ(kMarkPlaces[button.mark - 1], want.markPlace);
}

// The samples take in the tops and ends of columns and both sides of the change of road, 43 to 44.
// Buttons 43 and 72 share mark 42, since both roads reach 小牧.
INSTANTIATE_TEST_SUITE_P(BothRoads, ButtonRowTest,
                         ::testing::Values(ButtonCase{2, "高井戸", {0, 240}, 1, {9360, 3720}},
                                           ButtonCase{3, "調布", {0, 480}, 2, {9120, 3600}},
                                           ButtonCase{5, "八王子", {0, 960}, 4, {8760, 3600}},
                                           ButtonCase{15, "韮崎", {0, 3360}, 14, {6000, 3120}},
                                           ButtonCase{16, "須玉", {600, 240}, 15, {6000, 3000}},
                                           ButtonCase{24, "松本", {600, 2160}, 23, {4800, 1440}},
                                           ButtonCase{30, "中野", {1200, 240}, 29, {6600, 240}},
                                           ButtonCase{43, "小牧", {1200, 3360}, 42, {1920, 3240}},
                                           ButtonCase{44, "東京", {0, 3840}, 43, {9360, 3960}},
                                           ButtonCase{45, "川崎", {0, 4080}, 44, {9240, 3960}},
                                           ButtonCase{54, "清水", {600, 3840}, 53, {6240, 4800}},
                                           ButtonCase{64, "三ヶ日", {1200, 3840}, 63, {3720, 5280}},
                                           ButtonCase{71, "春日井", {1200, 5520}, 70, {2160, 3600}},
                                           ButtonCase{72, "小牧", {1200, 5760}, 42, {1920, 3240}}));

// Every row against the lists and the layout rule: a slipped row breaks one of them.
TEST(IcButtons, FollowTheListsAndTheColumns) {
  // Stops here on a wrong size, because the loop indexes both lists by the button's row.
  ASSERT_EQ(kIcButtons.size(), cyIcList.size() + tmIcList.size());
  for (std::size_t i = 0; i < kIcButtons.size(); ++i) {
    const IcButton& b = kIcButtons[i];
    SCOPED_TRACE(b.name);
    const bool chuo = i < cyIcList.size();
    // Entries count from 1 again on the second road: with 42 names in the first list, row 42 is
    // entry 1 of the Tomei.
    const int entry = static_cast<int>(chuo ? i : i - cyIcList.size()) + 1;
    EXPECT_EQ(b.road, chuo ? Road::Chuo : Road::Tomei);
    EXPECT_EQ(b.entry, entry);
    EXPECT_EQ(b.name, chuo ? cyIcList[i] : tmIcList[i - cyIcList.size()]);
    EXPECT_EQ(b.button, static_cast<int>(i) + 2);
    // The last button would get mark 71 by the rule, but there are only 70 marks and it reuses the
    // junction's.
    EXPECT_EQ(b.mark, b.button == 72 ? 42 : b.button - 1);
    // Chuo: 14 a column from top 240; Tomei: 10 a column from top 3840.
    const int perColumn = chuo ? 14 : 10;
    const int column = (entry - 1) / perColumn;
    const int row = (entry - 1) % perColumn;
    // Button 54 is Tomei entry 11: column 1, row 0, so 600, 3840. Button 72 is entry 29: column 2,
    // row 8, so 1200 and 3840 + 1920 = 5760.
    EXPECT_EQ(b.place, (Place{600 * column, (chuo ? 240 : 3840) + 240 * row}));
    // A caption is a short form of the name, cut from it.
    EXPECT_NE(b.name.find(b.caption), std::string_view::npos);
    // The limit is three full-width characters, 9 bytes in UTF-8; 三ヶ日 just fits.
    EXPECT_LE(b.caption.size(), 3 * std::string_view("あ").size());
  }
}

TEST(IcButtons, CaptionsAreAllThereAndOnlyKomakiTwice) {
  // A multiset keeps the repeated caption, so the size still equals the number of buttons.
  std::multiset<std::string_view> captions;
  for (const IcButton& b : kIcButtons) captions.insert(b.caption);
  EXPECT_EQ(captions.size(), 71u);
  for (std::string_view caption : captions)
    EXPECT_EQ(captions.count(caption), caption == "小牧" ? 2u : 1u) << caption;
}

TEST(MarkPlaces, SeventyDistinctPlacesWithElevenOverlappingPairs) {
  // A repeated place would collapse in the set and leave it smaller than the mark count.
  std::set<std::pair<int, int>> places;
  for (const Place& p : kMarkPlaces) places.insert({p.left, p.top});
  EXPECT_EQ(places.size(), static_cast<std::size_t>(kMarkCount));

  // Two squares overlap when both offsets are below the side; touching edges do not count. Marks
  // 14 and 15 share their left and differ by 120 in top, so they overlap, while 1 and 2 are 240
  // apart in left and do not. Starting b after a lists each pair once, lower number first.
  std::set<std::pair<int, int>> overlapping;
  for (int a = 0; a < kMarkCount; ++a)
    for (int b = a + 1; b < kMarkCount; ++b)
      if (std::abs(kMarkPlaces[a].left - kMarkPlaces[b].left) < kMarkSide &&
          std::abs(kMarkPlaces[a].top - kMarkPlaces[b].top) < kMarkSide)
        overlapping.insert({a + 1, b + 1});
  const std::set<std::pair<int, int>> expected = {{2, 3},   {14, 15}, {15, 16}, {22, 23},
                                                  {28, 29}, {38, 39}, {43, 44}, {50, 51},
                                                  {57, 58}, {58, 59}, {67, 68}};
  EXPECT_EQ(overlapping, expected);
}

TEST(AreaIcons, CountsByRoadAndKind) {
  // Indexing a missing pair yields 0, so an absent kind fails its count. The four counts add up to
  // 48, which leaves no icon outside them.
  std::map<std::pair<Road, AreaKind>, int> counts;
  for (const AreaIcon& icon : kAreaIcons) ++counts[{icon.road, icon.kind}];
  EXPECT_EQ(kAreaIcons.size(), 48u);
  EXPECT_EQ((counts[{Road::Chuo, AreaKind::SA}]), 7);
  EXPECT_EQ((counts[{Road::Chuo, AreaKind::PA}]), 19);
  EXPECT_EQ((counts[{Road::Tomei, AreaKind::SA}]), 6);
  EXPECT_EQ((counts[{Road::Tomei, AreaKind::PA}]), 16);
}

TEST(AreaIcons, NumberedWithoutTheLegendDots) {
  int expected = 1;
  for (const AreaIcon& icon : kAreaIcons) {
    // 25 icons come before the gap and 23 after it, so the numbers run to 50. The first road ends
    // at 28, just past the gap.
    if (expected == 26) expected = 28;  // Image26 and Image27 are the legend
    EXPECT_EQ(icon.image, expected++);
    EXPECT_EQ(icon.road, icon.image <= 28 ? Road::Chuo : Road::Tomei) << icon.image;
  }
}

TEST(AreaIcons, KindTitleAndTextAgree) {
  for (const AreaIcon& icon : kAreaIcons) {
    SCOPED_TRACE(icon.text);
    const bool sa = icon.kind == AreaKind::SA;
    EXPECT_EQ(icon.title, sa ? "ＳＡ情報" : "ＰＡ情報");
    EXPECT_NE(icon.text.find(sa ? "ＳＡ" : "ＰＡ"), std::string_view::npos);
    // The blanks here are half-width, and LieBetweenTheMarksTheirTextsName splits the place names
    // at them.
    EXPECT_TRUE(icon.text.ends_with(" 間）") || icon.text.ends_with(" 間 上り線）"));
  }
}

TEST(AreaIcons, EightTextsHaveAHalfWidthBlankBeforeTheBracket) {
  std::set<int> withBlank;
  for (const AreaIcon& icon : kAreaIcons)
    if (icon.text.find(" （") != std::string_view::npos) withBlank.insert(icon.image);
  // The blank is part of the stored text, so tidying one away breaks this set.
  EXPECT_EQ(withBlank, (std::set<int>{1, 3, 8, 11, 13, 15, 19, 22}));
}

TEST(AreaIcons, EveryAreaOnce) {
  std::set<std::string_view> areas;
  for (const AreaIcon& icon : kAreaIcons) {
    const std::string_view kind = icon.kind == AreaKind::SA ? "ＳＡ" : "ＰＡ";
    // The key runs from the start through the kind, such as 石川ＰＡ, so an ＳＡ and a ＰＡ of the same
    // name stay apart.
    areas.insert(icon.text.substr(0, icon.text.find(kind) + kind.size()));
  }
  EXPECT_EQ(areas.size(), kAreaIcons.size());
}

// The icons lie over the marks of the places they are near: 29 of them overlap one.
TEST(AreaIcons, TwentyNineOverlapAMark) {
  constexpr int kCell = 72;
  int overlapping = 0;
  for (const AreaIcon& icon : kAreaIcons) {
    // any_of adds at most 1, so an icon over several marks still counts once.
    overlapping += std::any_of(kMarkPlaces.begin(), kMarkPlaces.end(), [&](const Place& mark) {
      return icon.place.left < mark.left + kMarkSide && mark.left < icon.place.left + kCell &&
             icon.place.top < mark.top + kMarkSide && mark.top < icon.place.top + kCell;
    });
  }
  EXPECT_EQ(overlapping, 29);
}

struct TextCase {
  int image;
  std::string_view text;
};

void PrintTo(const TextCase& c, std::ostream* out) { *out << "Image" << c.image; }

class IconTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(IconTextTest, ByteForByte) {
  // GetParam is static, which is why the lambda needs no capture.
  const auto* icon = std::find_if(kAreaIcons.begin(), kAreaIcons.end(),
                                  [](const AreaIcon& i) { return i.image == GetParam().image; });
  ASSERT_NE(icon, kAreaIcons.end());
  EXPECT_EQ(icon->text, GetParam().text);
}

// Chosen for their differences: with and without the blank before the bracket, one ending in 上り線,
// and the images on both sides of the change of road, 28 and 29.
INSTANTIATE_TEST_SUITE_P(Spellings, IconTextTest,
                         ::testing::Values(TextCase{1, "石川ＰＡ （国立府中 八王子 間）"},
                                           TextCase{5, "初狩ＰＡ（大月ＪＣＴ 勝沼 間）"},
                                           TextCase{24, "虎渓山ＰＡ（土岐 多治見 間 上り線）"},
                                           TextCase{28, "小布施ＰＡ（須坂 中野 間）"},
                                           TextCase{29, "港北ＰＡ（川崎 横浜 間）"},
                                           TextCase{30, "海老名ＳＡ（横浜 厚木 間）"},
                                           TextCase{31, "仲井ＰＡ（秦野仲井 大井松田 間）"},
                                           TextCase{50, "守山ＰＡ（名古屋 春日井 間）"}));

// The mark of a place a text names; texts shorten some names and name junctions.
int markOf(Road road, std::string_view place) {
  // Maps the spelling in a text to the name in the button table; a place not listed here is looked
  // up as it stands.
  static const std::map<std::string_view, std::string_view> spelled = {
      {"川崎", "東名川崎"},     {"須坂", "須坂長野東"}, {"中野", "信州中野"},
      {"秦野仲井", "秦野中井"}, {"大月ＪＣＴ", "大月"}, {"岡谷ＪＣＴ", "岡谷"}};
  if (const auto it = spelled.find(place); it != spelled.end()) place = it->second;
  for (const IcButton& b : kIcButtons)
    if (b.road == road && b.name == place) return b.mark;
  // Marks start at 1, so 0 can stand for not found; the caller must check it before indexing.
  return 0;
}

// Each icon sits on the stretch between the two places its text names: a row whose place
// slipped against its text, or a mark that slipped, lands elsewhere.
TEST(AreaIcons, LieBetweenTheMarksTheirTextsName) {
  constexpr int kCell = 72;
  constexpr int kPicture = 90;  // 6 pixels
  for (const AreaIcon& icon : kAreaIcons) {
    SCOPED_TRACE(icon.text);
    // The bracket takes 3 bytes in UTF-8, so this starts at the first place name.
    const std::string_view between = icon.text.substr(icon.text.find("（") + 3);
    const std::size_t blank = between.find(' ');
    const std::string_view from = between.substr(0, blank);
    // For 国立府中 八王子 間 the blanks are at bytes 12 and 22, so the second name starts at 13 and is 22
    // - 12 - 1 = 9 bytes long. Anything after the second blank is ignored.
    const std::string_view to = between.substr(blank + 1, between.find(' ', blank + 1) - blank - 1);
    const int a = markOf(icon.road, from);
    const int b = markOf(icon.road, to);
    ASSERT_NE(a, 0) << from;
    ASSERT_NE(b, 0) << to;
    const Place pa = kMarkPlaces[a - 1];
    const Place pb = kMarkPlaces[b - 1];
    // The two marks span a box, widened by one cell on each side, and the icon has to touch it.
    // Min and max are needed because a road may run either way: with the smaller left at 6000, the
    // picture's right edge must reach 5928.
    EXPECT_GE(icon.place.left + kPicture, std::min(pa.left, pb.left) - kCell);
    EXPECT_LE(icon.place.left, std::max(pa.left, pb.left) + kMarkSide + kCell);
    EXPECT_GE(icon.place.top + kPicture, std::min(pa.top, pb.top) - kCell);
    EXPECT_LE(icon.place.top, std::max(pa.top, pb.top) + kMarkSide + kCell);
  }
}

}  // namespace
}  // namespace tavrino
