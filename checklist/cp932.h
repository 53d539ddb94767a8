#pragma once

#include <iconv.h>

#include <string>
#include <string_view>

namespace tavrino {

// Code page 932 through glibc's "CP932" converter, used both ways: what a list file holds
// is read and written back with one table (ICU maps a few characters differently).
class Cp932 {
 public:
  Cp932();
  ~Cp932();
  Cp932(const Cp932&) = delete;
  Cp932& operator=(const Cp932&) = delete;

  // The one converter of the program, which runs on one thread.
  static Cp932& instance();

  // The bytes of one code point (one or two), or nothing where code page 932 has none.
  std::string encode(char32_t codePoint);
  // UTF-8 of the bytes; a byte that starts no character of code page 932 reads as U+FFFD,
  // and decoding goes on with the next byte.
  std::string decode(std::string_view bytes);

 private:
  iconv_t toCp932_;
  iconv_t fromCp932_;
};

}  // namespace tavrino
