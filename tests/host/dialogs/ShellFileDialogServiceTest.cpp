/*
 * Runs ShellFileDialogService against a shell script named zenity that is placed first on PATH.
 * The script records its arguments and plays back a prepared answer and exit code, or hangs, so
 * command lines, results and lifetimes can be checked without a screen. The last test goes further
 * and starts this test program again as a separate window process, kills it and watches whether
 * its dialog ends too. PATH belongs to the whole process, so each change to it has to be undone
 * before another test looks up a program.
 */
#include "host/dialogs/ShellFileDialogService.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

#include "base/Environment.h"
#include "base/Files.h"
#include "base/logging/ILogger.h"
#include "host/TestFolder.h"
#include "support/RunProgram.h"

namespace host {
namespace {

// Records the sentences a service reports.
class RecordingLogger : public base::ILogger {
 public:
  // Every level counts as enabled, so a service that asks before writing still writes.
  bool IsEnabled(base::LogLevel) const override { return true; }
  void Write(base::LogLevel, int, std::string_view, std::exception_ptr,
             std::vector<std::string> values) override {
    // A dialog is handled off the asking thread, so lines may arrive while the test reads them.
    std::lock_guard lock(mutex_);
    // Keeps the values and drops level and exception; a message with two values therefore gives
    // two lines.
    for (auto& value : values) lines_.push_back(std::move(value));
  }
  std::vector<std::string> Lines() const {
    std::lock_guard lock(mutex_);
    // Returns a copy made under the lock, so the caller can compare it while writing goes on.
    return lines_;
  }

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> lines_;
};

// A stand-in "zenity" first on PATH: it records its arguments (NUL-separated) and answers with the
// text of the file "answer" and the exit code in "code".
class FakeZenity {
 public:
  // PATH is saved in the initialiser, before the body changes it.
  FakeZenity() : previous_(base::Environment::GetEnvironmentVariable("PATH")) {
    auto script = bin_.Path() / "zenity";
    // The arguments are written before the script hangs or answers, and argv is emptied at each
    // start, so it describes the latest run. "exec" replaces the shell with sleep, so ending the
    // dialog's process ends the sleep itself and leaves no child behind. Without a "code" file the
    // script exits with 0.
    base::Files::WriteAllTextAtomic(script.string(),
                                    "#!/bin/sh\n"
                                    "here=$(dirname \"$0\")\n"
                                    ": > \"$here/argv\"\n"
                                    "for arg in \"$@\"; do printf '%s\\0' \"$arg\" >> \"$here/argv\"; done\n"
                                    "[ -f \"$here/hang\" ] && exec sleep 30\n"
                                    "cat \"$here/answer\" 2>/dev/null\n"
                                    "exit $(cat \"$here/code\" 2>/dev/null || echo 0)\n");
    ::chmod(script.c_str(), 0700);
    // The old PATH stays behind the fake's folder because the script itself needs dirname, cat and
    // sleep.
    base::Environment::SetEnvironmentVariable(
        "PATH", bin_.Path().string() + ":" + previous_.value_or("/usr/bin:/bin"));
  }
  // Puts back exactly what was saved, including the case where PATH was not set.
  ~FakeZenity() { base::Environment::SetEnvironmentVariable("PATH", previous_); }
  // A copy would restore PATH a second time, possibly over a later change.
  FakeZenity(const FakeZenity&) = delete;
  FakeZenity& operator=(const FakeZenity&) = delete;

  // The dialog stands open until it is ended.
  void Hang() { base::Files::WriteAllTextAtomic(bin_ / "hang", "1"); }
  // Writes both files each time, so an exit code from an earlier answer cannot carry over to the
  // next one.
  void Answer(const std::string& text, int code = 0) {
    base::Files::WriteAllTextAtomic(bin_ / "answer", text);
    base::Files::WriteAllTextAtomic(bin_ / "code", std::to_string(code));
  }

