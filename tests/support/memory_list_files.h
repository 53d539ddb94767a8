#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "checklist/list_files.h"

namespace tavrino::test {

// The list files in memory, with a fault for any single operation and a view of what a
// power cut would leave. Each file keeps the bytes it has now and the bytes its last
// flush put on disk; the folder keeps the names it has now and those its last flush put
// on disk. A failed operation changes nothing (a torn write, when asked for, writes half).
// A file's stamp is its number, its length and two counts that stand for a real file's
// times: its writes (the write time: every write and truncation) and its changes (the
// change time: those, a rename, and a name lost to a deletion or to a rename over it).
class MemoryListFiles final : public ListFiles {
 public:
  enum class Op {
    Lock,
    Open,
    Stamp,
    Read,
    Write,
    Truncate,
    Flush,
    Verify,
    Close,
    Rename,
    Remove,
    FlushFolder
  };

  // A file as it stands on disk, flushed, before the test.
  void put(const std::string& name, std::string bytes);
  std::optional<std::string> contents(const std::string& name) const;
  // Deleted behind the program's back (its open handles go on).
  void unlinkBehind(const std::string& name);
  // Written over in place behind the program's back, as cp does: the same file, open
  // handles included, with new bytes.
  void overwriteBehind(const std::string& name, std::string bytes);
  // What name would hold after a power cut now: through the folder as last flushed and as
  // it stands, the flushed bytes of the file it leads to (nothing where it leads nowhere).
  std::vector<std::optional<std::string>> afterPowerCut(const std::string& name) const;

  // Fails the nth operation from now (1: the next one) with error, and counts from here.
  void failAt(int n, int error = EIO);
  // Fails every operation of a kind, e.g. Write with ENOSPC for a full disk.
  void failAlways(Op op, int error);
  // Runs at the moment an operation fails, before anything reacts to it.
  std::function<void()> onFault;
  // Runs before every operation, as another program may act between any two of them.
  std::function<void(Op)> onOperation;
  bool tornWrites = false;
  int operations = 0;

  // Another process holds the lock; or locking gives this error (no flock).
  bool lockedElsewhere = false;
  int lockError = 0;
  bool locked = false;
  int openHandles() const { return static_cast<int>(open_.size()); }

  int lock() override;
  void unlock() override;
  int open(const std::string& name, Mode mode, Handle& handle) override;
  int stamp(Handle handle, FileStamp& stamp) override;
  int read(Handle handle, std::uint64_t offset, char* data, std::size_t length,
           std::size_t& got) override;
  int write(Handle handle, std::uint64_t offset, const char* data, std::size_t length) override;
  int truncate(Handle handle, std::uint64_t length) override;
  int flush(Handle handle, Sync sync) override;
  int verify(const std::string& name, const FileStamp& stamp) override;
  int close(Handle handle) override;
  int rename(const std::string& from, const std::string& to) override;
  int remove(const std::string& name) override;
  int flushFolder() override;

 private:
  struct File {
    std::uint64_t number = 0;
    std::string bytes;
    std::string flushed;
    std::int64_t changes = 0;
    std::int64_t writes = 0;
    FileStamp stamp() const { return {0, number, bytes.size(), changes, writes}; }
    void written() {
      ++changes;
      ++writes;
    }
  };
  using Folder = std::map<std::string, std::shared_ptr<File>>;

  int fault(Op op);
  File* file(Handle handle);
  std::shared_ptr<File> newFile(std::string bytes);
  // name leads to file from now on; the file it led to before loses that name.
  void link(const std::string& name, std::shared_ptr<File> file);
  // name leads nowhere from now on; false where it did already.
  bool unlink(const std::string& name);

  Folder folder_;
  Folder flushedFolder_;
  std::map<Handle, std::shared_ptr<File>> open_;
  Handle next_ = 3;
  std::uint64_t nextFile_ = 1;
  int failAt_ = 0;
  int failError_ = EIO;
  std::map<Op, int> always_;
};

}  // namespace tavrino::test
