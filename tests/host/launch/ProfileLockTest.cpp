#include "host/launch/ProfileLock.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "base/Files.h"
#include "host/TestFolder.h"
#include "host/launch/ProfileLockTestApi.h"
#include "support/HostileFile.h"
#include "support/InChild.h"

namespace host {
namespace {

namespace fs = std::filesystem;

// The sentence a take refused with, or nullopt when it took the lock.
std::optional<std::string> Refusal(const fs::path& profile) {
  try {
    ProfileLock lock(profile);
    return std::nullopt;
  } catch (const base::IOException& refused) {
    return refused.Message();
  }
}

// A second start on a profile in use is refused at once with the sentence naming the folder, whichever
// path leads to it; another profile, and the same one once the first has let go, open.
TEST(ProfileLockTest, ASecondStartOnAProfileInUseIsRefusedAtOnce) {
  host_tests::TestFolder folder;
  const fs::path profile = folder.Path() / "profile";
  std::optional<ProfileLock> first(std::in_place, profile);
  EXPECT_TRUE(first->Held());
  fs::create_directory_symlink(profile, folder.Path() / "link");

  for (const fs::path& again : {profile, folder.Path() / "link"}) {
    SCOPED_TRACE(again.string());
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Refusal(again), ProfileLock::InUseSentence(again));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1)) << "never waits";
  }
  EXPECT_EQ(ProfileLock::InUseSentence(profile),
            "The profile '" + profile.string() +
                "' is open in another window: use that window, or close it and start again. (To open a "
                "second window, give it a profile of its own with '--data-dir <dir>'.)");
  EXPECT_EQ(Refusal(folder.Path() / "other"), std::nullopt);
  first.reset();
  EXPECT_EQ(Refusal(profile), std::nullopt);
}

// The lock of a window killed outright (SIGKILL, as a power cut leaves it) never blocks the next start,
// nor does a program the window started that outlives it (it would hold the lock had it inherited the
// lock file).
TEST(ProfileLockTest, NeitherAKilledHolderNorItsChildKeepsTheProfileLocked) {
  host_tests::TestFolder folder;
  const fs::path profile = folder.Path() / "profile";
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t window = ::fork();
  ASSERT_GE(window, 0);
  if (window == 0) {
    ::close(ready[0]);
    ProfileLock lock(profile);
    // A child of the window that runs on: a browser the sign-in opened, say. Until its exec the child
    // shares the lock as a copy of the window, so the window waits for the exec: the close-on-exec pipe's
    // end closing says it happened.
    int execed[2];
    if (::pipe2(execed, O_CLOEXEC) != 0) ::_exit(126);
    const pid_t child = ::fork();
    if (child == 0) {
      ::close(execed[0]);
      ::execl("/bin/sleep", "sleep", "30", static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(execed[1]);
    char none = 0;
    while (::read(execed[0], &none, 1) < 0 && errno == EINTR) {
    }
    ::close(execed[0]);
    const struct {
      char held;
      pid_t child;
    } said{lock.Held() ? 'y' : 'n', child};
    (void)::write(ready[1], &said, sizeof said);
    ::pause();
    ::_exit(0);
  }
  ::close(ready[1]);
  struct {
    char held;
    pid_t child;
  } said{};
  ASSERT_EQ(::read(ready[0], &said, sizeof said), static_cast<ssize_t>(sizeof said));
  ::close(ready[0]);
  EXPECT_EQ(said.held, 'y');
  EXPECT_EQ(Refusal(profile), ProfileLock::InUseSentence(profile)) << "held while the window lives";

  ::kill(window, SIGKILL);
  int status = 0;
  ::waitpid(window, &status, 0);
  EXPECT_EQ(Refusal(profile), std::nullopt) << "the killed window's lock went with it";
  // The lock file stays, as the killed window left it, and takes the next lock all the same.
  EXPECT_TRUE(fs::exists(profile / ProfileLock::FileName));
  EXPECT_EQ(::kill(said.child, 0), 0) << "the window's child still runs";
  ::kill(said.child, SIGKILL);
}

// A lock file that is there but holds no lock (a FIFO, a folder, a device, a link, one that may not be
// opened) is refused at once with a sentence naming it and saying what to do; what was there stays.
TEST(ProfileLockTest, ALockFileThatCannotBeHeldIsRefusedAtOnceNamingIt) {
  host_tests::TestFolder folder;
  const fs::path profile = folder.Path() / "profile";
  fs::create_directory(profile);
  const fs::path lockFile = profile / ProfileLock::FileName;
  const auto outcome = [&] {
    const std::optional<std::string> refused = Refusal(profile);
    return refused.value_or("taken");
  };
  const std::string head =
      "The profile '" + profile.string() + "' cannot be locked: its lock file '" + lockFile.string() + "' ";
  const std::string tail = ". Move that file out of the way, then start again.";
  for (const test_support::HostileCase& row : test_support::HostileCases()) {
    if (row.Kind == test_support::HostileKind::Huge) continue;
    SCOPED_TRACE(row.Label);
    const test_support::HostileFile file(lockFile, row.Kind);
    if (!file.Made()) continue;
    const std::string expected = row.Kind == test_support::HostileKind::Unreadable
                                     ? head + "could not be opened: permission denied" + tail
                                     : head + "is not a regular file" + tail;
    EXPECT_EQ(test_support::WithinBound(outcome, file), expected);
  }
  fs::create_symlink(folder.Path() / "elsewhere.lock", lockFile);
  EXPECT_EQ(outcome(), head + "is not a regular file" + tail) << "a link to nothing";
  EXPECT_FALSE(fs::exists(folder.Path() / "elsewhere.lock")) << "nothing is made where a link points";
}

// Whatever becomes of the lock file under a window that holds the profile (deleted, replaced by a
// folder, a link or a FIFO), a second start on it is still refused as a profile in use; once the first
// has let go, a plain lock file is made again.
TEST(ProfileLockTest, ALockFileChangedUnderAHolderLetsNoSecondWindowIn) {
  host_tests::TestFolder folder;
  const fs::path profile = folder.Path() / "profile";
  const fs::path lockFile = profile / ProfileLock::FileName;
  const struct {
    const char* Label;
    std::function<void()> Change;
  } changes[] = {
      {"deleted", [] {}},
      {"a folder", [&] { fs::create_directory(lockFile); }},
      {"a link to a file",
       [&] {
         std::ofstream(folder.Path() / "other.lock") << "";
         fs::create_symlink(folder.Path() / "other.lock", lockFile);
       }},
      {"a FIFO", [&] { ASSERT_EQ(::mkfifo(lockFile.c_str(), 0600), 0); }},
  };
  for (const auto& change : changes) {
    SCOPED_TRACE(change.Label);
    std::optional<ProfileLock> first(std::in_place, profile);
    ASSERT_TRUE(first->Held());
    fs::remove(lockFile);
    change.Change();
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Refusal(profile), ProfileLock::InUseSentence(profile));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1)) << "never waits";
    first.reset();
    fs::remove_all(lockFile);
  }
  EXPECT_EQ(Refusal(profile), std::nullopt);
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(lockFile)));
}

