/*
 * Drives a FileSystemWatcher against a real temporary folder and checks which events arrive, under
 * which names, and when they stop. The test thread changes files on disk, while a Recorder
 * subscribed to the watcher's events turns them into text lines on the watcher's thread. WaitFor
 * joins the two sides: a test blocks there until the expected line is in, or a timeout shows that
 * it did not come. A recorder is declared before its watcher and attached before raising is
 * enabled, so that no event is missed or reaches a destroyed object.
 */
#include "base/FileSystemWatcher.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "base/Exceptions.h"

namespace base {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// "Created a.json", "Renamed a.json -> b.json", in arrival order.
class Recorder {
 public:
  // The handlers capture this, so the recorder must stay at its address for as long as the watcher
  // can raise.
  void Attach(FileSystemWatcher& watcher) {
    watcher.Created.Subscribe([this](const FileSystemEventArgs& e) { Add("Created " + e.Name); });
    watcher.Changed.Subscribe([this](const FileSystemEventArgs& e) { Add("Changed " + e.Name); });
    watcher.Deleted.Subscribe([this](const FileSystemEventArgs& e) { Add("Deleted " + e.Name); });
    watcher.Renamed.Subscribe([this](const FileSystemEventArgs& e) {
      // Add locks mutex_ itself and must return before the lock below is taken, since a std::mutex
      // cannot be locked twice by one thread. The line is therefore visible a moment before its
      // full paths are.
      Add("Renamed " + e.OldName + " -> " + e.Name);
      std::lock_guard lock(mutex_);
      fullPaths_.push_back(e.OldFullPath + " -> " + e.FullPath);
    });
  }

  // Waits until `line` arrived (true) or the time is up.
  bool WaitFor(const std::string& line, std::chrono::milliseconds timeout = 3s) {
    std::unique_lock lock(mutex_);
    // The predicate is tested before blocking, so a line that arrived before the call counts too.
    // Lines are never removed, so a repeated event cannot be told from its first arrival.
    return arrived_.wait_for(lock, timeout,
                             [&] { return std::find(lines_.begin(), lines_.end(), line) != lines_.end(); });
  }
  // Hands out a copy made under the lock, so the caller can loop over it while the watcher's
  // thread goes on appending.
  std::vector<std::string> Lines() {
    std::lock_guard lock(mutex_);
    return lines_;
  }
  std::vector<std::string> FullPaths() {
    std::lock_guard lock(mutex_);
    return fullPaths_;
  }

 private:
  void Add(std::string line) {
    std::lock_guard lock(mutex_);
    lines_.push_back(std::move(line));
    arrived_.notify_all();
  }
  std::mutex mutex_;
  std::condition_variable arrived_;
  std::vector<std::string> lines_;
  // Filled by renames alone, one "old -> new" entry each.
  std::vector<std::string> fullPaths_;
};

class FileSystemWatcherTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the X's in place, so it needs a writable buffer, and pattern holds the real
    // folder name afterwards.
    std::string pattern = (fs::temp_directory_path() / "qx-watch-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    // A sibling of the watched folder: not inside it, yet under the same parent, as a rename
    // cannot move a file between file systems.
    outside_ = dir_.string() + "-outside";
    fs::create_directories(outside_);
  }
  void TearDown() override {
    fs::remove_all(dir_);
    fs::remove_all(outside_);
  }
  // The temporary stream is closed at the end of the statement, so the text is in the file on
  // return.
  static void Write(const fs::path& path, const std::string& text) { std::ofstream(path) << text; }
  bool Contains(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }

  fs::path dir_;
  fs::path outside_;
};

TEST_F(FileSystemWatcherTest, ReportsEachKindOfChangeOfFilesMatchingTheFilter) {
  // Both files are prepared before raising is enabled, so the only events expected for them come
  // from the later moves.
  Write(dir_ / "moved-in.json", "x");
  fs::rename(dir_ / "moved-in.json", outside_ / "moved-in.json");
  Write(dir_ / "leaving.json", "x");

  Recorder recorder;  // outlives the watcher, whose thread writes to it
  FileSystemWatcher watcher(dir_, "*.json");
  recorder.Attach(watcher);
  watcher.SetEnableRaisingEvents(true);

  Write(dir_ / "a.json", "{}");
  // Each step is waited for before the next, so the file is not renamed or removed before its
  // earlier events were seen.
  ASSERT_TRUE(recorder.WaitFor("Created a.json"));
  ASSERT_TRUE(recorder.WaitFor("Changed a.json"));
  fs::rename(dir_ / "a.json", dir_ / "b.json");
  ASSERT_TRUE(recorder.WaitFor("Renamed a.json -> b.json"));
  fs::remove(dir_ / "b.json");
  ASSERT_TRUE(recorder.WaitFor("Deleted b.json"));
  // Moves across the folder's edge have no partner: in is a creation, out a deletion.
  fs::rename(outside_ / "moved-in.json", dir_ / "moved-in.json");
  ASSERT_TRUE(recorder.WaitFor("Created moved-in.json"));
  fs::rename(dir_ / "leaving.json", outside_ / "leaving.json");
  ASSERT_TRUE(recorder.WaitFor("Deleted leaving.json"));

  auto paths = recorder.FullPaths();
  // Only the rename inside the folder counts; the two moves across its edge add no pair.
  ASSERT_EQ(paths.size(), 1u);
  EXPECT_EQ(paths[0], (dir_ / "a.json").string() + " -> " + (dir_ / "b.json").string());
}

