#include "base/ChildProcess.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <system_error>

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

}  // namespace
}  // namespace base
