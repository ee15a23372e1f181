/*
 * Runs the chat screen: a sidebar of saved chats beside one or two conversation panes. A listing
 * or a search fills sessions_, RebuildRows picks from it the indexes that fit the project scope,
 * and the list builds its rows from those. Listing, searching and opening each hold a cancellation
 * source of their own; an answer lands on a frame and counts only while its source is still the
 * held one. A pane's chat changes through SetPaneSession, which also swaps the unsent text. Focus
 * is asked for in focusRequest_ and given in the next Layout that has a scene.
 */
#include "modules/chat/screens/ChatWorkbench.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <exception>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "application/FrameReads.h"
#include "base/ErrorSentence.h"
#include "base/Text.h"
#include "base/Utf16.h"
#include "modules/chat/screens/ChatPanel.h"
#include "tirsane/animation/FrameRequests.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/ComboBox.h"
#include "tirsane/controls/HyperlinkButton.h"
#include "tirsane/controls/MenuItem.h"
#include "tirsane/controls/SearchBox.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/data/WindowedStack.h"
#include "tirsane/editor/TextArea.h"
#include "tirsane/layout/ScrollView.h"
#include "tirsane/layout/SplitPane.h"
#include "tirsane/scene/ElementFrame.h"
#include "tirsane/scene/KeyEvent.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/theme/Theme.h"

namespace modules::chat {
namespace {

using tirsane::gfx::Rect;

// Counted in UTF-16 units, so a character outside the basic plane takes two.
constexpr std::size_t TitleLimit = 26;
// Every row (a chat, or the title box of one being renamed) is this tall, with the list's spacing
// between two: the list knows where any row sits without laying it out.
constexpr float SessionRowHeight = 28;
// Given to the list as its spacing; the row height goes both to the rows and to the list's height
// callback, so the two cannot drift apart.
constexpr float SessionRowSpacing = 2;

// The first 26 characters and "…" when the title is longer; a surrogate pair is never split.
std::string CutTitle(const std::string& title) {
  // A title of 27 plain letters becomes its first 26 and the ellipsis. If the 26th unit is the
  // first half of a pair, 25 units stay.
  const std::u16string units = base::Utf8ToUtf16(title);
  if (units.size() <= TitleLimit) return title;
  std::size_t end = TitleLimit;
  if (base::IsHighSurrogate(units[end - 1])) --end;
  return base::Utf16ToUtf8(units.substr(0, end)) + "…";
}

std::shared_ptr<tirsane::Button> RowButton(tirsane::IconGlyph glyph, std::string tooltip) {
  auto button = std::make_shared<tirsane::Button>();
  button->SetVariant(tirsane::ButtonVariant::Subtle);
  button->SetGlyph(glyph);
  button->SetGlyphSize(13.0f);
  button->SetTooltip(std::move(tooltip));
  return button;
}

}  // namespace

// One saved chat in the sidebar: its title as a link, and rename and delete on the active row.
class ChatWorkbench::SessionRow final : public tirsane::Panel {
 public:
  // The handlers hold the id by copy and the workbench by reference, so a row must not outlive its
  // workbench. The id never changes afterwards: a row can be reused only for the same chat.
  SessionRow(ChatWorkbench& owner, const ChatSessionSummary& summary) : id_(summary.Id) {
    SetCornerRadius(6);
    SetBounds(Rect::FromXYWH(0, 0, 0, SessionRowHeight));
    title_ = std::make_shared<tirsane::HyperlinkButton>();
    title_->SetFontSize(11.5f);
    title_->SetHoverUnderline(false);
    rename_ = RowButton(tirsane::IconGlyph::Edit, "Rename");
    delete_ = RowButton(tirsane::IconGlyph::Close, "Delete");
    // The title has to be the first child: FocusShown gives the keyboard to the row's front child,
    // and another order would put it on a button.
    AddChild(title_);
    AddChild(rename_);
    AddChild(delete_);
    Show(summary, false);
    // Show returned before touching the glyphs, because a row starts inactive and was shown as
    // inactive. They are cleared by hand here, and the first activation brings them back.
    rename_->SetGlyph(tirsane::IconGlyph::None);
    delete_->SetGlyph(tirsane::IconGlyph::None);
    title_->Clicked.Subscribe([&owner, id = id_] { owner.OpenSession(id); });
    rename_->Clicked.Subscribe([&owner, id = id_] { owner.StartRename(id); });
    delete_->Clicked.Subscribe([&owner, id = id_] { owner.DeleteSession(id); });
    // Every row's actions, not only the active row's buttons: by a right click, the menu key or
    // Shift+F10 on its title, as the other lists' rows.
    auto entry = [](const char* text, std::function<void()> action) {
      auto item = std::make_shared<tirsane::MenuItem>(text);
      item->Clicked.Subscribe(std::move(action));
      return item;
    };
    auto remove = entry("Delete", [&owner, id = id_] { owner.DeleteSession(id); });
    remove->TextColor = tirsane::Theme::Current()->Colors.StatusFail;
    SetContextMenu({entry("Open", [&owner, id = id_] { owner.OpenSession(id); }),
                    entry("Rename", [&owner, id = id_] { owner.StartRename(id); }),
                    tirsane::MenuItem::Separator(), remove});
  }

