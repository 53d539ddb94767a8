#pragma once

#include <ostream>
#include <string>

namespace tavrino::test {

// What another program does to CLIST.DAT while the checklist has it open: a backup put
// back by a rename, a deletion, a copy over it in place (cp: the same file, emptied and
// refilled) that makes it longer or keeps its length.
enum class Outside { Renamed, Deleted, OverwrittenLonger, OverwrittenSameLength };

struct OutsideCase {
  const char* label;
  Outside change;
  friend void PrintTo(const OutsideCase& c, std::ostream* os) { *os << c.label; }
};

inline constexpr OutsideCase kOutsideCases[] = {
    {"ReplacedByARename", Outside::Renamed},
    {"Deleted", Outside::Deleted},
    {"OverwrittenInPlaceLonger", Outside::OverwrittenLonger},
    {"OverwrittenInPlaceSameLength", Outside::OverwrittenSameLength},
};

// The change made on the list-file double (MemoryListFiles); bytes are the file it leaves.
template <typename Files>
void changeBehind(Files& files, Outside change, const std::string& name, const std::string& bytes) {
  switch (change) {
    case Outside::Deleted:
      files.unlinkBehind(name);
      break;
    case Outside::Renamed:
      files.put(name, bytes);
      break;
    case Outside::OverwrittenLonger:
    case Outside::OverwrittenSameLength:
      files.overwriteBehind(name, bytes);
      break;
  }
}

}  // namespace tavrino::test
