#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tavrino {

// The number at the head of a text: leading blanks skipped, then an optional sign,
// digits and at most one "."; whatever follows is ignored. No number at the head gives 0.
double headNumber(std::string_view text);

// Strict conversion: the whole text (blanks around it allowed) must be a plain decimal
// number with "." as the point. Anything else is refused.
std::optional<double> strictNumber(std::string_view text);

// Distance text of a length in tenths of a km: whole km, ".", the tenths digit ("172.0").
std::string kyoriTextOfTenths(int tenths);

// Travel time "hh:mm": km / speed hours taken as a time of day (whole days dropped),
// brought to the nearest second before hour and minute are read. A speed that is not
// above 0 gives no time: the empty text.
std::string jikanText(double km, double speed);

}  // namespace tavrino
