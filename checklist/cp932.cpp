#include "checklist/cp932.h"

#include <algorithm>
#include <cerrno>

#include "checklist/utf8.h"

namespace tavrino {
namespace {

const iconv_t kNone = reinterpret_cast<iconv_t>(-1);

bool isAscii(std::string_view bytes) {
  return std::all_of(bytes.begin(), bytes.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

Cp932::Cp932() : toCp932_(iconv_open("CP932", "UTF-8")), fromCp932_(iconv_open("UTF-8", "CP932")) {}

Cp932::~Cp932() {
  if (toCp932_ != kNone) iconv_close(toCp932_);
  if (fromCp932_ != kNone) iconv_close(fromCp932_);
}

Cp932& Cp932::instance() {
  static Cp932 converter;
  return converter;
}

// ASCII is the same in code page 932 (glibc keeps 0x5C and 0x7E as "\" and "~"). Without
// a converter (a system missing glibc's conversion modules) only ASCII is written.
std::string Cp932::encode(char32_t codePoint) {
  if (codePoint < 0x80) return std::string(1, static_cast<char>(codePoint));
  if (toCp932_ == kNone) return {};
  std::string in;
  appendUtf8(in, codePoint);
  char out[8];
  char* inPtr = in.data();
  std::size_t inLeft = in.size();
  char* outPtr = out;
  std::size_t outLeft = sizeof out;
  iconv(toCp932_, nullptr, nullptr, nullptr, nullptr);
  if (iconv(toCp932_, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1))
    return {};
  return std::string(out, static_cast<std::size_t>(outPtr - out));
}

std::string Cp932::decode(std::string_view bytes) {
  if (isAscii(bytes)) return std::string(bytes);
  std::string text;
  if (fromCp932_ == kNone) {
    for (const char c : bytes)
      appendUtf8(text,
                 static_cast<unsigned char>(c) < 0x80 ? static_cast<char32_t>(c) : kReplacement);
    return text;
  }
  // Every byte gives at most three bytes of UTF-8 (U+FFFD included).
  std::string out(3 * bytes.size() + 4, '\0');
  std::string in(bytes);
  char* inPtr = in.data();
  std::size_t inLeft = in.size();
  char* outPtr = out.data();
  std::size_t outLeft = out.size();
  iconv(fromCp932_, nullptr, nullptr, nullptr, nullptr);
  while (inLeft > 0) {
    if (iconv(fromCp932_, &inPtr, &inLeft, &outPtr, &outLeft) != static_cast<std::size_t>(-1))
      break;
    // EILSEQ (no such character) or EINVAL (a lead byte at the end): one U+FFFD, then on.
    static constexpr char kUtf8Replacement[] = "\xEF\xBF\xBD";
    outPtr = std::copy_n(kUtf8Replacement, 3, outPtr);
    outLeft -= 3;
    ++inPtr;
    --inLeft;
  }
  out.resize(static_cast<std::size_t>(outPtr - out.data()));
  return out;
}

}  // namespace tavrino
