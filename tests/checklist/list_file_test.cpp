#include "checklist/list_file.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "checklist/list_count.h"
#include "support/memory_list_files.h"
#include "support/outside_change.h"

namespace tavrino {
namespace {

using test::MemoryListFiles;
using Op = MemoryListFiles::Op;
using test::Outside;
using test::OutsideCase;

const std::string kDat = kListFileName;
const std::string kTmp = kScratchFileName;

// Marks the first and the last item with the name, so that a record cut short, shifted or mixed
// with another no longer compares equal.
ListRecord list(const std::string& name) {
  ListRecord record;
  record.name = name;
  record.items[0] = "item of " + name;
  record.items[29] = name + " last";
  return record;
}

std::string bytesOf(const ListRecord& record) {
  const RecordBytes bytes = encodeRecord(record);
  return std::string(bytes.data(), bytes.size());
}

// Records have a fixed size, so n names give n * kRecordSize bytes and no names give an empty
// string, the content expected once the only list is removed.
std::string file(const std::vector<const char*>& names) {
  std::string bytes;
  for (const char* name : names) bytes += bytesOf(list(name));
  return bytes;
}

// A folder with CLIST.DAT (and CLIST.TMP where given), its list file open.
struct Folder {
  explicit Folder(std::optional<std::string> dat, std::optional<std::string> tmp = {}) {
    if (dat) files.put(kDat, *dat);
    if (tmp) files.put(kTmp, *tmp);
  }
  // Must stay declared before listFile, which is built from it: members are initialized in this
  // order and destroyed in reverse.
  MemoryListFiles files;
  ListFile listFile{files};
};

TEST(ListFileOpen, CreatesAMissingFileEmpty) {
  Folder folder(std::nullopt);
  EXPECT_FALSE(folder.listFile.open());
  // An empty string here means the file exists with no bytes; a missing file gives an empty
  // optional, which would not compare equal.
  EXPECT_EQ(folder.files.contents(kDat), "");
  EXPECT_EQ(folder.listFile.records(), 0u);
  EXPECT_FALSE(folder.listFile.recovered());
}

TEST(ListFileOpen, TakesBackAScratchCopyLeftInPlaceOfTheFile) {
  Folder folder(std::nullopt, file({"A", "B"}));
  EXPECT_FALSE(folder.listFile.open());
  EXPECT_TRUE(folder.listFile.recovered());
  EXPECT_EQ(folder.files.contents(kDat), file({"A", "B"}));
  EXPECT_FALSE(folder.files.contents(kTmp));
  EXPECT_EQ(folder.listFile.records(), 2u);
  // The recovered name must already be on disk when open returns, so every state a power cut could
  // leave has to hold both lists.
  for (const auto& state : folder.files.afterPowerCut(kDat)) EXPECT_EQ(state, file({"A", "B"}));
}

// An empty CLIST.DAT made here would pass for a sound file at the next open, and the next removal
// would then discard the scratch copy, the only place where A and B still exist.
TEST(ListFileOpen, NeverCreatesAnEmptyFileOverAScratchCopyItCannotTakeBack) {
  Folder folder(std::nullopt, file({"A", "B"}));
  folder.files.failAlways(Op::Rename, EACCES);
  const FileError error = folder.listFile.open();
  EXPECT_EQ(error.step, FileStep::Recover);
  EXPECT_EQ(error.error, EACCES);
  EXPECT_FALSE(folder.files.contents(kDat));
  EXPECT_EQ(folder.files.contents(kTmp), file({"A", "B"}));
  EXPECT_FALSE(folder.files.locked);
}

// With CLIST.DAT in place, the scratch copy is not taken for the lists: open counts the three
// records of CLIST.DAT and leaves CLIST.TMP alone, and the removal replaces it with its own copy.
TEST(ListFileOpen, DiscardsAScratchCopyBesideASoundFileAtTheNextRemoval) {
  Folder folder(file({"A", "B", "C"}), file({"X"}));
  ASSERT_FALSE(folder.listFile.open());
  EXPECT_EQ(folder.listFile.records(), 3u);
  EXPECT_EQ(folder.files.contents(kTmp), file({"X"}));
  ASSERT_FALSE(folder.listFile.remove(2));
  EXPECT_EQ(folder.files.contents(kDat), file({"A", "B"}));
  EXPECT_FALSE(folder.files.contents(kTmp));
}

TEST(ListFileOpen, RefusesWhileAnotherCopyHoldsTheLock) {
  Folder folder(std::nullopt);
  folder.files.lockedElsewhere = true;
  const FileError error = folder.listFile.open();
  EXPECT_EQ(error.step, FileStep::Lock);
  EXPECT_FALSE(folder.listFile.isOpen());
  // The lock has to be taken before the missing file is created, or a refused open would leave a
  // new file behind.
  EXPECT_FALSE(folder.files.contents(kDat));
  EXPECT_EQ(folder.files.openHandles(), 0);
}

// ENOLCK is not treated as a lock held elsewhere: open succeeds, only without holding a lock.
TEST(ListFileOpen, GoesOnWithoutALockWhereTheFileSystemHasNone) {
  Folder folder(file({"A"}));
  folder.files.lockError = ENOLCK;
  EXPECT_FALSE(folder.listFile.open());
  EXPECT_FALSE(folder.files.locked);
  EXPECT_EQ(folder.listFile.records(), 1u);
}

// Starts from a missing file so that the steps creating it can fail too. The first run that opens
// without an error ends the loop.
TEST(ListFileOpen, ReportsAFailureAtEachStepAndHoldsNothing) {
  for (int n = 1; n <= 4; ++n) {
    Folder folder(std::nullopt);
    folder.files.failAt(n);
    const FileError error = folder.listFile.open();
    if (!error) break;
    EXPECT_FALSE(folder.listFile.isOpen()) << n;
    EXPECT_FALSE(folder.files.locked) << n;
    EXPECT_EQ(folder.files.openHandles(), 0) << n;
  }
}

TEST(ListFileClose, ReleasesTheFileAndTheLock) {
  Folder folder(file({"A"}));
  ASSERT_FALSE(folder.listFile.open());
  EXPECT_TRUE(folder.files.locked);
  EXPECT_FALSE(folder.listFile.close());
  EXPECT_FALSE(folder.files.locked);
  EXPECT_EQ(folder.files.openHandles(), 0);
}

TEST(ListFileRead, NamesKeepTheirPadding) {
  ListRecord seven = list("一二三四五六七");
  Folder folder(bytesOf(seven) + file({"AB"}));
  ASSERT_FALSE(folder.listFile.open());
  std::vector<std::string> names;
  ASSERT_FALSE(folder.listFile.readNames(names));
  // Both names come back twelve characters long: the first keeps six of its seven characters and
  // gains six blanks, and AB gains ten.
  EXPECT_EQ(names, (std::vector<std::string>{"一二三四五六      ", "AB          "}));
  ListRecord read;
  ASSERT_FALSE(folder.listFile.read(1, read));
  EXPECT_EQ(read.items[0], fitToWidth("item of AB", kItemWidth));
}

struct RemovalCase {
  const char* label;
  std::vector<const char*> before;
  int position;
  std::vector<const char*> after;
  friend void PrintTo(const RemovalCase& c, std::ostream* os) { *os << c.label; }
};

class ListFileRemovalTest : public ::testing::TestWithParam<RemovalCase> {};

TEST_P(ListFileRemovalTest, KeepsTheOtherListsInOrder) {
  const RemovalCase& c = GetParam();
  Folder folder(file(c.before));
  ASSERT_FALSE(folder.listFile.open());
  ASSERT_FALSE(folder.listFile.remove(c.position));
  EXPECT_EQ(folder.files.contents(kDat), file(c.after));
  EXPECT_FALSE(folder.files.contents(kTmp));
  EXPECT_EQ(folder.listFile.records(), c.after.size());
  // The list file goes on with the new file: a save lands in it.
  if (c.after.size() > 0) {
    ASSERT_FALSE(folder.listFile.write(0, list("Z")));
    EXPECT_EQ(folder.files.contents(kDat)->substr(0, kRecordSize), bytesOf(list("Z")));
  }
  // The removal swaps one file for another, so a count of two would mean that the replaced file or
  // the scratch copy was never closed.
  EXPECT_EQ(folder.files.openHandles(), 1);
}

INSTANTIATE_TEST_SUITE_P(Positions, ListFileRemovalTest,
                         ::testing::Values(RemovalCase{"First", {"A", "B", "C"}, 0, {"B", "C"}},
                                           RemovalCase{"Middle", {"A", "B", "C"}, 1, {"A", "C"}},
                                           RemovalCase{"Last", {"A", "B", "C"}, 2, {"A", "B"}},
                                           RemovalCase{"Only", {"A"}, 0, {}}),
                         [](const auto& info) { return std::string(info.param.label); });

// Runs act with its nth file operation failing, for n = 1, 2, ... until act runs through
// without meeting the fault. At the moment of each fault, a power cut must leave CLIST.DAT
// either as before or as after; outcome checks the rest.
template <typename Act, typename Outcome>
void atEveryFault(const std::string& before, const std::string& after, bool torn, Act act,
                  Outcome outcome) {
  for (int n = 1;; ++n) {
    SCOPED_TRACE("fault at operation " + std::to_string(n) + (torn ? ", torn" : ""));
    // Each round needs a fresh folder, because the fault of the round before may have changed the
    // file or what the list file knows of it.
    Folder folder(before);
    ASSERT_FALSE(folder.listFile.open());
    folder.files.tornWrites = torn;
    bool faulted = false;
    folder.files.onFault = [&] {
      faulted = true;
      for (const auto& state : folder.files.afterPowerCut(kDat))
        EXPECT_TRUE(state == before || state == after);
    };
    // Set only after open has succeeded, so that the count falls on the operations of act.
    folder.files.failAt(n);
    const FileError error = act(folder.listFile);
    // The hook refers to faulted, which is destroyed before folder, and outcome may start further
    // file operations; neither may reach it.
    folder.files.onFault = nullptr;
    if (!faulted) {
      EXPECT_FALSE(error);
      EXPECT_EQ(folder.files.contents(kDat), after);
      // What returned is on disk.
      for (const auto& state : folder.files.afterPowerCut(kDat)) EXPECT_EQ(state, after);
      // Keeps the loop from passing without testing anything: a clean run at n = 4 or later means
      // that faults at operations 1, 2 and 3 were all met.
      ASSERT_GT(n, 3);
      return;
    }
    // A fault need not make act fail, so outcome receives the error as returned and must handle
    // success as well.
    outcome(folder, error);
    EXPECT_EQ(folder.files.openHandles(), 1);
  }
}

TEST(ListFileFaults, RemovalKeepsEveryListUntilItsRename) {
  const std::string before = file({"A", "B", "C"});
  const std::string after = file({"A", "C"});
  atEveryFault(
      before, after, false, [](ListFile& f) { return f.remove(1); },
      [&](Folder& folder, const FileError& error) {
        if (error && !error.tookPlace()) {
          EXPECT_EQ(folder.files.contents(kDat), before);
          EXPECT_FALSE(folder.files.contents(kTmp));
          EXPECT_EQ(folder.listFile.records(), 3u);
        } else {
          EXPECT_EQ(folder.files.contents(kDat), after);
          EXPECT_EQ(folder.listFile.records(), 2u);
        }
        ListRecord first;
        EXPECT_FALSE(folder.listFile.read(0, first));
        EXPECT_EQ(first.name, fitToWidth("A", kNameWidth));
      });
}

// A failed write leaves the file as before. Only a fault at the stamps taken after a write
// lets it take place: that is said, with the fault's reason, and, with the file's state
// unknown, the next write is refused.
void expectAsSaid(Folder& folder, const FileError& error, const std::string& before,
                  const std::string& after) {
  const bool written = error.step == FileStep::Unconfirmed;
  EXPECT_EQ(folder.files.contents(kDat), written ? after : before);
  if (written) {
    EXPECT_EQ(error.error, EIO);
    EXPECT_EQ(folder.listFile.write(0, list("Z")).step, FileStep::Refused);
    EXPECT_EQ(folder.files.contents(kDat), after);
  }
}

TEST(ListFileFaults, AFailedSaveLeavesTheOldRecord) {
  ListRecord edited = list("B");
  // Only one item in the middle record changes and the length stays the same, so a half-finished
  // save shows up in the bytes alone.
  edited.items[4] = "寝袋";
  const std::string before = file({"A", "B", "C"});
  const std::string after = file({"A"}) + bytesOf(edited) + file({"C"});
  for (const bool torn : {false, true})
    atEveryFault(
        before, after, torn, [&](ListFile& f) { return f.write(1, edited); },
        [&](Folder& folder, const FileError& error) {
          expectAsSaid(folder, error, before, after);
        });
}

TEST(ListFileFaults, AFailedAppendLeavesTheFileAsItWas) {
  const std::string before = file({"A", "B"});
  const std::string after = file({"A", "B", "C"});
  for (const bool torn : {false, true})
    atEveryFault(
        before, after, torn, [](ListFile& f) { return f.append(list("C")); },
        [&](Folder& folder, const FileError& error) {
          expectAsSaid(folder, error, before, after);
          EXPECT_EQ(folder.listFile.records(), error.step == FileStep::Unconfirmed ? 3u : 2u);
        });
}

TEST(ListFileFaults, AFullDiskRefusesAnAppendAndKeepsTheLists) {
  Folder folder(file({"A", "B"}));
  ASSERT_FALSE(folder.listFile.open());
  folder.files.tornWrites = true;
  // Every write fails from here on, so the old content cannot be restored by writing again.
  folder.files.failAlways(Op::Write, ENOSPC);
  const FileError error = folder.listFile.append(list("C"));
  EXPECT_EQ(error.step, FileStep::Write);
  EXPECT_EQ(error.error, ENOSPC);
  EXPECT_EQ(folder.files.contents(kDat), file({"A", "B"}));
}

// What then stands as CLIST.DAT in place of a file of records lists: nothing where it was
// deleted; else another program's lists, as many where the copy keeps the length, two more
// where it does not.
std::optional<std::string> outsideFile(Outside change, std::size_t records = 3) {
  if (change == Outside::Deleted) return std::nullopt;
  const std::size_t count = change == Outside::OverwrittenSameLength ? records : records + 2;
  std::string bytes;
  for (std::size_t n = 1; n <= count; ++n) bytes += bytesOf(list("X" + std::to_string(n)));
  return bytes;
}

class ListFileOutsideChangeTest : public ::testing::TestWithParam<OutsideCase> {
 protected:
  // Refused as the check of a file changed under the lists, and nothing written.
  void expectRefused(const FileError& error) const {
    EXPECT_EQ(error.step, FileStep::Verify);
    EXPECT_EQ(error.error, GetParam().change == Outside::Deleted ? ENOENT : ESTALE);
    EXPECT_EQ(folder.files.contents(kDat), outsideFile(GetParam().change));
    EXPECT_FALSE(folder.files.contents(kTmp));
    // A refusal does not take over the new file's count: it stays at 3 even where five records now
    // stand on disk.
    EXPECT_EQ(folder.listFile.records(), 3u);
  }
  void changeBehind() {
    // The qualifier is needed because the member of the same name hides the free function. A
    // deleted file has no content, so an empty string is passed for it.
    test::changeBehind(folder.files, GetParam().change, kDat,
                       outsideFile(GetParam().change).value_or(""));
  }