  std::vector<std::string> Argv() const {
    std::string text = base::Files::ReadAllText(bin_ / "argv");
    std::vector<std::string> args;
    // Each argument ends with a NUL, so "a", "" and "b c" come back as three entries with the
    // empty one and the blank intact. Splitting at blanks or newlines would lose that.
    for (size_t start = 0, end; (end = text.find('\0', start)) != std::string::npos; start = end + 1)
      args.push_back(text.substr(start, end - start));
    return args;
  }

 private:
  host_tests::TestFolder bin_;
  std::optional<std::string> previous_;
};

// Titles and names with quotes, blanks, "$HOME" or backquotes must arrive unchanged, which shows
// that no shell interprets them on the way.
TEST(ShellFileDialogService, PassesEveryValueAsItsOwnArgument) {
  FakeZenity zenity;
  host_tests::TestFolder folder;
  const std::string dir = folder.Path().string();
  ShellFileDialogService dialogs;

  struct Case {
    const char* name;
    std::function<tirsane::IFileDialogService::Answer()> show;
    std::vector<std::string> argv;
  };
  // An existing folder is passed with a trailing slash, so it is opened rather than selected. When
  // the folder is missing, the save dialog keeps the bare name "log.csv" and the folder dialog
  // leaves out --filename altogether.
  const Case cases[] = {
      {"open in an existing folder",
       [&] { return dialogs.OpenFileAsync("Open log", "CSV|*.csv", dir); },
       {"--file-selection", "--title=Open log", "--filename=" + dir + "/"}},
      {"save a name that would break a script",
       [&] { return dialogs.SaveFileAsync("Export message log", "it's; $HOME `id`.csv", dir); },
       {"--file-selection", "--save", "--confirm-overwrite", "--title=Export message log",
        "--filename=" + dir + "/it's; $HOME `id`.csv"}},
      {"save without a folder",
       [&] { return dialogs.SaveFileAsync("Export", "log.csv", dir + "/missing"); },
       {"--file-selection", "--save", "--confirm-overwrite", "--title=Export", "--filename=log.csv"}},
      {"folder that does not exist",
       [&] { return dialogs.PickFolderAsync("Pick", dir + "/missing"); },
       {"--file-selection", "--directory", "--title=Pick"}},
      {"folder with a quote in its title",
       [&] { return dialogs.PickFolderAsync("Pick 'a' \"b\"", dir); },
       {"--file-selection", "--directory", "--title=Pick 'a' \"b\"", "--filename=" + dir + "/"}},
  };
  // The blanks inside the path have to survive while the newline at the end is removed.
  zenity.Answer("/home/alice/file with blanks .csv\n");
  for (const auto& c : cases) {
    // Result waits for the dialog to end, so the recorded arguments are complete when the next
    // line reads them.
    EXPECT_EQ(c.show().Result(), "/home/alice/file with blanks .csv") << c.name;
    EXPECT_EQ(zenity.Argv(), c.argv) << c.name;
  }
}

TEST(ShellFileDialogService, CancelEmptyAnswerAndMissingZenityGiveNothing) {
  {
    FakeZenity zenity;
    auto logger = std::make_shared<RecordingLogger>();
    ShellFileDialogService dialogs(logger);
    // Exit code 1 with no text is how a cancelled dialog looks.
    zenity.Answer("", 1);
    EXPECT_EQ(dialogs.OpenFileAsync("Open", "").Result(), std::nullopt);
    // A path was printed, but the exit code is not 0, so the path must be ignored.
    zenity.Answer("/tmp/chosen\n", 5);
    EXPECT_EQ(dialogs.OpenFileAsync("Open", "").Result(), std::nullopt);
    // Success with nothing but a newline leaves an empty path, which counts as no choice.
    zenity.Answer("\n", 0);
    EXPECT_EQ(dialogs.PickFolderAsync("Pick").Result(), std::nullopt);
    // None of these outcomes is worth a message to the user, unlike the missing program below.
    EXPECT_TRUE(logger->Lines().empty());
  }

  host_tests::TestFolder empty;
  auto previous = base::Environment::GetEnvironmentVariable("PATH");
  // PATH now holds a single empty folder, so zenity cannot be found even on a machine that has it.
  base::Environment::SetEnvironmentVariable("PATH", empty.Path().string());
  auto logger = std::make_shared<RecordingLogger>();
  ShellFileDialogService dialogs(logger);
  auto chosen = dialogs.SaveFileAsync("Export", "log.csv").Result();
  // Restored as soon as the result is in and before the checks, so a failing one cannot leave the
  // process without its PATH.
  base::Environment::SetEnvironmentVariable("PATH", previous);
  EXPECT_EQ(chosen, std::nullopt);
  EXPECT_EQ(logger->Lines(),
            std::vector<std::string>{
                "File dialogs need the zenity program, which isn't installed: install zenity (apt "
                "install zenity)."});
}

// The dialog stands open beside the asking thread: the request returns at once, a second one is
// answered with nothing while the first stands, and the close ends the dialog's process, whose answer
// is then nothing.
TEST(ShellFileDialogService, ADialogStandsOpenOffTheAskingThreadAndTheCloseEndsIt) {
  FakeZenity zenity;
  zenity.Hang();
  ShellFileDialogService dialogs;
  EXPECT_FALSE(dialogs.IsOpen());
  const auto asked = std::chrono::steady_clock::now();
  auto answer = dialogs.PickFolderAsync("Pick");
  // The fake sleeps for 30 seconds, so returning within 5 shows that the request did not wait for
  // it.
  EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::seconds(5));
  EXPECT_FALSE(answer.IsCompleted());
  EXPECT_TRUE(dialogs.IsOpen());
  auto second = dialogs.OpenFileAsync("Open", "");
  // ASSERT, because reading the result of an unfinished request would block until the sleep is
  // over.
  ASSERT_TRUE(second.IsCompleted());
  EXPECT_EQ(second.Result(), std::nullopt);

