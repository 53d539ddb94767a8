/*
 * Turns a file's byte length into a record count, and a record number into the byte where it
 * starts.
 */
#include "checklist/list_count.h"

#include "checklist/list_record.h"

namespace tavrino {

std::uint64_t listCount(std::uint64_t length) {
  const std::uint64_t whole = length / kRecordSize;
  const std::uint64_t twiceRest = 2 * (length % kRecordSize);
  if (twiceRest > kRecordSize) return whole + 1;
  // 1,830 bytes, 2.5 records, count 2.
  if (twiceRest == kRecordSize) return whole + (whole % 2);
  return whole;
}

std::uint64_t recordOffset(std::uint64_t n) { return (n - 1) * kRecordSize; }

}  // namespace tavrino