TEST_F(FileSystemWatcherTest, FiltersNamesIgnoringCaseAndSkipsSubfolders) {
  fs::create_directories(dir_ / "sub");
  Recorder recorder;  // outlives the watcher, whose thread writes to it
  FileSystemWatcher watcher(dir_, "*.json");
  recorder.Attach(watcher);
  watcher.SetEnableRaisingEvents(true);

  Write(dir_ / "notes.txt", "x");
  Write(dir_ / "sub" / "inner.json", "x");
  fs::create_directories(dir_ / "folder.json");
  // A rename counts when either name matches.
  fs::rename(dir_ / "notes.txt", dir_ / "notes.json");
  // Written last as a marker: once its event is in, those of the earlier changes should be too, so
  // a line missing below was not merely late. Its upper-case name also shows that *.json matches
  // regardless of case.
  Write(dir_ / "LOUD.JSON", "x");
  ASSERT_TRUE(recorder.WaitFor("Created LOUD.JSON"));

  auto lines = recorder.Lines();
  EXPECT_TRUE(Contains(lines, "Renamed notes.txt -> notes.json"));
  for (const auto& line : lines) {
    EXPECT_EQ(line.find("inner"), std::string::npos) << line;
    EXPECT_EQ(line.find("folder.json"), std::string::npos) << line;
    EXPECT_NE(line, "Created notes.txt");
  }
}

// Folders are reported only where the caller asks for them, here without files' names: a folder made,
// renamed and removed, while a loose file beside them and a file inside one stay unreported.
TEST_F(FileSystemWatcherTest, ReportsFoldersWhereAskedAndOnlyThem) {
  Recorder recorder;  // outlives the watcher, whose thread writes to it
  FileSystemWatcher watcher(dir_);
  watcher.SetNotifyFilter(NotifyFilters::DirectoryName);
  recorder.Attach(watcher);
  watcher.SetEnableRaisingEvents(true);

  fs::create_directories(dir_ / "skill");
  ASSERT_TRUE(recorder.WaitFor("Created skill"));
  // Both files are written between two awaited folder events, so a wrong report of them would be
  // among the lines checked at the end.
  Write(dir_ / "loose.txt", "x");
  Write(dir_ / "skill" / "inner.md", "x");
  fs::rename(dir_ / "skill", dir_ / "renamed");
  ASSERT_TRUE(recorder.WaitFor("Renamed skill -> renamed"));
  fs::remove_all(dir_ / "renamed");
  ASSERT_TRUE(recorder.WaitFor("Deleted renamed"));

  for (const auto& line : recorder.Lines()) {
    EXPECT_EQ(line.find("loose"), std::string::npos) << line;
    EXPECT_EQ(line.find("inner"), std::string::npos) << line;
  }
}

TEST_F(FileSystemWatcherTest, StopsRaisingOnceDisposedAndRefusesToStartAgain) {
  Recorder recorder;  // outlives the watcher, whose thread writes to it
  FileSystemWatcher watcher(dir_, "*");
  recorder.Attach(watcher);
  watcher.SetEnableRaisingEvents(true);
  Write(dir_ / "first", "x");
  ASSERT_TRUE(recorder.WaitFor("Created first"));

  watcher.Dispose();
  Write(dir_ / "second", "x");
  // A wait that is expected to fail runs its full length, hence 200 ms instead of the default 3 s.
  EXPECT_FALSE(recorder.WaitFor("Created second", 200ms));
  EXPECT_FALSE(watcher.EnableRaisingEvents());
  EXPECT_THROW(watcher.SetEnableRaisingEvents(true), ObjectDisposedException);
}

TEST_F(FileSystemWatcherTest, AMissingFolderCannotBeWatched) {
  // Naming a missing folder is accepted here, outside the try block; the error comes only when
  // raising is enabled.
  FileSystemWatcher watcher(dir_ / "missing", "*");
  try {
    watcher.SetEnableRaisingEvents(true);
    FAIL() << "expected an IOException";
  } catch (const IOException& e) {
    EXPECT_NE(e.Message().find("'" + (dir_ / "missing").string() + "' cannot be watched"), std::string::npos)
        << e.Message();
  }
  // The failed start must not leave the watcher claiming to be enabled.
  EXPECT_FALSE(watcher.EnableRaisingEvents());
}

TEST_F(FileSystemWatcherTest, AHandlerMayStopItsOwnWatcher) {
  Recorder recorder;  // outlives the watcher, whose thread writes to it
  FileSystemWatcher watcher(dir_, "*");
  recorder.Attach(watcher);
  // Runs on the watcher's own thread, so a stop that waited for that thread to end would wait for
  // itself.
  watcher.Created.Subscribe([&](const FileSystemEventArgs&) { watcher.SetEnableRaisingEvents(false); });
  watcher.SetEnableRaisingEvents(true);
  Write(dir_ / "one", "x");
  ASSERT_TRUE(recorder.WaitFor("Created one"));
  Write(dir_ / "two", "x");
  EXPECT_FALSE(recorder.WaitFor("Created two", 200ms));
}

}  // namespace
}  // namespace base
