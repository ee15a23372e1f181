#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Task.h"
#include "modules/chat/contracts/LinkedFolder.h"
#include "modules/chat/contracts/ProjectDocument.h"

namespace tirsane {
class Button;
class Dialog;
class StackPanel;
}  // namespace tirsane

namespace modules::chat {

class ChatPanel;
struct ChatCompositionState;
struct ChatSessionData;

// The projects page (a plain list the composition builds on each refresh), the project dialog and the
// session folders dialog. Render thread; saves are tracked background work.
class ChatProjectsWiring {
 public:
  using State = std::shared_ptr<ChatCompositionState>;
  // A folder list being edited: the open dialog's own copy.
  using FolderList = std::shared_ptr<std::vector<LinkedFolder>>;

  // The titles of what a document that was not added shows: one over ProjectDocument::MaxBytes is
  // told ProjectDocument::TooLargeSentence, any other is named with why it could not be read.
  static constexpr const char* TooLargeTitle = "Too large";
  static constexpr const char* NotAddedTitle = "Not added";
  static constexpr const char* LinkRefused =
      "That link was not opened: only http and https links with a host open from a chat.";
  // What leads the sentence when the desktop's opener found no program for an opened link.
  static constexpr const char* LinkNotOpened = "That link could not be opened";
  // A project asked for by id that the store no longer holds (deleted in another window meanwhile).
  static constexpr const char* ProjectGone = "That project is no longer stored.";

  static void RefreshProjectsPage(const State& state);
  // Refreshes the projects page, shows it and selects its rail entry.
  static void ShowProjects(const State& state);
  // The project dialog for a new project, at once; for a stored one, once the project is read (off the
  // frame thread), when null is returned. Nothing outside a scene.
  static std::shared_ptr<tirsane::Dialog> OpenProject(const State& state,
                                                      std::optional<std::string> projectId);
  // Reads the file on the pool and adds it to the project; too large, or not a regular file it can read:
  // a message on the frame saying so.
  static base::Task<> AddDocumentFromFileAsync(State state, std::string projectId, std::string path);
  static base::Task<> AddProjectDocumentAsync(State state, std::string projectId, ProjectDocument document);
  // The folders of the pane's saved chat, in a dialog shown once the chat is read (off the frame
  // thread); always null. Nothing for an unsaved chat or outside a scene.
  static std::shared_ptr<tirsane::Dialog> OpenSessionFolders(const State& state,
                                                             const std::shared_ptr<ChatPanel>& pane);
  // Whether the pane shows a saved chat; its linked folders are taken from `known`, the chat as the
  // caller has read it off the frame (none: no folders until it is).
  static bool RefreshPaneFolders(const State& state, ChatPanel& pane, const ChatSessionData* known);
  // One row per folder: its Write box, its path and a remove button. Rows act by index, so the panel is
  // rebuilt after every removal.
  // The note, when given, is a line under the rows (why a folder was not added).
  static void FillFolderRows(const std::shared_ptr<tirsane::StackPanel>& panel, const FolderList& folders,
                             const std::optional<std::string>& note = std::nullopt);
  // Why a chosen path cannot be linked, asked without opening it: only a folder can (a link to one
  // included), never a file, a FIFO or a device. Nullopt when it can.
  static std::optional<std::string> FolderRefusal(const std::string& path);
  // The same folder however its path is spelt ("/a/b", "/a/b/", "/a/./b").
  static bool SameFolder(const std::string& a, const std::string& b);
  // Links clicked in the pane's replies open through the desktop when IsOpenableLink allows them;
  // any other is refused with LinkRefused in the pane's notice. When the desktop's opener then says it
  // found no program for the link, the pane that opened it says so.
  static void WireLinks(const State& state, const std::shared_ptr<ChatPanel>& pane);
  // An absolute http or https address with a host: what a browser takes. Other schemes (mail, file, a
  // desktop entry, whatever a local program registered) would let a reply make the desktop open, run or
  // attach something on this machine ("mailto:…?attach=" hands a mail program a local file).
  static bool IsOpenableLink(const std::string& link);
  // The button closes the dialog when clicked.
  static std::shared_ptr<tirsane::Button> Dismiss(const std::shared_ptr<tirsane::Dialog>& dialog,
                                                  std::shared_ptr<tirsane::Button> button);
};

}  // namespace modules::chat
