// Arbitrary bytes as CLIST.DAT: every list reads as fields of their full width, settles
// after one decode and encode, and an append and a removal keep the file in whole records.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "checklist/list_count.h"
#include "checklist/list_file.h"
#include "checklist/list_record.h"
#include "checklist/utf8.h"
#include "support/memory_list_files.h"

namespace {

using namespace tavrino;

// Aborts instead of using assert, so the checks also hold in builds with NDEBUG and the fuzzer
// sees each failure as a crash.
void check(bool condition) {
  if (!condition) std::abort();
}

// Counts code points, not bytes, because field widths are in characters. The loop ends only
// because nextCodePoint moves pos forward, on malformed bytes too.
std::size_t characters(std::string_view text) {
  std::size_t pos = 0;
  std::size_t count = 0;
  while (pos < text.size()) {
    nextCodePoint(text, pos);
    ++count;
  }
  return count;
}

void checkWidths(const ListRecord& record) {
  check(characters(record.name) == kNameWidth);
  for (const std::string& item : record.items) check(characters(item) == kItemWidth);
}

std::string bytesOf(const ListRecord& record) {
  const RecordBytes bytes = encodeRecord(record);
  return std::string(bytes.data(), bytes.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  test::MemoryListFiles files;
  files.put(kListFileName, input);
  ListFile listFile(files);
  check(!listFile.open());
  const std::uint64_t records = listFile.records();
  check(records == listCount(size));

  std::vector<std::string> names;
  check(!listFile.readNames(names));
  check(names.size() == static_cast<std::size_t>(listFile.lists()));
  for (const std::string& name : names) check(characters(name) == kNameWidth);

  for (int position = 0; position < listFile.lists(); ++position) {
    ListRecord record;
    check(!listFile.read(position, record));
    checkWidths(record);
    check(record.name == names[static_cast<std::size_t>(position)]);
    // The first encoding may differ from the file's own bytes, since arbitrary input need not be
    // in settled form. Only from here on must decoding and encoding reproduce the same bytes.
    const std::string once = bytesOf(record);
    const ListRecord again = decodeRecord(once);
    checkWidths(again);
    check(bytesOf(again) == once);
  }

  // An append completes a partial last record with blanks; a removal leaves whole records.
  if (records >= kMaxLists) return 0;
  ListRecord added;
  // The cut at 40 bytes may split a multi-byte character, and the item below takes the input at
  // its full length, so encoding meets both broken and oversized text.
  added.name = input.substr(0, 40);
  added.items[29] = input;
  check(!listFile.append(added));
  const std::string appended = *files.contents(kListFileName);
  check(appended.size() == (records + 1) * kRecordSize);
  for (std::size_t i = size; i < records * kRecordSize; ++i) check(appended[i] == ' ');
  check(appended.substr(records * kRecordSize) == bytesOf(added));

  // The append above guarantees at least one list, so position 0 exists even for empty input.
  check(!listFile.remove(0));
  check(files.contents(kListFileName)->size() == records * kRecordSize);
  check(listFile.records() == records);
  // A finished removal must not leave its scratch file behind.
  check(!files.contents(kScratchFileName));
  return 0;
}