  const std::string& Id() const { return id_; }

  // A row is kept while its chat stays in view, so that a refresh or an open changes only what it must
  // (and the keyboard's focus stays on the row it was on).
  void Show(const ChatSessionSummary& summary, bool active) {
    CheckDrawThread();
    if (title_->Text() != CutTitle(summary.Title)) title_->SetText(CutTitle(summary.Title));
    // The title may change without the active state changing, so it is compared before this
    // return.
    if (active == active_) return;
    active_ = active;
    rename_->SetGlyph(active ? tirsane::IconGlyph::Edit : tirsane::IconGlyph::None);
    delete_->SetGlyph(active ? tirsane::IconGlyph::Close : tirsane::IconGlyph::None);
  }

  // The title and buttons are asked as well, so the row stays lit while the pointer is over one of
  // them. The active row keeps its own background, hovered or not.
  tirsane::gfx::Color ResolveBackground(const tirsane::ColorTokens& colors) const override {
    if (active_) return colors.Surface;
    if (IsHovered() || title_->IsHovered() || rename_->IsHovered() || delete_->IsHovered())
      return colors.ControlDisabled;
    return tirsane::gfx::Colors::Transparent;
  }

  void Layout() override {
    const auto& colors = tirsane::Theme::Current()->Colors;
    const Rect b = Bounds();
    title_->SetColor(active_ ? colors.AccentText : colors.TextMuted);
    title_->SetHoverColor(active_ ? std::nullopt : std::optional(colors.Text));
    // An active row leaves room for two buttons. In a row 228 wide the title runs from 6 to 168,
    // rename from 174 to 198 and delete from 200 to 224; an inactive title runs from 6 to 222.
    const float width = std::max(0.0f, b.Width() - (active_ ? 66.0f : 12.0f));
    Place(*title_, Rect::FromXYWH(b.Left + 6, b.Top + 6, width, 16));
    if (active_) {
      const bool rowHovered =
          IsHovered() || title_->IsHovered() || rename_->IsHovered() || delete_->IsHovered();
      // Three strengths: full for the button under the pointer, muted while the pointer is
      // elsewhere on the row, faint otherwise.
      for (auto* button : {rename_.get(), delete_.get()}) {
        button->SetTextColor(button->IsHovered() ? colors.Text
                             : rowHovered        ? colors.TextMuted
                                                 : colors.TextDisabled);
      }
      Place(*rename_, Rect::FromXYWH(b.Right - 54, b.Top + 2, 24, 24));
      Place(*delete_, Rect::FromXYWH(b.Right - 28, b.Top + 2, 24, 24));
    } else {
      // An empty rectangle takes the buttons out of an inactive row; its actions stay reachable
      // through the context menu.
      Place(*rename_, Rect{});
      Place(*delete_, Rect{});
    }
    tirsane::Panel::Layout();
  }

