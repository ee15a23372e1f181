/*
 * Runs a HomeFormsWatcher on a real folder and records the paths it reports, to check how it
 * groups, filters and ends its notifications. A check changes files and then drains the dispatcher
 * in a loop, which stands in for the render loop and lets the callback run. The list of touches
 * has no lock, which holds only as long as the callback runs inside Drain on the test's thread.
 * The last check passes the touches on to a HomeShell instead and looks at the page it shows.
 */
#include "host/home/HomeFormsWatcher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "base/Exceptions.h"
#include "host/TestFolder.h"
#include "host/home/FakeFormLoader.h"
#include "host/home/HomeShell.h"
#include "tirsane/scene/FrameDispatcher.h"
#include "tirsane/shell/NavigationView.h"

namespace host_tests {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// One call of the callback, stamped when it ran, so that its delay can be measured against the
// last save.
struct Touch {
  std::string Path;
  Clock::time_point At;
};

class HomeFormsWatcherTest : public ::testing::Test {
 protected:
  HomeFormsWatcherTest() { fs::create_directories(Forms()); }

  fs::path Forms() const { return folder_.Path() / "forms"; }
  // Returns the full path, the form in which the watcher reports a file. The temporary stream
  // closes at the end of its statement, so the text is on disk before the return.
  std::string Write(const std::string& name, const std::string& text = "{}") const {
    std::ofstream(Forms() / name) << text;
    return (Forms() / name).string();
  }
  // Waits for the start to finish, so changes made after this call fall under the watch. The
  // callback holds the fixture's this pointer, so the watcher must not outlive the fixture.
  std::unique_ptr<host::HomeFormsWatcher> Started() {
    auto watcher =
        std::make_unique<host::HomeFormsWatcher>(Forms().string(), [this](const std::string& path) {
          touches_.push_back({path, Clock::now()});
        });
    watcher->StartAsync(dispatcher_).GetResult();
    return watcher;
  }
  // Runs frames (drains) for the given time, as the render loop would.
  void RunFrames(std::chrono::milliseconds duration) {
    auto end = Clock::now() + duration;
    while (Clock::now() < end) {
      dispatcher_->Drain({});
      std::this_thread::sleep_for(5ms);
    }
  }
  // Runs frames until `count` touches arrived or two seconds passed.
  void RunFramesUntil(std::size_t count) {
    // Running out of time is not a failure here; the caller finds out by checking the touches.
    auto end = Clock::now() + 2s;
    while (touches_.size() < count && Clock::now() < end) RunFrames(10ms);
  }
  std::vector<std::string> Paths() const {
    std::vector<std::string> paths;
    for (const auto& touch : touches_) paths.push_back(touch.Path);
    return paths;
  }

