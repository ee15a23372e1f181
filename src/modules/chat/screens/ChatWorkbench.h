#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/CancellationToken.h"
#include "base/Event.h"
#include "base/SynchronizationContext.h"
#include "base/Task.h"
#include "modules/chat/contracts/ChatMessage.h"
#include "modules/chat/screens/ChatSessionSummary.h"
#include "tirsane/scene/Panel.h"

namespace tirsane {
class Button;
class ComboBox;
class ScrollView;
class SearchBox;
class SplitPane;
class WindowedStack;
}  // namespace tirsane

namespace modules::chat {

class ChatPanel;
struct ChatAgentData;
struct ChatSessionData;
// The Chats page: a sidebar of saved chats (filtered by project, searchable, renameable, deletable)
// beside one conversation pane, or two side by side when split. It keeps which session each pane
// shows and the unsent text of every session; the composition root feeds it through the functions
// below and hears of renames, deletions and pane changes through the callbacks and events.
class ChatWorkbench : public tirsane::Panel {
 public:
  using ProjectPair = std::pair<std::string, std::string>;
  // A stored chat as its loader read it: the transcript the pane shows and the session it came from.
  struct OpenedTranscript {
    // Shared with the pane that shows them: a long message is read once and never copied on the frame.
    std::vector<std::shared_ptr<const ChatMessage>> Messages;
    std::shared_ptr<const ChatSessionData> Session;
    // The stored agent the chat was last given, as the same read found it: none when the chat names
    // none, or names one that is gone.
    std::shared_ptr<const ChatAgentData> Agent;
  };

  ChatWorkbench();
  ~ChatWorkbench() override;

  // The key of the unsent text of a chat that is not saved yet.
  static constexpr const char* NewDraftKey = " new";

  // What the sidebar lists: the chats; a sentence for each chat that is there but cannot be opened, shown
  // above the list so that a chat the store leaves out is not missing without a word; and the projects of
  // the picker.
  struct SessionListing {
    std::vector<ChatSessionSummary> Sessions;
    std::vector<std::string> Problems;
    std::vector<ProjectPair> Projects;
  };
  // The listing grows with the history, so the source reads it off the frame thread: the sidebar takes it
  // when it lands, only the latest refresh's (a newer refresh cancels the one before). A source that
  // answers at once is shown at once.
  std::function<base::Task<SessionListing>(base::CancellationToken)> SessionSource;
  // Said above the list when a listing fails; the list keeps what it showed.
  static constexpr const char* UnlistedNotice = "The chats could not be listed";
  // The sessions a search text finds. The search reads every session, so it runs off the frame thread:
  // its answer is shown on the frame when it lands, and only the latest search's (a newer keystroke
  // cancels the one before).
  std::function<base::Task<std::vector<ChatSessionSummary>>(const std::string&, base::CancellationToken)>
      SessionSearch;
  // A stored chat's transcript, or none when it is missing or unreadable. A transcript grows with its chat,
  // so the loader reads off the frame thread; the pane shows it when it lands, only the latest open's.
  std::function<base::Task<std::shared_ptr<const OpenedTranscript>>(const std::string&,
                                                                    base::CancellationToken)>
      TranscriptLoader;
  std::function<void(const std::string&, const std::string&)> SessionRenamed;
  std::function<void(const std::string&)> SessionDeleted;
  std::function<std::shared_ptr<ChatPanel>()> SecondPaneFactory;
  // The pane, its session id and, when the workbench has just read it, the chat as it was read (so that
  // the listeners need not read it again).
  base::Event<std::shared_ptr<ChatPanel>, std::optional<std::string>, std::shared_ptr<const OpenedTranscript>>
      PaneSessionChanged;
  base::Event<std::optional<std::string>> ProjectChanged;
  base::Event<std::optional<std::string>> ProjectEditRequested;
  // A listing under way, for the module's pending work (the screen walk waits for it).
  base::Event<base::Task<void>> Working;
  // Where a listing asked for outside any frame (a save's refresh, a start-up) lands.
  std::shared_ptr<base::SynchronizationContext> Dispatcher;

