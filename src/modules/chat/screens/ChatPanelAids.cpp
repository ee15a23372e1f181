// The pane's composer side: keys, footer texts, model picker, dictation, attachments, folder badges,
// and the find bar, command drawer and staged prompts.
#include <algorithm>

#include "base/NumberFormat.h"
#include "base/Text.h"
#include "modules/chat/contracts/ChatApproval.h"
#include "modules/chat/screens/ApprovalView.h"
#include "modules/chat/screens/AttachmentPicker.h"
#include "modules/chat/screens/BubbleRow.h"
#include "modules/chat/screens/ChatPanel.h"
#include "modules/chat/screens/CommandDrawer.h"
#include "modules/chat/screens/FileStagedPromptStore.h"
#include "modules/chat/screens/FindBar.h"
#include "modules/chat/screens/FolderBadge.h"
#include "modules/chat/screens/StagedDrawer.h"
#include "modules/chat/screens/StickScrollView.h"
#include "tirsane/animation/FrameRequests.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/ComboBox.h"
#include "tirsane/controls/HyperlinkButton.h"
#include "tirsane/controls/Label.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/editor/TextArea.h"
#include "tirsane/layout/StackPanel.h"
#include "tirsane/scene/ElementFrame.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/theme/ColorTokens.h"
#include "tirsane/theme/Theme.h"

