// The checklist window over a full CLIST.DAT (32,767 lists, 23,985,444 bytes) in a folder
// of its own (under TMPDIR): the window's load, which opens the file and lists every name
// in cboName, reported per load (median of repetitions); one SaveList without its flush;
// and one SaveList with it (fdatasync), the figure that depends on the disk.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/clist.h"
#include "checklist/list_count.h"
#include "checklist/list_file.h"
#include "checklist/list_record.h"
#include "platform/posix_list_files.h"
#include "support/fakes.h"

namespace {

namespace fs = std::filesystem;
using tavrino::ListFiles;

// A folder holding a CLIST.DAT of the most lists a count can give.
class FullFolder {
 public:
  // Writes the records back to back with no header. Each takes 23,985,444 / 32,767 = 732 bytes, so
  // list n starts at (n - 1) * 732. The stream closes when the constructor ends, before a
  // benchmark can open the file.
  FullFolder() {
    std::string pattern = (fs::temp_directory_path() / "tavrino-bench-XXXXXX").string();
    // mkdtemp replaces the X's in the buffer itself, so pattern must be writable and holds the
    // real path afterwards. Without a folder there is nothing to measure, hence the abort.
    if (!mkdtemp(pattern.data())) std::abort();
    path_ = pattern;
    std::ofstream out(path_ / tavrino::kListFileName, std::ios::binary);
    for (int n = 1; n <= tavrino::kMaxLists; ++n) {
      tavrino::ListRecord list;
      // The number makes each name different, so the combo box gets distinct entries.
      list.name = "夏山" + std::to_string(n);
      for (int k = 0; k < tavrino::kItemCount; ++k)
        list.items[k] = "テント" + std::to_string(k) + " no." + std::to_string(n);
      const tavrino::RecordBytes bytes = tavrino::encodeRecord(list);
      out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
  }
  ~FullFolder() { fs::remove_all(path_); }
  std::string path() const { return path_.string(); }

 private:
  fs::path path_;
};

// Built on the first call, so a run whose filter picks no benchmark writes nothing. The benchmarks
// share the one file, including what earlier saves wrote into it, and it is removed after main
// returns.
FullFolder& folder() {
  static FullFolder full;
  return full;
}

// The real files, but a flush that does nothing: what a save costs before the disk.
class NoFlush final : public ListFiles {
 public:
  // Keeps only a reference: the wrapped files must outlive this object. Handles and results pass
  // through unchanged.
  explicit NoFlush(ListFiles& files) : files_(files) {}
  int lock() override { return files_.lock(); }
  void unlock() override { files_.unlock(); }
  int open(const std::string& name, Mode mode, Handle& handle) override {
    return files_.open(name, mode, handle);
  }
  int stamp(Handle handle, tavrino::FileStamp& stamp) override {
    return files_.stamp(handle, stamp);
  }
  int read(Handle handle, std::uint64_t offset, char* data, std::size_t length,
           std::size_t& got) override {
    return files_.read(handle, offset, data, length, got);
  }
  int write(Handle handle, std::uint64_t offset, const char* data, std::size_t length) override {
    return files_.write(handle, offset, data, length);
  }
  int truncate(Handle handle, std::uint64_t length) override {
    return files_.truncate(handle, length);
  }
  // The one call that is not passed on; 0 is returned without reaching files_.
  int flush(Handle, Sync) override { return 0; }
  int verify(const std::string& name, const tavrino::FileStamp& stamp) override {
    return files_.verify(name, stamp);
  }
  int close(Handle handle) override { return files_.close(handle); }
  int rename(const std::string& from, const std::string& to) override {
    return files_.rename(from, to);
  }
  int remove(const std::string& name) override { return files_.remove(name); }
  // Still forwarded, so any folder flush during a save stays in the measured time.
  int flushFolder() override { return files_.flushFolder(); }

 private:
  ListFiles& files_;
};

struct Window {
  explicit Window(ListFiles& files)
      : services{fakes.boxes, fakes.settings, fakes.printer, fakes.inputs, files} {}
  // Must stay before services: members are built in declaration order, and services is initialised
  // from the members of fakes. Only the list files come from outside.
  tavrino::test::FakeServices fakes;
  tavrino::Services services;
};

// Times the constructor of CList alone. folder() is called ahead of the loop, so writing the big
// file is not counted.
void BM_LoadAllNames(benchmark::State& state) {
  tavrino::PosixListFiles files(folder().path());
  Window window(files);
  for (auto _ : state) {
    auto checklist = std::make_unique<tavrino::CList>(window.services);
    state.PauseTiming();
    // A load that gave up early would look fast, so a wrong count turns the run into an error.
    if (checklist->findChild<QComboBox*>(QStringLiteral("cboName"))->count() != tavrino::kMaxLists)
      state.SkipWithError("not every name was listed");
    // Destroyed while the clock is stopped; otherwise the teardown of all the entries would count
    // as loading.
    checklist.reset();
    state.ResumeTiming();
  }
}
// One load per repetition gives nine separate times, so the median is the fifth smallest and a
// single slow load does not shift it much.
BENCHMARK(BM_LoadAllNames)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// One SaveList of an edited list (the last, 32,767th), timed alone.
void saveList(benchmark::State& state, ListFiles& files) {
  // Declared before checklist so that it is destroyed after it.
  Window window(files);
  tavrino::CList checklist(window.services);
  // ShowList counts from zero: index 32,766 is the 32,767th list.
  checklist.ShowList(tavrino::kMaxLists - 1);
  auto* box = checklist.findChild<QLineEdit*>(QStringLiteral("txt30"));
  int edit = 0;
  for (auto _ : state) {
    // The rising number makes the text differ from the round before, so there is an edit to save.
    // It is set before the clock starts.
    box->setText(QStringLiteral("ヘッドランプ ") + QString::number(++edit));
    const auto start = std::chrono::steady_clock::now();
    checklist.SaveList();
    // Both callers register with UseManualTime, so this value is the one reported; the edit and
    // the check below stay out of it.
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    if (checklist.changed() != 0) state.SkipWithError("the save failed");
  }
}

// files is declared before noFlush, which refers to it, and both outlive the window made in
// saveList.
void BM_SaveListWithoutFlush(benchmark::State& state) {
  tavrino::PosixListFiles files(folder().path());
  NoFlush noFlush(files);
  saveList(state, noFlush);
}
BENCHMARK(BM_SaveListWithoutFlush)->Unit(benchmark::kMicrosecond)->UseManualTime();

// Runs the same steps as BM_SaveListWithoutFlush with the real flush, so the difference between
// the two figures is the cost of that flush.
void BM_SaveListFlushed(benchmark::State& state) {
  tavrino::PosixListFiles files(folder().path());
  saveList(state, files);
}
BENCHMARK(BM_SaveListFlushed)->Unit(benchmark::kMicrosecond)->UseManualTime();

}  // namespace

int main(int argc, char** argv) {
  // Has to be set before QApplication is built, which reads it to choose its platform plugin.
  // Offscreen lets the benchmark run without a display; a value already set is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Widgets need a living application, so it spans all the runs. It also takes Qt's own options
  // out of argv before the benchmark library looks at them.
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  // Initialize has removed the options it knows, so whatever is left beyond the program's name is
  // a mistake and ends the run with 1.
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
