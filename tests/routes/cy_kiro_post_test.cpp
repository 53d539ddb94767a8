/*
 * Pins distances over the Chuo road's tree of a trunk and branches, on which an interchange is
 * placed by a line and a post in tenths of a km. The parameterised cases check cyDistance through
 * its printed text and in both directions. The plain tests check the posts themselves: which names
 * have one, and that they climb along each line in list order.
 */
#include "routes/chuo/cy_kiro_post.h"

#include <gtest/gtest.h>

#include "common/ic_list.h"
#include "common/text_forms.h"

namespace tavrino {
namespace {

struct DistanceCase {
  const char* from;
  const char* to;
  const char* text;
};

class CyDistanceTest : public ::testing::TestWithParam<DistanceCase> {};

TEST_P(CyDistanceTest, FollowsThePathOnTheTree) {
  const auto& [from, to, text] = GetParam();
  ASSERT_TRUE(cyDistance(from, to));
  EXPECT_EQ(kyoriTextOfTenths(*cyDistance(from, to)), text) << from << " -> " << to;
  EXPECT_EQ(cyDistance(to, from), cyDistance(from, to));
}

INSTANTIATE_TEST_SUITE_P(
    Examples, CyDistanceTest,
    ::testing::Values(
        DistanceCase{"八王子", "松本", "182.1"}, DistanceCase{"調布", "河口湖", "86.2"},
        // One branch: the difference of the offsets, never their sum.
        DistanceCase{"都留", "河口湖", "16.3"}, DistanceCase{"岡谷", "信州中野", "99.5"},
        // Next to a junction is not at it.
        DistanceCase{"大月", "都留", "7.2"}, DistanceCase{"大月", "勝沼", "19.7"},
        DistanceCase{"諏訪", "岡谷", "13.8"}, DistanceCase{"岡谷", "伊北", "17.6"},
        DistanceCase{"諏訪", "伊北", "24.0"}, DistanceCase{"都留", "勝沼", "24.9"},
        // Branch to branch over both junctions.
        DistanceCase{"都留", "岡谷", "120.6"}, DistanceCase{"河口湖", "信州中野", "236.4"},
        DistanceCase{"須坂長野東", "河口湖", "224.9"}, DistanceCase{"八王子", "岡谷", "160.0"},
        DistanceCase{"高井戸", "諏訪", "172.0"}, DistanceCase{"土岐", "瑞浪", "4.5"},
        DistanceCase{"高井戸", "小牧", "351.2"}, DistanceCase{"高井戸", "都留", "77.6"},
        DistanceCase{"高井戸", "信州中野", "285.3"}, DistanceCase{"豊科", "都留", "150.0"},
        DistanceCase{"松本", "小牧", "194.9"}, DistanceCase{"伊那", "信州中野", "126.6"},
        DistanceCase{"飯田", "河口湖", "202.6"}, DistanceCase{"信州中野", "園原", "187.4"}));

TEST(CyKiroPostTest, PlacesEveryInterchangeAndNothingElse) {
  for (std::string_view name : cyIcList) EXPECT_TRUE(cyKiroPost(name)) << name;
  EXPECT_FALSE(cyKiroPost("大月ＪＣＴ"));
  EXPECT_FALSE(cyKiroPost("東京"));
  EXPECT_FALSE(cyKiroPost(""));
  EXPECT_FALSE(cyDistance("高井戸", "名古屋"));
  EXPECT_EQ(cyKiroPost("小牧")->line, CyLine::Trunk);
  EXPECT_EQ(cyKiroPost("小牧")->km, 3512);
}

TEST(CyKiroPostTest, PostsRiseAlongEveryLine) {
  // A post out of order would put an interchange on the wrong side of its neighbour.
  int last[3] = {-1, 0, 0};
  for (std::string_view name : cyIcList) {
    const CyPlace place = *cyKiroPost(name);
    // Each line keeps its own last post. The first slot starts at -1 so that a post of 0 passes;
    // the other two need a post above 0.
    int& previous = last[static_cast<int>(place.line)];
    EXPECT_GT(place.km, previous) << name;
    previous = place.km;
  }
}

}  // namespace
}  // namespace tavrino
