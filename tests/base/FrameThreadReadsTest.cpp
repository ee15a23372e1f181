/*
 * Checks that a file read is reported only when made on a thread with an open
 * FrameThreadReads::Scope, by swapping in a reporter that collects the sentences.
 */
#include "base/FrameThreadReads.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "base/Files.h"
#include "base/FrameThreadReadsTestApi.h"

namespace base {
namespace {

// A file read on the frame thread is said, naming the road and the file; the pool's reads are not.
TEST(FrameThreadReadsTest, ReadsOnTheFrameAreSaidAndThePoolsAreNot) {
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("qx-frame-reads-" + std::to_string(::getpid()) + ".json");
  Files::WriteAllTextAtomic(file, "{}");
  std::vector<std::string> said;
  // The reporter holds a reference to said, so the previous one is put back before the test ends.
  auto previous = FrameThreadReadsTestApi::Exchange([&](const std::string& s) { said.push_back(s); });

  Files::ReadSmallFile(file, 64);
  {
    FrameThreadReads::Scope frame;
    // Joined at once, so this read falls within the scope's lifetime but on another thread.
    std::thread([&] { Files::ReadSmallFile(file, 64); }).join();
    EXPECT_TRUE(said.empty());
    Files::ReadSmallFile(file, 64);
    Files::ReadAllText(file);
  }
  Files::ReadAllText(file);

  FrameThreadReadsTestApi::Exchange(std::move(previous));
  std::filesystem::remove(file);
  ASSERT_EQ(said.size(), 2u);
  // ReadSmallFile is reported under the name ReadRegularFile.
  EXPECT_EQ(said[0], "Files::ReadRegularFile ran on the frame thread for '" + file.string() +
                         "': stored data is read on the pool and landed on the frame.");
  EXPECT_NE(said[1].find("Files::ReadAllText"), std::string::npos);
}

}  // namespace
}  // namespace base
