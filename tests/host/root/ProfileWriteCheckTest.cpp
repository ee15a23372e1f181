#include "host/root/ProfileWriteCheck.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "host/TestFolder.h"

namespace host {
namespace {

// A profile no file can be written in is said once, naming the folder and why; one that can, or that is
// not there yet, says nothing, and the check leaves no file behind.
TEST(ProfileWriteCheck, SaysWhenNothingCanBeWrittenInTheProfile) {
  host_tests::TestFolder folder;
  EXPECT_EQ(ProfileWriteCheck::Notice(folder.Path().string()), std::nullopt);
  EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
  EXPECT_EQ(ProfileWriteCheck::Notice((folder.Path() / "not-yet").string()), std::nullopt);

  // Every write of a regular file refused, as on a full disk.
  rlimit before{};
  ::getrlimit(RLIMIT_FSIZE, &before);
  auto* previous = std::signal(SIGXFSZ, SIG_IGN);
  rlimit none = before;
  none.rlim_cur = 0;
  ::setrlimit(RLIMIT_FSIZE, &none);
  const std::optional<EnvironmentNotice> notice = ProfileWriteCheck::Notice(folder.Path().string());
  ::setrlimit(RLIMIT_FSIZE, &before);
  std::signal(SIGXFSZ, previous);

  ASSERT_TRUE(notice);
  EXPECT_EQ(notice->Title, "This profile can't be written");
  EXPECT_EQ(
      notice->Message.rfind("Nothing can be saved in '" + folder.Path().string() + "': file too large.", 0),
      0u)
      << notice->Message;
  EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

}  // namespace
}  // namespace host
