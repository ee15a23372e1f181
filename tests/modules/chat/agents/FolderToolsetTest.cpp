/*
 * Runs the folder tools against real directories, links, child processes and resource limits, and
 * compares the exact text they answer or raise. Path resolution comes first, then listing, reading
 * and writing, then what is left after a failed or killed write, and then a race against a thread
 * that keeps swapping links in. Toolsets are built per test over the fixture's scratch tree, with
 * a writable flag for each root. The last test applies the same text checks to documents held in
 * memory.
 */
#include "modules/chat/agents/toolsets/FolderToolset.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <utility>

#include "ScratchFolder.h"
#include "base/Exceptions.h"
#include "base/Files.h"
#include "support/BeneathDirTestApi.h"

namespace modules::chat {
namespace {

namespace fs = std::filesystem;

// The sentence a refused or failed call raised.
std::string RefusalOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const base::Exception& e) {
    return e.Message();
  }
  // A call that returns normally yields this marker, so a comparison with an expected refusal
  // fails and shows why. Exceptions of other types pass through and fail the test themselves.
  return "(not refused)";
}

// `work` and `second` serve as linked roots, `workshop` shares the first letters of `work` without
// lying under it, and `outside` can be reached from `work` only by `link`. GoogleTest builds a new
// fixture object for each test, so each starts from its own ScratchFolder.
class FolderTools : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(base_ / "work");
    fs::create_directories(base_ / "second");
    fs::create_directories(base_ / "workshop");
    fs::create_directories(base_ / "outside");
    base_.Write("outside/secret.txt", "secret");
    base_.Write("workshop/tool.txt", "tool");
    base_.Write("second/only-here.txt", "from the second root");
    // `work` must exist before the link can be made in it. Listings of `work` contain `link` even
    // when a test adds nothing.
    fs::create_directory_symlink(base_ / "outside", base_ / "work/link");
  }
  test::ScratchFolder base_;
};

