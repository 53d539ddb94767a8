#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace tavrino {

// One packing list as CLIST.DAT holds it: a 12-byte name and 30 items of 24 bytes, code
// page 932, blank-padded, no terminator. A field's width counts characters in the window
// and bytes in the file.
inline constexpr int kNameWidth = 12;
inline constexpr int kItemWidth = 24;
inline constexpr int kItemCount = 30;
inline constexpr std::size_t kRecordSize = kNameWidth + kItemCount * kItemWidth;

using RecordBytes = std::array<char, kRecordSize>;

// Texts in UTF-8, as the window has them.
struct ListRecord {
  std::string name;
  std::array<std::string, kItemCount> items;
};

// A text cut or padded with blanks to width characters (code points).
std::string fitToWidth(std::string_view text, int width);

// The field of a text: fitted to width characters, encoded, cut at width bytes on a
// character boundary (a double-byte character that does not fit becomes a blank). A
// character code page 932 cannot hold is written as "?".
void encodeField(std::string_view text, int width, char* out);

// The text of a field: its bytes decoded, padded with blanks to as many characters as
// the field has bytes; nothing is trimmed.
std::string decodeField(std::string_view bytes);

RecordBytes encodeRecord(const ListRecord& record);
// Bytes missing from a record that the file holds only in part read as blanks.
ListRecord decodeRecord(std::string_view bytes);

}  // namespace tavrino
