/*
 * Checks the Chuo table's distance and toll texts, first by examples and then by sweeps over all
 * its interchanges. The example suites go through test::expectTrip, which compares both texts and,
 * where a case gives one, the time worked out from the distance text. The sweeps compare distances
 * with cyDistance and turn tolls into numbers with yen, which sets aside the texts that are no
 * amount. They look up pairs without testing for a result, so they rely on every ordered pair of
 * different names being present, which HoldsEveryOrderedPairOfChuoInterchangesOnly checks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>

#include "common/ic_list.h"
#include "common/route_table.h"
#include "common/text_forms.h"
#include "routes/chuo/cy_kiro_post.h"
#include "trip_case.h"

namespace tavrino {
namespace {

using test::TripCase;
// Both of these start with a 0 that a number parser would accept, so they have to be recognised as
// whole texts before a toll is parsed.
constexpr const char* kFuka = "   0 /   0";
constexpr const char* kZero = "   0 ";

class ChuoTripTest : public ::testing::TestWithParam<TripCase> {};

// Texts are compared to the character: " 600 " and " 600" are different results, and so are "17"
// and "17.0".
TEST_P(ChuoTripTest, ShowsTheTextsOfThePair) { test::expectTrip(cyTable(), GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    FromTakaido, ChuoTripTest,
    ::testing::Values(TripCase{"高井戸", "八王子", "25.8", " 600 ", "80", "00:19"},
                      TripCase{"高井戸", "国立府中", "17", " 600", "80", "00:12"},
                      TripCase{"高井戸", "国立府中", "17", " 600", "100", "00:10"},
                      TripCase{"高井戸", "園原", "266.3", kFuka, "80", "03:19"},
                      TripCase{"高井戸", "調布", "7.7", " 600", "100", "00:04"},
                      TripCase{"高井戸", "小牧", "351.2", " 7700", "100", "03:30"},
                      TripCase{"高井戸", "小牧", "351.2", " 7700", "120", "02:55"},
                      TripCase{"高井戸", "小牧", "351.2", " 7700", "14.7", "23:53"},
                      TripCase{"高井戸", "諏訪", "172.0", " 4150", "80", "02:09"},
                      TripCase{"高井戸", "河口湖", "93.9", " 2500", "80", "01:10"},
                      TripCase{"高井戸", "松本", "207.9", " 4850", "90", "02:18"},
                      TripCase{"高井戸", "都留", "77.6", " 2050"},
                      TripCase{"高井戸", "信州中野", "285.3", " 6250"}));

// A pair can have different distance texts in its two directions: 国立府中 to 高井戸 is "17.0" here,
// while 高井戸 to 国立府中 is "17" in the suite above. Correcting one direction to match the other breaks
// a case.
INSTANTIATE_TEST_SUITE_P(
    FromChofuToKawaguchiko, ChuoTripTest,
    ::testing::Values(
        TripCase{"相模湖", "須坂長野東", "228.4", " 5100"},
        TripCase{"相模湖", "信州中野", "239.9", " 5300"},
        TripCase{"国立府中", "諏訪", "155", " 4150", "80", "01:56"},
        TripCase{"国立府中", "塩尻", "176", " 4550"},
        TripCase{"上野原", "信州中野", "235", " 5200", "80", "02:56"},
        TripCase{"都留", "河口湖", "16.3", kFuka, "80", "00:12"},
        TripCase{"河口湖", "都留", "16.3", kFuka, "80", "00:12"},
        TripCase{"調布", "園原", "258.6", kFuka}, TripCase{"国立府中", "園原", "249.3", kFuka},
        TripCase{"大月", "園原", "195.9", kFuka}, TripCase{"都留", "園原", "201.1", kFuka},
        TripCase{"河口湖", "園原", "217.4", kFuka},
        TripCase{"大月", "都留", "7.2", " 350", "80", "00:05"},
        TripCase{"大月", "河口湖", "23.5", " 750"}, TripCase{"都留", "勝沼", "24.9", " 800"},
        TripCase{"都留", "信州中野", "220.1", " 4950"},
        TripCase{"河口湖", "信州中野", "236.4", " 5250"},
        TripCase{"河口湖", "小牧", "302.3", " 6700"}, TripCase{"調布", "高井戸", "7.7", " 600"},
        TripCase{"国立府中", "高井戸", "17.0", " 600"},
        TripCase{"八王子", "高井戸", "25.8", " 600"},
        TripCase{"八王子", "松本", "182.1", " 4250", "100", "01:49"},
        TripCase{"相模湖", "上野原", "4.9", " 300"}, TripCase{"調布", "小牧", "343.5", " 7700"}));

// 韮崎 to 国立府中, 調布 and 高井戸 costs 3250 each time although the distance grows from 107.4 to 124.4;
// FlatTollToTheTokyoEnd checks this for the other starts.
INSTANTIATE_TEST_SUITE_P(
    FromKatsunumaToSuwa, ChuoTripTest,
    ::testing::Values(
        TripCase{"一宮御坂", "信州中野", "189", " 4400", "100", "01:53"},
        TripCase{"小淵沢", "信州中野", "137", " 3400", "100", "01:22"},
        TripCase{"勝沼", "園原", "176.2", kFuka, "80", "02:12"},
        TripCase{"諏訪", "園原", "94.3", kFuka, "60", "01:34"},
        TripCase{"勝沼", "一宮御坂", "6.2", " 300", "90", "00:04"},
        TripCase{"一宮御坂", "勝沼", "6.2", " 300"}, TripCase{"甲府南", "甲府昭和", "7.6", " 350"},
        TripCase{"甲府昭和", "甲府南", "7.6", " 350"},
        TripCase{"勝沼", "小牧", "261.1", " 5950", "90", "02:54"},
        TripCase{"甲府南", "上野原", "55.3", " 1550"},
        TripCase{"甲府南", "諏訪南", "55.3", " 1550"}, TripCase{"韮崎", "高井戸", "124.4", " 3250"},
        TripCase{"韮崎", "調布", "116.7", " 3250"}, TripCase{"韮崎", "国立府中", "107.4", " 3250"},
        TripCase{"諏訪", "河口湖", "123.1", " 3150", "90", "01:22"},
        TripCase{"韮崎", "河口湖", "75.5", " 2050"}, TripCase{"勝沼", "信州中野", "195.2", " 4500"},
        TripCase{"諏訪", "岡谷", "13.8", " 500", "80", "00:10"},
        TripCase{"諏訪", "伊北", "24.0", " 750", "100", "00:14"},
        TripCase{"諏訪", "国立府中", "155.0", " 4150", "90", "01:43"}));

// Times start again after 24 hours. 豊科 to 小牧 at 5 km/h takes 202.2 / 5 = 40.44 hours, that is
// 40:26, and shows 16:26; 信州中野 to 高井戸 at 10 km/h takes 28:31 and shows 04:31.
INSTANTIATE_TEST_SUITE_P(
    FromTheNaganoBranch, ChuoTripTest,
    ::testing::Values(TripCase{"岡谷", "高井戸", "185.8", " 4450", "80", "02:19"},
                      TripCase{"岡谷", "塩尻", "7.2", " 350", "90", "00:04"},
                      TripCase{"豊科", "小牧", "202.2", " 4900", "5", "16:26"},
                      TripCase{"松本", "園原", "110.0", kFuka, "80", "01:22"},
                      TripCase{"塩尻北", "須坂長野東", "74.1", " 2050"},
                      TripCase{"塩尻北", "信州中野", "85.6", " 2300"},
                      TripCase{"麻績", "高井戸", "238.4", " 5400", "80", "02:58"},
                      TripCase{"長野", "更埴", "6.9", " 350", "80", "00:05"},
                      TripCase{"信州中野", "上野原", "235", " 5200", "80", "02:56"},
                      TripCase{"信州中野", "一宮御坂", "189", " 4400", "80", "02:21"},
                      TripCase{"信州中野", "小淵沢", "137", " 3400", "80", "01:42"},
                      TripCase{"信州中野", "園原", "187.1", kFuka, "100", "01:52"},
                      TripCase{"麻績", "園原", "140.5", kFuka},
                      TripCase{"更埴", "園原", "159.1", kFuka},
                      TripCase{"長野", "園原", "166.0", kFuka},
                      TripCase{"須坂長野東", "園原", "175.9", kFuka},
                      TripCase{"信州中野", "高井戸", "285.3", " 6250", "10", "04:31"},
                      TripCase{"須坂長野東", "信州中野", "11.5", " 450"},
                      TripCase{"信州中野", "須坂長野東", "11.5", " 450"}));

// 園原 has ordinary tolls only with the interchanges after it in the list, such as 中津川 at 1050 both
// ways. Towards the earlier ones it shows kZero, and from them kFuka. The distance and the time
// are still given in these cases.
INSTANTIATE_TEST_SUITE_P(
    FromTheWesternArm, ChuoTripTest,
    ::testing::Values(
        TripCase{"伊北", "伊那", "9.5", " 400", "80", "00:07"},
        TripCase{"伊北", "園原", "70.3", kFuka, "100", "00:42"},
        TripCase{"園原", "高井戸", "266.3", kZero, "60", "04:26"},
        TripCase{"園原", "信州中野", "187.1", kZero, "80", "02:20"},
        TripCase{"園原", "中津川", "22", " 1050", "100", "00:13"},
        TripCase{"飯田", "小牧", "99.7", " 3000", "80", "01:14"},
        TripCase{"園原", "須坂長野東", "175.9", kZero}, TripCase{"伊那", "駒ヶ根", "15.1", " 550"},
        TripCase{"駒ヶ根", "伊那", "15.1", " 550"}, TripCase{"飯田", "高井戸", "251.5", " 5650"},
        TripCase{"伊那", "高井戸", "205.5", " 4800", "8", "01:41"},
        TripCase{"伊北", "甲府昭和", "82.8", " 2250"}, TripCase{"伊那", "中津川", "82.8", " 2600"},
        TripCase{"中津川", "恵那", "9.4", " 400", "80", "00:07"},
        TripCase{"多治見", "諏訪", "157.1", " 4100", "100", "01:34"},
        TripCase{"小牧", "高井戸", "351.2", " 7700", "80", "04:23"},
        TripCase{"小牧", "高井戸", "351.2", " 7700", "10", "11:07"},
        TripCase{"瑞浪", "土岐", "4.5", " 250", "80", "00:03"},
        TripCase{"中津川", "園原", "22.0", " 1050"}, TripCase{"恵那", "園原", "31.4", " 1300"},
        TripCase{"恵那", "多治見", "31.4", " 950"},
        TripCase{"中津川", "高井戸", "288.3", " 6600"}));

// Toll in yen, or nothing for a text that is no amount.
std::optional<int> yen(std::string_view start, std::string_view destination) {
  // The pair must be in the table, as the result of find is used unchecked; asking for a name with
  // itself would break this.
  const std::string text = cyTable().find(start, destination)->ryoukinText;
  // This has to come before stoi, which would read either text as 0 and let it pass as a toll of 0
  // yen. For real amounts stoi skips the leading space and stops at a trailing one, so " 600 "
  // gives 600.
  if (text == kFuka || text == kZero) return std::nullopt;
  return std::stoi(text);
}

// Whole tenths of a km, so that sums of distances can be compared exactly.
int tenths(std::string_view a, std::string_view b) { return *cyDistance(a, b); }

bool isBefore(std::string_view a, std::string_view b) { return *cyIndex(a) < *cyIndex(b); }

TEST(ChuoTableTest, HoldsEveryOrderedPairOfChuoInterchangesOnly) {
  // 42 names, each with the 41 others as destination: 42 * 41 = 1722.
  EXPECT_EQ(test::expectEveryOrderedPair(cyTable()), 1722);
  // 小牧 is on both roads, so it is left out here; the other Tomei names must not be reachable from
  // it in this table.
  for (std::string_view tomei : tmIcList)
    if (tomei != "小牧") {
      EXPECT_FALSE(cyTable().find("小牧", tomei)) << tomei;
    }
  EXPECT_FALSE(cyTable().find("高井戸", ""));
  EXPECT_FALSE(cyTable().find("駒ケ根", "伊那")) << "ケ is not ヶ";
}

TEST(ChuoTableTest, DistanceTextsAreTheModelsButForTheirOwn) {
  // Texts of their own: the model's value as a whole number, and 187.1 for 187.4.
  const std::set<std::pair<std::string_view, std::string_view>> own = {
      {"高井戸", "国立府中"}, {"国立府中", "諏訪"},     {"国立府中", "塩尻"},
      {"上野原", "信州中野"}, {"一宮御坂", "信州中野"}, {"小淵沢", "信州中野"},
      {"信州中野", "上野原"}, {"信州中野", "一宮御坂"}, {"信州中野", "小淵沢"},
      {"信州中野", "園原"},   {"園原", "信州中野"},     {"園原", "中津川"}};
  for (std::string_view a : cyIcList)
    for (std::string_view b : cyIcList) {
      if (a == b) continue;
      const std::string text = cyTable().find(a, b)->kyoriText;
      const std::string model = kyoriTextOfTenths(tenths(a, b));
      // The set holds ordered pairs. 高井戸 to 国立府中 is in it, but the way back is not and must equal
      // the model's "17.0".
      if (!own.contains({a, b})) {
        EXPECT_EQ(text, model) << a << " -> " << b;
      } else if (text.find('.') == std::string::npos) {
        // Adding ".0" to a whole number shows that only the form differs: "155" has to stand for a
        // model text of "155.0", not for a rounded 155.3.
        EXPECT_EQ(text + ".0", model) << a << " -> " << b;
      } else {
        EXPECT_EQ(text, "187.1") << a << " -> " << b;
      }
    }
}

TEST(ChuoTableTest, TollsAreTheSameBothWaysButAroundSonohara) {
  for (std::string_view a : cyIcList)
    for (std::string_view b : cyIcList) {
      if (a == b) continue;
      const std::string there = cyTable().find(a, b)->ryoukinText;
      const std::string back = cyTable().find(b, a)->ryoukinText;
      // Looking at the pair from the earlier interchange checks both directions at once: kFuka
      // going to 園原 and kZero coming back.
      if (b == "園原" && isBefore(a, b)) {
        EXPECT_EQ(there, kFuka) << a;
        EXPECT_EQ(back, kZero) << a;
      } else if (a == "高井戸" && b == "八王子") {
        EXPECT_EQ(there, " 600 ");
        EXPECT_EQ(back, " 600");
      } else if (!(a == "園原" && isBefore(b, a)) && !(b == "高井戸" && a == "八王子")) {
        // Leaves out the same special pairs met in reverse order, since the branches above have
        // already checked both of their texts. Without these conditions they would fail here, as
        // their two texts differ.
        EXPECT_EQ(there, back) << a << " <-> " << b;
      }
    }
  // The one unusable section beside 園原: 都留 and 河口湖, both ways.
  EXPECT_EQ(cyTable().find("都留", "河口湖")->ryoukinText, kFuka);
  EXPECT_EQ(cyTable().find("河口湖", "都留")->ryoukinText, kFuka);
}

TEST(ChuoTableTest, TollsAreAmountsInTheirRange) {
  int lowest = 1 << 30, highest = 0, unusable = 0, zero = 0;
  for (std::string_view a : cyIcList)
    for (std::string_view b : cyIcList) {
      if (a == b) continue;
      const std::string text = cyTable().find(a, b)->ryoukinText;
      // These two count texts before the loop skips them, so a pair that wrongly turns into a
      // no-amount text shows up in the totals even though it never reaches the range check.
      unusable += text == kFuka;
      zero += text == kZero;
      const auto amount = yen(a, b);
      if (!amount) continue;
      EXPECT_EQ(text.substr(0, 1), " ");
      EXPECT_EQ(*amount % 50, 0) << a << " -> " << b;
      lowest = std::min(lowest, *amount);
      highest = std::max(highest, *amount);
    }
  EXPECT_EQ(lowest, 250);    // 瑞浪 <-> 土岐
  EXPECT_EQ(highest, 7700);  // 高井戸, 調布, 国立府中 <-> 小牧
  // Ordered pairs: the 34 interchanges before 園原 as starts towards it, and 都留 with 河口湖 in both
  // directions. The 34 zeros below are the ways back from 園原.
  EXPECT_EQ(unusable, 34 + 2);
  EXPECT_EQ(zero, 34);
}

TEST(ChuoTableTest, FlatTollToTheTokyoEnd) {
  // 高井戸, 調布 and 国立府中 cost the same from every other start; among them and
  // 八王子 every toll is 600.
  const std::string_view flat[] = {"高井戸", "調布", "国立府中"};
  for (std::string_view a : cyIcList) {
    // The three flat destinations are skipped as starts because a name has no entry with itself.
    // 園原 is skipped because its texts towards them are no amounts, and two empty results would
    // compare equal without proving anything.
    if (std::ranges::find(flat, a) != std::end(flat) || a == "園原") continue;
    EXPECT_EQ(yen(a, "調布"), yen(a, "高井戸")) << a;
    EXPECT_EQ(yen(a, "国立府中"), yen(a, "高井戸")) << a;
  }
  const std::string_view zone[] = {"高井戸", "調布", "国立府中", "八王子"};
  for (std::string_view a : zone)
    for (std::string_view b : zone)
      if (a != b) {
        EXPECT_EQ(yen(a, b), 600) << a << " -> " << b;
      }
}

TEST(ChuoTableTest, TollsRiseAlongEveryDirectionFromAStart) {
  // b lies on the way from a to c: c costs more, but within the flat zone at the
  // Tokyo end (with 八王子 when the start is in it).
  const auto inZone = [](std::string_view start, std::string_view x) {
    // 八王子 shares the flat toll only for a start inside the zone. From 高井戸 it costs 600 like 調布,
    // but from 韮崎 it has to cost less than 国立府中.
    const bool startInZone =
        start == "高井戸" || start == "調布" || start == "国立府中" || start == "八王子";
    return x == "高井戸" || x == "調布" || x == "国立府中" || (startInZone && x == "八王子");
  };
  for (std::string_view a : cyIcList)
    for (std::string_view b : cyIcList)
      for (std::string_view c : cyIcList) {
        // b is on the way exactly when the two legs add up to the whole. From 高井戸 to 松本 by 八王子,
        // 258 + 1821 = 2079, so it counts. From 都留 to 勝沼 by 大月, 72 + 197 = 269 against 249, so it
        // does not, because that trip turns off before 大月.
        if (a == b || b == c || a == c || tenths(a, b) + tenths(b, c) != tenths(a, c)) continue;
        const auto near = yen(a, b), far = yen(a, c);
        // A text without an amount has no place in the order, so triples with such a toll at
        // either end are passed over.
        if (!near || !far) continue;
        // Both destinations must be in the zone for equal tolls. If only one is, the farther one
        // still has to cost more.
        if (inZone(a, b) && inZone(a, c))
          EXPECT_EQ(*far, *near) << a << ": " << b << " / " << c;
        else
          EXPECT_GT(*far, *near) << a << ": " << b << " / " << c;
      }
}

TEST(ChuoTableTest, KomakiRowsOfTheTwoRoadsDoNotOverlap) {
  // 小牧 has a row in both tables, so a destination may be found from it in one of them at most. The
  // two distances below show that each table does answer for its own road.
  for (std::string_view name : cyIcList)
    EXPECT_FALSE(cyTable().find("小牧", name) && tmTable().find("小牧", name)) << name;
  EXPECT_EQ(cyTable().find("小牧", "多治見")->kyoriText, "22.1");
  EXPECT_EQ(tmTable().find("小牧", "名古屋")->kyoriText, "21.2");
}

}  // namespace
}  // namespace tavrino