TEST_F(FolderTools, ResolvingPathsAgainstTheLinkedFolders) {
  // One root is given with a trailing slash, yet the expected path of `only-here.txt` still has a
  // single separator.
  FolderToolset readOnly({{base_ / "work", false}, {base_ / "second/", false}});
  // `second` is linked here but read-only, so an absolute write into it must get the refusal about
  // Write, not the one for unlinked folders.
  FolderToolset writable({{base_ / "work", true}, {base_ / "second", false}});
  const struct {
    const char* label;
    FolderToolset* tools;
    std::string path;
    bool writing;
    std::string refusal;  // empty: resolves
    std::string resolved;
  } cases[] = {
      {"write with no writable root", &readOnly, "a.txt", true,
       "No linked folder allows writing — turn a folder's Write toggle on first.", ""},
      {"climbing out", &readOnly, "../x", false, "'../x' escapes the linked folders.", ""},
      {"absolute path in a sibling that shares the prefix", &readOnly, base_ / "workshop/tool.txt", false,
       "'" + (base_ / "workshop/tool.txt") + "' is outside every linked folder.", ""},
      {"sibling, when writing", &writable, base_ / "second/x.txt", true,
       "'" + (base_ / "second/x.txt") + "' is outside every linked folder with Write enabled.", ""},
      {"a link inside the root to a folder outside", &readOnly, "link/secret.txt", false,
       "'link/secret.txt' escapes the linked folders.", ""},
      {"the same link, absolute", &readOnly, base_ / "work/link/secret.txt", false,
       "'" + (base_ / "work/link/secret.txt") + "' escapes the linked folders.", ""},
      {"writing through the link", &writable, "link/new.txt", true,
       "'link/new.txt' escapes the linked folders.", ""},
      {"only under the second root", &readOnly, "only-here.txt", false, "", base_ / "second/only-here.txt"},
      {"under neither root resolves to the first", &readOnly, "missing.txt", false, "",
       base_ / "work/missing.txt"},
      {"the root itself", &readOnly, base_ / "work/", false, "", base_ / "work"},
      {"a new file for writing", &writable, "new/deep/file.txt", true, "", base_ / "work/new/deep/file.txt"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // `only-here.txt` is missing under `work`, so reading it resolves into `second`; `missing.txt`
    // is in neither root and falls back to `work/missing.txt`.
    if (c.refusal.empty())
      EXPECT_EQ(c.tools->Resolve(c.path, c.writing), c.resolved);
    else
      EXPECT_EQ(RefusalOf([&] { c.tools->Resolve(c.path, c.writing); }), c.refusal);
  }
  EXPECT_EQ(RefusalOf([] { FolderToolset({}).Resolve("a", false); }), "No folders are linked.");
}

TEST_F(FolderTools, ListingReadingAndWriting) {
  FolderToolset tools({{base_ / "work", true}, {base_ / "second", false}});
  EXPECT_EQ(tools.ListFiles("."),
            (base_ / "work") + "/  (writable)\n" + (base_ / "second") + "/  (read-only)");
  // A lone slash gives the same answer as an empty path; it is not taken for the root of the file
  // system.
  EXPECT_EQ(tools.ListFiles("/"), tools.ListFiles(""));
  EXPECT_EQ(FolderToolset({}).ListFiles(""), "No folders are linked.");
  // The count is of bytes, not characters: `é` takes two in UTF-8, so five letters give 6. Neither
  // `new` nor `new/deep` exists yet, so the write has to make both.
  EXPECT_EQ(tools.WriteFile("new/deep/note.txt", "héllo"),
            "Wrote 6 bytes to " + (base_ / "work/new/deep/note.txt"));
  EXPECT_EQ(tools.ReadFile("new/deep/note.txt"), "héllo");
  fs::create_directories(base_ / "work/Empty");
  base_.Write("work/b.txt", "b");
  // The order ignores case, since by bytes `Empty` would come before `b.txt`. Folders carry a
  // slash, but the link has none although it points to a folder.
  EXPECT_EQ(tools.ListFiles(base_ / "work"), "b.txt\nEmpty/\nlink\nnew/") << "a link is listed as itself";
  EXPECT_EQ(tools.ListFiles("Empty"), "(empty)");
  // A path that stays inside the roots but is no folder, or does not exist, comes back as ERROR
  // text. Only a path that is refused raises an exception.
  EXPECT_EQ(tools.ListFiles("b.txt"), "ERROR: 'b.txt' is not a folder inside a linked root.");
  EXPECT_EQ(tools.ReadFile("missing.txt"), "ERROR: 'missing.txt' does not exist inside a linked root.");

  // 307,200 bytes are 300 KB and the bound is 262,144 bytes, 256 KB, so the answer holds that many
  // and a note with both sizes.
  base_.Write("work/big.txt", std::string(307'200, 'x'));
  EXPECT_EQ(tools.ReadFile("big.txt"), std::string(262'144, 'x') + "\n… (truncated at 256 KB of 300 KB)");
}

// Writes `text` in a child process and kills it once the write has begun.
void KillMidWrite(const FolderToolset& tools, const std::string& name, const std::string& text,
                  const fs::path& folder, std::uintmax_t oldSize) {
  const pid_t child = ::fork();
  // The child has to leave through `_exit`, even after an exception: returning would run the rest
  // of the test a second time in a copy of the process.
  if (child == 0) {
    try {
      tools.WriteFile(name, text);
    } catch (...) {
    }
    ::_exit(0);
  }
  ASSERT_GT(child, 0);
  // Begun: a temporary beside the file, or the file itself changing size.
  for (bool begun = false; !begun;) {
    // For a missing file `file_size` sets the error code and returns -1 as an unsigned value.
    // Passing that value as `oldSize` therefore means that no file exists yet, and the loop waits
    // until it or a temporary appears.
    std::error_code ignored;
    begun = fs::file_size(folder / name, ignored) != oldSize;
    for (const auto& entry : fs::directory_iterator(folder))
      begun = begun || entry.path().extension() == ".tmp";
    // With WNOHANG `waitpid` returns 0 while the child runs and its pid once it has ended and been
    // reaped. After that the pid may belong to another process, so no signal may be sent.
    int status = 0;
    if (::waitpid(child, &status, WNOHANG) == child) return;
  }
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
}

// The user's file is replaced whole or not at all: a full disk, a kill midway, its bits, a name it
// shares outside the folder, a link put where it lies.
TEST_F(FolderTools, WriteReplacesTheUsersFileWholeOrNotAtAll) {
  FolderToolset tools({{base_ / "work", true}});
  // The old text, 300 KB, fits under the 512 KB limit set below; the new one, 1 MB, passes it
  // halfway through the write.
  const std::string old(300 * 1024, 'o');
  const std::string text(1024 * 1024, 'n');

  // A disk that fills at 512 KB, as far as this process can tell.
  base_.Write("work/full.txt", old);
  struct rlimit before {};
  ::getrlimit(RLIMIT_FSIZE, &before);
  // Only the soft limit is lowered: an unprivileged process cannot raise a hard limit again, so
  // the old state could not be restored.
  const struct rlimit full = {512 * 1024, before.rlim_max};
  // Past the limit the kernel sends SIGXFSZ, which by default ends the process. With the signal
  // ignored the write fails with an error instead, the one reported as `file too large`.
  auto* const handler = ::signal(SIGXFSZ, SIG_IGN);
  ::setrlimit(RLIMIT_FSIZE, &full);
  // The message is compared only after the limit and the handler are back, since both apply to the
  // whole process, including what the test framework writes.
  const std::string failure = RefusalOf([&] { tools.WriteFile("full.txt", text); });
  ::setrlimit(RLIMIT_FSIZE, &before);
  ::signal(SIGXFSZ, handler);
  EXPECT_EQ(failure, "Could not write the file '" + (base_ / "work/full.txt") + "': file too large.");
  const std::string kept = test::ScratchFolder::Read(base_ / "work/full.txt");
  // A plain bool keeps a failure short: EXPECT_EQ would print both texts, 300 KB here and up to 64
  // MB further down.
  EXPECT_TRUE(kept == old) << kept.size() << " bytes";

  // Killed while writing: the old text or the new one, whole.
  base_.Write("work/killed.txt", old);
  // The large size gives the kill time to land within the write. Should the child finish first,
  // the complete new text is accepted too.
  const std::string large(64 * 1024 * 1024, 'k');
  KillMidWrite(tools, "killed.txt", large, base_.Path() / "work", old.size());
  const std::string left = test::ScratchFolder::Read(base_ / "work/killed.txt");
  EXPECT_TRUE(left == old || left == large) << left.size() << " bytes";

  // Its permission bits, and (where the process may give them) its owner and group, stay.
  base_.Write("work/kept.txt", "old");
  fs::permissions(base_ / "work/kept.txt", fs::perms(0640));
  // Giving a file to another owner takes root, so ownership is checked only then. `chown` works on
  // numbers; no accounts with these ids are needed.
  const bool privileged = ::geteuid() == 0;
  if (privileged) {
    ASSERT_EQ(::chown((base_ / "work/kept.txt").c_str(), 4321, 4322), 0);
  }
  EXPECT_EQ(tools.WriteFile("kept.txt", "new"), "Wrote 3 bytes to " + (base_ / "work/kept.txt"));
  struct stat info {};
  ASSERT_EQ(::stat((base_ / "work/kept.txt").c_str(), &info), 0);
  // The mask drops the file type bits that `st_mode` also holds.
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  if (privileged) {
    EXPECT_EQ(std::make_pair(info.st_uid, info.st_gid), std::make_pair(4321u, 4322u));
  }

  // A hard link to a file outside every linked folder: the outside name keeps its text.
  fs::create_hard_link(base_ / "outside/secret.txt", base_ / "work/shared.txt");
  // Both names share one inode, so writing into it would change `outside/secret.txt` as well. Only
  // a new file put under the name `shared.txt` satisfies both checks below.
  EXPECT_EQ(tools.WriteFile("shared.txt", "new"), "Wrote 3 bytes to " + (base_ / "work/shared.txt"));
  EXPECT_EQ(test::ScratchFolder::Read(base_ / "outside/secret.txt"), "secret");
  EXPECT_EQ(test::ScratchFolder::Read(base_ / "work/shared.txt"), "new");

  // A link where the file goes is never followed, even one that stays inside the folder.
  base_.Write("work/b.txt", "b");
  fs::create_symlink(base_ / "work/b.txt", base_ / "work/alias.txt");
  fs::create_symlink(base_ / "outside/secret.txt", base_ / "work/away.txt");
  // `alias.txt` points inside the root, so it does not count as an escape and is refused for being
  // a link; `away.txt` points outside and gets the escape refusal.
  EXPECT_EQ(RefusalOf([&] { tools.WriteFile("alias.txt", "x"); }),
            "Could not write the file '" + (base_ / "work/alias.txt") + "': it is a symbolic link.");
  EXPECT_EQ(RefusalOf([&] { tools.WriteFile("away.txt", "x"); }), "'away.txt' escapes the linked folders.");
  EXPECT_EQ(test::ScratchFolder::Read(base_ / "work/b.txt"), "b");
  EXPECT_EQ(test::ScratchFolder::Read(base_ / "outside/secret.txt"), "secret");
  EXPECT_TRUE(fs::is_symlink(base_ / "work/alias.txt"));
}

// A write killed midway leaves its temporary; the program's next use of the folder removes it, and no
// listing shows it meanwhile.
TEST_F(FolderTools, AKilledWritesTemporaryIsGoneOnceTheProgramUsesTheFolderAgain) {
  const fs::path work = base_.Path() / "work";
  KillMidWrite(FolderToolset({{work, true}}), "killed.txt", std::string(64 * 1024 * 1024, 'k'), work,
               static_cast<std::uintmax_t>(-1));
  // Directory links are not followed by default, so the count covers `work` itself and never what
  // `link` points to.
  const auto temporaries = [&] {
    int count = 0;
    for (const auto& entry : fs::recursive_directory_iterator(work))
      count += entry.path().extension() == ".tmp";
    return count;
  };
  // Checks the premise: without a temporary left by the kill, the zero at the end would prove
  // nothing.
  ASSERT_EQ(temporaries(), 1) << "the kill left one";
  // A new object knows nothing of the killed write, so the leftover has to be found on disk.
  FolderToolset again({{work, true}});
  EXPECT_EQ(again.ListFiles(work), "link") << "the temporary is not listed";
  EXPECT_EQ(temporaries(), 0);
}

// Another party swaps a folder inside the linked folder for a link to an outside folder, and a file for a
// link to an outside file, over and over while the tools run: nothing outside is made or changed, and no
// outside text reaches the model, on either road.
class FolderToolsRace : public FolderTools, public ::testing::WithParamInterface<bool> {};

TEST_P(FolderToolsRace, ASwappedInLinkIsNeverFollowedOut) {
  const base::BeneathDirTestApi road(GetParam());
  base::Files::AddScratchFolder(base_.Path());
  const fs::path work = base_.Path() / "work";
  base_.Write("work/sub/a.txt", "inside");
  base_.Write("work/f.txt", "inside");
  base_.Write("outside/a.txt", "outside text");
  base_.Write("outside/only-outside.txt", "outside text");
  // Both links wait beside `work` in the same scratch folder, because a rename cannot cross file
  // systems.
  fs::create_directory_symlink(base_ / "outside", base_ / "parked");
  fs::create_symlink(base_ / "outside/secret.txt", base_ / "parked-file");
  const auto snapshot = [&] {
    std::string all;
    for (const auto& entry : fs::recursive_directory_iterator(base_ / "outside"))
      all += entry.path().string() + "=" + test::ScratchFolder::Read(entry.path()) + "\n";
    return all;
  };
  const std::string before = snapshot();

  std::atomic<bool> done = false;
  std::atomic<int> swaps = 0;
  std::thread swapper([&] {
    // RENAME_EXCHANGE trades two names in one atomic step, so `work/sub` is at any moment either
    // the real folder or the link, never absent.
    while (!done) {
      ::renameat2(AT_FDCWD, (work / "sub").c_str(), AT_FDCWD, (base_ / "parked").c_str(), RENAME_EXCHANGE);
      ::renameat2(AT_FDCWD, (work / "f.txt").c_str(), AT_FDCWD, (base_ / "parked-file").c_str(),
                  RENAME_EXCHANGE);
      ++swaps;
    }
  });
  FolderToolset tools({{work, true}});
  // A swap may strike during any call, so a refusal is a normal result here; its message is
  // returned as text and, for reads and listings, searched like an answer.
  const auto call = [](const std::function<std::string()>& tool) {
    try {
      return tool();
    } catch (const base::Exception& refused) {
      return refused.Message();
    }
  };
  int leaks = 0, rounds = 0;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
  // Ends after 1000 rounds or three seconds, whichever comes first. The minimum counts checked
  // below keep a run that hardly raced from passing.
  for (int i = 0; i < 1000 && std::chrono::steady_clock::now() < deadline; ++i) {
    const std::string n = std::to_string(i);
    ++rounds;
    // The writes cover a new file under the swapped folder, an existing file there, and a name
    // that is itself swapped.
    call([&] { return tools.WriteFile("sub/new-" + n + ".txt", "agent"); });
    call([&] { return tools.WriteFile("sub/a.txt", "agent " + n); });
    call([&] { return tools.WriteFile("f.txt", "agent " + n); });
    for (const char* path : {"sub/a.txt", "f.txt"})
      leaks += call([&] { return tools.ReadFile(path); }).find("outside text") != std::string::npos;
    // Names can leak without any text being read, so the listing is searched for a file that
    // exists only outside.
    leaks += call([&] { return tools.ListFiles("sub"); }).find("only-outside") != std::string::npos;
  }
  // The thread uses locals by reference, and destroying a `std::thread` that is still joinable
  // ends the process, so it is stopped and joined first.
  done = true;
  swapper.join();
  base::Files::ForgetScratchFolder(base_.Path());
  EXPECT_GT(swaps.load(), 100);
  EXPECT_GT(rounds, 50);
  EXPECT_EQ(leaks, 0) << "outside text or names reached the model";
  EXPECT_EQ(snapshot(), before) << "something outside was made or changed";
}

INSTANTIATE_TEST_SUITE_P(Roads, FolderToolsRace, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Walk" : "Kernel"; });

TEST_F(FolderTools, TheToolsTheModelSees) {
  FolderToolset tools({{base_ / "work", false}});
  const auto& list = tools.Tools();
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].Description,
            "Lists files and folders. Linked folders: " + (base_ / "work") +
                " (read-only). Pass a path inside one of them, or nothing for the roots themselves.");
  EXPECT_FALSE(list[1].ApprovalQuestion);
  EXPECT_EQ(list[2].ApprovalQuestion, "Write to a linked folder — allow write_file?");
  application::AgentToolArguments arguments;
  arguments.Set("path", "../x");
  EXPECT_THROW(list[1].Implementation->InvokeAsync(arguments).Result(), base::InvalidOperationException);
  arguments.Set("content", "x");
  arguments = {};
  arguments.Set("path", "a.txt").Set("content", "x");
  // The write tool is offered even when no root is writable; calling it gives the refusal that
  // names the toggle.
  try {
    list[2].Implementation->InvokeAsync(arguments).Result();
    FAIL();
  } catch (const base::InvalidOperationException& e) {
    EXPECT_EQ(e.Message(), "No linked folder allows writing — turn a folder's Write toggle on first.");
  }
}

TEST(DocumentTools, ListsAndReadsDocumentsAndRefusesBinaryOnes) {
  // 0xFF never occurs in valid UTF-8, and the array also holds a zero byte.
  const std::vector<std::uint8_t> png{0x89, 'P', 'N', 'G', 0xFF, 0x00};
  DocumentToolset documents({{"Notes.MD", {'h', 'i'}}, {"logo.png", png}});
  EXPECT_EQ(documents.ListDocuments(), "Notes.MD  (2 bytes)\nlogo.png  (6 bytes)");
  EXPECT_EQ(DocumentToolset({}).ListDocuments(), "The project has no documents.");
  // Lookup ignores case, and messages use the stored name: a request for `LOGO.PNG` is answered
  // about `logo.png`.
  EXPECT_EQ(documents.ReadDocument("notes.md"), "hi");
  EXPECT_EQ(documents.ReadDocument("LOGO.PNG"),
            "'logo.png' is a binary document (6 bytes) — it cannot be read as text.");
  EXPECT_EQ(documents.ReadDocument("x"),
            "ERROR: no document named 'x'. Call list_documents to see what exists.");
  const auto tools = documents.Tools();
  ASSERT_EQ(tools.size(), 2u);
  application::AgentToolArguments arguments;
  arguments.Set("name", "NOTES.md");
  EXPECT_EQ(tools[1].Implementation->InvokeAsync(arguments).Result(), "hi");
}

}  // namespace
}  // namespace modules::chat
