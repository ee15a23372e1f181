#include "modules/chat/agents/toolsets/FolderToolset.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "ScratchFolder.h"
#include "base/Exceptions.h"

namespace modules::chat {
namespace {

namespace fs = std::filesystem;

std::string RefusalOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const base::InvalidOperationException& e) {
    return e.Message();
  }
  return "(not refused)";
}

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
    fs::create_directory_symlink(base_ / "outside", base_ / "work/link");
  }
  test::ScratchFolder base_;
};

TEST_F(FolderTools, ResolvingPathsAgainstTheLinkedFolders) {
  FolderToolset readOnly({{base_ / "work", false}, {base_ / "second/", false}});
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
  EXPECT_EQ(tools.ListFiles("/"), tools.ListFiles(""));
  EXPECT_EQ(FolderToolset({}).ListFiles(""), "No folders are linked.");
  EXPECT_EQ(tools.WriteFile("new/deep/note.txt", "héllo"),
            "Wrote 6 bytes to " + (base_ / "work/new/deep/note.txt"));
  EXPECT_EQ(tools.ReadFile("new/deep/note.txt"), "héllo");
  fs::create_directories(base_ / "work/Empty");
  base_.Write("work/b.txt", "b");
  EXPECT_EQ(tools.ListFiles(base_ / "work"), "b.txt\nEmpty/\nlink/\nnew/");
  EXPECT_EQ(tools.ListFiles("Empty"), "(empty)");
  EXPECT_EQ(tools.ListFiles("b.txt"), "ERROR: 'b.txt' is not a folder inside a linked root.");
  EXPECT_EQ(tools.ReadFile("missing.txt"), "ERROR: 'missing.txt' does not exist inside a linked root.");

  base_.Write("work/big.txt", std::string(307'200, 'x'));
  EXPECT_EQ(tools.ReadFile("big.txt"), std::string(262'144, 'x') + "\n… (truncated at 256 KB of 300 KB)");

  // A link placed where the file goes is not followed, even one that stays inside the root.
  fs::create_symlink(base_ / "work/b.txt", base_ / "work/alias.txt");
  EXPECT_THROW(tools.WriteFile("alias.txt", "x"), base::IOException);
  EXPECT_EQ(test::ScratchFolder::Read(base_ / "work/b.txt"), "b");
}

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
  try {
    list[2].Implementation->InvokeAsync(arguments).Result();
    FAIL();
  } catch (const base::InvalidOperationException& e) {
    EXPECT_EQ(e.Message(), "No linked folder allows writing — turn a folder's Write toggle on first.");
  }
}

TEST(DocumentTools, ListsAndReadsDocumentsAndRefusesBinaryOnes) {
  const std::vector<std::uint8_t> png{0x89, 'P', 'N', 'G', 0xFF, 0x00};
  DocumentToolset documents({{"Notes.MD", {'h', 'i'}}, {"logo.png", png}});
  EXPECT_EQ(documents.ListDocuments(), "Notes.MD  (2 bytes)\nlogo.png  (6 bytes)");
  EXPECT_EQ(DocumentToolset({}).ListDocuments(), "The project has no documents.");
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
