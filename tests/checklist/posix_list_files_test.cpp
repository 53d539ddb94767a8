/*
 * Runs ListFile over PosixListFiles in a real temporary folder and compares the files left on
 * disk, byte for byte, with records encoded from the expected names. Calls on the list file give
 * back a FileError that tests false on success, so ASSERT_FALSE around a call means it has to
 * work. The fixture owns the folder and can close it to new entries; its teardown lifts that
 * before deleting. The derived fixture changes the file behind an open list and expects later
 * saves to be refused.
 */
#include "platform/posix_list_files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>

#include "checklist/list_file.h"
#include "support/outside_change.h"

namespace tavrino {
namespace {

namespace fs = std::filesystem;
using test::Outside;
using test::OutsideCase;

ListRecord list(const std::string& name) {
  ListRecord record;
  record.name = name;
  record.items[0] = "item of " + name;
  return record;
}

// Records stand back to back with no header or separator, so two names give exactly two record
// lengths.
std::string bytesOf(std::initializer_list<const char*> names) {
  std::string bytes;
  for (const char* name : names) {
    const RecordBytes record = encodeRecord(list(name));
    bytes.append(record.data(), record.size());
  }
  return bytes;
}

// Every test in a folder of its own: parallel runs never meet each other's lock.
class PosixListFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the six X's in this buffer, so the string must be writable and folder_
    // takes it only after the call.
    std::string pattern = (fs::temp_directory_path() / "tavrino-lists-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
  }
  void TearDown() override {
    // The immutable flag has to go first, because Linux refuses a permission change or a deletion
    // while it is set.
    setImmutable(false);
    fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(folder_);
  }

  // No file may be made, renamed or deleted in the folder. Root passes over write bits,
  // so for root the folder is made immutable instead, where its file system allows that.
  bool makeReadOnly() {
    if (geteuid() != 0) {
      // Read and search stay, and the files' own bits are untouched, so a list already there can
      // still be opened and written in place.
      fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec);
      return true;
    }
    return setImmutable(true);
  }

  // True means the folder is now in the wanted state, even if nothing had to change; false means
  // the open or an ioctl failed, as on a file system without such flags.
  bool setImmutable(bool on) {
    const int fd = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY);
    int flags = 0;
    bool done = fd >= 0 && ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    // The flag is flipped only when it differs, so clearing a folder that is not immutable needs
    // no privilege; the other flags go back as they were read.
    if (done && ((flags & FS_IMMUTABLE_FL) != 0) != on) {
      flags ^= FS_IMMUTABLE_FL;
      done = ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    if (fd >= 0) ::close(fd);
    return done;
  }

