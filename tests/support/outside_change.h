#pragma once

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <thread>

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

// Whether the file the program has open is itself changed; a rename or a deletion takes only
// its name, and it stays as the program left it.
constexpr bool writtenOver(Outside change) {
  return change == Outside::OverwrittenLonger || change == Outside::OverwrittenSameLength;
}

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

// The change made on a real folder, as mv, rm and cp make it; bytes are the file it leaves.
// False where it could not be made so: a copy in place that got a new file, a file that
// cannot be seen.
[[nodiscard]] inline bool changeOnDisk(const std::filesystem::path& dat, Outside change,
                                       const std::string& bytes) {
  const auto write = [&](const std::filesystem::path& to) {
    return static_cast<bool>(std::ofstream(to, std::ios::binary | std::ios::trunc) << bytes);
  };
  switch (change) {
    case Outside::Deleted:
      return std::filesystem::remove(dat);
    case Outside::Renamed: {
      std::filesystem::path other = dat;
      other += ".new";
      if (!write(other)) return false;
      std::filesystem::rename(other, dat);
      return true;
    }
    case Outside::OverwrittenLonger:
    case Outside::OverwrittenSameLength: {
      // Until the change time moves on: within one tick of the file system's clock a copy
      // of the same length cannot be told from the program's own last write.
      struct stat before {};
      struct stat after {};
      if (::stat(dat.c_str(), &before) != 0) return false;
      for (;;) {
        if (!write(dat) || ::stat(dat.c_str(), &after) != 0) return false;
        if (after.st_ctim.tv_sec != before.st_ctim.tv_sec ||
            after.st_ctim.tv_nsec != before.st_ctim.tv_nsec)
          break;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
      return after.st_ino == before.st_ino;
    }
  }
  return false;
}

}  // namespace tavrino::test
