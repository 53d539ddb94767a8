#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "checklist/list_files.h"
#include "checklist/list_record.h"

namespace tavrino {

inline constexpr const char* kListFileName = "CLIST.DAT";
inline constexpr const char* kScratchFileName = "CLIST.TMP";

// The step of a file operation that failed, for the message that tells the user.
enum class FileStep {
  Lock,     // another copy of the program has the lists open
  Recover,  // CLIST.TMP could not take the place of a missing CLIST.DAT
  Open,
  Stamp,  // CLIST.DAT's stamp, its length among it, could not be taken
  Read,
  Write,
  Flush,
  Verify,  // CLIST.DAT is not as this program left it: ENOENT deleted, ESTALE changed
  // After a write that another program's change met: CLIST.DAT leads to another file
  // (ESTALE) or nowhere (ENOENT), so the change is in no CLIST.DAT; or the file written
  // was written over meanwhile, and the change may be in the other program's lists.
  Misplaced,
  WrittenOver,
  // Written, but CLIST.DAT could not be seen to be the file written (a stamp that cannot
  // be taken): every later write is refused as Refused.
  Unconfirmed,
  Refused,
  Close,
  Rename,
  FlushFolder,  // a removal took place, but the folder did not reach the disk
  Limit,        // the file holds the most lists a count can give
};

struct FileError {
  FileStep step = FileStep::Open;
  int error = 0;     // errno; 0 is no failure
  std::string file;  // the file concerned
  explicit operator bool() const { return error != 0; }
  // No retry can mend it: CLIST.DAT is no longer the file this program left, or cannot be
  // told to be, and every later write while the file stays open is refused too.
  bool isFinal() const {
    return step == FileStep::Verify || step == FileStep::Misplaced ||
           step == FileStep::WrittenOver || step == FileStep::Unconfirmed ||
           step == FileStep::Refused;
  }
  // The write or removal took place all the same: what failed came after it.
  bool tookPlace() const { return step == FileStep::Unconfirmed || step == FileStep::FlushFolder; }
};

// CLIST.DAT, the packing lists as fixed records, under the lock of its folder while open.
// Every write is flushed before it returns; a removal rewrites the file into CLIST.TMP and
// renames that over CLIST.DAT, so either the old or the new file is whole on disk at every
// moment. Other programs do not know the lock: nothing is written unless CLIST.DAT is still
// the file as this program last left it, a write that a change met on its way is not called
// done, and nothing is read from the open file once another program wrote over it.
class ListFile {
 public:
  explicit ListFile(ListFiles& files);
  ~ListFile();
  ListFile(const ListFile&) = delete;
  ListFile& operator=(const ListFile&) = delete;

  // Opens CLIST.DAT, creating it empty when missing; a CLIST.TMP found in place of a
  // missing CLIST.DAT (a removal that stopped before its rename) is taken back as it.
  FileError open();
  bool isOpen() const { return handle_ >= 0; }
  // Whether open() took back a left scratch copy.
  bool recovered() const { return recovered_; }
  // Whether the last record is held only in part (a scratch copy cut short, say).
  bool lastRecordPartial() const { return length_ < records_ * kRecordSize; }

  // Records by the count rule, and how many of them a 16-bit count can list.
  std::uint64_t records() const { return records_; }
  int lists() const;

  // The names of lists 0 ... lists() - 1.
  FileError readNames(std::vector<std::string>& names);
  FileError read(int position, ListRecord& record);
  // Over the record in place; a failed save leaves the old bytes in place, but for one that
  // another program's change met (FileStep::Misplaced, WrittenOver): those bytes are not
  // this program's to put back.
  FileError write(int position, const ListRecord& record);
  // As a new last record; a failed append leaves the file as it was, but for one that
  // another program's change met, as above.
  FileError append(const ListRecord& record);
  // Rewrites the file without the list at position, keeping every other record (those
  // beyond what a count can list too). On a failure before the rename every list is kept;
  // FileStep::FlushFolder means the list is removed but may come back after a power cut.
  FileError remove(int position);
  FileError close();

 private:
  // Bytes of records first ... first + count - 1 (0-based), missing bytes as blanks.
  FileError readRecords(std::uint64_t first, std::size_t count, std::string& bytes);
  // The open file's stamp at one moment, or the errno that kept it from being taken.
  struct Taken {
    FileStamp stamp;
    int error = 0;
  };
  // What returns is on disk; written is the open file's stamp right after the write, before
  // the flush.
  FileError writeFlushed(std::uint64_t offset, const char* data, std::size_t length,
                         Taken& written);
  FileError copyWithout(std::uint64_t skipped, ListFiles::Handle scratch);
  // Whether CLIST.DAT bears the stamp of this program's last open or write.
  FileError checkUnchanged();
  // Whether the open file holds what this program last left in it: no read shows another
  // program's lists under the names read before.
  FileError checkOpenFileUnchanged();
  // After a write of this program's own, flushed: the stamp it left, once the flush is seen
  // to find the file as written, at the length the write left, and CLIST.DAT to lead to it.
  FileError confirmWritten(const Taken& written, std::uint64_t length);
  // The stamp after a write of this program's own; none when it cannot be taken (the
  // errno returned), which refuses every write to come.
  int restamp();
  FileError fail(FileStep step, int error, const char* file = kListFileName);

  ListFiles& files_;
  ListFiles::Handle handle_ = -1;
  bool locked_ = false;
  bool recovered_ = false;
  std::uint64_t records_ = 0;
  std::uint64_t length_ = 0;
  std::optional<FileStamp> stamp_;
};

}  // namespace tavrino