// The profile folder moved away under a running window and a copy put at its path: a second start on
// the copy is refused while the first runs, and the first writes nothing into the copy, says so once,
// and keeps its own saves where they were. Once the first has closed, the copy opens and takes saves.
TEST(ProfileLockTest, AProfileMovedAndReplacedUnderAWindowTakesNoSaveAndNoSecondWindow) {
  host_tests::TestFolder folder;
  const fs::path profile = folder.Path() / "profile";
  const fs::path settings = profile / "settings.json";
  std::optional<ProfileLock> first(std::in_place, profile);
  base::Files::WriteAllTextAtomic(settings, "before");
  std::vector<std::string> said;
  const auto moved =
      ProfileLock::Moved().SubscribeScoped([&](const std::string& path) { said.push_back(path); });
  fs::rename(profile, folder.Path() / "moved");
  fs::copy(folder.Path() / "moved", profile, fs::copy_options::recursive);

  EXPECT_EQ(Refusal(profile), ProfileLock::InUseSentence(profile));
  for (const char* text : {"after", "again"}) {
    try {
      base::Files::WriteAllTextAtomic(settings, text);
      ADD_FAILURE() << "a save went into the copy";
    } catch (const base::IOException& refused) {
      EXPECT_EQ(refused.Message(), ProfileLock::MovedSentence(fs::absolute(profile)));
    }
  }
  EXPECT_EQ(said, (std::vector<std::string>{fs::absolute(profile).string()}));
  EXPECT_EQ(base::Files::ReadAllText(settings), "before");
  EXPECT_EQ(base::Files::ReadAllText(folder.Path() / "moved" / "settings.json"), "before");
  // Files outside the profile are written as ever.
  base::Files::WriteAllTextAtomic(folder.Path() / "elsewhere.json", "x");

  first.reset();
  std::optional<ProfileLock> second(std::in_place, profile);
  base::Files::WriteAllTextAtomic(settings, "saved");
  EXPECT_EQ(base::Files::ReadAllText(settings), "saved");
}

// Moves the profile away and puts a copy at its path, as another program might under a running window.
void MoveAndReplace(const fs::path& profile, const fs::path& away) {
  fs::rename(profile, away);
  fs::copy(away, profile, fs::copy_options::recursive);
}