  Folder folder{file({"A", "B", "C"})};
};

TEST_P(ListFileOutsideChangeTest, NoSaveAppendOrRemovalWritesOverIt) {
  ASSERT_FALSE(folder.listFile.open());
  changeBehind();
  expectRefused(folder.listFile.write(0, list("Q")));
  expectRefused(folder.listFile.append(list("Q")));
  expectRefused(folder.listFile.remove(1));
  // Reading goes on from the file still open where it is the program's own still, and is
  // refused where another program wrote over it.
  ListRecord second;
  const FileError read = folder.listFile.read(1, second);
  if (test::writtenOver(GetParam().change)) {
    EXPECT_EQ(read.step, FileStep::Verify);
    EXPECT_EQ(read.error, ESTALE);
  } else {
    EXPECT_FALSE(read);
    EXPECT_EQ(second.name, fitToWidth("B", kNameWidth));
  }
}

// The scratch copy is complete when the change comes: the check before its rename stops it.
TEST_P(ListFileOutsideChangeTest, ARemovalCatchesItBeforeItsRename) {
  ASSERT_FALSE(folder.listFile.open());
  bool changed = false;
  folder.files.onOperation = [&](Op op) {
    if (op != Op::Flush || changed) return;
    // Set before the change is made, so that it happens once, at the first flush of the removal,
    // and a nested call of the hook returns at once.
    changed = true;
    changeBehind();
  };
  expectRefused(folder.listFile.remove(1));
  // Without this, a removal refused before any flush would pass without reaching the check ahead
  // of the rename.
  EXPECT_TRUE(changed);
  EXPECT_EQ(folder.files.openHandles(), 1);
}

INSTANTIATE_TEST_SUITE_P(Changes, ListFileOutsideChangeTest,
                         ::testing::ValuesIn(test::kOutsideCases),
                         [](const auto& info) { return std::string(info.param.label); });

// When another program's change lands, around a save's own write.
enum class Moment {
  BeforeTheWrite,  // after the check, right before the write itself
  DuringTheFlush,  // the write done, its flush under way
  AtTheLook,       // flushed, right before the look at where CLIST.DAT leads
};

struct AstrayCase {
  const char* label;
  Outside change;
  Moment moment;
  FileStep step;  // what the write answers
  int error;
  friend void PrintTo(const AstrayCase& c, std::ostream* os) { *os << c.label; }
};

// Watches a write's file operations for the moment: true once, at the operation it names.
class MomentWatch {
 public:
  explicit MomentWatch(Moment moment) : moment_(moment) {}
  bool arrives(Op op) {
    if (passed_) return false;
    flushed_ = flushed_ || op == Op::Flush;
    switch (moment_) {
      case Moment::BeforeTheWrite:
        passed_ = op == Op::Write;
        break;
      case Moment::DuringTheFlush:
        passed_ = op == Op::Flush;
        break;
      case Moment::AtTheLook:
        passed_ = op == Op::Verify && flushed_;
        break;
    }
    return passed_;
  }
  bool passed() const { return passed_; }

