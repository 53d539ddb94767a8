/*
 * Checks the conversions between text and numbers: a lenient reader that takes the number at the
 * head of a text, a strict one that accepts the whole text or nothing, a trip time shown as a time
 * of day, and distances written from whole tenths. Tables cover the ordinary forms and the
 * refusals. Single tests cover rounding, numbers beyond the range of a double, and the agreement
 * of headNumber with the standard parser on texts that kyoriTextOfTenths makes.
 */
#include "common/text_forms.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace tavrino {
namespace {

struct HeadCase {
  const char* text;
  double value;
};

class HeadNumberTest : public ::testing::TestWithParam<HeadCase> {};

TEST_P(HeadNumberTest, ReadsTheNumberAtTheHead) {
  EXPECT_DOUBLE_EQ(headNumber(GetParam().text), GetParam().value) << GetParam().text;
}

// Reading skips leading blanks and stops at the first character that cannot go on the number, so
// 80,5 gives 80 and 1.2.3 gives 1.2. Exponents are not read: 1e3 is 1. A text with no digit at its
// head gives 0, full-width digits included.
INSTANTIATE_TEST_SUITE_P(
    Texts, HeadNumberTest,
    ::testing::Values(HeadCase{"172.0", 172.0}, HeadCase{"17", 17.0}, HeadCase{"80,5", 80.0},
                      HeadCase{"80km", 80.0}, HeadCase{"  90", 90.0}, HeadCase{"", 0.0},
                      HeadCase{"abc", 0.0}, HeadCase{"-5", -5.0}, HeadCase{"+12.5x", 12.5},
                      HeadCase{".5", 0.5}, HeadCase{"7.", 7.0}, HeadCase{"1.2.3", 1.2},
                      HeadCase{"1e3", 1.0}, HeadCase{"-", 0.0}, HeadCase{".", 0.0},
                      HeadCase{"８０", 0.0}, HeadCase{"   0 /   0", 0.0}));

struct StrictCase {
  const char* text;
  std::optional<double> value;
};

class StrictNumberTest : public ::testing::TestWithParam<StrictCase> {};

TEST_P(StrictNumberTest, AcceptsOnlyPlainDecimals) {
  EXPECT_EQ(strictNumber(GetParam().text), GetParam().value) << GetParam().text;
}

// Blanks around the number are allowed, but blanks within it are not. An empty optional keeps a
// refused text apart from a real 0.
INSTANTIATE_TEST_SUITE_P(
    Texts, StrictNumberTest,
    ::testing::Values(StrictCase{"120", 120.0}, StrictCase{"100.5", 100.5},
                      StrictCase{" 80 ", 80.0}, StrictCase{"-1380", -1380.0}, StrictCase{"+7", 7.0},
                      StrictCase{"0", 0.0}, StrictCase{".5", 0.5}, StrictCase{"80km", std::nullopt},
                      StrictCase{"８０", std::nullopt}, StrictCase{"1e3", std::nullopt},
                      StrictCase{"", std::nullopt}, StrictCase{"   ", std::nullopt},
                      StrictCase{"abc", std::nullopt}, StrictCase{"1,000", std::nullopt},
                      StrictCase{"1 2", std::nullopt}, StrictCase{"-", std::nullopt},
                      StrictCase{"1.2.3", std::nullopt}, StrictCase{"0x10", std::nullopt},
                      StrictCase{"inf", std::nullopt}, StrictCase{"nan", std::nullopt}));

struct TimeCase {
  double km;
  double speed;
  const char* text;
};

class JikanTextTest : public ::testing::TestWithParam<TimeCase> {};

TEST_P(JikanTextTest, ShowsTheTimeOfDay) {
  EXPECT_EQ(jikanText(GetParam().km, GetParam().speed), GetParam().text)
      << GetParam().km << " km at " << GetParam().speed;
}

// The time is km / speed in hours, cut to whole minutes: 17 km at 80 is 12.75 minutes and shows
// 00:12. 346.7 km at 10 is 34 h 40 min, which shows 10:40 without its day. With the smallest
// positive double as speed the quotient overflows, and the text is empty.
INSTANTIATE_TEST_SUITE_P(
    Trips, JikanTextTest,
    ::testing::Values(
        // Exactly whole minutes must not fall a minute short through rounding error.
        TimeCase{172.0, 80, "02:09"}, TimeCase{7.2, 90, "00:04"}, TimeCase{25.8, 80, "00:19"},
        TimeCase{17, 80, "00:12"}, TimeCase{182.1, 100, "01:49"},
        // Whole days are dropped.
        TimeCase{346.7, 10, "10:40"}, TimeCase{202.2, 5, "16:26"}, TimeCase{351.2, 10, "11:07"},
        TimeCase{205.5, 8, "01:41"}, TimeCase{351.2, 14.7, "23:53"},
        // No positive speed, no time.
        TimeCase{25.8, 0, ""}, TimeCase{25.8, -5, ""},
        TimeCase{25.8, std::numeric_limits<double>::quiet_NaN(), ""},
        TimeCase{25.8, std::numeric_limits<double>::denorm_min(), ""}));

// At speed 100, a distance of 100 * s / 3600 takes s seconds, so each case sets its seconds
// directly.
TEST(JikanTextTest, NearlyAWholeMinuteRoundsToIt) {
  // 59.6 s short of 01:00:00 rounds to the second 00:59:00 (not up to a minute);
  // 0.4 s short of 01:00:00 is 01:00.
  EXPECT_EQ(jikanText(100.0 * (3600 - 59.6) / 3600, 100), "00:59");
  EXPECT_EQ(jikanText(100.0 * (3600 - 0.4) / 3600, 100), "01:00");
  // Half a second before midnight rounds into the next day: 00:00.
  EXPECT_EQ(jikanText(100.0 * (86400 - 0.4) / 3600, 100), "00:00");
}

TEST(TextFormsTest, NumbersTooLongForADoubleKeepTheirSize) {
  // A double ends near 1.8e308, so 400 zeros overflow to infinity, and the tiny number underflows
  // to 0.
  const std::string huge = "1" + std::string(400, '0');
  const std::string tiny = "0." + std::string(400, '0') + "1";
  EXPECT_EQ(headNumber(huge + "km"), HUGE_VAL);
  EXPECT_EQ(strictNumber("-" + huge), -HUGE_VAL);
  EXPECT_EQ(strictNumber(tiny), 0.0);
  // An infinite speed is still positive: the trip takes no time, which is 00:00 and not the empty
  // text.
  EXPECT_EQ(jikanText(25.8, headNumber(huge)), "00:00");
}

TEST(TextFormsTest, ShortAndLongDecimalsReadAlike) {
  // Every distance text of the tables reads as the nearest double, as a full parse gives.
  for (int tenths = 0; tenths <= 4000; ++tenths) {
    const std::string text = kyoriTextOfTenths(tenths);
    // Compared exactly, without the small tolerance that the table test for headNumber allows; the
    // texts run from 0.0 to 400.0.
    ASSERT_EQ(headNumber(text), std::stod(text)) << text;
  }
  EXPECT_EQ(headNumber("123456789012345.5"), 123456789012345.5);
  EXPECT_EQ(headNumber("0.1234567890123456789"), 0.1234567890123456789);
}

TEST(KyoriTextTest, KeepsOneDecimal) {
  EXPECT_EQ(kyoriTextOfTenths(1720), "172.0");
  EXPECT_EQ(kyoriTextOfTenths(45), "4.5");
  EXPECT_EQ(kyoriTextOfTenths(3512), "351.2");
  EXPECT_EQ(kyoriTextOfTenths(7), "0.7");
}

}  // namespace
}  // namespace tavrino
