/*
 * Declares list files that live in one folder, with a lock held as an open descriptor of that
 * folder. Names passed in are taken relative to the folder, and the destructor releases a lock
 * still held.
 */
#pragma once

#include <string>

#include "checklist/list_files.h"

namespace tavrino {

// The list files on POSIX calls, in one folder (the current directory unless told).
class PosixListFiles final : public ListFiles {
 public:
  explicit PosixListFiles(std::string folder = ".");
  ~PosixListFiles() override;
  // Not copyable, because two copies would close the same lock descriptor.
  PosixListFiles(const PosixListFiles&) = delete;
  PosixListFiles& operator=(const PosixListFiles&) = delete;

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
  std::string path(const std::string& name) const;

  // Joined to the name at each call, so a relative folder follows the process's current directory.
  const std::string folder_;
  // -1 while the folder is not locked by this object.
  int lockFd_ = -1;
};

}  // namespace tavrino