  float SidebarWidth = 220;
  // Below this width the sidebar is a glyph-wide strip without the list. At the smallest window the
  // workbench is about 750 wide; the full sidebar still leaves its pane 380 from here.
  static constexpr float NarrowBelow = 600;
  bool SidebarVisible = true;

  // Empties the active pane and takes the keyboard to its composer, so the new chat is typed at once.
  void NewChat();
  // With two panes, a session the other pane already shows activates that pane rather than opening a
  // second copy: two panes recording one session would overwrite each other's messages. Otherwise the
  // transcript is read off the frame and loaded into the pane that was active when it was asked for; a
  // newer open, a new chat or a split wins over one still being read.
  void OpenSession(const std::string& id);
  // The pane's notice while a slow open is being read, and when the chat could not be opened.
  static constexpr const char* OpeningNotice = "Opening the chat\u2026";
  static constexpr const char* UnopenableNotice =
      "That chat could not be opened \u2014 it is missing or unreadable.";
  // How long an open may take before its pane says it is opening.
  static constexpr float OpeningNoticeAfter = 0.15f;
  bool IsOpening() const { return opening_ != nullptr; }
  void DeleteSession(const std::string& id);
  void RenameSession(const std::string& id, const std::string& title);
  void ToggleSplit();
  void SetPaneSession(const std::shared_ptr<ChatPanel>& pane, std::optional<std::string> id,
                      std::shared_ptr<const OpenedTranscript> opened = nullptr);
  // The session a pane's new chat was just saved as: the pane keeps its conversation and its composer,
  // and the list marks the chat as the open one.
  void AdoptSession(const std::shared_ptr<ChatPanel>& pane, std::string id);
  const std::optional<std::string>& SessionOf(const ChatPanel& pane) const;
  // A project the picker does not list yet (one made since the last listing) is taken at once, and the
  // picker names it when the listing that holds it lands.
  void ScopeToProject(std::optional<std::string> id);
  void RefreshSessions();
  bool IsListing() const { return listing_ != nullptr; }
  // The window is closing: a listing under way stops between two files, and its answer is dropped.
  void StopListing();
  void RequestRefresh() { Assign(refreshRequested_, true); }
  void FocusSidebar();
  // Replaces the content child (the single pane or the split).
  void Mount(const std::shared_ptr<tirsane::UiElement>& content);

  const std::shared_ptr<ChatPanel>& FirstPane() const { return firstPane_; }
  const std::shared_ptr<ChatPanel>& SecondPane() const { return secondPane_; }
  const std::shared_ptr<ChatPanel>& ActivePane() const { return activePane_; }
  bool IsSplit() const { return secondPane_ != nullptr; }
  const std::optional<std::string>& FirstSessionId() const { return firstSessionId_; }
  const std::optional<std::string>& SecondSessionId() const { return secondSessionId_; }
  const std::vector<ChatSessionSummary>& Sessions() const { return sessions_; }
  const std::vector<ProjectPair>& Projects() const { return projects_; }
  const std::optional<std::string>& ProjectScope() const { return projectScope_; }
  const std::optional<std::string>& RenamingId() const { return renamingId_; }
  void StartRename(const std::string& id);
  const std::map<std::string, std::string>& Drafts() const { return drafts_; }

  const std::shared_ptr<tirsane::Panel>& Sidebar() const { return sidebar_; }
  const std::shared_ptr<tirsane::ComboBox>& ProjectPicker() const { return projectPicker_; }
  const std::shared_ptr<tirsane::Button>& ProjectSettingsButton() const { return projectSettings_; }
  const std::shared_ptr<tirsane::SearchBox>& ChatSearchBox() const { return search_; }
  const std::shared_ptr<tirsane::Button>& NewChatButton() const { return newChat_; }
  const std::shared_ptr<tirsane::Button>& SplitToggle() const { return splitToggle_; }
  const std::shared_ptr<tirsane::WindowedStack>& SessionList() const { return sessionList_; }
  const std::shared_ptr<tirsane::SplitPane>& Split() const { return split_; }

