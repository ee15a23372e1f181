#include "base/ChildProcess.h"

#include <gtest/gtest.h>

#include <signal.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <thread>

namespace base {
namespace {

TEST(ChildProcess, ArgumentsReachTheProgramAsTheyAreWithNoShellReadingThem) {
  ChildProcess child({"printf", "%s|%s", "a b; echo $HOME", "`id` > /tmp/x"}, {.RedirectOutput = true});
  EXPECT_EQ(child.ReadOutputToEnd(), "a b; echo $HOME|`id` > /tmp/x");
  EXPECT_EQ(child.WaitForExit(), 0);
}

TEST(ChildProcess, ExitCodesAndAMissingProgram) {
  EXPECT_EQ(ChildProcess({"true"}).WaitForExit(), 0);
  EXPECT_EQ(ChildProcess({"false"}).WaitForExit(), 1);
  try {
    ChildProcess missing({"quarnix-no-such-program"});
    FAIL() << "started a program that does not exist";
  } catch (const std::system_error& e) {
    EXPECT_EQ(e.code().value(), ENOENT);
  }
}

TEST(ChildProcess, InputPipeFeedsTheChildAndClosingItEndsItsInput) {
  ChildProcess child({"cat"}, {.RedirectInput = true, .RedirectOutput = true});
  EXPECT_TRUE(child.Write("line one\nline two"));
  child.CloseInput();
  EXPECT_EQ(child.ReadOutputToEnd(), "line one\nline two");
  EXPECT_EQ(child.WaitForExit(), 0);
  EXPECT_FALSE(child.Write("after the end"));
}

TEST(ChildProcess, KillEndsARunningChildAndWritingToItThenFailsQuietly) {
  ChildProcess child({"sleep", "30"}, {.RedirectInput = true});
  child.Kill();
  EXPECT_EQ(child.WaitForExit(), -1);
  // The reader is gone: no SIGPIPE ends the test, the write just fails.
  EXPECT_FALSE(child.Write(std::string(1 << 16, 'x')));
}

TEST(ChildProcess, ErrorOutputAndTheStartingFolderAreTheCallersToChoose) {
  const std::string folder = std::filesystem::temp_directory_path().string();
  ChildProcess child({"sh", "-c", "pwd; echo oops >&2; exit 3"},
                     {.RedirectOutput = true, .RedirectError = true, .WorkingDirectory = folder});
  std::string error;
  std::thread reader([&] { error = child.ReadErrorToEnd(); });
  EXPECT_EQ(child.ReadOutputToEnd(), folder + "\n");
  reader.join();
  EXPECT_EQ(error, "oops\n");
  EXPECT_EQ(child.WaitForExit(), 3);
}

// Running, not a zombie waiting to be reaped by whoever inherits it. A process that ends while its stat
// is read fails the read with ESRCH, which the stream buffer throws: it no longer runs.
bool Alive(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text;
  try {
    text.assign(std::istreambuf_iterator<char>(stat), std::istreambuf_iterator<char>());
  } catch (const std::ios_base::failure&) {
    return false;
  }
  const auto close = text.rfind(')');
  return close != std::string::npos && close + 2 < text.size() && text[close + 2] != 'Z' &&
         text[close + 2] != 'X';
}

TEST(ChildProcess, ATimedWaitGivesUpOnARunningChildAndKillTreeEndsWhatItStarted) {
  using namespace std::chrono_literals;
  // The shell starts a grandchild, reports its pid and waits on it.
  ChildProcess child({"sh", "-c", "sleep 30 & echo $!; wait"},
                     {.RedirectOutput = true, .NewProcessGroup = true});
  EXPECT_FALSE(child.WaitForExit(50ms).has_value());
  child.KillTree();
  EXPECT_EQ(child.WaitForExit(10ms), -1);
  const pid_t grandchild = static_cast<pid_t>(std::stol(child.ReadOutputToEnd()));
  bool gone = false;
  for (int i = 0; i < 100 && !gone; ++i) {
    gone = !Alive(grandchild);
    if (!gone) std::this_thread::sleep_for(20ms);
  }
  EXPECT_TRUE(gone) << "the grandchild " << grandchild << " outlived KillTree";
}

}  // namespace
}  // namespace base