  fs::path path(const char* name) const { return folder_ / name; }
  // A missing file reads as an empty string, so existence has to be checked separately.
  std::string contents(const char* name) const {
    std::ifstream in(path(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  void put(const char* name, const std::string& bytes) const {
    std::ofstream(path(name), std::ios::binary) << bytes;
  }

  fs::path folder_;
};

TEST_F(PosixListFilesTest, KeepsListsInPlainRecords) {
  PosixListFiles files(folder_.string());
  ListFile listFile(files);
  ASSERT_FALSE(listFile.open());
  EXPECT_TRUE(fs::exists(path(kListFileName)));
  EXPECT_EQ(fs::file_size(path(kListFileName)), 0u);
  ASSERT_FALSE(listFile.append(list("A")));
  ASSERT_FALSE(listFile.append(list("B")));
  ASSERT_FALSE(listFile.append(list("C")));
  // Positions count from 0: A B C becomes A B D here, and removing record 0 leaves B D.
  ASSERT_FALSE(listFile.write(2, list("D")));
  ASSERT_FALSE(listFile.remove(0));
  EXPECT_EQ(contents(kListFileName), bytesOf({"B", "D"}));
  EXPECT_FALSE(fs::exists(path(kScratchFileName)));
  // The removal's new file is the open one.
  ASSERT_FALSE(listFile.write(0, list("E")));
  EXPECT_EQ(contents(kListFileName), bytesOf({"E", "D"}));
  EXPECT_FALSE(listFile.close());
}

TEST_F(PosixListFilesTest, TakesBackAScratchCopyLeftInPlaceOfTheFile) {
  put(kScratchFileName, bytesOf({"A", "B"}));
  PosixListFiles files(folder_.string());
  ListFile listFile(files);
  ASSERT_FALSE(listFile.open());
  EXPECT_TRUE(listFile.recovered());
  EXPECT_EQ(contents(kListFileName), bytesOf({"A", "B"}));
  EXPECT_FALSE(fs::exists(path(kScratchFileName)));
}

// A second process meets the lock while the first has the lists open, after a removal's
// rename too, and gets the file once the first has closed.
TEST_F(PosixListFilesTest, ASecondProcessFindsTheListsInUse) {
  // The ready pipe carries the child's answer to the parent; the done pipe holds the child, and so
  // its lock, until the parent has tried to open.
  int ready[2];
  int done[2];
  ASSERT_EQ(pipe(ready), 0);
  ASSERT_EQ(pipe(done), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    PosixListFiles files(folder_.string());
    ListFile listFile(files);
    const bool ok = !listFile.open() && !listFile.append(list("A")) &&
                    !listFile.append(list("B")) && !listFile.remove(0);
    const char answer = ok ? 'y' : 'n';
    (void)!::write(ready[1], &answer, 1);
    char go;
    (void)!::read(done[0], &go, 1);
    // _exit skips destructors and the fixture's teardown, which would delete the folder under the
    // parent; the lock goes as the kernel closes the descriptors.
    _exit(0);
  }
  char answer = 0;
  ASSERT_EQ(::read(ready[0], &answer, 1), 1);
  ASSERT_EQ(answer, 'y');

  PosixListFiles files(folder_.string());
  ListFile listFile(files);
  const FileError error = listFile.open();
  EXPECT_EQ(error.step, FileStep::Lock);
  EXPECT_EQ(error.error, EWOULDBLOCK);

  ASSERT_EQ(::write(done[1], "x", 1), 1);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_FALSE(listFile.open());
  EXPECT_EQ(listFile.records(), 1u);
  for (const int fd : {ready[0], ready[1], done[0], done[1]}) ::close(fd);
}

class PosixOutsideChangeTest : public PosixListFilesTest,
                               public ::testing::WithParamInterface<OutsideCase> {
 protected:
  std::string outside() const {
    // Three records match the length of the program's file at that moment, so a size check alone
    // would miss the change; the other cases get five.
    return GetParam().change == Outside::OverwrittenSameLength ? bytesOf({"X", "Y", "Z"})
                                                               : bytesOf({"V", "W", "X", "Y", "Z"});
  }

  void changeBehind() const {
    ASSERT_TRUE(test::changeOnDisk(path(kListFileName), GetParam().change, outside()));
  }

  void expectRefused(const FileError& error) const {
    EXPECT_EQ(error.step, FileStep::Verify);
    EXPECT_EQ(error.error, GetParam().change == Outside::Deleted ? ENOENT : ESTALE);
    if (GetParam().change == Outside::Deleted)
      EXPECT_FALSE(fs::exists(path(kListFileName)));
    else
      EXPECT_EQ(contents(kListFileName), outside());
    EXPECT_FALSE(fs::exists(path(kScratchFileName)));
  }
};

TEST_P(PosixOutsideChangeTest, NoSaveAppendOrRemovalWritesOverIt) {
  put(kListFileName, bytesOf({"A", "B", "C"}));
  PosixListFiles files(folder_.string());
  ListFile listFile(files);
  ASSERT_FALSE(listFile.open());
  // The program's own writes leave the stamp it checks against.
  ASSERT_FALSE(listFile.write(0, list("A2")));
  ASSERT_FALSE(listFile.append(list("D")));
  ASSERT_FALSE(listFile.remove(3));
  // The list went from A B C through A2 B C D to A2 B C; this write, after the removal's rename,
  // makes it A2 B2 C.
  ASSERT_FALSE(listFile.write(1, list("B2")));
  changeBehind();
  expectRefused(listFile.write(0, list("Q")));
  expectRefused(listFile.append(list("Q")));
  expectRefused(listFile.remove(1));
  EXPECT_EQ(listFile.records(), 3u);
  // A deletion or a rename over it moves the open file's change time too, and leaves the
  // file as the program wrote it: reading goes on there only.
  ListRecord second;
  const FileError read = listFile.read(1, second);
  if (test::writtenOver(GetParam().change)) {
    EXPECT_EQ(read.step, FileStep::Verify);
    EXPECT_EQ(read.error, ESTALE);
  } else {
    EXPECT_FALSE(read);
    EXPECT_EQ(second.name, fitToWidth("B2", kNameWidth));
  }
}

// The label becomes part of the test's name, where GoogleTest takes only letters, digits and
// underscores and needs each to be unique.
INSTANTIATE_TEST_SUITE_P(Changes, PosixOutsideChangeTest, ::testing::ValuesIn(test::kOutsideCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(PosixListFilesTest, AReadOnlyFolderKeepsEveryList) {
  put(kListFileName, bytesOf({"A", "B"}));
  if (!makeReadOnly()) GTEST_SKIP() << "no read-only folder here";
  PosixListFiles files(folder_.string());
  ListFile listFile(files);
  ASSERT_FALSE(listFile.open());
  // A write in place needs no new folder entry and goes through; the removal fails on making its
  // scratch file, before the list is touched.
  ASSERT_FALSE(listFile.write(1, list("C")));
  const FileError error = listFile.remove(0);
  EXPECT_EQ(error.step, FileStep::Open);
  EXPECT_EQ(error.file, kScratchFileName);
  EXPECT_EQ(contents(kListFileName), bytesOf({"A", "C"}));
}

TEST_F(PosixListFilesTest, AFolderThatCannotHoldTheFileRefusesToOpen) {
  if (!makeReadOnly()) GTEST_SKIP() << "no read-only folder here";
  PosixListFiles files(folder_.string());
  ListFile listFile(files);
  const FileError error = listFile.open();
  EXPECT_EQ(error.step, FileStep::Open);
  // A missing write bit gives EACCES, an immutable folder EPERM.
  EXPECT_TRUE(error.error == EACCES || error.error == EPERM) << error.error;
  EXPECT_FALSE(fs::exists(path(kListFileName)));
}

// A file that may grow no further fails the write part-way, as a full disk does.
TEST_F(PosixListFilesTest, AnAppendThatCannotGrowTheFileLeavesItAsItWas) {
  put(kListFileName, bytesOf({"A", "B"}));
  PosixListFiles files(folder_.string());
  ListFile listFile(files);
  ASSERT_FALSE(listFile.open());

  rlimit old{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  // SIGXFSZ would end the process by default; with it ignored, the write fails with EFBIG instead.
  const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
  rlimit limit = old;
  // Two whole records fit and the third meets the limit after 100 bytes, so the append has to take
  // back what it had written. Only the soft limit is lowered, which lets the old one be restored.
  limit.rlim_cur = 2 * kRecordSize + 100;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
  const FileError error = listFile.append(list("C"));
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldSignal);

  EXPECT_EQ(error.step, FileStep::Write);
  EXPECT_EQ(error.error, EFBIG);
  EXPECT_EQ(contents(kListFileName), bytesOf({"A", "B"}));
  EXPECT_EQ(listFile.records(), 2u);
}

}  // namespace
}  // namespace tavrino
