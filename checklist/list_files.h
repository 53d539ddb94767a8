#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace tavrino {

// One state of one file: the file itself (device, inode), its length, and the times of its
// last change and last write in nanoseconds. The change time (st_ctim) moves at every
// write, truncation, rename and name lost, and cannot be set back (cp -p, rsync -t set only
// the write time), so a file written over in place bears another stamp. The times go by
// the file system's clock, though: where that ticks coarsely, a copy of the same length
// made within the tick of this program's own last write bears the same stamp, and passes.
struct FileStamp {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::uint64_t length = 0;
  std::int64_t changed = 0;
  std::int64_t modified = 0;
  friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// The file operations of the checklist, one call each, so that a test can fail any one of
// them. Every call gives 0 or an errno value. Names are bare file names ("CLIST.DAT") in
// the folder of the lists.
class ListFiles {
 public:
  using Handle = int;
  enum class Mode {
    Existing,  // ENOENT when missing
    Create,    // created empty when missing
    Fresh,     // created, or emptied when present
  };
  enum class Sync { Data, All };  // fdatasync, fsync

  virtual ~ListFiles() = default;

  // The folder's lock, held until unlock(): EWOULDBLOCK while another process holds it.
  virtual int lock() = 0;
  virtual void unlock() = 0;

  virtual int open(const std::string& name, Mode mode, Handle& handle) = 0;
  // The open file's stamp, its length among it.
  virtual int stamp(Handle handle, FileStamp& stamp) = 0;
  // Up to length bytes from offset; got is less at the end of the file.
  virtual int read(Handle handle, std::uint64_t offset, char* data, std::size_t length,
                   std::size_t& got) = 0;
  // All length bytes at offset; writing past the end lengthens the file.
  virtual int write(Handle handle, std::uint64_t offset, const char* data, std::size_t length) = 0;
  virtual int truncate(Handle handle, std::uint64_t length) = 0;
  virtual int flush(Handle handle, Sync sync) = 0;
  // 0 when name leads to the file of stamp and that file bears it still; ENOENT when name
  // leads nowhere (deleted), ESTALE when to another file or to the file changed since; any
  // other errno when the stamp of what name leads to could not be taken.
  virtual int verify(const std::string& name, const FileStamp& stamp) = 0;
  virtual int close(Handle handle) = 0;
  // Puts from in the place of to in one step.
  virtual int rename(const std::string& from, const std::string& to) = 0;
  virtual int remove(const std::string& name) = 0;
  // Makes the folder's entries (a rename, a new file) last through a power cut.
  virtual int flushFolder() = 0;
};

}  // namespace tavrino