namespace modules::chat {
namespace {

// Gives the number without its unit, so callers add the "s": 2500 ms becomes "2.5".
std::string Seconds(std::chrono::milliseconds elapsed) {
  return base::Format(static_cast<double>(elapsed.count()) / 1000.0, "0.0");
}

}  // namespace

// Fills the footer's texts from the current state; LayoutFooter later places them and leaves out a
// link whose text is empty. The status text has an order of precedence: a running reply hides the
// server's state, and without a model server the probe result is not looked at. Draw picks the
// colour of the status dot by the same order, so change the two together.
void ChatPanel::RefreshFooter() {
  if (cts_) {
    statusLink_->SetText("streaming");
  } else if (!hasModelServer_) {
    statusLink_->SetText("no model connected");
  } else {
    switch (ProbeState()) {
      case ServerProbeState::Offline:
        statusLink_->SetText("offline · retry");
        break;
      case ServerProbeState::Starting:
        statusLink_->SetText("starting…");
        break;
      case ServerProbeState::Online:
        statusLink_->SetText("online");
        break;
      default:
        statusLink_->SetText("probe");
        break;
    }
  }
  // agentCaption_ may be unset; the empty text then takes the link out of the footer.
  agentLink_->SetText(agentCaption_ ? agentCaption_() : std::string());
  stagedLink_->SetText(staged_.empty() ? std::string() : "staged · " + std::to_string(staged_.size()));
  settingsLink_->SetText(SettingsRequested.HasSubscribers() ? "settings" : "");
  modeLink_->SetText(mode_ == ChatInteractionMode::Auto   ? "mode: auto"
                     : mode_ == ChatInteractionMode::Plan ? "mode: plan"
                                                          : "mode: manual");
  // Auto mode runs tools without asking: it stands out for as long as it is on.
  const bool unasked = mode_ == ChatInteractionMode::Auto;
  // Set on each refresh, so leaving auto mode also takes the warning colour off again.
  modeLink_->SetColor(unasked ? std::optional(tirsane::Theme::Current()->Colors.StatusWarnText)
                              : std::nullopt);
  modeLink_->SetTooltip(unasked ? "Auto mode: tool calls run without asking you — Shift+Tab cycles"
                                : "Interaction mode — Shift+Tab cycles");
  std::vector<std::string> figures;
  if (cts_) {
    figures.push_back(std::to_string(replyText_.size()) + " chars · " + Seconds(ReplyElapsed()) + "s");
  } else {
    if (!model_.empty()) figures.push_back(model_);
    if (!serverLabel_.empty()) figures.push_back(serverLabel_);
    // Zero means there is no finished reply to report, so the figure is left out rather than shown
    // as 0.0 s.
    if (lastReplyChars_ > 0)
      figures.push_back("last reply " + Seconds(lastReplyElapsed_) + "s · " +
                        std::to_string(lastReplyChars_) + " chars");
  }
  figures_->SetText(base::Join("  ·  ", figures));
}

// Goes round manual, auto, plan and back to manual, so three presses end where they began. It
// serves both Shift+Tab in the composer and a click on the footer's mode link.
void ChatPanel::CycleMode() {
  CheckDrawThread();
  mode_ = mode_ == ChatInteractionMode::Manual ? ChatInteractionMode::Auto
          : mode_ == ChatInteractionMode::Auto ? ChatInteractionMode::Plan
                                               : ChatInteractionMode::Manual;
  RefreshFooter();
  // Said where the user is typing: a change made by a key must not go unnoticed.
  ShowNotice(ModeSentence(mode_, autoApproveReadOnly_));
}

// The autoApproveReadOnly setting changes the wording in manual mode alone; the other two
// sentences hold whatever its value.
std::string ChatPanel::ModeSentence(ChatInteractionMode mode, bool autoApproveReadOnly) {
  switch (mode) {
    case ChatInteractionMode::Auto:
      return "Auto mode: tool calls run without asking you; destructive ones still ask. Shift+Tab changes "
             "the mode.";
    case ChatInteractionMode::Plan:
      return "Plan mode: every tool call is answered no, so nothing is changed. Shift+Tab changes the mode.";
    default:
      return autoApproveReadOnly ? "Manual mode: a tool call that changes something asks you first. "
                                   "Shift+Tab changes the mode."
                                 : "Manual mode: each tool call asks you first. Shift+Tab changes the mode.";
  }
}

// True means the key is used up; false passes it on to the text area. The order of the tests
// decides who gets a shared key. Escape stops a running reply before it closes a drawer, so
// closing one then takes a second press. Tab goes to the open command drawer before it goes to a
// waiting approval card.
bool ChatPanel::OnComposerKey(const tirsane::KeyEvent& e) {
  if (e.Key == tirsane::Key::Tab && e.Shift()) {
    CycleMode();
    return true;
  }
  if (e.Key == tirsane::Key::Escape && cts_) {
    Stop();
    return true;
  }
  if (commandDrawer_->IsOpen() && OnDrawerKey(e)) return true;
  if (e.Key == tirsane::Key::Tab && e.Modifiers == tirsane::KeyModifiers::None && TabToWaitingCard())
    return true;
  if (e.Key == tirsane::Key::Escape && e.Modifiers == tirsane::KeyModifiers::None &&
      stagedDrawer_->IsOpen()) {
    stagedDrawer_->Close();
    return true;
  }
  // The chord that does not send goes on to the text area, which breaks the line.
  if (e.Key == tirsane::Key::Enter && !e.Shift() && e.IsShortcut() == (sendKey_ == "cmdEnter")) {
    // With sendKey_ "enter", plain Enter gets here and the shortcut chord does not; with
    // "cmdEnter" it is the other way round. Shift+Enter sends in neither setting.
    SendFromComposer();
    return true;
  }
  return false;
}

// While the command drawer is open the composer holds the start of a command: Down or Tab goes to its
// rows and Escape closes it.
bool ChatPanel::OnDrawerKey(const tirsane::KeyEvent& e) {
  const bool plain = e.Modifiers == tirsane::KeyModifiers::None;
  if (plain && e.Key == tirsane::Key::Escape) {
    DismissDrawer();
    return true;
  }
  // The drawer's answer is passed on: if it takes no focus, OnComposerKey goes on to its later
  // tests with the same key.
  if (plain && (e.Key == tirsane::Key::Down || e.Key == tirsane::Key::Tab))
    return commandDrawer_->FocusRow(0);
  if (plain && e.Key == tirsane::Key::Up) return commandDrawer_->FocusRow(commandDrawer_->Labels().size());
  return false;
}

// Send on the start of a command (with the drawer closed by Escape too) runs that command, or
// goes to the rows to choose among several: a slash and a part of a command's name is not a message.
bool ChatPanel::OnCommandEnter() {
  const std::string& text = composer_->Text();
  // False says that the text starts no command, and leaves it to the caller.
  if (!base::StartsWith(text, "/")) return false;
  // Escape closes the drawer but leaves the typed text in place, so the matches are worked out
  // again here. Text such as "/zzz" that matches nothing returns false.
  if (!commandDrawer_->IsOpen()) {
    std::vector<DrawerItem> items = MatchingCommands(text);
    if (items.empty()) return false;
    commandDrawer_->Open(std::move(items));
  }
  // With "/mod" and "models" as the one match, the command runs at once. With several matches the
  // keys go to the first row and nothing runs yet. The row's own action clears the composer and
  // dismisses the drawer, so neither is done here.
  if (commandDrawer_->Labels().size() == 1)
    commandDrawer_->Activate(0);
  else
    commandDrawer_->FocusRow(0);
  return true;
}

void ChatPanel::SetSendKey(const std::optional<std::string>& key) {
  CheckDrawThread();
  // An absent key, or a value other than "cmdEnter", falls back to "enter", so sendKey_ holds one
  // of two strings.
  sendKey_ = key == "cmdEnter" ? "cmdEnter" : "enter";
}

void ChatPanel::OnComposerTextChanged(const std::string& text) {
  // The composer's text is valid UTF-8, so its first byte tells; the general test checks the whole text
  // first, a pass over every byte of a long paste at each keystroke.
  if (text.starts_with('/')) {
    // Filtered again at each change of the text; OpenDrawer dismisses the drawer if it is not open
    // after taking the new list.
    OpenDrawer(MatchingCommands(text));
  } else if (commandDrawer_->IsOpen()) {
    commandDrawer_->Close();
  }
}

// Makes the picker show model_, not the other way round. Setting the index may raise
// SelectionChanged, but the handler in BuildChrome returns when the chosen name equals model_, so
// the two do not call each other without end.
void ChatPanel::SyncModelPicker() {
  CheckDrawThread();
  auto& items = modelPicker_->Items();
  if (model_.empty()) {
    modelPicker_->SetSelectedIndex(-1);
    return;
  }
  auto found = std::find(items.begin(), items.end(), model_);
  // The model in use may be missing from the list, for example one set by the host before a list
  // arrived. It is added at the end so that the picker can show it.
  if (found == items.end()) {
    items.push_back(model_);
    // The push may have moved the items in memory, so the old iterator can't be used any more.
    found = items.end() - 1;
  }
  modelPicker_->SetSelectedIndex(static_cast<int>(found - items.begin()));
}

void ChatPanel::ApplyModelList(std::vector<std::string> names) {
  // Copied before the move below. listed_ keeps the names as they were handed in, while the
  // picker's items may gain an extra entry in SyncModelPicker.
  listed_ = names;
  modelPicker_->Items() = std::move(names);
  const auto& items = modelPicker_->Items();
  // A model already chosen is kept even if the new list lacks it; the first name is taken just
  // when there is no model yet. This runs before the sync so that the picker selects the new
  // model, and before ModelsListed so that its subscribers find both settled.
  if (!items.empty() && model_.empty()) ChangeModel(items.front());
  SyncModelPicker();
  if (ModelsListed.HasSubscribers()) ModelsListed.Invoke();
}

void ChatPanel::SetModel(std::string value) {
  CheckDrawThread();
  ChangeModel(std::move(value));
}

// Returns early on an equal value, so ModelChanged is raised for real changes alone. The picker is
// not touched: callers that need it to follow call SyncModelPicker afterwards, as ApplyModelList
// and the picker's handler do.
void ChatPanel::ChangeModel(std::string value) {
  if (value == model_) return;
  model_ = std::move(value);
  if (ModelChanged.HasSubscribers()) ModelChanged.Invoke();
}

// Looks for the exact name among the registered commands and runs the first match. An unknown name
// does nothing, so the "Link folders" button and the agent link have no effect until "folders" and
// "agents" are registered. The built-in "models" entry is made in MatchingCommands and is not in
// this list.
void ChatPanel::RunCommand(const std::string& name) {
  for (const auto& command : commands_) {
    if (command.Name != name) continue;
    // Two tests, because the shared pointer may be null and the function it holds may be empty.
    if (command.Execute && *command.Execute) (*command.Execute)();
    return;
  }
}

void ChatPanel::OpenDrawer(std::vector<DrawerItem> items) {
  // Read before the rows go: the row chosen by the keys is one of them.
  const bool hadKeys = DrawerHasKeys();
  commandDrawer_->Open(std::move(items));
  // A row chosen by the keys hands them back to the composer, whether the drawer closes or shows others.
  if (hadKeys) Scene()->SetFocusByKeyboard(composer_.get());
  if (!commandDrawer_->IsOpen()) DismissDrawer();
}

// True also proves that there is a scene, which is why the callers use Scene() without a test of
// their own after it.
bool ChatPanel::DrawerHasKeys() const {
  return Scene() && tirsane::UiScene::IsInSubtree(commandDrawer_.get(), Scene()->Focused());
}

void ChatPanel::DismissDrawer() {
  // Asked before the drawer is closed and hidden, while the focused row can still be found in it.
  // Focus that is elsewhere stays where it is.
  const bool hadKeys = DrawerHasKeys();
  commandDrawer_->Close();
  commandDrawer_->SetIsVisible(false);
  if (hadKeys) Scene()->SetFocusByKeyboard(composer_.get());
}

// Builds the drawer's rows for the typed text: commands whose names start with the query, whatever
// the case. "/Mo" finds "models", and "/" alone lists every command. Both the live drawer and
// OnCommandEnter use it, so the rows shown and the command that Send runs follow the same rule.
std::vector<ChatPanel::DrawerItem> ChatPanel::MatchingCommands(const std::string& text) {
  CheckDrawThread();
  std::string query = text;
  // Drops all leading slashes. Text made of slashes alone has no other character to find, so the
  // whole of it goes and the query is empty.
  query.erase(
      0, query.find_first_not_of('/') == std::string::npos ? query.size() : query.find_first_not_of('/'));
  query = base::Trim(query);
  std::vector<ChatCommand> candidates;
  candidates.push_back({"models", "switch the model", std::make_shared<const std::function<void()>>([this] {
                          CheckDrawThread();
                          ShowModelsCommand();
                        })});
  candidates.insert(candidates.end(), commands_.begin(), commands_.end());
  std::vector<DrawerItem> items;
  for (const auto& command : candidates) {
    if (!query.empty() && !base::StartsWith(command.Name, query, base::StringComparison::OrdinalIgnoreCase))
      continue;
    // The action keeps its own copy of the shared pointer, since the candidates are gone when this
    // method returns.
    items.push_back({"/" + command.Name + " — " + command.Description, [this, execute = command.Execute] {
                       CheckDrawThread();
                       composer_->SetText({});
                       // Comes before the command runs: a command that opens the drawer again with
                       // its own rows would otherwise have it closed straight away.
                       DismissDrawer();
                       if (execute && *execute) (*execute)();
                     }});
  }
  return items;
}

void ChatPanel::RunFind(const std::string& query) {
  CheckDrawThread();
  // The old result is dropped first, so each early return below leaves no match and no highlighted
  // row behind. Matches are row indexes in rising order, and a row counts once however often it
  // holds the query.
  findMatches_.clear();
  findIndex_ = -1;
  highlightedRow_ = -1;
  for (const auto& row : rows_)
    if (row) row->SetHighlighted(false);
  if (base::IsBlank(query)) {
    findBar_->SetCount("0");
    return;
  }
  // A row not built yet shows its message's text whole.
  for (std::size_t i = 0; i < rows_.size(); ++i)
    if (base::Contains(rows_[i] ? rows_[i]->TextForTest() : messages_[i]->Text, query,
                       base::StringComparison::OrdinalIgnoreCase))
      findMatches_.push_back(static_cast<int>(i));
  if (findMatches_.empty()) {
    findBar_->SetCount("0");
    return;
  }
  findBar_->SetCount("1 of " + std::to_string(findMatches_.size()));
  findIndex_ = 0;
  FocusMatch();
}

void ChatPanel::StepFind(int direction) {
  CheckDrawThread();
  if (findMatches_.empty()) return;
  const int n = static_cast<int>(findMatches_.size());
  // The second addition and remainder keep the index in range when stepping back: with three
  // matches, from 0 by -1 gives (-1 + 3) % 3 = 2. The empty list was turned away above, so there
  // is no division by zero.
  findIndex_ = ((findIndex_ + direction) % n + n) % n;
  findBar_->SetCount(std::to_string(findIndex_ + 1) + " of " + std::to_string(n));
  FocusMatch();
}

void ChatPanel::FocusMatch() {
  CheckDrawThread();
  // Also covers the -1 that RunFind sets while there is no match.
  if (findIndex_ < 0 || findIndex_ >= static_cast<int>(findMatches_.size())) return;
  const int match = findMatches_[static_cast<std::size_t>(findIndex_)];
  highlightedRow_ = match;
  for (std::size_t i = 0; i < rows_.size(); ++i)
    if (rows_[i]) rows_[i]->SetHighlighted(static_cast<int>(i) == match);
  // LayoutRows would otherwise move the offset back to the end at the next layout.
  followEnd_ = false;
  ScrollRowIntoView(static_cast<std::size_t>(match));
}

void ChatPanel::SetStagedPrompts(std::shared_ptr<FileStagedPromptStore> store) {
  CheckDrawThread();
  stagedStore_ = std::move(store);
  staged_.clear();
  // Without a store, staging still works in memory: SyncStaged and SaveStaged then do nothing.
  if (!stagedStore_) return;
  staged_ = stagedStore_->Prompts();
  stagedRevision_ = stagedStore_->Revision();
}

// Takes over the store's list if its revision is not the one this pane last read or wrote. The
// methods that change the list call it first, so that they act on the current prompts and their
// save does not write an old list over newer ones.
void ChatPanel::SyncStaged() {
  if (!stagedStore_ || stagedStore_->Revision() == stagedRevision_) return;
  staged_ = stagedStore_->Prompts();
  stagedRevision_ = stagedStore_->Revision();
  // An open drawer's rows act by index: they must show the list they act on.
  if (!stagedDrawer_->IsOpen()) return;
  if (staged_.empty())
    stagedDrawer_->Close();
  else
    stagedDrawer_->Open(staged_);
}

void ChatPanel::SaveStaged() {
  if (!stagedStore_) return;
  stagedStore_->Save(staged_);
  // Read back so that this pane's own save is not taken for a change from outside at the next
  // sync.
  stagedRevision_ = stagedStore_->Revision();
}

void ChatPanel::StageDraft() {
  CheckDrawThread();
  SyncStaged();
  const std::string text = composer_->Text();
  if (base::IsBlank(text)) return;
  staged_.push_back(text);
  composer_->SetText({});
  SaveStaged();
}

// Swaps the chosen prompt with the draft, so the text being typed is not lost. With A, B, C staged
// and the draft D, restoring index 1 puts B in the composer and leaves A, C, D. A blank draft is
// not kept.
void ChatPanel::RestoreStaged(int index) {
  CheckDrawThread();
  SyncStaged();
  // Tested after the sync, which may have replaced the list with a shorter one.
  if (index < 0 || index >= static_cast<int>(staged_.size())) return;
  std::string prompt = staged_[static_cast<std::size_t>(index)];
  staged_.erase(staged_.begin() + index);
  const std::string draft = composer_->Text();
  if (!base::IsBlank(draft)) staged_.push_back(draft);
  composer_->SetText(prompt);
  stagedDrawer_->Close();
  SaveStaged();
}

void ChatPanel::RemoveStaged(int index) {
  CheckDrawThread();
  SyncStaged();
  if (index < 0 || index >= static_cast<int>(staged_.size())) return;
  staged_.erase(staged_.begin() + index);
  SaveStaged();
  if (staged_.empty()) {
    stagedDrawer_->Close();
  } else if (stagedDrawer_->IsOpen()) {
    // Opened again with the shorter list, because the rows report indexes into the list they were
    // given.
    stagedDrawer_->Open(staged_);
  }
}

void ChatPanel::SetDictation(DictationState state) {
  Assign(dictation_, state);
}

// LayoutComposer shows the text as the composer's placeholder. The state goes back to idle because
// listening and transcribing come before the notice there and would hide it.
void ChatPanel::ShowDictationNotice(const std::string& text) {
  CheckDrawThread();
  dictationNotice_ = text;
  dictation_ = DictationState::Idle;
}

// Replaces a notice still showing and starts its time again.
void ChatPanel::ShowNotice(std::string text, bool pastNextSend) {
  CheckDrawThread();
  notice_ = std::move(text);
  noticePastSend_ = pastNextSend;
  noticeLeft_ = NoticeSeconds;
  // Asks for a frame within the notice's time, so that it doesn't depend on other activity to
  // bring one.
  tirsane::FrameRequests::Within(NoticeSeconds);
}

void ChatPanel::AcceptDictation(const std::string& text, bool sendNow) {
  CheckDrawThread();
  dictation_ = DictationState::Idle;
  dictationNotice_.reset();
  std::string current = composer_->Text();
  // Adds a space just where words would run together: "Hello" and "world" give "Hello world",
  // while text that ends in a space or a line break takes the words as they are. The words go at
  // the end of the text.
  const bool direct = current.empty() || current.back() == ' ' || current.back() == '\n';
  composer_->SetText(current + (direct ? "" : " ") + text);
  if (sendNow) SendFromComposer();
}

void ChatPanel::AttachFromDialog() {
  CheckDrawThread();
  auto* dialogs = Scene() ? Scene()->FileDialogs().get() : nullptr;
  // The pane may be gone by the time the dialog answers.
  std::weak_ptr<tirsane::UiElement> weak = weak_from_this();
  lastPick_ = AttachmentPicker::Pick(
      dialogs, tirsane::FrameOf(*this),
      [this, weak](const AttachmentPicker::Picked& picked) {
        CheckDrawThread();
        if (weak.lock()) AttachmentPicker::DeliverTo(*this, picked);
      },
      [this, weak](const std::string& sentence) {
        CheckDrawThread();
        if (weak.lock()) AttachmentPicker::ShowRefused(Scene(), sentence);
      },
      lastPick_);
}

void ChatPanel::SyncFolderBadges() {
  CheckDrawThread();
  std::vector<LinkedFolder> folders;
  if (foldersProvider_) folders = foldersProvider_();
  const std::vector<std::string> pending = PendingNames();
  std::vector<std::string> parts;
  for (const auto& folder : folders)
    parts.push_back(folder.Path.value_or("") + ":" + (folder.Write ? "True" : "False"));
  for (const auto& name : pending) parts.push_back("attached:" + name);
  // The key stands for all that the badges show, for example "/src:True|attached:a.png". While it
  // stays the same the badges are left alone, so hover and presses on them last. folderKey_ starts
  // unset, so the first pass builds even when the key is empty.
  std::string key = base::Join("|", parts);
  if (folderKey_ && *folderKey_ == key) return;
  folderKey_ = key;
  // A removed badge that held the keys hands them to the composer, not to whatever Tab finds next.
  KeysBackFrom(pendingBadges_.get());
  badges_->ClearChildren();
  pendingBadges_->ClearChildren();
  for (const auto& folder : folders) {
    auto badge = std::make_shared<FolderBadge>(folder.Path.value_or(""), folder.Write);
    // Captures the path and not the badge: a badge held by its own subscription would keep itself
    // alive.
    badge->Unlink.Subscribe([this, path = badge->Path()] { UnlinkFolderRequested.Invoke(path); });
    badges_->AddChild(badge);
  }
  for (std::size_t i = 0; i < pending.size(); ++i) {
    // PendingNames puts the images first, so an index below their count is an image.
    auto badge = FolderBadge::ForAttachment(pending[i], i < pendingImages_.size());
    // The badges are built again on the next frame: two presses before it must not take the wrong file.
    badge->Unlink.Subscribe([this, i, name = pending[i]] {
      const std::vector<std::string> now = PendingNames();
      // With files a and b, a second press on the badge of a finds b at index 0, and the name test
      // stops it.
      if (i < now.size() && now[i] == name) RemovePending(i);
    });
    pendingBadges_->AddChild(badge);
  }
}

// Takes Tab just when an undecided approval card is in this pane's tree; otherwise the key goes
// on. A card in a row scrolled out of view is not in the tree, as the host holds the rows in view.
bool ChatPanel::TabToWaitingCard() {
  const std::shared_ptr<ApprovalView> card = waitingCard_.lock();
  tirsane::UiScene* scene = Scene();
  if (!card || !scene || card->Approval()->Decided() || !tirsane::UiScene::IsInSubtree(this, card.get()))
    return false;
  scene->SetFocusByKeyboard(card->ApproveButton().get());
  return true;
}

// Must run before the part's children are cleared, while the focused element can still be found
// under it. The focus ring stays as it was: shown for someone using the keys, not brought up for
// someone using the pointer.
void ChatPanel::KeysBackFrom(const tirsane::UiElement* part) {
  tirsane::UiScene* scene = Scene();
  if (!scene || !part || !tirsane::UiScene::IsInSubtree(part, scene->Focused())) return;
  if (scene->IsFocusRingShown())
    scene->SetFocusByKeyboard(composer_.get());
  else
    scene->SetFocus(composer_.get());
}

void ChatPanel::AttachImage(ChatImage image, std::string name) {
  CheckDrawThread();
  // The names may be fewer than the images. Padding them first gives the new name the same index
  // as its image: two images with one name become two names before the third is added.
  pendingImageNames_.resize(pendingImages_.size(), "image");
  pendingImages_.push_back(std::move(image));
  pendingImageNames_.push_back(std::move(name));
}

// Numbers images and documents as one list, images first. RemovePending reads an index by the same
// order, so the two must change together.
std::vector<std::string> ChatPanel::PendingNames() const {
  std::vector<std::string> names;
  for (std::size_t i = 0; i < pendingImages_.size(); ++i)
    names.push_back(i < pendingImageNames_.size() ? pendingImageNames_[i] : "image");
  for (const auto& document : pendingDocuments_) names.push_back(document.Name);
  return names;
}

// With two images, index 3 is the second document. In the second branch the index is at least the
// image count, so the unsigned subtraction can't wrap. An index past both lists does nothing.
void ChatPanel::RemovePending(std::size_t index) {
  CheckDrawThread();
  if (index < pendingImages_.size()) {
    pendingImages_.erase(pendingImages_.begin() + static_cast<std::ptrdiff_t>(index));
    if (index < pendingImageNames_.size())
      pendingImageNames_.erase(pendingImageNames_.begin() + static_cast<std::ptrdiff_t>(index));
  } else if (index - pendingImages_.size() < pendingDocuments_.size()) {
    pendingDocuments_.erase(pendingDocuments_.begin() +
                            static_cast<std::ptrdiff_t>(index - pendingImages_.size()));
  }
}

}  // namespace modules::chat