  TestFolder folder_;
  std::shared_ptr<tirsane::FrameDispatcher> dispatcher_ = std::make_shared<tirsane::FrameDispatcher>();
  std::vector<Touch> touches_;
};

TEST_F(HomeFormsWatcherTest, ABurstOfSavesIsOneTouchAfterTheQuietPeriod) {
  auto watcher = Started();
  std::string path;
  Clock::time_point first;
  Clock::time_point lastSave;
  for (int i = 0; i < 3; ++i) {
    // Three saves 30 ms apart span about 60 ms, short enough to fall into one quiet period.
    if (i > 0) std::this_thread::sleep_for(30ms);
    // Taken before the write: its events, and so the quiet period, start no earlier.
    lastSave = Clock::now();
    if (i == 0) first = lastSave;
    path = Write("quote.form.json", "{\"save\":" + std::to_string(i) + "}");
  }
  // On a slow machine the quiet period could run out between two saves and rightly give two
  // touches, so the result would say nothing about grouping.
  if (lastSave - first >= 100ms) GTEST_SKIP() << "the machine is too busy to save three times within 100 ms";
  RunFramesUntil(1);
  // The loop above stops at the first touch; these extra frames give a wrong second one time to
  // arrive.
  RunFrames(300ms);

  ASSERT_EQ(Paths(), std::vector<std::string>{path});
  // Measured from the last save: a 120 ms timer counted from the first save would fire only about
  // 60 ms after the last and miss the lower bound.
  auto delay = std::chrono::duration_cast<std::chrono::milliseconds>(touches_[0].At - lastSave);
  EXPECT_GE(delay, 120ms);
  EXPECT_LT(delay, 1000ms);
}

TEST_F(HomeFormsWatcherTest, OnlyFormAndAnimationDocumentsCount) {
  auto watcher = Started();
  // The files to be ignored are written first, so their touches would have had time to show up by
  // the time the animation's arrives.
  Write("notes.json");
  Write("quote.form.json.bak");
  Write("readme.txt");
  std::string anim = Write("INTRO.ANIM.JSON");
  RunFramesUntil(1);
  RunFrames(200ms);
  EXPECT_EQ(Paths(), std::vector<std::string>{anim});
}

TEST_F(HomeFormsWatcherTest, ARenameTouchesBothNamesAndADeletionItsName) {
  // Both files exist before the watch starts, so creating them adds no touches: the rename gives
  // two and the deletion one.
  std::string before = Write("a.form.json");
  std::string gone = Write("gone.form.json");
  auto watcher = Started();
  fs::rename(before, Forms() / "b.form.json");
  fs::remove(gone);
  RunFramesUntil(3);
  auto paths = Paths();
  // Sorted because the order in which different paths arrive is not part of what is checked.
  std::sort(paths.begin(), paths.end());
  EXPECT_EQ(paths, (std::vector<std::string>{before, (Forms() / "b.form.json").string(), gone}));
}

TEST_F(HomeFormsWatcherTest, NothingArrivesAfterDispose) {
  auto watcher = Started();
  Write("quote.form.json");
  // Comes right after the write, inside the quiet period, so a touch still waiting has to be
  // dropped as well as later ones.
  watcher->Dispose();
  Write("other.form.json");
  RunFrames(300ms);
  EXPECT_TRUE(touches_.empty());
  watcher->Dispose();  // once only; a second call is harmless
}

TEST_F(HomeFormsWatcherTest, StartCreatesTheFolderAndRefusesMisuse) {
  // Takes away the folder the fixture made, so that the start has to create it.
  fs::remove_all(Forms());
  host::HomeFormsWatcher watcher(Forms().string(), [](const std::string&) {});
  // A start refused for its null dispatcher does not count as one: the same watcher starts
  // normally on the next line.
  EXPECT_THROW(watcher.StartAsync(nullptr), base::ArgumentNullException);
  watcher.StartAsync(dispatcher_).GetResult();
  EXPECT_TRUE(fs::is_directory(Forms()));
  try {
    // The error comes out of the call itself and not through the returned task, whose result
    // nobody asks for here.
    watcher.StartAsync(dispatcher_);
    FAIL() << "expected an invalid-operation error";
  } catch (const base::InvalidOperationException& e) {
    EXPECT_EQ(e.Message(), "HomeFormsWatcher is already started.");
  }
  watcher.Dispose();
  EXPECT_THROW(watcher.StartAsync(dispatcher_), base::ObjectDisposedException);

  try {
    host::HomeFormsWatcher blank(" ", [](const std::string&) {});
    FAIL() << "expected an argument error";
  } catch (const base::ArgumentException& e) {
    EXPECT_EQ(e.ParamName(), "folder");
  }
  try {
    host::HomeFormsWatcher noCallback(Forms().string(), nullptr);
    FAIL() << "expected an argument-null error";
  } catch (const base::ArgumentNullException& e) {
    EXPECT_EQ(e.ParamName(), "onTouched");
  }
}

TEST_F(HomeFormsWatcherTest, ADisposalDuringTheStartEndsItQuietly) {
  // Where the disposal meets the running start depends on thread timing, so twenty rounds give
  // different interleavings a chance.
  for (int i = 0; i < 20; ++i) {
    host::HomeFormsWatcher watcher(Forms().string(), [](const std::string&) {});
    auto start = watcher.StartAsync(dispatcher_);
    watcher.Dispose();
    start.Wait();
    // A start cut short must end as a success, neither faulted nor cancelled.
    EXPECT_TRUE(start.IsCompletedSuccessfully()) << base::ExceptionMessage(start.Exception());
  }
}

TEST_F(HomeFormsWatcherTest, TheShellFollowsTheFolderThroughTheWatcher) {
  auto loader = std::make_shared<FakeFormLoader>();
  auto shell = std::make_shared<host::HomeShell>(Forms().string(), loader);
  // The callback refers to the local shell, which is declared before the watcher and so is
  // destroyed after it.
  host::HomeFormsWatcher watcher(Forms().string(), [&](const std::string& path) { shell->Touched(path); });
  watcher.StartAsync(dispatcher_).GetResult();

  Write("quote-request.form.json", R"({"Type":"Label","Text":"Quote"})");
  // This watcher has its own callback and leaves touches_ empty, so the loop waits on the shell's
  // pages instead.
  auto end = Clock::now() + 2s;
  while (shell->Pages().empty() && Clock::now() < end) RunFrames(10ms);
  ASSERT_EQ(shell->Nav()->Items().size(), 1u);
  EXPECT_EQ(shell->Nav()->Items()[0]->Text, "Quote request");
  EXPECT_EQ(FirstLabelText(shell->CurrentPage()), "Quote");

  Write("quote-request.form.json", R"({"Type":"Label","Text":"Quote v2"})");
  // A fresh two seconds, so time spent waiting for the first version does not shorten the wait for
  // the second.
  end = Clock::now() + 2s;
  while (FirstLabelText(shell->CurrentPage()) != "Quote v2" && Clock::now() < end) RunFrames(10ms);
  EXPECT_EQ(FirstLabelText(shell->CurrentPage()), "Quote v2");
  watcher.Dispose();
}

}  // namespace
}  // namespace host_tests
