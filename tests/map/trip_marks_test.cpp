/*
 * Checks tripMarks(), which turns the names of a start and a destination into the marks to light.
 * A table covers pairs, empty names, equal ends and near misses; a loop over kIcButtons then tries
 * each button's name alone, at either end.
 */
#include "map/trip_marks.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "common/ic_list.h"
#include "map/map_buttons.h"

namespace tavrino {
namespace {

// The views point at string literals, so they stay valid however long gtest keeps the cases.
struct TripMarksCase {
  std::string_view start;
  std::string_view destination;
  std::vector<int> marks;
};

class TripMarksTest : public ::testing::TestWithParam<TripMarksCase> {};

TEST_P(TripMarksTest, LightsTheStartAndTheDestination) {
  // Vectors compare in order, so {4, 23} and {23, 4} are different answers.
  EXPECT_EQ(tripMarks(GetParam().start, GetParam().destination), GetParam().marks);
}

// Swapping 八王子 and 松本 swaps their marks, but 小牧 (42) stands before 東京 (43) in both directions.
INSTANTIATE_TEST_SUITE_P(
    Trips, TripMarksTest,
    ::testing::Values(TripMarksCase{"", "", {}}, TripMarksCase{"八王子", "松本", {4, 23}},
                      TripMarksCase{"松本", "八王子", {23, 4}}, TripMarksCase{"信州中野", "", {29}},
                      TripMarksCase{"", "信州中野", {29}}, TripMarksCase{"東京", "小牧", {42, 43}},
                      TripMarksCase{"小牧", "東京", {42, 43}}, TripMarksCase{"小牧", "小牧", {42}},
                      TripMarksCase{"八王子", "八王子", {4}},
                      TripMarksCase{"名古屋", "春日井", {69, 70}}, TripMarksCase{"高井戸", "", {1}},
                      TripMarksCase{"", "春日井", {70}}, TripMarksCase{"小牧東", "河口湖", {41, 9}},
                      // One from each road: the command does not look at the road.
                      TripMarksCase{"大月", "御殿場", {7, 49}},
                      // Exact equality only.
                      TripMarksCase{"国立", "東名川崎 ", {}},
                      TripMarksCase{"高井戸 ", "東京", {43}}, TripMarksCase{"ｺﾏｷ", "Komaki", {}}));

// Every interchange of both lists lights exactly the mark its button drives.
TEST(TripMarks, EachInterchangeLightsTheMarkOfItsButton) {
  for (const IcButton& button : kIcButtons) {
    EXPECT_EQ(tripMarks(button.name, ""), std::vector<int>{button.mark}) << button.name;
    EXPECT_EQ(tripMarks("", button.name), std::vector<int>{button.mark}) << button.name;
  }
}

}  // namespace
}  // namespace tavrino
