/*
 * Checks the Tomei table's texts, first by example trips through test::expectTrip and then by
 * sweeps over all pairs in tmIcList. The sweeps cover which pairs exist, the form of the texts,
 * distances that add up and tolls that rise. The last two use positions in tmIcList as the order
 * along the road, so moving a name in that list breaks them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/ic_list.h"
#include "common/route_table.h"
#include "common/text_forms.h"
#include "trip_case.h"

namespace tavrino {
namespace {

using test::TripCase;

class TomeiTripTest : public ::testing::TestWithParam<TripCase> {};

TEST_P(TomeiTripTest, ShowsTheTextsOfThePair) { test::expectTrip(tmTable(), GetParam()); }

// A time past 24 hours starts again from zero: 小牧 to 東京 at 10 km/h takes 34.67 hours, that is
// 34:40, and shows 10:40.
INSTANTIATE_TEST_SUITE_P(
    Examples, TomeiTripTest,
    ::testing::Values(
        TripCase{"東京", "東名川崎", "7.6", " 350"},
        TripCase{"東京", "名古屋", "325.5", " 6950", "80", "04:04"},
        TripCase{"東京", "小牧", "346.7", " 7350", "100", "03:28"},
        TripCase{"小牧", "東京", "346.7", " 7350", "80", "04:20"},
        TripCase{"小牧", "東京", "346.7", " 7350", "10", "10:40"},
        TripCase{"豊田", "東名三好", "5.0", " 300"}, TripCase{"東京", "浜松", "230.0", " 5250"},
        TripCase{"厚木", "東京", "35.0", " 1200"}, TripCase{"小牧", "名古屋", "21.2", " 700"},
        TripCase{"菊川", "掛川", "6.0", " 300"}, TripCase{"掛川", "菊川", "6.0", " 300"},
        TripCase{"名古屋", "春日井", "12.1", " 450"}, TripCase{"東名川崎", "横浜", "12.1", " 500"},
        TripCase{"横浜", "厚木", "15.3", " 600"}, TripCase{"吉田", "菊川", "16.2", " 550"},
        TripCase{"春日井", "東京", "337.6", " 7150"}, TripCase{"秦野中井", "東京", "50.1", " 1600"},
        TripCase{"秦野中井", "沼津", "53.2", " 1500"}, TripCase{"清水", "三ヶ日", "103.3", " 2750"},
        TripCase{"沼津", "音羽蒲郡", "176.9", " 4150"}));

int toll(std::string_view start, std::string_view destination) {
  // The pair must exist and its text must be an amount; stoi skips the leading space, so " 350"
  // gives 350.
  return std::stoi(tmTable().find(start, destination)->ryoukinText);
}

TEST(TomeiTableTest, HoldsEveryOrderedPairOfTomeiInterchangesOnly) {
  // 29 names with 28 destinations each: 29 * 28 = 812.
  EXPECT_EQ(test::expectEveryOrderedPair(tmTable()), 812);
  // 小牧's Tomei row reaches no Chuo interchange; neither row has empty or foreign names.
  for (std::string_view chuo : cyIcList) EXPECT_FALSE(tmTable().find("小牧", chuo)) << chuo;
  EXPECT_FALSE(tmTable().find("東京", ""));
  EXPECT_FALSE(tmTable().find("", "東京"));
  EXPECT_FALSE(tmTable().find("東京 ", "小牧"));
  EXPECT_FALSE(tmTable().find("三ケ日", "東京")) << "ケ is not ヶ";
}

TEST(TomeiTableTest, TextsHaveTheirForms) {
  for (std::string_view a : tmIcList)
    for (std::string_view b : tmIcList) {
      if (a == b) continue;
      const RouteTexts texts = *tmTable().find(a, b);
      EXPECT_TRUE(strictNumber(texts.kyoriText)) << texts.kyoriText;
      // Stops the test before the index below could run off a short text; "7.6" is the shortest
      // form with one decimal.
      ASSERT_GE(texts.kyoriText.size(), 3u);
      EXPECT_EQ(texts.kyoriText[texts.kyoriText.size() - 2], '.') << texts.kyoriText;
      ASSERT_EQ(texts.ryoukinText.front(), ' ');
      // Printing the parsed toll again must give the text after its one space, which rules out a
      // second space, leading zeros and anything trailing.
      EXPECT_EQ(std::to_string(toll(a, b)), texts.ryoukinText.substr(1));
      EXPECT_EQ(tmTable().find(b, a), texts) << a << " <-> " << b;
    }
}

TEST(TomeiTableTest, DistancesAddUpAlongTheLine) {
  // A slipped km post breaks the sum at its place.
  for (std::size_t a = 0; a < tmIcList.size(); ++a)
    for (std::size_t b = a + 1; b < tmIcList.size(); ++b)
      for (std::size_t c = b + 1; c < tmIcList.size(); ++c) {
        const auto km = [](std::size_t x, std::size_t y) {
          // Rounding to whole tenths removes the floating-point error, so sums compare exactly: 東京
          // to 名古屋 to 小牧 is 3255 + 212 = 3467.
          return std::lround(headNumber(tmTable().find(tmIcList[x], tmIcList[y])->kyoriText) * 10);
        };
        EXPECT_EQ(km(a, c), km(a, b) + km(b, c)) << tmIcList[a] << tmIcList[b] << tmIcList[c];
      }
}

TEST(TomeiTableTest, TollsRiseStrictlyAwayFromEveryStart) {
  int lowest = 1 << 30, highest = 0;
  for (std::size_t a = 0; a < tmIcList.size(); ++a)
    for (std::size_t b = 0; b < tmIcList.size(); ++b) {
      if (a == b) continue;
      const int t = toll(tmIcList[a], tmIcList[b]);
      lowest = std::min(lowest, t);
      highest = std::max(highest, t);
      EXPECT_EQ(t % 50, 0) << tmIcList[a] << " -> " << tmIcList[b];
      // The next interchange further away from a costs more.
      const std::size_t further = b > a ? b + 1 : b - 1;
      // At either end there is no interchange further out; for b = 0 the subtraction above has
      // wrapped round. The range and the multiple of 50 are already checked by then, so end pairs
      // still count.
      if (b == 0 || further >= tmIcList.size()) continue;
      EXPECT_LT(t, toll(tmIcList[a], tmIcList[further]))
          << tmIcList[a] << " -> " << tmIcList[b] << " / " << tmIcList[further];
    }
  EXPECT_EQ(lowest, 300);
  EXPECT_EQ(highest, 7350);
}

}  // namespace
}  // namespace tavrino
