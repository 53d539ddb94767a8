#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tavrino {

inline constexpr char32_t kReplacement = U'\uFFFD';

// The code point that starts at pos, pos moved past it. A byte that starts no well-formed
// sequence (overlong, surrogate, cut short) is one U+FFFD, so no input is ever refused.
char32_t nextCodePoint(std::string_view text, std::size_t& pos);

void appendUtf8(std::string& out, char32_t codePoint);

}  // namespace tavrino
