/*
 * Checks the fixed-width CP932 record: how text is cut, blank-padded or replaced on its way to
 * bytes, how bytes come back as text, and how a file length and a list number become a count and
 * an offset. Tables of cases feed encodeField, decodeField and listCount one value at a time. The
 * record tests then go through encodeRecord and decodeRecord, so a shifted field shows there even
 * when the single fields are right. Widths count bytes when encoding, but code points when
 * decoding or fitting.
 */
#include "checklist/list_record.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

#include "checklist/list_count.h"

namespace tavrino {
namespace {

using namespace std::string_view_literals;

// The buffer starts as NUL bytes, so a position that encodeField leaves unwritten differs from the
// blank the cases expect.
std::string encoded(std::string_view text, int width) {
  std::string field(static_cast<std::size_t>(width), '\0');
  encodeField(text, width, field.data());
  return field;
}

std::string blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// GoogleTest finds PrintTo through the argument's type and shows the label for a case instead of
// dumping its raw members.
struct FieldCase {
  const char* label;
  std::string_view text;
  int width;
  std::string_view bytes;
  friend void PrintTo(const FieldCase& c, std::ostream* os) { *os << c.label; }
};

class EncodeFieldTest : public ::testing::TestWithParam<FieldCase> {};

TEST_P(EncodeFieldTest, FillsTheFieldExactly) {
  EXPECT_EQ(encoded(GetParam().text, GetParam().width), GetParam().bytes);
}

// 一二三四五六七 in code page 932.
constexpr std::string_view kSixKanji = "\x88\xEA\x93\xF1\x8E\x4F\x8E\x6C\x8C\xDC\x98\x5A"sv;

// A character that does not fit whole is dropped and its room blanked. In LetterAndSixKanji the A
// and five kanji take 1 + 5 * 2 = 11 bytes; the sixth kanji would need bytes 12 and 13, so byte 12
// is a blank. A character without a CP932 code costs one question mark, even an emoji that is two
// units in UTF-16.
INSTANTIATE_TEST_SUITE_P(
    Texts, EncodeFieldTest,
    ::testing::Values(
        FieldCase{"SevenKanjiKeepSix", "一二三四五六七", 12, kSixKanji},
        FieldCase{"ThirteenLettersKeepTwelve", "ABCDEFGHIJKLM", 12, "ABCDEFGHIJKL"},
        FieldCase{"TwelveLettersNoBlank", "ABCDEFGHIJKL", 12, "ABCDEFGHIJKL"},
        FieldCase{"LetterAndSixKanji", "A一二三四五六", 12,
                  "A\x88\xEA\x93\xF1\x8E\x4F\x8E\x6C\x8C\xDC "sv},
        FieldCase{"KanjiCutAtTheLastByte", "ABCDEFGHIJK一", 12, "ABCDEFGHIJK "},
        FieldCase{"EmptyItem", "", 24, "                        "},
        FieldCase{"ItemPadded", "テント", 24, "\x83\x65\x83\x93\x83\x67                  "sv},
        FieldCase{"HalfWidthKatakanaOneByteEach", "ｶﾒﾗ", 12, "\xB6\xD2\xD7         "sv},
        FieldCase{"EmojiIsOneQuestionMark", "a😀b", 12, "a?b         "},
        FieldCase{"SupplementaryKanjiIsOneQuestionMark", "𠮷野家", 12,
                  "?\x96\xEC\x89\xC6       "sv},
        FieldCase{"WaveDash", "〜", 12, "\x81\x60          "sv},
        FieldCase{"MinusSign", "−", 12, "\x81\x7C          "sv},
        FieldCase{"YenSignIsBackslash", "¥", 12, "\\           "},
        FieldCase{"DoubleVerticalLine", "‖", 12, "\x81\x61          "sv},
        FieldCase{"TrailingBlanksCountTowardTheWidth", "AB          C", 12, "AB          "}),
    [](const auto& info) { return std::string(info.param.label); });

struct DecodeCase {
  const char* label;
  std::string_view bytes;
  std::string_view text;
  friend void PrintTo(const DecodeCase& c, std::ostream* os) { *os << c.label; }
};

class DecodeFieldTest : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeFieldTest, GivesAsManyCharactersAsBytes) {
  EXPECT_EQ(decodeField(GetParam().bytes), GetParam().text);
}

// A two-byte character gives one character and one extra blank at the end, so 12 bytes always read
// as 12 code points: six kanji are followed by six blanks. A byte that cannot be read becomes
// U+FFFD by itself. After a lone lead byte the next byte is still read, which is why the blank
// behind 0x81 survives.
INSTANTIATE_TEST_SUITE_P(
    Fields, DecodeFieldTest,
    ::testing::Values(DecodeCase{"SixKanjiPaddedToTwelve", kSixKanji, "一二三四五六      "},
                      DecodeCase{"NothingTrimmed", "  AB        ", "  AB        "},
                      DecodeCase{"NecSelectedIbmKanji", "\xED\x40          "sv, "纊           "},
                      DecodeCase{"UndefinedByte", "\x80\xA0\xFD\xFF        "sv,
                                 "\uFFFD\uFFFD\uFFFD\uFFFD        "},
                      DecodeCase{"LeadByteAtTheEnd", "ABCDEFGHIJK\x81"sv, "ABCDEFGHIJK\uFFFD"},
                      DecodeCase{"LeadByteWithoutTrail", "\x81 ABCDEFGHIJ"sv, "\uFFFD ABCDEFGHIJ"}),
    [](const auto& info) { return std::string(info.param.label); });

struct RoundTripCase {
  const char* label;
  std::string_view bytes;   // as found in a file
  std::string_view stored;  // after one decode and encode
  friend void PrintTo(const RoundTripCase& c, std::ostream* os) { *os << c.label; }
};

class RoundTripTest : public ::testing::TestWithParam<RoundTripCase> {};

// One decode and encode settles a field; a second pass changes nothing.
TEST_P(RoundTripTest, SettlesAfterOnePass) {
  // The first pass may change the bytes, as ED 40 becomes FA 5C, but its result must then be a
  // fixed point.
  const std::string once = encoded(decodeField(GetParam().bytes), 12);
  EXPECT_EQ(once, GetParam().stored);
  EXPECT_EQ(encoded(decodeField(once), 12), once);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, RoundTripTest,
    ::testing::Values(
        RoundTripCase{"Kanji", kSixKanji, kSixKanji},
        RoundTripCase{"NecSelectedIbmBecomesIbm", "\xED\x40          "sv, "\xFA\x5C          "sv},
        RoundTripCase{"FullWidthTilde", "\x81\x60          "sv, "\x81\x60          "sv},
        RoundTripCase{"UndefinedByteBecomesQuestionMark", "\x80           "sv, "?           "},
        RoundTripCase{"CutLeadByteBecomesQuestionMark", "ABCDEFGHIJK\x81"sv, "ABCDEFGHIJK?"}),
    [](const auto& info) { return std::string(info.param.label); });

// Characters that glibc's table maps to others on the way back.
TEST(Cp932, MappedCharactersReadBackAsTheirPartners) {
  // Decoding pads the text to 12 characters; fitting it to width 1 leaves just the first one to
  // compare.
  const auto readBack = [](std::string_view text) {
    return fitToWidth(decodeField(encoded(text, 12)), 1);
  };
  EXPECT_EQ(readBack("〜"), "～");
  EXPECT_EQ(readBack("−"), "－");
  EXPECT_EQ(readBack("¥"), "\\");
  EXPECT_EQ(readBack("‖"), "∥");
}

TEST(FitToWidth, CountsCodePoints) {
  EXPECT_EQ(fitToWidth("一二三四五六七", 12), "一二三四五六七     ");
  EXPECT_EQ(fitToWidth("ABCDEFGHIJKLM", 12), "ABCDEFGHIJKL");
  EXPECT_EQ(fitToWidth("😀", 3), "😀  ");
  EXPECT_EQ(fitToWidth("", 2), "  ");
}

// The name takes 12 bytes and each of the 30 items 24, so item i starts at 12 + 24 * i: item 1 at
// 36, item 6 at 156, item 29 at 708, and the record ends at 732.
TEST(ListRecord, FieldsLieBackToBack) {
  ListRecord record;
  record.name = "夏山";
  record.items[0] = "テント";
  record.items[6] = "ABC";
  record.items[29] = "ZZZZZZZZZZZZZZZZZZZZZZZZZ";
  const RecordBytes bytes = encodeRecord(record);
  const std::string_view all(bytes.data(), bytes.size());
  EXPECT_EQ(all.size(), 732u);
  EXPECT_EQ(all.substr(0, 12), "\x89\xC4\x8E\x52        "sv);
  EXPECT_EQ(all.substr(12, 24), encoded("テント", 24));
  EXPECT_EQ(all.substr(12 + 24 * 6, 24), "ABC" + blanks(21));
  EXPECT_EQ(all.substr(708, 24), std::string(24, 'Z'));
  EXPECT_EQ(all.substr(36, 24), blanks(24));
}

TEST(ListRecord, MissingBytesReadAsBlanks) {
  ListRecord record;
  record.name = "夏山";
  record.items[29] = std::string(24, 'Z');
  const RecordBytes bytes = encodeRecord(record);
  // One byte short of a record: only the last byte of item 29 is missing, so 23 letters and a
  // blank come back.
  const ListRecord partial = decodeRecord(std::string_view(bytes.data(), 731));
  EXPECT_EQ(partial.name, "夏山" + blanks(10));
  EXPECT_EQ(partial.items[29], std::string(23, 'Z') + " ");
  const ListRecord none = decodeRecord({});
  EXPECT_EQ(none.name, blanks(12));
  EXPECT_EQ(none.items[0], blanks(24));
}

TEST(ListRecord, ReadBackKeepsThePadding) {
  ListRecord record;
  record.name = "一二三四五六七";
  record.items[4] = "寝袋";
  const RecordBytes bytes = encodeRecord(record);
  const ListRecord read = decodeRecord(std::string_view(bytes.data(), bytes.size()));
  EXPECT_EQ(read.name, "一二三四五六      ");
  EXPECT_EQ(read.items[4], "寝袋" + blanks(22));
  EXPECT_EQ(read.items[5], blanks(24));
  // The name read back is six kanji and six blanks, 18 bytes if written in full. The cut at 12
  // drops just the blanks, so the record encodes to the same bytes.
  EXPECT_EQ(encodeRecord(read), bytes);
}

struct CountCase {
  std::uint64_t length;
  std::uint64_t lists;
  friend void PrintTo(const CountCase& c, std::ostream* os) { *os << c.length << " bytes"; }
};

class ListCountTest : public ::testing::TestWithParam<CountCase> {};

TEST_P(ListCountTest, RoundsHalfToEven) {
  EXPECT_EQ(listCount(GetParam().length), GetParam().lists) << GetParam().length;
}

// The count is length / 732 rounded to nearest, with ties going to the even number: 366 is 0.5 and
// gives 0, 1098 is 1.5 and gives 2, 1830 is 2.5 and gives 2. One byte past a tie rounds up, as
// 1831 gives 3.
INSTANTIATE_TEST_SUITE_P(
    Lengths, ListCountTest,
    ::testing::Values(CountCase{0, 0}, CountCase{365, 0}, CountCase{366, 0}, CountCase{367, 1},
                      CountCase{731, 1}, CountCase{732, 1}, CountCase{1097, 1}, CountCase{1098, 2},
                      CountCase{1830, 2}, CountCase{1831, 3}, CountCase{2562, 4},
                      CountCase{23985444, 32767}, CountCase{23985444 + 366, 32768},
                      CountCase{732ull << 40, 1ull << 40}),
    [](const auto& info) { return "Bytes" + std::to_string(info.param.length); });

// List numbers start at 1 here, so the offset is (number - 1) * 732. For list 10,000,000 that is
// 9,999,999 * 732, which no longer fits in 32 bits.
TEST(RecordOffset, IsSixtyFourBits) {
  EXPECT_EQ(recordOffset(1), 0u);
  EXPECT_EQ(recordOffset(32768), 23985444u);
  EXPECT_EQ(recordOffset(10'000'000), 7'319'999'268u);
}

}  // namespace
}  // namespace tavrino