 private:
  Moment moment_;
  bool flushed_ = false;
  bool passed_ = false;
};

// Another program changes CLIST.DAT around the write: the write goes to a file that is no
// longer CLIST.DAT, or into the other program's file, or that program's copy lands over it.
class ListFileWriteAstrayTest : public ::testing::TestWithParam<AstrayCase> {
 protected:
  void SetUp() override {
    ASSERT_FALSE(folder.listFile.open());
    folder.files.onOperation = [this](Op op) {
      if (!moment_.arrives(op)) return;
      // Of the length the file has at that moment: after an append's write, one list more.
      const std::size_t records = folder.files.contents(kDat)->size() / kRecordSize;
      outside_ = outsideFile(GetParam().change, records);
      test::changeBehind(folder.files, GetParam().change, kDat, outside_.value_or(""));
    };
  }

  // Refused, not said to be done, and so is the next save; the other program's file keeps
  // what it holds, but for the record written where the write went into it: no old bytes
  // are put back into it. Where the open file is the window's own still, its lists read;
  // where another program wrote over it, none of that program's lists shows.
  void expectAstray(const FileError& error, std::uint64_t position, const ListRecord& record) {
    const AstrayCase& c = GetParam();
    EXPECT_TRUE(moment_.passed());
    EXPECT_EQ(error.step, c.step);
    EXPECT_EQ(error.error, c.error);
    std::optional<std::string> after = outside_;
    if (c.moment == Moment::BeforeTheWrite && test::writtenOver(c.change))
      after->replace(position * kRecordSize, kRecordSize, bytesOf(record));
    EXPECT_EQ(folder.files.contents(kDat), after);

    ListRecord first;
    const FileError read = folder.listFile.read(0, first);
    if (test::writtenOver(c.change)) {
      EXPECT_EQ(read.step, FileStep::Verify);
    } else {
      EXPECT_FALSE(read);
      EXPECT_EQ(first.name, fitToWidth("A", kNameWidth));
    }
    const FileError next = folder.listFile.write(0, list("R"));
    EXPECT_EQ(next.step, FileStep::Verify);
    EXPECT_EQ(next.error, c.error);
    EXPECT_EQ(folder.files.contents(kDat), after);
  }

