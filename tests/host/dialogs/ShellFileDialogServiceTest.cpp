#include "host/dialogs/ShellFileDialogService.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <mutex>

#include "base/Environment.h"
#include "base/Files.h"
#include "base/logging/ILogger.h"
#include "host/TestFolder.h"

namespace host {
namespace {

// Records the sentences a service reports.
class RecordingLogger : public base::ILogger {
 public:
  bool IsEnabled(base::LogLevel) const override { return true; }
  void Write(base::LogLevel, int, std::string_view, std::exception_ptr,
             std::vector<std::string> values) override {
    std::lock_guard lock(mutex_);
    for (auto& value : values) lines_.push_back(std::move(value));
  }
  std::vector<std::string> Lines() const {
    std::lock_guard lock(mutex_);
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
  FakeZenity() : previous_(base::Environment::GetEnvironmentVariable("PATH")) {
    auto script = bin_.Path() / "zenity";
    base::Files::WriteAllTextAtomic(script.string(),
                                    "#!/bin/sh\n"
                                    "here=$(dirname \"$0\")\n"
                                    ": > \"$here/argv\"\n"
                                    "for arg in \"$@\"; do printf '%s\\0' \"$arg\" >> \"$here/argv\"; done\n"
                                    "cat \"$here/answer\" 2>/dev/null\n"
                                    "exit $(cat \"$here/code\" 2>/dev/null || echo 0)\n");
    ::chmod(script.c_str(), 0700);
    base::Environment::SetEnvironmentVariable(
        "PATH", bin_.Path().string() + ":" + previous_.value_or("/usr/bin:/bin"));
  }
  ~FakeZenity() { base::Environment::SetEnvironmentVariable("PATH", previous_); }
  FakeZenity(const FakeZenity&) = delete;
  FakeZenity& operator=(const FakeZenity&) = delete;

  void Answer(const std::string& text, int code = 0) {
    base::Files::WriteAllTextAtomic(bin_ / "answer", text);
    base::Files::WriteAllTextAtomic(bin_ / "code", std::to_string(code));
  }

  std::vector<std::string> Argv() const {
    std::string text = base::Files::ReadAllText(bin_ / "argv");
    std::vector<std::string> args;
    for (size_t start = 0, end; (end = text.find('\0', start)) != std::string::npos; start = end + 1)
      args.push_back(text.substr(start, end - start));
    return args;
  }

 private:
  host_tests::TestFolder bin_;
  std::optional<std::string> previous_;
};

TEST(ShellFileDialogService, PassesEveryValueAsItsOwnArgument) {
  FakeZenity zenity;
  host_tests::TestFolder folder;
  const std::string dir = folder.Path().string();
  ShellFileDialogService dialogs;

  struct Case {
    const char* name;
    std::function<std::optional<std::string>()> show;
    std::vector<std::string> argv;
  };
  const Case cases[] = {
      {"open in an existing folder",
       [&] { return dialogs.OpenFile("Open log", "CSV|*.csv", dir); },
       {"--file-selection", "--title=Open log", "--filename=" + dir + "/"}},
      {"save a name that would break a script",
       [&] { return dialogs.SaveFile("Export message log", "it's; $HOME `id`.csv", dir); },
       {"--file-selection", "--save", "--confirm-overwrite", "--title=Export message log",
        "--filename=" + dir + "/it's; $HOME `id`.csv"}},
      {"save without a folder",
       [&] { return dialogs.SaveFile("Export", "log.csv", dir + "/missing"); },
       {"--file-selection", "--save", "--confirm-overwrite", "--title=Export", "--filename=log.csv"}},
      {"folder that does not exist",
       [&] { return dialogs.PickFolder("Pick", dir + "/missing"); },
       {"--file-selection", "--directory", "--title=Pick"}},
      {"folder with a quote in its title",
       [&] { return dialogs.PickFolder("Pick 'a' \"b\"", dir); },
       {"--file-selection", "--directory", "--title=Pick 'a' \"b\"", "--filename=" + dir + "/"}},
  };
  zenity.Answer("/home/alice/file with blanks .csv\n");
  for (const auto& c : cases) {
    EXPECT_EQ(c.show(), "/home/alice/file with blanks .csv") << c.name;
    EXPECT_EQ(zenity.Argv(), c.argv) << c.name;
  }
}

TEST(ShellFileDialogService, CancelEmptyAnswerAndMissingZenityGiveNothing) {
  {
    FakeZenity zenity;
    auto logger = std::make_shared<RecordingLogger>();
    ShellFileDialogService dialogs(logger);
    zenity.Answer("", 1);
    EXPECT_EQ(dialogs.OpenFile("Open", ""), std::nullopt);
    zenity.Answer("/tmp/chosen\n", 5);
    EXPECT_EQ(dialogs.OpenFile("Open", ""), std::nullopt);
    zenity.Answer("\n", 0);
    EXPECT_EQ(dialogs.PickFolder("Pick"), std::nullopt);
    EXPECT_TRUE(logger->Lines().empty());
  }

  host_tests::TestFolder empty;
  auto previous = base::Environment::GetEnvironmentVariable("PATH");
  base::Environment::SetEnvironmentVariable("PATH", empty.Path().string());
  auto logger = std::make_shared<RecordingLogger>();
  ShellFileDialogService dialogs(logger);
  auto chosen = dialogs.SaveFile("Export", "log.csv");
  base::Environment::SetEnvironmentVariable("PATH", previous);
  EXPECT_EQ(chosen, std::nullopt);
  EXPECT_EQ(logger->Lines(),
            std::vector<std::string>{
                "File dialogs need the zenity program, which isn't installed: install zenity (apt "
                "install zenity)."});
}

}  // namespace
}  // namespace host
