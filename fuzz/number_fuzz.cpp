// Arbitrary texts as a distance and a speed (split at the first line feed): the numbers read
// from them never misbehave, and their travel time is empty or a time of day "hh:mm".

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "common/text_forms.h"

namespace {

void check(bool condition) {
  if (!condition) std::abort();
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

void checkTime(const std::string& time) {
  if (time.empty()) return;
  check(time.size() == 5 && isDigit(time[0]) && isDigit(time[1]) && time[2] == ':' &&
        isDigit(time[3]) && isDigit(time[4]));
  check((time[0] - '0') * 10 + (time[1] - '0') < 24);
  check(time[3] < '6');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t split = input.find('\n');
  const std::string_view distance = input.substr(0, split);
  const std::string_view speed =
      split == std::string_view::npos ? std::string_view() : input.substr(split + 1);

  const double km = tavrino::headNumber(distance);
  const double perHour = tavrino::headNumber(speed);
  // A text that is wholly a number is also that number at its head.
  if (const auto strict = tavrino::strictNumber(distance)) check(*strict == km);
  if (const auto strict = tavrino::strictNumber(speed)) {
    check(*strict == perHour);
    checkTime(tavrino::jikanText(km, *strict));
  }
  checkTime(tavrino::jikanText(km, perHour));
  return 0;
}