  dialogs.CloseOpen();
  EXPECT_EQ(answer.Result(), std::nullopt);
  // Ten seconds is well short of the 30-second sleep: the answer can have come this early only
  // because the process was ended.
  EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::seconds(10)) << "the dialog was not ended";
  EXPECT_FALSE(dialogs.IsOpen());
}

// Asked with the screen's size, the dialog fits it: its usual size where there is room, else the screen
// less a margin, never nothing.
TEST(ShellFileDialogService, TheDialogIsAskedForASizeThatFitsTheScreen) {
  struct Case {
    ShellFileDialogService::Room screen;
    int width, height;
  };
  // The margin is 96 in each direction and the usual size 900 by 640. For 1024x700 that leaves 928
  // by 604, so the width stays 900 and the height becomes 604; 800x600 gives 704 by 504. For 60x40
  // the difference is negative and both sides are held at 1.
  const Case cases[] = {
      {{1024, 700}, 900, 604}, {{1280, 820}, 900, 640}, {{3840, 2160}, 900, 640},
      {{800, 600}, 704, 504},  {{60, 40}, 1, 1},
  };
  for (const Case& c : cases) {
    const auto size = ShellFileDialogService::SizeFor(c.screen);
    EXPECT_EQ(size.Width, c.width) << c.screen.Width << "x" << c.screen.Height;
    EXPECT_EQ(size.Height, c.height) << c.screen.Width << "x" << c.screen.Height;
  }

  FakeZenity zenity;
  zenity.Answer("/tmp/picked\n");
  ShellFileDialogService dialogs(nullptr, [] { return ShellFileDialogService::Room{1024, 700}; });
  EXPECT_EQ(dialogs.PickFolderAsync("Pick").Result(), "/tmp/picked");
  // The size follows the other arguments, and appears here because the service was given a
  // callback for the screen; the services built without one pass no size.
  EXPECT_EQ(zenity.Argv(), (std::vector<std::string>{"--file-selection", "--directory", "--title=Pick",
                                                     "--width=900", "--height=604"}));
}

