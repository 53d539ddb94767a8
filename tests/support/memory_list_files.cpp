/*
 * Keeps a folder of files in memory as two name maps, the current one and the last flushed one,
 * whose entries share the same file objects. Operations that take a handle reach the file through
 * the table of open handles, so a file outlives the loss of its name while a handle is open.
 * Operations that report an error code consult the fault injector first. Contents become durable
 * by flushing a file and names by flushing the folder, each independently of the other.
 */
#include "support/memory_list_files.h"

#include <algorithm>
#include <cerrno>

namespace tavrino::test {

std::shared_ptr<MemoryListFiles::File> MemoryListFiles::newFile(std::string bytes) {
  auto made = std::make_shared<File>();
  made->number = nextFile_++;
  // Copied before the move below empties the argument.
  made->flushed = bytes;
  made->bytes = std::move(bytes);
  return made;
}

void MemoryListFiles::link(const std::string& name, std::shared_ptr<File> file) {
  auto& entry = folder_[name];
  if (entry) ++entry->changes;
  entry = std::move(file);
}

bool MemoryListFiles::unlink(const std::string& name) {
  const auto found = folder_.find(name);
  if (found == folder_.end()) return false;
  ++found->second->changes;
  folder_.erase(found);
  return true;
}

void MemoryListFiles::put(const std::string& name, std::string bytes) {
  auto entry = newFile(std::move(bytes));
  link(name, entry);
  flushedFolder_[name] = entry;
}

std::optional<std::string> MemoryListFiles::contents(const std::string& name) const {
  const auto found = folder_.find(name);
  if (found == folder_.end()) return std::nullopt;
  return found->second->bytes;
}

void MemoryListFiles::unlinkBehind(const std::string& name) {
  unlink(name);
  flushedFolder_.erase(name);
}

void MemoryListFiles::overwriteBehind(const std::string& name, std::string bytes) {
  const auto found = folder_.find(name);
  if (found == folder_.end()) return;
  found->second->bytes = bytes;
  found->second->flushed = std::move(bytes);
  found->second->written();
}

std::vector<std::optional<std::string>> MemoryListFiles::afterPowerCut(
    const std::string& name) const {
  std::vector<std::optional<std::string>> states;
  // Flushed folder first, then the current one. After a rename of a to b with no folder flush, b
  // gives nothing and then the flushed bytes, while a gives them the other way round.
  for (const Folder* folder : {&flushedFolder_, &folder_}) {
    const auto found = folder->find(name);
    states.push_back(found == folder->end() ? std::nullopt : std::optional(found->second->flushed));
  }
  return states;
}

void MemoryListFiles::failAt(int n, int error) {
  operations = 0;
  failAt_ = n;
  failError_ = error;
}

void MemoryListFiles::failAlways(Op op, int error) { always_[op] = error; }

// The hook runs before the count and before the caller looks anything up, so the operation sees
// what the hook changed. Failed operations count too, and a numbered fault strikes once because
// the count moves past it. An error set for the whole kind replaces the numbered one.
int MemoryListFiles::fault(Op op) {
  if (onOperation) onOperation(op);
  ++operations;
  int error = 0;
  if (operations == failAt_) error = failError_;
  if (const auto found = always_.find(op); found != always_.end()) error = found->second;
  if (error && onFault) onFault();
  return error;
}

MemoryListFiles::File* MemoryListFiles::file(Handle handle) {
  const auto found = open_.find(handle);
  return found == open_.end() ? nullptr : found->second.get();
}

int MemoryListFiles::lock() {
  if (const int error = fault(Op::Lock)) return error;
  if (lockedElsewhere) return EWOULDBLOCK;
  if (lockError) return lockError;
  locked = true;
  return 0;
}

void MemoryListFiles::unlock() { locked = false; }

int MemoryListFiles::open(const std::string& name, Mode mode, Handle& handle) {
  if (const int error = fault(Op::Open)) return error;
  auto found = folder_.find(name);
  if (found == folder_.end()) {
    if (mode == Mode::Existing) return ENOENT;
    // Only the current folder gains the name, so a power cut loses it until the folder is flushed.
    found = folder_.emplace(name, newFile({})).first;
  } else if (mode == Mode::Fresh) {
    // Emptied in place: the file keeps its number, other handles see it empty, and the flushed
    // bytes stay until the next flush.
    found->second->bytes.clear();
    found->second->written();
  }
  // Numbers are not reused, so a closed handle gives EBADF instead of reaching a later file.
  handle = next_++;
  open_[handle] = found->second;
  return 0;
}

int MemoryListFiles::stamp(Handle handle, FileStamp& stamp) {
  if (const int error = fault(Op::Stamp)) return error;
  File* f = file(handle);
  if (!f) return EBADF;
  stamp = f->stamp();
  return 0;
}

int MemoryListFiles::read(Handle handle, std::uint64_t offset, char* data, std::size_t length,
                          std::size_t& got) {
  got = 0;
  if (const int error = fault(Op::Read)) return error;
  File* f = file(handle);
  if (!f) return EBADF;
  // Reading at or past the end succeeds with nothing got, and keeps the subtraction below from
  // wrapping. With 10 bytes, offset 8 and length 5 get 2.
  if (offset >= f->bytes.size()) return 0;
  got = std::min<std::size_t>(length, f->bytes.size() - offset);
  std::copy_n(f->bytes.data() + offset, got, data);
  return 0;
}

int MemoryListFiles::write(Handle handle, std::uint64_t offset, const char* data,
                           std::size_t length) {
  // Held back rather than returned at once, since a torn write still needs the file: 5 bytes put 2
  // in place, change the stamp and return the error.
  const int error = fault(Op::Write);
  File* f = file(handle);
  if (!f) return error ? error : EBADF;
  if (error && !tornWrites) return error;
  // A torn write puts its first half in place before it fails.
  if (error) length /= 2;
  // Past the end the gap reads as NUL bytes, as on a real file.
  if (f->bytes.size() < offset + length) f->bytes.resize(offset + length, '\0');
  std::copy_n(data, length, f->bytes.data() + offset);
  f->written();
  return error;
}

int MemoryListFiles::truncate(Handle handle, std::uint64_t length) {
  if (const int error = fault(Op::Truncate)) return error;
  File* f = file(handle);
  if (!f) return EBADF;
  f->bytes.resize(length, '\0');
  f->written();
  return 0;
}

int MemoryListFiles::flush(Handle handle, Sync) {
  if (const int error = fault(Op::Flush)) return error;
  File* f = file(handle);
  if (!f) return EBADF;
  f->flushed = f->bytes;
  return 0;
}

int MemoryListFiles::verify(const std::string& name, const FileStamp& stamp) {
  if (const int error = fault(Op::Verify)) return error;
  const auto found = folder_.find(name);
  if (found == folder_.end()) return ENOENT;
  return found->second->stamp() == stamp ? 0 : ESTALE;
}

// Released even when it fails, as close(2) does.
int MemoryListFiles::close(Handle handle) {
  const int error = fault(Op::Close);
  return open_.erase(handle) ? error : EBADF;
}

int MemoryListFiles::rename(const std::string& from, const std::string& to) {
  if (const int error = fault(Op::Rename)) return error;
  const auto found = folder_.find(from);
  if (found == folder_.end()) return ENOENT;
  // Holds the file while its old name is erased. The extra change makes a stamp taken before the
  // rename fail verification under the new name.
  auto moved = found->second;
  ++moved->changes;
  folder_.erase(found);
  link(to, std::move(moved));
  return 0;
}

int MemoryListFiles::remove(const std::string& name) {
  if (const int error = fault(Op::Remove)) return error;
  return unlink(name) ? 0 : ENOENT;
}

int MemoryListFiles::flushFolder() {
  if (const int error = fault(Op::FlushFolder)) return error;
  // Copies names and pointers, not bytes: a new file written but never flushed comes back empty
  // after a power cut.
  flushedFolder_ = folder_;
  return 0;
}

}  // namespace tavrino::test