  Folder folder{file({"A", "B", "C"})};

 private:
  MomentWatch moment_{GetParam().moment};
  std::optional<std::string> outside_;
};

TEST_P(ListFileWriteAstrayTest, ASaveIsRefused) {
  expectAstray(folder.listFile.write(1, list("Q")), 1, list("Q"));
}

TEST_P(ListFileWriteAstrayTest, AnAppendIsRefused) {
  expectAstray(folder.listFile.append(list("Q")), 3, list("Q"));
  EXPECT_EQ(folder.listFile.records(), 3u);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ListFileWriteAstrayTest,
    ::testing::Values(
        AstrayCase{"ReplacedByARenameBeforeTheWrite", Outside::Renamed, Moment::BeforeTheWrite,
                   FileStep::Misplaced, ESTALE},
        AstrayCase{"DeletedBeforeTheWrite", Outside::Deleted, Moment::BeforeTheWrite,
                   FileStep::Misplaced, ENOENT},
        AstrayCase{"OverwrittenInPlaceLongerBeforeTheWrite", Outside::OverwrittenLonger,
                   Moment::BeforeTheWrite, FileStep::WrittenOver, ESTALE},
        AstrayCase{"ReplacedByARenameDuringTheFlush", Outside::Renamed, Moment::DuringTheFlush,
                   FileStep::Misplaced, ESTALE},
        AstrayCase{"DeletedDuringTheFlush", Outside::Deleted, Moment::DuringTheFlush,
                   FileStep::Misplaced, ENOENT},
        AstrayCase{"OverwrittenInPlaceSameLengthDuringTheFlush", Outside::OverwrittenSameLength,
                   Moment::DuringTheFlush, FileStep::WrittenOver, ESTALE},
        AstrayCase{"OverwrittenInPlaceSameLengthAtTheLook", Outside::OverwrittenSameLength,
                   Moment::AtTheLook, FileStep::WrittenOver, ESTALE}),
    [](const auto& info) { return std::string(info.param.label); });

// Where CLIST.DAT leads elsewhere but the open file's stamp cannot be taken again, what the
// write met is unknown: it is said to be written, and no write follows.
TEST(ListFileWriteAstray, AnUnknownOutcomeAtTheLookIsUnconfirmed) {
  Folder folder(file({"A", "B", "C"}));
  ASSERT_FALSE(folder.listFile.open());
  MomentWatch moment(Moment::AtTheLook);
  folder.files.onOperation = [&](Op op) {
    if (!moment.arrives(op)) return;
    folder.files.put(kDat, file({"X"}));
    folder.files.failAlways(Op::Stamp, EIO);
  };
  const FileError error = folder.listFile.write(1, list("Q"));
  EXPECT_TRUE(moment.passed());
  EXPECT_EQ(error.step, FileStep::Unconfirmed);
  EXPECT_EQ(error.error, EIO);
  folder.files.failAlways(Op::Stamp, 0);
  EXPECT_EQ(folder.listFile.write(0, list("R")).step, FileStep::Refused);
  EXPECT_EQ(folder.files.contents(kDat), file({"X"}));
}

struct PartialCase {
  const char* label;
  std::size_t kept;  // bytes of "A" then "B" the file holds
  std::string after;
  friend void PrintTo(const PartialCase& c, std::ostream* os) { *os << c.label; }
};

class ListFileAppendAfterPartTest : public ::testing::TestWithParam<PartialCase> {};

// A last record held only in part is completed with blanks, never with NUL bytes.
TEST_P(ListFileAppendAfterPartTest, CompletesThePartWithBlanks) {
  Folder folder(file({"A", "B"}).substr(0, GetParam().kept));
  ASSERT_FALSE(folder.listFile.open());
  ASSERT_FALSE(folder.listFile.append(list("C")));
  EXPECT_EQ(folder.files.contents(kDat), GetParam().after);
  // The count after the append must equal the one worked out from the final length, as a new open
  // would find it.
  EXPECT_EQ(folder.listFile.records(), listCount(GetParam().after.size()));
}

// The length must not be below the current size, since resize would then cut bytes instead of
// adding blanks.
std::string blanksAfter(std::string bytes, std::size_t length) {
  bytes.resize(length, ' ');
  return bytes;
}

// The count is the length over 732, rounded, with halves going to the even number: 366 is 0.5 and
// gives 0, 1097 is just under 1.5 and gives 1, 1098 is 1.5 and gives 2. The new record goes in at
// that count, so a part not counted is overwritten (366 and 1097), while a counted one is first
// filled to its full 732 bytes (731 and 1098).
INSTANTIATE_TEST_SUITE_P(
    Lengths, ListFileAppendAfterPartTest,
    ::testing::Values(PartialCase{"Bytes366CountNone", 366, file({"C"})},
                      PartialCase{"Bytes731CountOne", 731,
                                  blanksAfter(file({"A"}).substr(0, 731), 732) + file({"C"})},
                      PartialCase{"Bytes1097CountOne", 1097, file({"A", "C"})},
                      PartialCase{
                          "Bytes1098CountTwo", 1098,
                          blanksAfter(file({"A", "B"}).substr(0, 1098), 1464) + file({"C"})}),
    [](const auto& info) { return std::string(info.param.label); });

// The file is one byte short of a record but counts as one list, so position 0 can be saved, and
// the whole record written there brings the file to 732 bytes.
TEST(ListFileSave, CompletesAPartialLastRecord) {
  Folder folder(file({"A"}).substr(0, 731));
  ASSERT_FALSE(folder.listFile.open());
  ASSERT_FALSE(folder.listFile.write(0, list("Z")));
  EXPECT_EQ(folder.files.contents(kDat), file({"Z"}));
}

TEST(ListFileLimits, RefusesTheList32768AndChangesNothing) {
  const std::string full = [] {
    std::string bytes;
    const std::string one = file({"A"});
    bytes.reserve(one.size() * kMaxLists);
    for (int n = 0; n < kMaxLists; ++n) bytes += one;
    return bytes;
  }();
  Folder folder(full);
  ASSERT_FALSE(folder.listFile.open());
  EXPECT_EQ(folder.listFile.lists(), kMaxLists);
  EXPECT_EQ(folder.listFile.append(list("B")).step, FileStep::Limit);
  // 32,767 records of 732 bytes each: the refused append has not added a byte.
  EXPECT_EQ(folder.files.contents(kDat)->size(), 23'985'444u);
  EXPECT_EQ(folder.listFile.records(), 32767u);
}

TEST(ListFileLimits, ARemovalKeepsTheRecordsBeyondTheListed) {
  // 32,767.5 records round up to 32,768: the last, a half, is never listed.
  std::string bytes;
  // The first record differs from the others so that its removal can be seen; with equal names the
  // front of the file would look the same either way.
  for (int n = 0; n < kMaxLists; ++n) bytes += file({n == 0 ? "First" : "A"});
  bytes += file({"Beyond"}).substr(0, 366);
  Folder folder(bytes);
  ASSERT_FALSE(folder.listFile.open());
  EXPECT_EQ(folder.listFile.records(), 32768u);
  // records counts what the file holds, while lists stops at the limit; a removal that copied only
  // the listed records would lose the last one.
  EXPECT_EQ(folder.listFile.lists(), kMaxLists);
  std::vector<std::string> names;
  ASSERT_FALSE(folder.listFile.readNames(names));
  EXPECT_EQ(names.size(), 32767u);

  ASSERT_FALSE(folder.listFile.remove(0));
  const std::string after = *folder.files.contents(kDat);
  EXPECT_EQ(after.size(), 23'985'444u);
  // The half record moves up with the rest and is completed on the way: its 366 bytes are followed
  // by 366 blanks, which makes 32,767 whole records.
  EXPECT_EQ(after.substr(after.size() - kRecordSize),
            blanksAfter(file({"Beyond"}).substr(0, 366), kRecordSize));
  EXPECT_EQ(after.substr(0, kRecordSize), file({"A"}));
}

}  // namespace
}  // namespace tavrino