// The window's part in the test below: it opens a dialog that stands open, says its own id and the
// dialog's, and waits to be killed.
TEST(ShellFileDialogWindow, DISABLED_OpensADialogAndWaits) {
  // Without the variable there is nobody to report to, so a run that includes disabled tests skips
  // this one.
  const char* said = std::getenv("QX_DIALOG_SAID");
  if (!said) GTEST_SKIP() << "run by ADialogEndsWithAWindowKilledOutright";
  ShellFileDialogService dialogs(
      nullptr,
      [] {
        return ShellFileDialogService::Room{1024, 700};
      },
      [said = std::string(said)](pid_t child, ShellFileDialogService::Room) {
        // Written atomically, so the polling test sees either no file or both ids, never half a
        // number.
        base::Files::WriteAllTextAtomic(said, std::to_string(::getpid()) + " " + std::to_string(child));
      });
  auto answer = dialogs.PickFolderAsync("Pick");
  // Keeps the process and its service alive until the kill; if that never comes, the window still
  // ends by itself.
  std::this_thread::sleep_for(std::chrono::seconds(30));
}

// Whether the process has ended: gone, or a zombie its new parent has yet to reap.
bool Ended(pid_t pid) {
  // The kernel's line has the form "42 (name) S ...", with the state letter two characters after
  // the closing parenthesis.
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  // No readable line means that the process is gone from /proc.
  if (!std::getline(stat, line)) return true;
  // Searched from the end because the name may itself contain parentheses or blanks: in "42 (a) b)
  // Z 1" the last one leads to "Z".
  const auto close = line.rfind(')');
  return close != std::string::npos && close + 2 < line.size() && line[close + 2] == 'Z';
}

// A window killed outright (SIGKILL: no destructor runs) takes its standing dialog with it.
TEST(ShellFileDialogService, ADialogEndsWithAWindowKilledOutright) {
  FakeZenity zenity;
  zenity.Hang();
  // A folder apart from the fake's own, where the window leaves the two ids.
  host_tests::TestFolder folder;
  const std::string said = (folder.Path() / "said").string();
  pid_t dialog = -1;
  bool killed = false;
  const auto start = std::chrono::steady_clock::now();
  test_support::RunOwnTest("ShellFileDialogWindow.DISABLED_OpensADialogAndWaits",
                           {{"QX_DIALOG_SAID=" + said}}, [&] {
                             // The callback is run repeatedly while the window lives; after the
                             // kill it has nothing left to do.
                             if (killed) return;
                             std::this_thread::sleep_for(std::chrono::milliseconds(10));
                             const auto text = base::Files::TryReadAllText(said);
                             // Not written yet: the window is still starting, so try again at the
                             // next call.
                             if (!text) return;
                             pid_t window = -1;
                             // The order matches the window's report: its own id first, then the
                             // dialog's.
                             std::istringstream(*text) >> window >> dialog;
                             ::kill(window, SIGKILL);
                             killed = true;
                           });
  // Stops here when no ids were read, since the dialog's id would still be -1 and must not reach
  // the checks or the kill below.
  ASSERT_TRUE(killed) << "the window never showed its dialog";
  bool ended = false;
  // The end of the dialog follows the window's death with some delay, hence the polling. The limit
  // of 20 seconds counts from before the start, so the 30-second sleep cannot have run out by
  // itself and passed for success.
  while (!(ended = Ended(dialog)) && std::chrono::steady_clock::now() - start < std::chrono::seconds(20))
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_TRUE(ended) << "the dialog outlived its window";
  // Clears away a dialog that survived, so a failing run does not leave a process behind.
  if (!ended) ::kill(dialog, SIGKILL);
}

}  // namespace
}  // namespace host
