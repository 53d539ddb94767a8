#include "checklist/list_file.h"

#include <algorithm>
#include <cerrno>

#include "checklist/list_count.h"

namespace tavrino {
namespace {

using Mode = ListFiles::Mode;
using Sync = ListFiles::Sync;

// Records moved by one read while listing names or copying: 732 KiB.
constexpr std::uint64_t kChunkRecords = 1024;

// Whether the file holds what it held: only writes and truncations move its length and write
// time. The change time is left out: a deletion, or a rename over its name, moves it too.
bool sameContents(const FileStamp& a, const FileStamp& b) {
  return a.length == b.length && a.modified == b.modified;
}

}  // namespace

ListFile::ListFile(ListFiles& files) : files_(files) {}

ListFile::~ListFile() { close(); }

FileError ListFile::fail(FileStep step, int error, const char* file) { return {step, error, file}; }

int ListFile::lists() const {
  return static_cast<int>(std::min<std::uint64_t>(records_, kMaxLists));
}

FileError ListFile::open() {
  if (isOpen()) return {};
  const int lockError = files_.lock();
  if (lockError == EWOULDBLOCK) return fail(FileStep::Lock, lockError);
  // Any other answer is a file system without flock: go on without the lock.
  locked_ = lockError == 0;
  const auto unlocked = [this](FileError error) {
    if (locked_) files_.unlock();
    locked_ = false;
    return error;
  };

  ListFiles::Handle handle = -1;
  int error = files_.open(kListFileName, Mode::Existing, handle);
  if (error == ENOENT) {
    error = files_.rename(kScratchFileName, kListFileName);
    if (error == 0) {
      recovered_ = true;
      // The lists are back under their name either way; this only makes it last.
      files_.flushFolder();
    } else if (error != ENOENT) {
      // Creating an empty CLIST.DAT now would let the next removal discard the lists.
      return unlocked(fail(FileStep::Recover, error, kScratchFileName));
    }
    error = files_.open(kListFileName, recovered_ ? Mode::Existing : Mode::Create, handle);
  }
  if (error) return unlocked(fail(FileStep::Open, error));
  FileStamp stamp;
  if (const int stampError = files_.stamp(handle, stamp)) {
    files_.close(handle);
    return unlocked(fail(FileStep::Stamp, stampError));
  }
  handle_ = handle;
  stamp_ = stamp;
  length_ = stamp.length;
  records_ = listCount(length_);
  return {};
}

FileError ListFile::checkUnchanged() {
  // The state an earlier write of this program's own left is unknown.
  if (!stamp_) return fail(FileStep::Refused, ESTALE);
  const int error = files_.verify(kListFileName, *stamp_);
  if (error == 0) return {};
  // Any other answer is the stamp's own failure, which says nothing of another program.
  return fail(error == ENOENT || error == ESTALE ? FileStep::Verify : FileStep::Stamp, error);
}

int ListFile::restamp() {
  FileStamp stamp;
  const int error = files_.stamp(handle_, stamp);
  if (error == 0)
    stamp_ = stamp;
  else
    stamp_.reset();
  return error;
}

// A deletion or a rename over CLIST.DAT leaves the open file as this program wrote it.
FileError ListFile::checkOpenFileUnchanged() {
  if (!stamp_) return {};
  FileStamp now;
  if (const int error = files_.stamp(handle_, now)) return fail(FileStep::Stamp, error);
  if (!sameContents(now, *stamp_)) return fail(FileStep::Verify, ESTALE);
  return {};
}

FileError ListFile::readRecords(std::uint64_t first, std::size_t count, std::string& bytes) {
  if (!isOpen()) return fail(FileStep::Open, EBADF);
  if (FileError error = checkOpenFileUnchanged()) return error;
  bytes.assign(count * kRecordSize, ' ');
  std::size_t got = 0;
  if (const int error =
          files_.read(handle_, recordOffset(first + 1), bytes.data(), bytes.size(), got))
    return fail(FileStep::Read, error);
  return {};
}

FileError ListFile::readNames(std::vector<std::string>& names) {
  names.clear();
  const auto total = static_cast<std::uint64_t>(lists());
  names.reserve(total);
  std::string bytes;
  for (std::uint64_t first = 0; first < total; first += kChunkRecords) {
    const auto count = static_cast<std::size_t>(std::min(kChunkRecords, total - first));
    if (FileError error = readRecords(first, count, bytes)) return error;
    const std::string_view all(bytes);
    for (std::size_t i = 0; i < count; ++i)
      names.push_back(decodeField(all.substr(i * kRecordSize, kNameWidth)));
  }
  return {};
}

FileError ListFile::read(int position, ListRecord& record) {
  std::string bytes;
  if (FileError error = readRecords(static_cast<std::uint64_t>(position), 1, bytes)) return error;
  record = decodeRecord(bytes);
  return {};
}

FileError ListFile::writeFlushed(std::uint64_t offset, const char* data, std::size_t length,
                                 Taken& written) {
  if (const int error = files_.write(handle_, offset, data, length))
    return fail(FileStep::Write, error);
  // Before the flush, which can take a while: a copy in place meanwhile moves what it holds.
  written.error = files_.stamp(handle_, written.stamp);
  if (const int error = files_.flush(handle_, Sync::Data)) return fail(FileStep::Flush, error);
  return {};
}

// No lock binds other programs: one may still act between the check and the write itself,
// or around the write. What the write met is told by the open file's stamps after the write
// and after its flush, by its length, and by where CLIST.DAT leads afterwards.
FileError ListFile::confirmWritten(const Taken& written, std::uint64_t length) {
  // A stamp taken later would take in whatever another program did meanwhile.
  const auto unconfirmed = [this](int error) {
    stamp_.reset();
    return fail(FileStep::Unconfirmed, error);
  };
  // Written over meanwhile: the old stamp stays, and refuses every read and write to come.
  const auto writtenOver = [this] { return fail(FileStep::WrittenOver, ESTALE); };
  if (written.error) return unconfirmed(written.error);
  FileStamp flushed;
  if (const int error = files_.stamp(handle_, flushed)) return unconfirmed(error);
  if (!sameContents(flushed, written.stamp)) return writtenOver();
  const int error = files_.verify(kListFileName, flushed);
  if (error == ESTALE) {
    // Another file, or this one written over since its stamp: the open file tells which.
    FileStamp now;
    if (const int stampError = files_.stamp(handle_, now)) return unconfirmed(stampError);
    if (!sameContents(now, flushed)) return writtenOver();
    flushed = now;
  }
  if (error == ENOENT || error == ESTALE) {
    // The file written is no longer CLIST.DAT, but it is this program's own still: reads
    // go on from it. The check before any write to come fails: its change time moved on.
    stamp_ = flushed;
    return fail(FileStep::Misplaced, error);
  }
  if (error != 0) return unconfirmed(error);
  if (flushed.length != length) return writtenOver();
  stamp_ = flushed;
  return {};
}

FileError ListFile::write(int position, const ListRecord& record) {
  if (!isOpen()) return fail(FileStep::Open, EBADF);
  const std::uint64_t offset = recordOffset(static_cast<std::uint64_t>(position) + 1);
  // What stands there now, to put back should the save fail half-way; read before the
  // check, so that the write itself follows it at once.
  std::string old(kRecordSize, ' ');
  std::size_t got = 0;
  if (const int error = files_.read(handle_, offset, old.data(), old.size(), got))
    return fail(FileStep::Read, error);
  if (FileError error = checkUnchanged()) return error;

  const RecordBytes bytes = encodeRecord(record);
  const std::uint64_t length = std::max(length_, offset + kRecordSize);
  Taken written;
  const FileError failure = writeFlushed(offset, bytes.data(), bytes.size(), written);
  if (!failure) {
    // A write that met another program's change keeps it: the old bytes are not this
    // program's to put back into that program's file.
    const FileError confirmed = confirmWritten(written, length);
    if (!confirmed || confirmed.tookPlace()) length_ = length;
    return confirmed;
  }
  // The old bytes back in place, and the old length where the save lengthened the file.
  if (files_.write(handle_, offset, old.data(), got) == 0 && offset + kRecordSize > length_)
    files_.truncate(handle_, length_);
  files_.flush(handle_, Sync::Data);
  restamp();
  return failure;
}

FileError ListFile::append(const ListRecord& record) {
  if (!isOpen()) return fail(FileStep::Open, EBADF);
  if (records_ >= static_cast<std::uint64_t>(kMaxLists)) return fail(FileStep::Limit, EFBIG);
  if (FileError error = checkUnchanged()) return error;
  // A last record the file holds only in part is completed with blanks first: writing past
  // the end would leave NUL bytes in it.
  const std::uint64_t offset = recordOffset(records_ + 1);
  const std::uint64_t start = std::min(length_, offset);
  std::string bytes(offset - start, ' ');
  const RecordBytes encoded = encodeRecord(record);
  bytes.append(encoded.data(), encoded.size());

  Taken written;
  const FileError failure = writeFlushed(start, bytes.data(), bytes.size(), written);
  if (!failure) {
    const FileError confirmed = confirmWritten(written, offset + kRecordSize);
    if (!confirmed || confirmed.tookPlace()) {
      ++records_;
      length_ = offset + kRecordSize;
    }
    return confirmed;
  }
  // The file as it was: no half record to count as a list next time.
  files_.truncate(handle_, length_);
  files_.flush(handle_, Sync::Data);
  restamp();
  return failure;
}

FileError ListFile::copyWithout(std::uint64_t skipped, ListFiles::Handle scratch) {
  std::uint64_t to = 0;
  std::string bytes;
  for (std::uint64_t first = 0; first < records_; first += kChunkRecords) {
    const auto count = static_cast<std::size_t>(std::min(kChunkRecords, records_ - first));
    if (FileError error = readRecords(first, count, bytes)) return error;
    if (skipped >= first && skipped < first + count)
      bytes.erase(static_cast<std::size_t>(skipped - first) * kRecordSize, kRecordSize);
    if (bytes.empty()) continue;
    if (const int error = files_.write(scratch, to, bytes.data(), bytes.size()))
      return fail(FileStep::Write, error, kScratchFileName);
    to += bytes.size();
  }
  return {};
}

FileError ListFile::remove(int position) {
  if (!isOpen()) return fail(FileStep::Open, EBADF);
  if (FileError error = checkUnchanged()) return error;
  ListFiles::Handle scratch = -1;
  // Fresh: whatever a removal that stopped left in CLIST.TMP goes now.
  if (const int error = files_.open(kScratchFileName, Mode::Fresh, scratch))
    return fail(FileStep::Open, error, kScratchFileName);
  FileError failure = copyWithout(static_cast<std::uint64_t>(position), scratch);
  if (!failure) {
    if (const int error = files_.flush(scratch, Sync::All))
      failure = fail(FileStep::Flush, error, kScratchFileName);
  }
  // Once more right before the rename: the copy takes a while, and the rename would put it
  // over whatever stands as CLIST.DAT then, or bring back one deleted meanwhile.
  if (!failure) failure = checkUnchanged();
  if (!failure) {
    if (const int error = files_.rename(kScratchFileName, kListFileName))
      failure = fail(FileStep::Rename, error, kScratchFileName);
  }
  if (failure) {
    files_.close(scratch);
    files_.remove(kScratchFileName);
    return failure;
  }
  // The scratch copy is CLIST.DAT now and stays open as the list file; the old one is out
  // of the folder, and every write to it was flushed.
  files_.close(handle_);
  handle_ = scratch;
  --records_;
  length_ = records_ * kRecordSize;
  // The rename moved the new file's change time.
  const int stampError = restamp();
  if (const int error = files_.flushFolder()) return fail(FileStep::FlushFolder, error);
  if (stampError) return fail(FileStep::Unconfirmed, stampError);
  return {};
}

FileError ListFile::close() {
  FileError failure;
  if (isOpen()) {
    if (const int error = files_.close(handle_)) failure = fail(FileStep::Close, error);
    handle_ = -1;
  }
  if (locked_) files_.unlock();
  locked_ = false;
  records_ = 0;
  length_ = 0;
  stamp_.reset();
  return failure;
}

}  // namespace tavrino