  void Update(float elapsedSeconds) override;
  void Layout() override;
  void OnDescendantPointerDown(const tirsane::PointerEvent& e) override;
  void OnPointerDown(const tirsane::PointerEvent& e) override;
  // On a chat of the list, Down and Up go to the next chat and the one before, Home and End to the
  // first and the last.
  bool OnDescendantKeyDown(const tirsane::KeyEvent& e) override;

 private:
  class SessionRow;

  // Searches for `text` off the frame; the latest search's finds are the list.
  void Search(const std::string& text);
  // Whether a pane holds a conversation, saved or not yet.
  bool AnyPaneTalks() const;
  // Where the chat whose row holds `element` is among the chats shown; none outside a chat's row.
  std::optional<std::ptrdiff_t> ShownIndexOf(const tirsane::UiElement& element) const;
  // Takes the keyboard to the title of the chat shown at `index`, building its row first.
  void FocusShown(std::ptrdiff_t index);

  // The rows of the chats around the view, the rest of the list as space; rows still in view are kept.
  void RebuildRows();
  void ShowListed(const base::Task<SessionListing>& read, unsigned asked);
  void ShowOpened(const std::shared_ptr<ChatPanel>& pane, const std::string& id,
                  const base::Task<std::shared_ptr<const OpenedTranscript>>& read);
  void StopOpening();
  void OnPickerChanged(int index);
  void ActivateAt(tirsane::gfx::Point point);
  std::shared_ptr<ChatPanel> OtherPane(const ChatPanel& pane) const;

  std::shared_ptr<tirsane::Panel> sidebar_;
  std::shared_ptr<tirsane::ComboBox> projectPicker_;
  std::shared_ptr<tirsane::Button> projectSettings_;
  std::shared_ptr<tirsane::SearchBox> search_;
  std::shared_ptr<tirsane::Button> newChat_;
  std::shared_ptr<tirsane::Button> splitToggle_;
  std::shared_ptr<tirsane::WindowedStack> sessionList_;
  std::shared_ptr<tirsane::ScrollView> sessionScroll_;
  std::shared_ptr<ChatPanel> firstPane_;
  std::shared_ptr<ChatPanel> secondPane_;
  std::shared_ptr<ChatPanel> activePane_;
  std::shared_ptr<tirsane::SplitPane> split_;
  std::shared_ptr<tirsane::UiElement> content_;

  std::optional<std::string> firstSessionId_;
  std::optional<std::string> secondSessionId_;
  std::vector<ChatSessionSummary> sessions_;
  // The search under way, which the next keystroke cancels.
  std::shared_ptr<base::CancellationTokenSource> searching_;
  // The listing under way, which a newer refresh cancels.
  std::shared_ptr<base::CancellationTokenSource> listing_;
  // Counts the refreshes and searches asked for: only the latest one's chats are shown, whichever lands
  // last.
  unsigned sessionsAsked_ = 0;
  std::optional<std::string> listFailure_;
  // The sessions the list shows (under the project filter), after the list's sentences.
  std::vector<std::size_t> shown_;
  // Whether the list says there are no chats yet.
  bool emptySaid_ = false;
  // The open being read, which a newer open cancels; the pane it is for and how long it has taken.
  std::shared_ptr<base::CancellationTokenSource> opening_;
  std::weak_ptr<ChatPanel> openingPane_;
  float openingFor_ = 0;
  std::vector<ProjectPair> projects_;
  std::vector<std::string> problems_;
  std::optional<std::string> projectScope_;
  std::optional<std::string> renamingId_;
  std::map<std::string, std::string> drafts_;
  bool refreshRequested_ = false;
  // Where the keys go at the next layout, once the element is shown (a page is laid out before its
  // first frame).
  std::weak_ptr<tirsane::UiElement> focusRequest_;
  // A rename just started: its box, once made, takes the keys.
  bool focusRename_ = false;
  bool updatedOnce_ = false;
};

}  // namespace modules::chat
