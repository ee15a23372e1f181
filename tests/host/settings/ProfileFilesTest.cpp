/*
 * Puts unusable things where the profile's files belong and checks the exact sentence each reader
 * fails with. The first two tests walk one table of files and readers, planting an object, running
 * the reader through Outcome and removing the object before the next. The last test goes to the
 * settings and connection stores directly, for an uncreatable folder and for damaged text.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fcntl.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <future>

#include "base/Exceptions.h"
#include "base/Files.h"
#include "host/TestFolder.h"
#include "host/install/InstallConnectionStore.h"
#include "host/install/InvalidDataException.h"
#include "host/settings/ProfileHostSettings.h"
#include "host/signin/SignInProfile.h"
#include "host/signin/TokenCache.h"

namespace host {
namespace {

using namespace std::chrono_literals;

// Every file of the profile, each through the reader that meets it at start-up.
struct ProfileFile {
  const char* Name;
  // Only success or the thrown exception counts; whatever the reader returns is dropped.
  std::function<void(const HaulvaneAppOptions&)> Read;
};

// A row added here is covered by both table-driven tests.
const ProfileFile Files[] = {
    {"host-settings.json", [](const HaulvaneAppOptions& o) { ProfileHostSettings::For(o); }},
    {"install.json", [](const HaulvaneAppOptions& o) { InstallConnectionStore::Read(o); }},
    {"installs.json", [](const HaulvaneAppOptions& o) { InstallConnectionStore::Known(o); }},
    {"signin.json", [](const HaulvaneAppOptions& o) { SignInProfile::Read(o.DataDir); }},
    {"tokens.bin",
     [](const HaulvaneAppOptions& o) { TokenCache(o.DataDir, "tokens.bin").Accounts("c", "a"); }},
};

class ProfileFilesTest : public ::testing::Test {
 protected:
  // The profile is the temporary folder itself, so files can be planted in it before a reader
  // runs.
  HaulvaneAppOptions Options() const { return {folder_.Path().string(), false, true}; }
  std::filesystem::path PathOf(const ProfileFile& file) const { return folder_.Path() / file.Name; }

  // The reader's failure sentence, or "read" when it read; a reader still waiting after a second has
  // hung (the FIFO is then opened for writing, so that it ends).
  std::string Outcome(const ProfileFile& file) {
    // Opening a FIFO for reading blocks until a writer comes, so the reader gets its own thread.
    // The captures by reference hold because both ways out wait for that thread first.
    auto reading = std::async(std::launch::async, [&] {
      try {
        file.Read(Options());
        return std::string("read");
      } catch (const base::Exception& error) {
        return std::string(error.Message());
      }
    });
    if (reading.wait_for(1s) != std::future_status::ready) {
      // O_NONBLOCK makes this open fail at once when no reader is waiting, instead of blocking the
      // test in turn. When one is waiting, opening and closing lets it see end of file.
      int fd = ::open(PathOf(file).c_str(), O_WRONLY | O_NONBLOCK);
      if (fd >= 0) ::close(fd);
      reading.wait();
      return "hung";
    }
    return reading.get();
  }

  host_tests::TestFolder folder_;
};

TEST_F(ProfileFilesTest, AFifoOrADeviceInPlaceOfAProfileFileIsRefusedAtOnce) {
  ::chmod(folder_.Path().c_str(), 0700);
  for (const auto& file : Files) {
    SCOPED_TRACE(file.Name);
    const std::string refused = "Could not read '" + PathOf(file).string() + "': it is not a regular file.";
    const std::string refusedCache =
        "Could not read the sign-in cache '" + PathOf(file).string() + "': it is not a regular file.";
    // The token cache words this refusal differently, though it shares the plain sentence for an
    // outsized file in the next test.
    const std::string& expected = file.Name == std::string("tokens.bin") ? refusedCache : refused;

    ASSERT_EQ(::mkfifo(PathOf(file).c_str(), 0600), 0);
    EXPECT_EQ(Outcome(file), expected);
    std::filesystem::remove(PathOf(file));

    // /dev/zero never reports end of file, so reading until the end would not finish. The removal
    // below takes away the link, not the device.
    std::filesystem::create_symlink("/dev/zero", PathOf(file));
    EXPECT_EQ(Outcome(file), expected);
    std::filesystem::remove(PathOf(file));
  }
}

TEST_F(ProfileFilesTest, AnOutsizedProfileFileIsRefused) {
  ::chmod(folder_.Path().c_str(), 0700);
  for (const auto& file : Files) {
    SCOPED_TRACE(file.Name);
    {
      base::Files::WriteAllTextAtomic(PathOf(file), "{}", base::Files::Access::OwnerOnly);
      // Growing the file pads it with zero bytes to one past the limit. The expected sentence is
      // about size, so the check has to come before any parsing of that content.
      std::filesystem::resize_file(PathOf(file), base::Files::ProfileFileLimit + 1);
    }
    EXPECT_EQ(Outcome(file), "Could not read '" + PathOf(file).string() + "': it is larger than 4 MB.");
    std::filesystem::remove(PathOf(file));
  }
}

TEST_F(ProfileFilesTest, FailuresSpeakInSentencesOfTheirOwn) {
  // A profile folder that cannot be made: its parent is a file.
  base::Files::WriteAllTextAtomic(folder_.Path() / "plain", "x");
  HaulvaneAppOptions blocked{(folder_.Path() / "plain" / "profile").string(), false, true};
  try {
    ProfileHostSettings::For(blocked)->Set("host.theme", std::string("dark"));
    FAIL() << "written";
  } catch (const base::IOException& error) {
    EXPECT_EQ(error.Message(),
              "Could not create the profile folder '" + blocked.DataDir + "': not a directory.");
  }

  // A damaged install.json names its reason once.
  base::Files::WriteAllTextAtomic(folder_.Path() / "install.json", "{ nope");
  try {
    InstallConnectionStore::Read(Options());
    FAIL() << "read";
  } catch (const InvalidDataException& error) {
    // Only the start is fixed; the parser's reason follows it.
    EXPECT_TRUE(error.Message().starts_with(folder_ / "install.json" + " is not a Quarnix connection: "))
        << error.Message();
    // In .NET-style exception text this arrow introduces an inner exception, which would repeat
    // the reason.
    EXPECT_EQ(error.ToString().find("--->"), std::string::npos) << error.ToString();
  }
}

}  // namespace
}  // namespace host
