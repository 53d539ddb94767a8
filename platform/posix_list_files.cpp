/*
 * Carries out the list files' operations as POSIX calls inside one folder. Apart from unlock, each
 * operation returns 0 or an errno value. open gives out a descriptor for reading, writing,
 * stamping and flushing, while verify, rename and remove go by name. No operation checks that the
 * lock is held, so taking it first and releasing it last is up to the caller.
 */
#include "platform/posix_list_files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>

namespace tavrino {
namespace {

// Keeps a failed call from returning 0, which would read as success.
int lastError() { return errno != 0 ? errno : EIO; }

// 2 seconds and 5 nanoseconds give 2,000,000,005.
std::int64_t nanoseconds(const timespec& time) {
  return static_cast<std::int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

// Device and inode tell which file it is; the size and the two times tell whether it has changed.
FileStamp stampOf(const struct stat& status) {
  return {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino),
          static_cast<std::uint64_t>(status.st_size), nanoseconds(status.st_ctim),
          nanoseconds(status.st_mtim)};
}

// Closed on exec, because a descriptor inherited by another program would keep the folder's flock
// held after unlock.
int openFolder(const std::string& folder) {
  return ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

}  // namespace

PosixListFiles::PosixListFiles(std::string folder) : folder_(std::move(folder)) {}

PosixListFiles::~PosixListFiles() { unlock(); }

std::string PosixListFiles::path(const std::string& name) const { return folder_ + '/' + name; }

// The lock is on the folder, not on CLIST.DAT: a removal puts a new file in its place,
// and the folder stays.
int PosixListFiles::lock() {
  // Locks are not counted: a second lock succeeds without effect, and one unlock releases the
  // folder.
  if (lockFd_ >= 0) return 0;
  const int fd = openFolder(folder_);
  if (fd < 0) return lastError();
  int result;
  // LOCK_NB makes this fail at once when the folder is locked elsewhere, instead of waiting.
  do result = ::flock(fd, LOCK_EX | LOCK_NB);
  while (result != 0 && errno == EINTR);
  if (result != 0) {
    // Saved before close, which may overwrite errno.
    const int error = lastError();
    ::close(fd);
    return error == EAGAIN ? EWOULDBLOCK : error;
  }
  lockFd_ = fd;
  return 0;
}

// Closing the descriptor is what releases the flock.
void PosixListFiles::unlock() {
  if (lockFd_ < 0) return;
  ::close(lockFd_);
  lockFd_ = -1;
}

// Existing fails where the file is missing, Fresh creates or empties it, and any other mode
// creates it if needed but keeps its bytes. The handle is set only on success.
int PosixListFiles::open(const std::string& name, Mode mode, Handle& handle) {
  int flags = O_RDWR | O_CLOEXEC;
  if (mode != Mode::Existing) flags |= O_CREAT;
  if (mode == Mode::Fresh) flags |= O_TRUNC;
  int fd;
  do fd = ::open(path(name).c_str(), flags, 0666);
  while (fd < 0 && errno == EINTR);
  if (fd < 0) return lastError();
  handle = fd;
  return 0;
}

int PosixListFiles::stamp(Handle handle, FileStamp& stamp) {
  struct stat status {};
  if (::fstat(handle, &status) != 0) return lastError();
  stamp = stampOf(status);
  return 0;
}

// Reaching the end of the file is no error: asking for 100 bytes at offset 0 of a 60-byte file
// returns 0 with got at 60, so callers must compare got with length.
int PosixListFiles::read(Handle handle, std::uint64_t offset, char* data, std::size_t length,
                         std::size_t& got) {
  got = 0;
  while (got < length) {
    const ssize_t n = ::pread(handle, data + got, length - got, static_cast<off_t>(offset + got));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return lastError();
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  return 0;
}

// A short write continues where it stopped, so 0 means all bytes were accepted; after an error,
// part of the data may already be in the file.
int PosixListFiles::write(Handle handle, std::uint64_t offset, const char* data,
                          std::size_t length) {
  std::size_t done = 0;
  while (done < length) {
    const ssize_t n =
        ::pwrite(handle, data + done, length - done, static_cast<off_t>(offset + done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return lastError();
    // Reported as a full disk, since retrying a write that makes no progress could loop forever.
    if (n == 0) return ENOSPC;
    done += static_cast<std::size_t>(n);
  }
  return 0;
}

// A length beyond the end extends the file with zero bytes.
int PosixListFiles::truncate(Handle handle, std::uint64_t length) {
  int result;
  do result = ::ftruncate(handle, static_cast<off_t>(length));
  while (result != 0 && errno == EINTR);
  return result == 0 ? 0 : lastError();
}

// fdatasync skips metadata that reading the data back does not need, such as the modification
// time.
int PosixListFiles::flush(Handle handle, Sync sync) {
  const int result = sync == Sync::Data ? ::fdatasync(handle) : ::fsync(handle);
  return result == 0 ? 0 : lastError();
}

// Returns ESTALE where the name now leads to another file than the one stamped, or to the same
// file altered since.
int PosixListFiles::verify(const std::string& name, const FileStamp& stamp) {
  struct stat named {};
  if (::stat(path(name).c_str(), &named) != 0) return lastError();
  return stampOf(named) == stamp ? 0 : ESTALE;
}

// A close that fails has still released the descriptor (POSIX leaves it unspecified,
// Linux always releases it): never close twice.
int PosixListFiles::close(Handle handle) { return ::close(handle) == 0 ? 0 : lastError(); }

// An existing file under the new name is replaced in one step.
int PosixListFiles::rename(const std::string& from, const std::string& to) {
  return std::rename(path(from).c_str(), path(to).c_str()) == 0 ? 0 : lastError();
}

int PosixListFiles::remove(const std::string& name) {
  return ::unlink(path(name).c_str()) == 0 ? 0 : lastError();
}

// New, renamed and removed names are entries of the folder, so flushing a file alone does not make
// them durable.
int PosixListFiles::flushFolder() {
  const int fd = openFolder(folder_);
  if (fd < 0) return lastError();
  const int result = ::fsync(fd) == 0 ? 0 : lastError();
  ::close(fd);
  return result;
}

}  // namespace tavrino