// Where the path lock cannot go (a runtime folder that is missing, a lock folder made in advance as a
// file, as a link, open to others or another user's): with a usable folder after it the guard holds and
// a second start on the moved profile's copy is refused; with none, the start says once that the guard
// is off, for as long as its lock lives.
TEST(ProfileLockTest, APathLockFolderThatCannotBeUsedIsPassedOverOrSaid) {
  host_tests::TestFolder folder;
  const fs::path profile = folder.Path() / "profile";
  const fs::path bad = folder.Path() / "bad";
  const struct {
    const char* Label;
    std::function<void()> Make;
    fs::path Folder;
    std::string Why;
  } rows[] = {
      {"a runtime folder that is missing", [] {}, folder.Path() / "missing/quarnix-admin",
       "'" + (folder.Path() / "missing").string() + "' cannot be used: no such file or directory"},
      {"a plain file", [&] { std::ofstream(bad) << "x"; }, bad, "'" + bad.string() + "' is not a folder"},
      {"a link to a folder",
       [&] {
         fs::create_directory(folder.Path() / "elsewhere");
         fs::permissions(folder.Path() / "elsewhere", fs::perms(0700));
         fs::create_directory_symlink(folder.Path() / "elsewhere", bad);
       },
       bad, "'" + bad.string() + "' is a symbolic link"},
      {"open to others", [&] { fs::create_directory(bad), fs::permissions(bad, fs::perms(0777)); }, bad,
       "'" + bad.string() + "' is open to other users"},
      {"another user's",
       [&] {
         fs::create_directory(bad), fs::permissions(bad, fs::perms(0700));
         if (::geteuid() == 0) {
           ASSERT_EQ(::chown(bad.c_str(), 4321, 4321), 0);
         }
       },
       bad, ::geteuid() == 0 ? "'" + bad.string() + "' belongs to another user" : ""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.Label);
    row.Make();
    if (row.Why.empty()) continue;
    {
      const ProfileLockTestApi folders({row.Folder, folder.Path() / "good"});
      std::optional<ProfileLock> first(std::in_place, profile);
      EXPECT_EQ(ProfileLock::Unguarded(), std::nullopt);
      MoveAndReplace(profile, folder.Path() / "moved");
      EXPECT_EQ(Refusal(profile), ProfileLock::InUseSentence(profile)) << "held in the usable folder";
    }
    fs::remove_all(profile);
    fs::remove_all(folder.Path() / "moved");
    {
      const ProfileLockTestApi folders({row.Folder});
      std::optional<ProfileLock> first(std::in_place, profile);
      EXPECT_EQ(ProfileLock::Unguarded(),
                "This window will not notice if the profile '" + profile.string() +
                    "' is moved or replaced while it runs, and a second window could then open it: no folder "
                    "for its path lock could be used (" +
                    row.Why + ").");
      first.reset();
      EXPECT_EQ(ProfileLock::Unguarded(), std::nullopt) << "said while the lock lives";
    }
    fs::remove_all(profile);
    fs::remove_all(bad);
    fs::remove_all(folder.Path() / "elsewhere");
  }
}

// Two starts that see different runtime folders still meet in a folder both use; a copy of a moved
// profile reached through a link is the same place as its path.
TEST(ProfileLockTest, TheMovedProfilesCopyIsHeldWhicheverRoadLeadsToIt) {
  host_tests::TestFolder folder;
  const fs::path profile = folder.Path() / "profile";
  std::optional<ProfileLock> first;
  {
    const ProfileLockTestApi folders({folder.Path() / "runtime-a", folder.Path() / "shared"});
    first.emplace(profile);
  }
  MoveAndReplace(profile, folder.Path() / "moved");
  fs::create_directory_symlink(profile, folder.Path() / "link");
  const ProfileLockTestApi folders({folder.Path() / "runtime-b", folder.Path() / "shared"});
  EXPECT_EQ(Refusal(profile), ProfileLock::InUseSentence(profile)) << "another runtime folder";
  EXPECT_EQ(Refusal(folder.Path() / "link"), ProfileLock::InUseSentence(folder.Path() / "link"))
      << "through a link";
  first.reset();
  EXPECT_EQ(Refusal(folder.Path() / "link"), std::nullopt);
}

// The moved profile's copy reached through a bind mount (of the folder it lies in, or of the copy
// itself) is the same place too. Mounts need a mount namespace of the test's own, which only a privileged
// process may make.
TEST(ProfileLockTest, TheMovedProfilesCopyIsHeldThroughABindMount) {
  host_tests::TestFolder folder;
  const fs::path profile = folder.Path() / "profile";
  const test_support::ChildOutcome outcome = test_support::InChild([&](const auto& say) {
    if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
      say("no mount namespace");
      return;
    }
    const ProfileLockTestApi folders({folder.Path() / "shared"});
    std::optional<ProfileLock> first(std::in_place, profile);
    MoveAndReplace(profile, folder.Path() / "moved");
    fs::create_directories(folder.Path() / "view-of-parent");
    fs::create_directories(folder.Path() / "view-of-copy");
    const bool mounted =
        ::mount(folder.Path().c_str(), (folder.Path() / "view-of-parent").c_str(), nullptr, MS_BIND,
                nullptr) == 0 &&
        ::mount(profile.c_str(), (folder.Path() / "view-of-copy").c_str(), nullptr, MS_BIND, nullptr) == 0;
    if (!mounted) {
      say("no mount namespace");
      return;
    }
    for (const fs::path& road : {folder.Path() / "view-of-parent/profile", folder.Path() / "view-of-copy"})
      say(Refusal(road) == ProfileLock::InUseSentence(road) ? "refused;" : "opened;");
  });
  if (outcome.Said == "no mount namespace") GTEST_SKIP() << outcome.Said;
  EXPECT_EQ(outcome.Said, "refused;refused;");
}

}  // namespace
}  // namespace host
