#include "common/text_forms.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <system_error>

namespace tavrino {
namespace {

constexpr bool isDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Length of the plain decimal number at the start of text (sign, digits, one point),
// 0 when there is none. A lone sign or point is no number.
std::size_t numberLength(std::string_view text) {
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < text.size() && isDigit(text[i])) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    std::size_t j = i + 1;
    std::size_t fraction = 0;
    while (j < text.size() && isDigit(text[j])) ++j, ++fraction;
    if (digits + fraction > 0) return j;
  }
  return digits > 0 ? i : 0;
}

// The texts of the tables and lists are short: up to 15 digits are exact as an integer, and
// one division by an exact power of ten then rounds correctly.
std::optional<double> shortDecimal(std::string_view number) {
  constexpr double kTens[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                              1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  std::uint64_t digits = 0;
  int count = 0;
  int fraction = -1;
  for (const char c : number) {
    if (c == '.') {
      fraction = 0;
      continue;
    }
    if (++count > 15) return std::nullopt;
    digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
    if (fraction >= 0) ++fraction;
  }
  return static_cast<double>(digits) / kTens[fraction > 0 ? fraction : 0];
}

// Locale-independent: "." is the point whatever the user's locale says.
double parse(std::string_view number) {
  bool negative = false;
  if (number.front() == '+' || number.front() == '-') {
    negative = number.front() == '-';
    number.remove_prefix(1);
  }
  if (const auto exact = shortDecimal(number)) return negative ? -*exact : *exact;
  double value = 0.0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (error == std::errc::result_out_of_range) {
    // Too many digits for a double: a whole part that is not all zeros is too large,
    // anything else too small.
    const std::string_view whole = number.substr(0, number.find('.'));
    value = whole.find_first_not_of('0') == std::string_view::npos ? 0.0 : HUGE_VAL;
  }
  return negative ? -value : value;
}

}  // namespace

double headNumber(std::string_view text) {
  std::size_t start = 0;
  while (start < text.size() && isBlank(text[start])) ++start;
  text.remove_prefix(start);
  const std::size_t length = numberLength(text);
  return length == 0 ? 0.0 : parse(text.substr(0, length));
}

std::optional<double> strictNumber(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  const std::size_t length = numberLength(text);
  if (length == 0 || length != text.size()) return std::nullopt;
  return parse(text);
}

std::string kyoriTextOfTenths(int tenths) {
  return std::to_string(tenths / 10) + '.' + static_cast<char>('0' + tenths % 10);
}

std::string jikanText(double km, double speed) {
  if (!(speed > 0.0)) return {};
  const double days = km / speed / 24.0;
  if (!std::isfinite(days)) return {};
  const double timeOfDay = days - std::floor(days);
  long long seconds = std::llround(timeOfDay * 86400.0) % 86400;
  if (seconds < 0) seconds += 86400;
  const int hour = static_cast<int>(seconds / 3600);
  const int minute = static_cast<int>(seconds / 60 % 60);
  return {static_cast<char>('0' + hour / 10), static_cast<char>('0' + hour % 10), ':',
          static_cast<char>('0' + minute / 10), static_cast<char>('0' + minute % 10)};
}

}  // namespace tavrino