 private:
  std::string id_;
  bool active_ = false;
  std::shared_ptr<tirsane::HyperlinkButton> title_;
  std::shared_ptr<tirsane::Button> rename_;
  std::shared_ptr<tirsane::Button> delete_;
};

// Builds the controls first and subscribes to them last, so that setting the picker's first choice
// does not run the handler. The handlers hold a plain this, as the controls are members of the
// workbench.
ChatWorkbench::ChatWorkbench() {
  sidebar_ = std::make_shared<tirsane::Panel>();
  projectPicker_ = std::make_shared<tirsane::ComboBox>();
  projectPicker_->Items() = {"All chats"};
  projectPicker_->SetSelectedIndex(0);
  projectSettings_ = std::make_shared<tirsane::Button>();
  projectSettings_->SetVariant(tirsane::ButtonVariant::Subtle);
  projectSettings_->SetText("⚙");
  projectSettings_->SetTooltip("Project settings (memory, linked folders)");
  search_ = std::make_shared<tirsane::SearchBox>();
  search_->SetPlaceholder("Search chats…");
  search_->SetFontSize(11.5f);
  newChat_ = std::make_shared<tirsane::Button>();
  newChat_->SetVariant(tirsane::ButtonVariant::Primary);
  newChat_->SetGlyph(tirsane::IconGlyph::Plus);
  newChat_->SetText("New chat");
  newChat_->SetTooltip("Start a fresh conversation in the active pane");
  splitToggle_ = std::make_shared<tirsane::Button>();
  splitToggle_->SetVariant(tirsane::ButtonVariant::Secondary);
  splitToggle_->SetGlyph(tirsane::IconGlyph::SplitPanes);
  splitToggle_->SetText("Split");
  splitToggle_->SetTooltip("A second conversation beside this one");
  sessionList_ = std::make_shared<tirsane::WindowedStack>();
  sessionList_->SetSpacing(SessionRowSpacing);
  sessionList_->SetPadding(6);
  sessionList_->SetStretchCross(true);
  sessionList_->SetAutoSize(true);
  sessionScroll_ = std::make_shared<tirsane::ScrollView>();
  sessionScroll_->SetScrollSpeed(40);
  sessionScroll_->SetContent(sessionList_);
  for (const auto& child : std::initializer_list<std::shared_ptr<tirsane::UiElement>>{
           projectPicker_, projectSettings_, search_, newChat_, sessionScroll_, splitToggle_})
    sidebar_->AddChild(child);
  firstPane_ = std::make_shared<ChatPanel>();
  // The active pane is always one of the two panes and never null; NewChat, OpenSession and
  // RebuildRows use it without a check.
  activePane_ = firstPane_;
  // Has to exist before the first Mount, which empties the split's halves whenever other content
  // is mounted.
  split_ = std::make_shared<tirsane::SplitPane>();
  AddChild(sidebar_);
  Mount(firstPane_);

  projectPicker_->SelectionChanged.Subscribe([this](int index) { OnPickerChanged(index); });
  projectSettings_->Clicked.Subscribe([this] { ProjectEditRequested.Invoke(projectScope_); });
  newChat_->Clicked.Subscribe([this] { NewChat(); });
  splitToggle_->Clicked.Subscribe([this] { ToggleSplit(); });
  search_->TextChanged.Subscribe([this](const std::string& text) {
    CheckDrawThread();
    if (base::IsBlank(text)) {
      // Cleared text ends the search in progress, then the whole list is asked for again.
      if (searching_) searching_->Cancel();
      searching_.reset();
      RefreshSessions();
      return;
    }
    Search(text);
  });
}

// Replaces the search in progress, if there is one. Without a SessionSearch the rows stay as they
// are.
void ChatWorkbench::Search(const std::string& text) {
  if (searching_) searching_->Cancel();
  searching_.reset();
  if (!SessionSearch) return;
  auto turn = std::make_shared<base::CancellationTokenSource>();
  searching_ = turn;
  // Listings and searches draw from one counter, so the latest question decides what the list
  // shows. If a search is number 5 and a refresh number 6, finds landing for 5 are dropped, and
  // the refresh searches again when it lands.
  const unsigned asked = ++sessionsAsked_;
  std::weak_ptr<ChatWorkbench> weak = std::static_pointer_cast<ChatWorkbench>(shared_from_this());
  application::LandOnFrame(tirsane::FrameOf(*this, Dispatcher), turn, SessionSearch(text, turn->Token()),
                           [weak, turn, asked](const base::Task<std::vector<ChatSessionSummary>>& search) {
                             auto self = weak.lock();
                             // A failed search ends here too and leaves the rows as they were.
                             if (!self || self->searching_ != turn || !search.IsCompletedSuccessfully())
                               return;
                             self->searching_.reset();
                             if (asked != self->sessionsAsked_) return;
                             self->sessions_ = search.Result();
                             self->RebuildRows();
                           });
}

ChatWorkbench::~ChatWorkbench() = default;

// A pane that is not the first counts as the second, so callers must pass one of the two.
const std::optional<std::string>& ChatWorkbench::SessionOf(const ChatPanel& pane) const {
  return &pane == firstPane_.get() ? firstSessionId_ : secondSessionId_;
}

std::shared_ptr<ChatPanel> ChatWorkbench::OtherPane(const ChatPanel& pane) const {
  if (!secondPane_) return nullptr;
  return &pane == firstPane_.get() ? secondPane_ : firstPane_;
}

// Stops a chat still being read before emptying the pane; otherwise it would land over the new
// one. Called on a pane that has no session yet, it keeps the composer's text, since the draft is
// stored and fetched under the same key.
void ChatWorkbench::NewChat() {
  CheckDrawThread();
  StopOpening();
  activePane_->LoadTranscript({});
  SetPaneSession(activePane_, std::nullopt);
  focusRequest_ = activePane_->Composer();
}

// Only a request: Layout moves the focus once the workbench is in a scene.
void ChatWorkbench::FocusSidebar() {
  Assign(focusRequest_, search_);
}

void ChatWorkbench::OpenSession(const std::string& id) {
  CheckDrawThread();
  StopOpening();
  // A chat already open in the other pane makes that pane active instead of being loaded twice, so
  // two panes do not show the same chat this way.
  if (auto other = OtherPane(*activePane_); other && SessionOf(*other) == id) {
    activePane_ = other;
    RebuildRows();
    return;
  }
  if (!TranscriptLoader) return;
  auto turn = std::make_shared<base::CancellationTokenSource>();
  auto read = TranscriptLoader(id, turn->Token());
  // A loader that answers at once (a store that holds the chat already) is shown at once.
  if (read.IsCompleted()) {
    ShowOpened(activePane_, id, read);
    return;
  }
  opening_ = turn;
  // The target is fixed now, so activating the other pane during the read does not redirect the
  // chat. It is held weakly, because an unsplit may drop the pane meanwhile.
  openingPane_ = activePane_;
  openingFor_ = 0;
  std::weak_ptr<ChatWorkbench> weak = std::static_pointer_cast<ChatWorkbench>(shared_from_this());
  application::LandOnFrame(
      tirsane::FrameOf(*this, Dispatcher), turn, std::move(read),
      [weak, turn, id](const base::Task<std::shared_ptr<const OpenedTranscript>>& landed) {
        auto self = weak.lock();
        if (!self || self->opening_ != turn) return;
        // The pane is taken before StopOpening, which forgets it. StopOpening then removes the
        // opening notice before ShowOpened can put up one of its own.
        auto pane = self->openingPane_.lock();
        self->StopOpening();
        if (pane) self->ShowOpened(pane, id, landed);
      });
}

// Cancels the read in progress and forgets its pane; with none in progress it does nothing.
void ChatWorkbench::StopOpening() {
  if (!opening_) return;
  opening_->Cancel();
  opening_.reset();
  // Only the opening notice is cleared; if the pane shows another by now, that one stays.
  if (auto pane = openingPane_.lock(); pane && pane->Notice() == OpeningNotice) pane->ClearNotice();
  openingPane_.reset();
}

void ChatWorkbench::ShowOpened(const std::shared_ptr<ChatPanel>& pane, const std::string& id,
                               const base::Task<std::shared_ptr<const OpenedTranscript>>& read) {
  // The pane may have been closed by an unsplit while its chat was read.
  if (pane != firstPane_ && pane != secondPane_) return;
  // A cancelled read says nothing. A failed one and one without a transcript both give the notice,
  // and the pane keeps the chat and session it had.
  if (read.IsCanceled()) return;
  std::shared_ptr<const OpenedTranscript> opened = read.IsCompletedSuccessfully() ? read.Result() : nullptr;
  if (!opened) {
    pane->ShowNotice(UnopenableNotice);
    return;
  }
  // The messages go in before the session changes, so PaneSessionChanged is raised with the pane
  // already showing the opened chat.
  pane->LoadSharedTranscript(opened->Messages);
  SetPaneSession(pane, id, opened);
}

void ChatWorkbench::DeleteSession(const std::string& id) {
  CheckDrawThread();
  StopOpening();
  if (SessionDeleted) SessionDeleted(id);
  // Taken out of the local list too, so the row goes at once without waiting for a new listing.
  std::erase_if(sessions_, [&](const ChatSessionSummary& s) { return s.Id == id; });
  // Both panes are checked, active or not.
  for (const auto& pane : {firstPane_, secondPane_}) {
    if (!pane || SessionOf(*pane) != id) continue;
    pane->LoadTranscript({});
    (pane == firstPane_ ? firstSessionId_ : secondSessionId_) = std::nullopt;
  }
  RebuildRows();
}

// Stores the trimmed title locally and passes it on, so "  Plan  " becomes "Plan". An unknown id
// or a blank title changes nothing and leaves the rename box open.
void ChatWorkbench::RenameSession(const std::string& id, const std::string& title) {
  CheckDrawThread();
  auto found = std::find_if(sessions_.begin(), sessions_.end(),
                            [&](const ChatSessionSummary& s) { return s.Id == id; });
  if (found == sessions_.end() || base::IsBlank(title)) return;
  const std::string trimmed = base::Trim(title);
  found->Title = trimmed;
  if (SessionRenamed) SessionRenamed(id, trimmed);
  // The keys were in the title's box, which goes: they go on from the renamed chat's row.
  const tirsane::UiScene* scene = Scene();
  // Has to be read before RebuildRows, which removes the box that holds the focus.
  const bool typedHere =
      scene && scene->Focused() && tirsane::UiScene::IsInSubtree(sessionList_.get(), scene->Focused());
  renamingId_.reset();
  RebuildRows();
  if (!typedHere) return;
  // Looks for the position among the shown rows, which differs from the index in sessions_ under a
  // project scope. A chat outside the scope has no row, and the focus is then left alone.
  const auto shown =
      std::find_if(shown_.begin(), shown_.end(), [&](std::size_t i) { return sessions_[i].Id == id; });
  if (shown != shown_.end()) FocusShown(shown - shown_.begin());
}

void ChatWorkbench::StartRename(const std::string& id) {
  CheckDrawThread();
  // One id is held, so starting another rename replaces the one before it.
  renamingId_ = id;
  // The title's box takes the keys: the row that had them is gone, and the rename is typed.
  focusRename_ = true;
  RebuildRows();
}

// Opens or closes the second pane and makes the new pane, or the remaining one, active. The panes
// are put in place by the next Layout, which mounts either the split or the first pane alone.
void ChatWorkbench::ToggleSplit() {
  CheckDrawThread();
  StopOpening();
  if (secondPane_) {
    // The split lets go of the pane before the workbench drops its own reference.
    split_->SetSecond(nullptr);
    secondPane_.reset();
    secondSessionId_.reset();
    activePane_ = firstPane_;
  } else {
    // With no factory, or a factory that returns null, a plain pane takes its place.
    secondPane_ = SecondPaneFactory ? SecondPaneFactory() : nullptr;
    if (!secondPane_) secondPane_ = std::make_shared<ChatPanel>();
    split_->SetSecond(secondPane_);
    secondSessionId_.reset();
    activePane_ = secondPane_;
    // Raised once the members are set, so a subscriber finds the second pane already in place and
    // active.
    PaneSessionChanged.Invoke(secondPane_, std::nullopt, nullptr);
  }
  splitToggle_->SetText(secondPane_ ? "Unsplit" : "Split");
}

// Moves a pane to another chat: puts away its unsent text, switches the id, brings back the text
// kept for the new chat, then tells subscribers. Loading the messages is left to the caller.
void ChatWorkbench::SetPaneSession(const std::shared_ptr<ChatPanel>& pane, std::optional<std::string> id,
                                   std::shared_ptr<const OpenedTranscript> opened) {
  CheckDrawThread();
  if (!pane) return;
  auto& current = pane == firstPane_ ? firstSessionId_ : secondSessionId_;
  // Text typed in chat A is kept under A's id and returns when A is opened again; a pane without a
  // session uses NewDraftKey. A blank composer erases the entry, so a draft already sent does not
  // come back.
  const std::string key = current.value_or(NewDraftKey);
  const std::string& text = pane->Composer()->Text();
  if (!base::IsBlank(text))
    drafts_[key] = text;
  else
    drafts_.erase(key);
  current = id;
  // The entry stays in the map while its text is on screen; the next switch overwrites or erases
  // it.
  auto draft = drafts_.find(id.value_or(NewDraftKey));
  pane->Composer()->SetText(draft != drafts_.end() ? draft->second : std::string());
  PaneSessionChanged.Invoke(pane, id, std::move(opened));
  RebuildRows();
}

// Gives an id to a pane that had none, without touching its messages, its composer or raising
// PaneSessionChanged. A pane that already has a session keeps it, so a late call cannot take over
// a chat opened since.
void ChatWorkbench::AdoptSession(const std::shared_ptr<ChatPanel>& pane, std::string id) {
  CheckDrawThread();
  if (!pane || (pane != firstPane_ && pane != secondPane_)) return;
  auto& current = pane == firstPane_ ? firstSessionId_ : secondSessionId_;
  if (current) return;
  current = std::move(id);
  RebuildRows();
}

void ChatWorkbench::ScopeToProject(std::optional<std::string> id) {
  CheckDrawThread();
  int index = -1;
  if (id)
    for (std::size_t i = 0; i < projects_.size(); ++i)
      if (projects_[i].first == *id) index = static_cast<int>(i);
  if (!id || index >= 0) {
    // Entry 0 is "All chats", so the project at index 2 is entry 3, and no id at all (-1) gives
    // entry 0. The scope itself changes in OnPickerChanged, which the selection calls.
    projectPicker_->SetSelectedIndex(index + 1);
    return;
  }
  // Until the listing names it, the picker shows no project rather than another one.
  projectPicker_->SetSelectedIndex(-1);
  if (projectScope_ != id) {
    projectScope_ = id;
    ProjectChanged.Invoke(id);
    RebuildRows();
  }
  RefreshSessions();
}

// Asks for the chats, problems and projects anew, dropping a listing still in progress. With no
// source an empty listing goes the same way, so the sidebar still gets its rows rebuilt.
void ChatWorkbench::RefreshSessions() {
  CheckDrawThread();
  StopListing();
  const unsigned asked = ++sessionsAsked_;
  if (!SessionSource) {
    ShowListed(base::FromResult(SessionListing{}), asked);
    return;
  }
  auto turn = std::make_shared<base::CancellationTokenSource>();
  base::Task<SessionListing> read = SessionSource(turn->Token());
  // An answer already there is shown in this call, without waiting for a frame.
  if (read.IsCompleted()) {
    ShowListed(read, asked);
    return;
  }
  listing_ = turn;
  std::weak_ptr<ChatWorkbench> weak = std::static_pointer_cast<ChatWorkbench>(shared_from_this());
  // The task is passed without being moved, because Working below is given the same read.
  application::LandOnFrame(tirsane::FrameOf(*this, Dispatcher), turn, read,
                           [weak, turn, asked](const base::Task<SessionListing>& landed) {
                             auto self = weak.lock();
                             if (!self || self->listing_ != turn) return;
                             self->listing_.reset();
                             self->ShowListed(landed, asked);
                           });
  // Reached only when the read did not finish at once, so an immediate answer announces no work.
  if (Working.HasSubscribers()) Working.Invoke(application::Settled(read));
}

void ChatWorkbench::StopListing() {
  CheckDrawThread();
  if (listing_) listing_->Cancel();
  listing_.reset();
}

// Takes in a listing that has landed. On failure the chats listed before stay, under a line that
// tells what went wrong; a cancelled read changes nothing.
void ChatWorkbench::ShowListed(const base::Task<SessionListing>& read, unsigned asked) {
  if (read.IsCanceled()) return;
  if (!read.IsCompletedSuccessfully()) {
    listFailure_ = base::ErrorSentence::Of(ChatWorkbench::UnlistedNotice, read.Exception());
    RebuildRows();
    return;
  }
  SessionListing listing = read.Result();
  listFailure_.reset();
  // A search asked for after this listing shows its own finds; while the box holds a search, a refresh
  // (a reply's save) searches again rather than listing every chat under the search's text.
  const bool searched = !base::IsBlank(search_->Text()) && SessionSearch;
  // Problems and projects are taken even when a later question has made the chats outdated.
  if (asked == sessionsAsked_ && !searched) sessions_ = std::move(listing.Sessions);
  problems_ = std::move(listing.Problems);
  projects_ = std::move(listing.Projects);
  std::vector<std::string> entries{"All chats"};
  for (const auto& [projectId, name] : projects_) entries.push_back(name);
  projectPicker_->Items() = std::move(entries);
  // Stays 0, the "All chats" entry, when the scoped project is no longer listed; the project at
  // index 1 gives 2.
  int index = 0;
  if (projectScope_) {
    for (std::size_t i = 0; i < projects_.size(); ++i)
      if (projects_[i].first == *projectScope_) index = static_cast<int>(i) + 1;
  }
  // May run OnPickerChanged, so projects_ must already be the new list. If that call clears the
  // scope, the test below no longer holds and ProjectChanged is not raised twice.
  projectPicker_->SetSelectedIndex(index);
  // The project scoped to is gone: so is its scope.
  if (projectScope_ && index == 0) {
    projectScope_.reset();
    ProjectChanged.Invoke(std::nullopt);
  }
  RebuildRows();
  // Comes last because Search takes the next number, which makes this listing the older question.
  if (asked == sessionsAsked_ && searched) Search(search_->Text());
}

void ChatWorkbench::OnPickerChanged(int index) {
  // No choice at all is the picker waiting for a listing to name the scope, never a choice of the user's.
  if (index < 0) return;
  std::optional<std::string> scope;
  // Entry 2 stands for projects_[1]. Entry 0, or one past the projects, means no scope.
  if (index >= 1 && static_cast<std::size_t>(index) <= projects_.size()) scope = projects_[index - 1].first;
  // Stops here when the picker was only set to match the scope already in force, so no event is
  // raised for it.
  if (scope == projectScope_) return;
  projectScope_ = scope;
  ProjectChanged.Invoke(scope);
  RebuildRows();
}

// Fills the sidebar list from the present state: notices first, then a row for each chat in scope,
// or the invitation. It has to run after a change of the chats, the scope, the active pane or the
// chat being renamed.
void ChatWorkbench::RebuildRows() {
  sessionList_->ClearChildren();
  std::vector<std::string> said;
  if (listFailure_) said.push_back(*listFailure_);
  said.insert(said.end(), problems_.begin(), problems_.end());
  for (const std::string& problem : said) {
    auto line = std::make_shared<tirsane::TextBlock>();
    line->SetText(problem);
    line->SetFontSize(11.5f);
    sessionList_->AddChild(line);
  }
  emptySaid_ = false;
  // Holds indexes into sessions_, not copies. Once sessions_ changes they may point at other chats
  // or past the end, until this runs again.
  shown_.clear();
  for (std::size_t i = 0; i < sessions_.size(); ++i)
    if (!projectScope_ || sessions_[i].ProjectId == projectScope_) shown_.push_back(i);
  if (shown_.empty()) {
    // No items also means no callbacks that would index the emptied shown_.
    sessionList_->SetItems(0, {}, {});
    // Under a project filter the list may be empty for the filter's sake, and a chat that could not
    // be opened is no invitation: none then.
    emptySaid_ = sessions_.empty() && !projectScope_ && said.empty() && !AnyPaneTalks();
    if (emptySaid_) {
      auto empty = std::make_shared<tirsane::TextBlock>();
      empty->SetText("No chats yet — your conversations save here automatically.");
      empty->SetFontSize(11.5f);
      empty->SetBounds(Rect::FromXYWH(0, 0, 0, 48));
      sessionList_->AddChild(empty);
    }
    return;
  }
  sessionList_->SetItems(
      shown_.size(), [](std::size_t) { return SessionRowHeight; },
      [this](std::size_t i,
             std::shared_ptr<tirsane::UiElement> previous) -> std::shared_ptr<tirsane::UiElement> {
        CheckDrawThread();
        // Looked up when the row is built, which can be after this method has returned.
        const ChatSessionSummary& summary = sessions_[shown_[i]];
        if (renamingId_ == summary.Id) {
          auto box = std::make_shared<tirsane::TextBox>();
          box->SetText(summary.Title);
          box->SetFontSize(11.5f);
          box->SetBounds(Rect::FromXYWH(0, 0, 0, SessionRowHeight));
          // The id is copied for the handler, as the summary belongs to a list that may be
          // replaced before the title is submitted.
          box->Submitted.Subscribe(
              [this, id = summary.Id](const std::string& text) { RenameSession(id, text); });
          // The focus is asked for once per rename; a later rebuild of the box does not pull it
          // back.
          if (focusRename_) focusRequest_ = box;
          focusRename_ = false;
          return box;
        }
        // Gives null for a rename box left in this place as well as for no earlier element, and a
        // new row is made in both cases.
        auto row = std::dynamic_pointer_cast<SessionRow>(previous);
        if (!row) row = std::make_shared<SessionRow>(*this, summary);
        // Only the active pane's chat is marked, not the one open in the other pane.
        row->Show(summary, SessionOf(*activePane_) == summary.Id);
        return row;
      },
      [this](std::size_t i) {
        // The session id is the row's key. A kept row has its id and click handlers for good, so a
        // key by position would let a click open the wrong chat.
        CheckDrawThread();
        return sessions_[shown_[i]].Id;
      });
}

// Makes the given element the one shown beside the sidebar; repeating it with the same element
// does nothing, so Layout can call it each time.
void ChatWorkbench::Mount(const std::shared_ptr<tirsane::UiElement>& content) {
  CheckDrawThread();
  if (content == content_) return;
  if (content_) RemoveChild(content_.get());
  // The split gives up both panes before one is mounted alone, so that a pane does not have two
  // parents.
  if (content != split_) {
    split_->SetFirst(nullptr);
    split_->SetSecond(nullptr);
  }
  content_ = content;
  if (content_) AddChild(content_);
}

void ChatWorkbench::Update(float elapsedSeconds) {
  // The first listing waits for an update because RefreshSessions may need shared_from_this, which
  // does not work during construction. Several requests between two updates end in one refresh.
  if (!updatedOnce_ || refreshRequested_) {
    updatedOnce_ = true;
    refreshRequested_ = false;
    RefreshSessions();
  }
  // A first chat's message is on a pane before its save lists it: the invitation goes at once.
  if (emptySaid_ && AnyPaneTalks()) RebuildRows();
  if (opening_) {
    // Compares the time before and after adding this frame, so the notice goes up once, on the
    // frame that crosses the limit. With a limit of 0.5, going from 0.49 to 0.51 shows it, and the
    // next frame does not.
    const bool said = openingFor_ >= OpeningNoticeAfter;
    openingFor_ += elapsedSeconds;
    if (!said && openingFor_ >= OpeningNoticeAfter) {
      if (auto pane = openingPane_.lock()) pane->ShowNotice(OpeningNotice);
    } else if (!said) {
      // Asks for a frame within the time that is left, so the notice does not depend on something
      // else causing one.
      tirsane::FrameRequests::Within(OpeningNoticeAfter - openingFor_);
    }
  }
  tirsane::Panel::Update(elapsedSeconds);
}

void ChatWorkbench::Layout() {
  const Rect b = Bounds();
  const float w = b.Width();
  // Without a scene the request is kept for a later layout; an element destroyed meanwhile is
  // simply not focused.
  if (auto wanted = focusRequest_.lock(); wanted && Scene()) {
    focusRequest_.reset();
    Scene()->SetFocus(wanted.get());
  }
  // Three widths: 0 when the sidebar is hidden, 44 when the workbench is narrow, SidebarWidth
  // otherwise.
  const float c = !SidebarVisible ? 0.0f : w < NarrowBelow ? 44.0f : SidebarWidth;
  // The width inside margins of 8, so 28 in the narrow sidebar. A hidden sidebar gives -16, which
  // its branch does not use.
  const float f = c - 16;
  if (c > 0 && w >= NarrowBelow) {
    const bool withSettings = ProjectEditRequested.HasSubscribers();
    Place(*sidebar_, Rect::FromLTRB(b.Left, b.Top, b.Left + c, b.Bottom));
    // With the settings button in place the picker gives up 30. In a sidebar 240 wide it runs from
    // 8 to 202 and the button from 206 to 232.
    Place(*projectPicker_, Rect::FromXYWH(b.Left + 8, b.Top + 10, withSettings ? f - 30 : f, 30));
    // The button has a place only while something subscribes to ProjectEditRequested.
    Place(*projectSettings_, withSettings ? Rect::FromXYWH(b.Left + c - 34, b.Top + 12, 26, 26) : Rect{});
    newChat_->SetText("New chat");
    Place(*newChat_, Rect::FromXYWH(b.Left + 8, b.Top + 48, f, 32));
    Place(*search_, Rect::FromXYWH(b.Left + 8, b.Top + 86, f, 28));
    // 168 is the 120 above the list and 48 for the split button below. At a height of 600 the list
    // runs from 120 to 552 and the button from 560 to 592.
    Place(*sessionScroll_, Rect::FromXYWH(b.Left, b.Top + 120, c, std::max(0.0f, b.Height() - 168)));
    Place(*splitToggle_, Rect::FromXYWH(b.Left + 8, b.Bottom - 40, f, 32));
  } else if (c > 0) {
    Place(*sidebar_, Rect::FromLTRB(b.Left, b.Top, b.Left + c, b.Bottom));
    for (auto* element :
         std::initializer_list<tirsane::UiElement*>{projectPicker_.get(), projectSettings_.get(),
                                                    search_.get(), sessionScroll_.get(), splitToggle_.get()})
      Place(*element, Rect{});
    // Too narrow for words: the plus glyph stays, and the wide branch sets the text again.
    newChat_->SetText("");
    Place(*newChat_, Rect::FromXYWH(b.Left + 8, b.Top + 10, f, 32));
  } else {
    Place(*sidebar_, Rect{});
    for (auto* element : std::initializer_list<tirsane::UiElement*>{
             projectPicker_.get(), projectSettings_.get(), search_.get(), newChat_.get(),
             sessionScroll_.get(), splitToggle_.get()})
      Place(*element, Rect{});
  }

  // Never less than zero wide, even when the sidebar takes more than the whole width.
  const Rect area = Rect::FromLTRB(b.Left + c, b.Top, b.Left + c + std::max(0.0f, w - c), b.Bottom);
  if (!secondPane_) {
    Mount(firstPane_);
    Place(*firstPane_, area);
  } else {
    // Both panes at every width: the chat that was open stays in view beside the new one.
    if (split_->First() != firstPane_) split_->SetFirst(firstPane_);
    if (split_->Second() != secondPane_) split_->SetSecond(secondPane_);
    Mount(split_);
    Place(*split_, area);
  }
  tirsane::Panel::Layout();
}

// Makes the pane under the point active and rebuilds the rows, as their mark follows the active
// pane. A point outside both panes, in the sidebar for instance, changes nothing, so a chat
// clicked there opens in the pane last used.
void ChatWorkbench::ActivateAt(tirsane::gfx::Point point) {
  for (const auto& pane : {secondPane_, firstPane_}) {
    if (!pane || !pane->Bounds().Contains(point.X, point.Y)) continue;
    if (pane != activePane_) {
      activePane_ = pane;
      RebuildRows();
    }
    return;
  }
}

// A press on something inside a pane, such as its composer, activates that pane too.
void ChatWorkbench::OnDescendantPointerDown(const tirsane::PointerEvent& e) {
  ActivateAt(e.Position);
  tirsane::Panel::OnDescendantPointerDown(e);
}

bool ChatWorkbench::AnyPaneTalks() const {
  for (const auto& pane : {firstPane_, secondPane_})
    if (pane && !pane->Messages().empty()) return true;
  return false;
}

// Gives the position of the chat row that holds the element. A rename box has a position too but
// is no SessionRow, so it gives none, and the arrow keys, Home and End stay with its text.
std::optional<std::ptrdiff_t> ChatWorkbench::ShownIndexOf(const tirsane::UiElement& element) const {
  const std::optional<std::size_t> index = sessionList_->IndexOf(&element);
  if (!index || !std::dynamic_pointer_cast<SessionRow>(sessionList_->RowOf(*index))) return std::nullopt;
  return static_cast<std::ptrdiff_t>(*index);
}

void ChatWorkbench::FocusShown(std::ptrdiff_t index) {
  tirsane::UiScene* scene = Scene();
  if (!scene || index < 0 || index >= static_cast<std::ptrdiff_t>(shown_.size())) return;
  // Builds the row if it is not there yet, as when End goes to a chat far out of view. The cast
  // gives null for a rename box, which is then not focused.
  const auto row =
      std::dynamic_pointer_cast<SessionRow>(sessionList_->BuildAround(static_cast<std::size_t>(index)));
  if (!row) return;
  // Rows just built have no place yet: the list is laid out before the focus brings the row into view.
  sessionScroll_->Layout();
  scene->SetFocusByKeyboard(row->Children().front().get());
}

// Moves the focus through the chats with Up, Down, Home and End. Other keys, the same keys with a
// modifier, and a focus outside the chat rows go to the base class.
bool ChatWorkbench::OnDescendantKeyDown(const tirsane::KeyEvent& e) {
  using tirsane::Key;
  const tirsane::UiScene* scene = Scene();
  const bool listKey = e.Key == Key::Down || e.Key == Key::Up || e.Key == Key::Home || e.Key == Key::End;
  if (!listKey || e.Modifiers != tirsane::KeyModifiers::None || !scene || !scene->Focused())
    return tirsane::Panel::OnDescendantKeyDown(e);
  const std::optional<std::ptrdiff_t> at = ShownIndexOf(*scene->Focused());
  if (!at) return tirsane::Panel::OnDescendantKeyDown(e);
  const auto last = static_cast<std::ptrdiff_t>(shown_.size()) - 1;
  // Held within the list: with five chats Down stays at 4 and Up stays at 0. A position was found
  // above, so there is at least one row and last is not negative.
  const std::ptrdiff_t next = e.Key == Key::Down   ? std::min(*at + 1, last)
                              : e.Key == Key::Up   ? std::max<std::ptrdiff_t>(*at - 1, 0)
                              : e.Key == Key::Home ? 0
                                                   : last;
  if (next != *at) FocusShown(next);
  // Taken even at either end of the list, where nothing moves, so the key goes no further.
  return true;
}

void ChatWorkbench::OnPointerDown(const tirsane::PointerEvent& e) {
  ActivateAt(e.Position);
  tirsane::Panel::OnPointerDown(e);
}

}  // namespace modules::chat
