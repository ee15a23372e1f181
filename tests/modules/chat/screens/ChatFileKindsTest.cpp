#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "modules/chat/agents/toolsets/FolderToolset.h"
#include "modules/chat/contracts/ProjectDocument.h"
#include "modules/chat/formats/LocalChatCache.h"
#include "modules/chat/formats/LocalChatFile.h"
#include "modules/chat/screens/AttachmentPicker.h"
#include "modules/chat/screens/ChatProjectsWiring.h"
#include "modules/chat/screens/FileStagedPromptStore.h"
#include "modules/chat/services/SettingsMaintenanceService.h"
#include "support/HostileFile.h"

namespace modules::chat {
namespace {

namespace fs = std::filesystem;
using test_support::HostileKind;

class ChatFileKinds : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("qx-chat-kinds-" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_ / "linked");
  }
  void TearDown() override { fs::remove_all(root_); }
  fs::path root_;
};

bool IsFolder(HostileKind kind) {
  return kind == HostileKind::Folder || kind == HostileKind::LinkToFolder;
}

bool IsDevice(HostileKind kind) {
  return kind == HostileKind::LinkToZero || kind == HostileKind::LinkToNull;
}

// Every road by which the chat opens a file the user or the profile put somewhere (an attachment, a
// linked folder's file, the export's target, the staged prompts, a chat file, a folder to link) asks
// what is there first: a FIFO, a folder or a device (or a link to one) is refused at once with a
// sentence naming it or, for the profile's own files, read as none; a 2 GB file is refused unread or
// gives its head; nothing waits for a FIFO's other end.
TEST_F(ChatFileKinds, EveryRoadAsksWhatAFileIsFirst) {
  const auto store = std::make_shared<LocalChatCache>(root_ / "cache");
  const auto notRegular = [](const fs::path& path) {
    return "Could not read '" + path.string() + "': it is not a regular file.";
  };
  struct Road {
    const char* Name;
    std::function<std::string(const fs::path&)> Take;
    std::function<std::string(const fs::path&, HostileKind)> Expected;
  };
  const std::vector<Road> roads{
      {"an attachment",
       [](const fs::path& path) {
         const AttachmentPicker::Picked picked = AttachmentPicker::Read(path.string());
         return "attached " + picked.Name;
       },
       [&](const fs::path& path, HostileKind kind) {
         if (kind == HostileKind::Huge)
           return "'" + path.filename().string() +
                  "' can't be attached: " + ProjectDocument::TooLargeSentence("Attachments");
         if (kind == HostileKind::Unreadable)
           return "Could not read '" + path.string() + "': permission denied.";
         return notRegular(path);
       }},
      {"a linked folder's file",
       [&](const fs::path& path) {
         const std::string text =
             FolderToolset({{(root_ / "linked").string(), false}}).ReadFile(path.filename());
         // A head of a file of nothing but zeros: what is said after it.
         return text.size() > 64 ? text.substr(text.find('\n')) : text;
       },
       [&](const fs::path& path, HostileKind kind) -> std::string {
         // A device is outside the linked folder before it is anything else.
         if (IsDevice(kind)) return "'" + path.filename().string() + "' escapes the linked folders.";
         if (kind == HostileKind::Huge) return "\n… (truncated at 256 KB of 2097152 KB)";
         // Links in a linked folder are not followed, whatever they lead to.
         if (kind == HostileKind::LinkToFifo || kind == HostileKind::LinkToFolder)
           return "Could not read '" + path.string() + "': it is a symbolic link.";
         if (kind == HostileKind::Unreadable)
           return "Could not read '" + path.string() + "': permission denied.";
         return notRegular(path);
       }},
      {"the export's target",
       [&](const fs::path& path) {
         SettingsMaintenanceService service(store);
         return "exported " + std::to_string(service.ExportSessionsAsync(path).Result().Count);
       },
       [](const fs::path& path, HostileKind kind) -> std::string {
         if (kind == HostileKind::Huge || kind == HostileKind::Unreadable) return "exported 0";
         return "Could not write the file '" + path.string() + "': it is not a regular file.";
       }},
      {"the staged prompts",
       [](const fs::path& path) {
         return "loaded " + std::to_string(FileStagedPromptStore(path).Load().size());
       },
       [](const fs::path&, HostileKind) { return std::string("loaded 0"); }},
      {"a chat file",
       [](const fs::path& path) {
         bool failed = false;
         const bool read = LocalChatFile::ReadText(path, failed).has_value();
         return std::string(read ? "read" : failed ? "unreadable" : "none");
       },
       [](const fs::path&, HostileKind) { return std::string("unreadable"); }},
      {"a folder to link",
       [](const fs::path& path) {
         return ChatProjectsWiring::FolderRefusal(path.string()).value_or("linkable");
       },
       [](const fs::path& path, HostileKind kind) {
         return IsFolder(kind) ? std::string("linkable")
                               : path.string() + " is not a folder; only a folder can be linked.";
       }},
  };
  for (const Road& road : roads)
    for (const test_support::HostileCase& row : test_support::HostileCases()) {
      SCOPED_TRACE(std::string(road.Name) + ", " + row.Label);
      const test_support::HostileFile file(root_ / "linked" / "notes.md", row.Kind);
      if (!file.Made()) continue;
      const auto take = [&] {
        try {
          return road.Take(file.Path());
        } catch (const base::Exception& refused) {
          return refused.Message();
        }
      };
      EXPECT_EQ(test_support::WithinBound(take, file), road.Expected(file.Path(), row.Kind));
    }
}

}  // namespace
}  // namespace modules::chat
