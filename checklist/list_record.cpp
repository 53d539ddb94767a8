/*
 * Converts packing lists between the window's UTF-8 text and the fixed-width record bytes of the
 * file. encodeRecord and decodeRecord lay out the name and then the items, handing each field to
 * encodeField or decodeField. Both directions go through the one shared Cp932 converter.
 */
#include "checklist/list_record.h"

#include <algorithm>

#include "checklist/cp932.h"
#include "checklist/utf8.h"

namespace tavrino {

std::string fitToWidth(std::string_view text, int width) {
  std::size_t pos = 0;
  int characters = 0;
  while (pos < text.size() && characters < width) {
    nextCodePoint(text, pos);
    ++characters;
  }
  std::string fitted(text.substr(0, pos));
  // The loop stops at width characters, so this count cannot go below zero.
  fitted.append(static_cast<std::size_t>(width - characters), ' ');
  return fitted;
}

void encodeField(std::string_view text, int width, char* out) {
  Cp932& cp932 = Cp932::instance();
  std::fill_n(out, width, ' ');
  std::size_t pos = 0;
  int written = 0;
  for (int characters = 0; characters < width && pos < text.size(); ++characters) {
    const std::string encoded = cp932.encode(nextCodePoint(text, pos));
    const std::string_view bytes = encoded.empty() ? std::string_view("?") : encoded;
    // The field was filled with blanks first, so stopping here leaves the rest blank: after 11 of
    // 12 bytes, a two-byte character is dropped whole.
    if (written + static_cast<int>(bytes.size()) > width) break;
    out = std::copy(bytes.begin(), bytes.end(), out);
    written += static_cast<int>(bytes.size());
  }
}

std::string decodeField(std::string_view bytes) {
  std::string text = Cp932::instance().decode(bytes);
  std::size_t pos = 0;
  std::size_t characters = 0;
  while (pos < text.size()) {
    nextCodePoint(text, pos);
    ++characters;
  }
  // Six double-byte characters fill 12 bytes, so six blanks follow them here; encodeField drops
  // those again once 12 bytes are written.
  if (characters < bytes.size()) text.append(bytes.size() - characters, ' ');
  return text;
}

RecordBytes encodeRecord(const ListRecord& record) {
  RecordBytes bytes;
  encodeField(record.name, kNameWidth, bytes.data());
  for (int k = 0; k < kItemCount; ++k)
    encodeField(record.items[k], kItemWidth, bytes.data() + kNameWidth + k * kItemWidth);
  return bytes;
}

ListRecord decodeRecord(std::string_view bytes) {
  RecordBytes whole;
  whole.fill(' ');
  std::copy_n(bytes.begin(), std::min(bytes.size(), kRecordSize), whole.begin());
  const std::string_view all(whole.data(), whole.size());
  ListRecord record;
  record.name = decodeField(all.substr(0, kNameWidth));
  for (int k = 0; k < kItemCount; ++k)
    record.items[k] = decodeField(all.substr(kNameWidth + k * kItemWidth, kItemWidth));
  return record;
}

}  // namespace tavrino
