#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/CancellationToken.h"
#include "base/Event.h"
#include "base/Task.h"
#include "modules/chat/contracts/ChatCommand.h"
#include "modules/chat/contracts/ChatDensity.h"
#include "modules/chat/contracts/ChatImage.h"
#include "modules/chat/contracts/ChatInteractionMode.h"
#include "modules/chat/contracts/ChatMessage.h"
#include "modules/chat/contracts/ChatStreamer.h"
#include "modules/chat/contracts/LinkedFolder.h"
#include "modules/chat/screens/IDictationSurface.h"
#include "modules/chat/screens/TranscriptMetrics.h"
#include "tirsane/scene/Panel.h"

namespace base {
class CancellationTokenSource;
class TimeProvider;
}  // namespace base
namespace tirsane {
class Button;
class Card;
class ComboBox;
class HyperlinkButton;
class Label;
class StackPanel;
class TextArea;
class TextBlock;
namespace gfx {
class Image;
}
namespace detail {
class ItemsHost;
}
}  // namespace tirsane

namespace modules::chat {

class BubbleRow;
class ApprovalView;
class ChatApproval;
class CommandDrawer;
class FileStagedPromptStore;
class FindBar;
class HoldButton;
class IModelServerControl;
class Lightbox;
class StagedDrawer;
class StickScrollView;

// Where a pane's model server stands, as its status link shows.
enum class ServerProbeState { Unknown = 0, Offline = 1, Starting = 2, Online = 3 };

// The conversation pane: a transcript above a composer, with a header (model picker, server start)
// and a footer of status links. A send runs the Streamer on a pool task that drops every delta into a
// lock-guarded buffer; Flush, once per frame on the render thread, is the only place streamed data
// reaches the view. The pane stores nothing itself: it raises MessageCompleted after each reply.
class ChatPanel : public tirsane::Panel, public IDictationSurface {
 public:
  using ModelSourceFunction = std::function<base::Task<std::vector<std::string>>(base::CancellationToken)>;
  using FoldersFunction = std::function<std::vector<LinkedFolder>()>;
  struct PendingDocument {
    std::string Name;
    std::string Content;
  };
  // A row of the command drawer.
  using DrawerItem = std::pair<std::string, std::function<void()>>;

  static constexpr float Gutter = 22;

  ChatPanel();
  ~ChatPanel() override;

  // Conversation. A message is held once, by the pane and the row that shows it: an attached text of
  // megabytes is not copied again when its bubble is built.
  using SharedMessage = std::shared_ptr<const ChatMessage>;
  const std::vector<SharedMessage>& Messages() const { return messages_; }
  // Messages() less the pane's own notices: what a model is sent and what is saved. A notice reads like
  // a reply in the transcript, but no model said it.
  std::vector<ChatMessage> Conversation() const;
  const std::string& Model() const { return model_; }
  void SetModel(std::string value);
  // Raised whenever the model changes, whoever changes it: a streamer built for one model follows it.
  base::Event<> ModelChanged;
  // Raised when the server's listing of its models lands.
  base::Event<> ModelsListed;
  const std::string& SystemPrompt() const { return systemPrompt_; }
  void SetSystemPrompt(std::string value) { Assign(systemPrompt_, std::move(value)); }
  const Streamer& GetStreamer() const { return streamer_; }
  void SetStreamer(Streamer value) { Assign(streamer_, std::move(value)); }
  base::Event<base::Task<void>> Working;
  base::Event<ChatMessage> MessageCompleted;

  void Send(const std::string& text);
  void SendFromComposer();
  void LoadTranscript(const std::vector<ChatMessage>& messages);
  // The same, sharing the messages rather than copying them: how a chat read off the frame is shown.
  void LoadSharedTranscript(std::vector<SharedMessage> messages);
  void Retry();
  void Update(float elapsedSeconds) override;
  void Flush();
  bool IsStreaming() const { return cts_ != nullptr; }
  // Whether an earlier approval of exactly this question is remembered for this conversation.
  bool RemembersApproval(const std::string& question) const;
  // Stops the reply in flight, as the stop button and Escape do.
  void Stop();
  // Stops the reply in flight and ends it now with what has arrived, as Stop would at the next frame,
  // for a window that closes before that frame; the pictures still decoding stop too.
  void StopForClose();
  // What the pane's pictures decode under: cancelled by the close, which no picture holds up.
  base::CancellationToken PictureDecodes() const;
  std::chrono::milliseconds ReplyElapsed() const;

  // Next-send attachments.
  std::vector<ChatImage>& PendingImages() {
    CheckDrawThread();
    return pendingImages_;
  }
  std::vector<PendingDocument>& PendingDocuments() {
    CheckDrawThread();
    return pendingDocuments_;
  }
  // An image for the next send under the file name it shows by, beside the composer.
  void AttachImage(ChatImage image, std::string name);
  // What the next send takes, by name as the composer shows them: the images, then the documents.
  std::vector<std::string> PendingNames() const;
  // Takes one of them off the next send.
  void RemovePending(std::size_t index);

  // Model server.
  const ModelSourceFunction& ModelSource() const { return modelSource_; }
  // A listing still out for the source before is dropped when it ends.
  void SetModelSource(ModelSourceFunction value);
  const std::shared_ptr<IModelServerControl>& ServerControl() const { return serverControl_; }
  // Start is enabled only with a control: without one it is disabled and its tooltip says why.
  void SetServerControl(std::shared_ptr<IModelServerControl> value);
  const std::string& ServerLabel() const { return serverLabel_; }
  void SetServerLabel(std::string value) { Assign(serverLabel_, std::move(value)); }
  // Whether the active account gives the pane a server to talk to; without one the footer says that no
  // model is connected, whatever an earlier account's probe found.
  bool HasModelServer() const { return hasModelServer_; }
  void SetHasModelServer(bool value) { Assign(hasModelServer_, value); }
  // The models the source listed last; none before a listing lands and once the source changes.
  const std::vector<std::string>& ListedModels() const { return listed_; }
  ServerProbeState ProbeState() const;
  std::vector<std::string> ServerOutputLines() const;
  void RefreshModels();
  // Applies a model list that landed since, as the pane's next frame would: a page that stands in for
  // the pane while it is not shown reads the model it will send with. Whether one had landed.
  bool TakeListedModels();
  base::Task<void> RunServerActionAsync(std::string model);
  void SyncModelPicker();

  // Options the composition sets.
  ChatInteractionMode Mode() const { return mode_; }
  void SetMode(ChatInteractionMode value) { Assign(mode_, value); }
  // Moves to the next mode and says what it now does above the composer.
  void CycleMode();
  static std::string ModeSentence(ChatInteractionMode mode, bool autoApproveReadOnly);
  bool AutoApproveReadOnly() const { return autoApproveReadOnly_; }
  void SetAutoApproveReadOnly(bool value) { Assign(autoApproveReadOnly_, value); }
  bool RememberApprovals() const { return rememberApprovals_; }
  void SetRememberApprovals(bool value) { Assign(rememberApprovals_, value); }
  bool ExpandActivityWhileRunning() const { return expandActivityWhileRunning_; }
  void SetExpandActivityWhileRunning(bool value) { Assign(expandActivityWhileRunning_, value); }
  bool ReduceMotion() const { return reduceMotion_; }
  void SetReduceMotion(bool value);
  const std::string& Placeholder() const { return placeholder_; }
  void SetPlaceholder(std::string value) { Assign(placeholder_, std::move(value)); }
  bool ShowDictate() const { return showDictate_; }
  void SetShowDictate(bool value) { Assign(showDictate_, value); }
  // The chord that sends: "enter" (Enter) or "cmdEnter" (Ctrl+Enter); the other one breaks the line,
  // as Shift+Enter always does. Anything else is "enter".
  const std::string& SendKey() const { return sendKey_; }
  void SetSendKey(const std::optional<std::string>& key);
  const std::optional<float>& ReadingWidth() const { return readingWidth_; }
  void SetReadingWidth(std::optional<float> value) { Assign(readingWidth_, value); }
  bool CanAttachImages() const { return canAttachImages_; }
  // The empty transcript's hint offers an image only where the account takes one.
  void SetCanAttachImages(bool value);
  static std::string EmptyHintText(bool canAttachImages);
  const std::string& AttachUnavailableReason() const { return attachUnavailableReason_; }
  void SetAttachUnavailableReason(std::string value) { Assign(attachUnavailableReason_, std::move(value)); }
  bool HasSavedSession() const { return hasSavedSession_; }
  void SetHasSavedSession(bool value) { Assign(hasSavedSession_, value); }
  const std::vector<ChatCommand>& Commands() const { return commands_; }
  void SetCommands(std::vector<ChatCommand> value) { Assign(commands_, std::move(value)); }
  // What the footer says of the agent the conversation goes on with, asked each frame; empty: nothing.
  using AgentCaptionFunction = std::function<std::string()>;
  const AgentCaptionFunction& AgentCaption() const { return agentCaption_; }
  void SetAgentCaption(AgentCaptionFunction value) { Assign(agentCaption_, std::move(value)); }
  const FoldersFunction& FoldersProvider() const { return foldersProvider_; }
  void SetFoldersProvider(FoldersFunction value) { Assign(foldersProvider_, std::move(value)); }
  const std::shared_ptr<FileStagedPromptStore>& StagedPrompts() const { return stagedStore_; }
  void SetStagedPrompts(std::shared_ptr<FileStagedPromptStore> store);
  const ChatDensity& Density() const { return density_; }
  void SetDensity(const ChatDensity& value);
  float FontScale() const { return fontScale_; }
  void SetFontScale(float value);
  bool ShowHeader() const { return showHeader_; }
  void SetShowHeader(bool value) { Assign(showHeader_, value); }
  bool ShowFooter() const { return showFooter_; }
  void SetShowFooter(bool value) { Assign(showFooter_, value); }
  const std::shared_ptr<base::TimeProvider>& Clock() const { return clock_; }
  void SetClock(std::shared_ptr<base::TimeProvider> value);
  // The code-wrap choice new Markdown segments start with.
  bool CodeWrap() const { return codeWrap_; }
  void SetCodeWrap(bool value) { Assign(codeWrap_, value); }

  base::Event<std::string> LinkActivated;
  base::Event<> SettingsRequested;
  base::Event<std::string> UnlinkFolderRequested;
  base::Event<> DictationPressed;
  base::Event<> DictationReleased;

  // Dictation.
  DictationState Dictation() const override { return dictation_; }
  void SetDictation(DictationState state) override;
  void ShowDictationNotice(const std::string& text) override;
  // A sentence for the user above the composer, where it covers none of the transcript; it goes on the
  // next send or after NoticeSeconds. One said while the chat is set up (its agent's model is not
  // offered) is meant for the message about to be sent: `pastNextSend` keeps it past that send.
  void ShowNotice(std::string text, bool pastNextSend = false);
  const std::optional<std::string>& Notice() const { return notice_; }
  void ClearNotice() {
    CheckDrawThread();
    notice_.reset();
    noticePastSend_ = false;
  }
  static constexpr float NoticeSeconds = 6;
  void AcceptDictation(const std::string& text, bool sendNow) override;

  // Attachments and folders.
  void AttachFromDialog();
  void SyncFolderBadges();

  // Find bar, command drawer and staged prompts.
  void RunFind(const std::string& query);
  void StepFind(int direction);
  void FocusMatch();
  const std::vector<int>& FindMatches() const { return findMatches_; }
  int FindIndex() const { return findIndex_; }
  std::vector<DrawerItem> MatchingCommands(const std::string& text);
  void ShowModelsCommand();
  void StageDraft();
  void RestoreStaged(int index);
  void RemoveStaged(int index);
  const std::vector<std::string>& Staged() const { return staged_; }

  // Lays out again whenever the transcript's rows moved; the reading column's width.
  float EffectiveColumnWidth(float available) const;
  void ShowImage(std::shared_ptr<const tirsane::gfx::Image> image);

  // Parts, for the owner and tests. Rows are built when first shown; this builds every one.
  const std::vector<std::shared_ptr<BubbleRow>>& Rows() const;
  std::size_t RowCount() const { return rows_.size(); }
  // The rows built so far, for the owner and tests: a loaded conversation builds only what it shows.
  std::size_t BuiltRowCount() const;
  const std::shared_ptr<BubbleRow>& StreamingRow() const { return streamingRow_; }
  const std::shared_ptr<tirsane::TextArea>& Composer() const { return composer_; }
  const std::shared_ptr<tirsane::ComboBox>& ModelPicker() const { return modelPicker_; }
  const std::shared_ptr<tirsane::Button>& StartButton() const { return start_; }
  const std::shared_ptr<tirsane::Button>& StageButton() const { return stage_; }
  const std::shared_ptr<tirsane::Button>& AddButton() const { return add_; }
  const std::shared_ptr<tirsane::Button>& LinkButton() const { return link_; }
  const std::shared_ptr<HoldButton>& DictateButton() const { return dictate_; }
  const std::shared_ptr<tirsane::Button>& SendButton() const { return send_; }
  const std::shared_ptr<tirsane::StackPanel>& FolderBadges() const { return badges_; }
  // The files the next send takes, by name, each with its remove button.
  const std::shared_ptr<tirsane::StackPanel>& PendingBadges() const { return pendingBadges_; }
  static constexpr float PendingRowHeight = 30;
  const std::shared_ptr<tirsane::HyperlinkButton>& StatusLink() const { return statusLink_; }
  const std::shared_ptr<tirsane::HyperlinkButton>& StagedLink() const { return stagedLink_; }
  const std::shared_ptr<tirsane::HyperlinkButton>& SettingsLink() const { return settingsLink_; }
  const std::shared_ptr<tirsane::HyperlinkButton>& ModeLink() const { return modeLink_; }
  const std::shared_ptr<tirsane::HyperlinkButton>& FindLink() const { return findLink_; }
  // The agent's caption; a press runs the "agents" command.
  const std::shared_ptr<tirsane::HyperlinkButton>& AgentLink() const { return agentLink_; }
  const std::shared_ptr<tirsane::Label>& FooterFigures() const { return figures_; }
  const std::shared_ptr<tirsane::TextBlock>& ServerOutput() const { return serverOutput_; }
  const std::shared_ptr<tirsane::TextBlock>& NoticeText() const { return noticeText_; }
  const std::shared_ptr<tirsane::TextBlock>& EmptyHint() const { return emptyHint_; }
  const std::shared_ptr<StickScrollView>& Transcript() const { return transcript_; }
  const std::shared_ptr<FindBar>& Find() const { return findBar_; }
  const std::shared_ptr<CommandDrawer>& Drawer() const { return commandDrawer_; }
  const std::shared_ptr<StagedDrawer>& StagedPanel() const { return stagedDrawer_; }
  const std::shared_ptr<Lightbox>& ImageView() const { return lightbox_; }
  bool FollowEnd() const { return followEnd_; }

  void Layout() override;
  void Draw(tirsane::gfx::Canvas& canvas) override;

  // What the pane shares with its background work (defined in its source).
  struct Shared;

 private:
  void AddRow(SharedMessage message, bool streaming);
  void PopRow();
  void ClearRows();
  // The row at an index, built from its message the first time it is asked for.
  BubbleRow& RowAt(std::size_t index);
  // Places and measures the rows the viewport shows, for the scroll offset; the host holds only those.
  void LayoutRows(tirsane::UiElement& host);
  bool PlaceVisibleRows(tirsane::UiElement& host);
  void ScrollRowIntoView(std::size_t index);
  void Decide(const std::shared_ptr<ChatApproval>& approval);
  // When the keys are inside `part`, which is going (a decided approval card, a removed badge), they go
  // to the composer, where the user works, rather than nowhere; ringed when they came by keyboard.
  void KeysBackFrom(const tirsane::UiElement* part);
  // Tab in the composer while an approval card waits: the keys go to its Approve button.
  bool TabToWaitingCard();
  void EndReply(std::string text, bool stopped, std::exception_ptr error);
  void RefreshFooter();
  void TakeHandovers();
  bool OnComposerKey(const tirsane::KeyEvent& e);
  bool OnDrawerKey(const tirsane::KeyEvent& e);
  bool OnCommandEnter();
  void OnComposerTextChanged(const std::string& text);
  void ApplyModelList(std::vector<std::string> names);
  void ChangeModel(std::string value);
  void RunCommand(const std::string& name);
  void OpenDrawer(std::vector<DrawerItem> items);
  void DismissDrawer();
  bool DrawerHasKeys() const;
  // Takes another pane's change to the shared store, if any.
  void SyncStaged();
  void SaveStaged();
  void LayoutHeader(const tirsane::gfx::Rect& b);
  // Lays the notice over the room the transcript keeps at its foot, above the composer.
  void LayoutNotice(const tirsane::gfx::Rect& b, float t, float inset);
  float LayoutTranscript(const tirsane::gfx::Rect& b, float top, float bottom, float inset);
  void LayoutComposer(const tirsane::gfx::Rect& b, float t, float inset);
  void LayoutFooter(const tirsane::gfx::Rect& b, float t, float inset);
  void LayoutOverlays(const tirsane::gfx::Rect& b, float t);
  void BuildChrome();

  std::shared_ptr<Shared> shared_;
  std::vector<SharedMessage> messages_;
  std::string model_;
  std::string systemPrompt_;
  Streamer streamer_;
  std::shared_ptr<base::CancellationTokenSource> cts_;
  std::shared_ptr<base::CancellationTokenSource> pictureDecodes_;
  std::shared_ptr<BubbleRow> streamingRow_;
  // The reply streamed so far; the shared buffer only holds what the next frame has yet to apply.
  std::string replyText_;
  std::optional<std::chrono::system_clock::time_point> replyStart_;
  std::chrono::milliseconds lastReplyElapsed_{0};
  std::size_t lastReplyChars_ = 0;
  std::vector<ChatImage> pendingImages_;
  // The names of pendingImages_ as they were attached; an image given without one is "image".
  std::vector<std::string> pendingImageNames_;
  std::vector<PendingDocument> pendingDocuments_;
  ModelSourceFunction modelSource_;
  std::vector<std::string> listed_;
  AgentCaptionFunction agentCaption_;
  std::shared_ptr<IModelServerControl> serverControl_;
  std::string serverLabel_;
  std::optional<base::Task<void>> listing_;
  // The last file Add asked for: the next one lands after it.
  base::Task<void> lastPick_ = base::Task<void>::CompletedTask();

  ChatInteractionMode mode_ = ChatInteractionMode::Manual;
  bool autoApproveReadOnly_ = true;
  bool rememberApprovals_ = false;
  bool expandActivityWhileRunning_ = true;
  bool reduceMotion_ = false;
  std::string placeholder_ = "Ask anything…";
  bool showDictate_ = true;
  std::string sendKey_ = "enter";
  std::optional<float> readingWidth_ = 720.0f;
  bool canAttachImages_ = false;
  std::string attachUnavailableReason_;
  bool hasSavedSession_ = false;
  std::vector<ChatCommand> commands_;
  FoldersFunction foldersProvider_;
  std::shared_ptr<FileStagedPromptStore> stagedStore_;
  ChatDensity density_;
  float fontScale_ = 1;
  bool showHeader_ = true;
  bool showFooter_ = true;
  bool hasModelServer_ = true;
  std::shared_ptr<base::TimeProvider> clock_;
  bool codeWrap_ = false;
  DictationState dictation_ = DictationState::Idle;
  std::optional<std::string> dictationNotice_;
  std::optional<std::string> notice_;
  bool noticePastSend_ = false;
  float noticeLeft_ = 0;
  // Indexes into messages_ of the pane's notices, ascending.
  std::vector<std::size_t> notices_;
  bool followEnd_ = true;
  // What the badges beside the composer were built for: the linked folders and the pending attachments.
  std::optional<std::string> folderKey_;

  std::vector<int> findMatches_;
  int findIndex_ = -1;
  std::vector<std::string> staged_;
  std::uint64_t stagedRevision_ = 0;

  // One entry per row; null for a loaded message whose row was not needed yet.
  mutable std::vector<std::shared_ptr<BubbleRow>> rows_;
  TranscriptMetrics metrics_;
  int highlightedRow_ = -1;
  // The width rows were measured at, the top padding and the height scrolled through, as last laid out.
  float rowWidth_ = 0;
  float rowInset_ = 0;
  double paddingTop_ = 0;
  double extent_ = 0;
  // Room kept below the last row for the notice card, and kept after the notice goes until the
  // transcript's rows next change: the notice's going must not move the text a click may be aimed at.
  float footReserve_ = 0;
  // The rows' total height the reserve was last kept for.
  double reservedTotal_ = 0;
  std::shared_ptr<tirsane::ComboBox> modelPicker_;
  std::shared_ptr<tirsane::Button> start_;
  std::shared_ptr<tirsane::TextBlock> serverOutput_;
  std::shared_ptr<tirsane::Card> noticeCard_;
  std::shared_ptr<tirsane::TextBlock> noticeText_;
  std::shared_ptr<StickScrollView> transcript_;
  std::shared_ptr<tirsane::detail::ItemsHost> host_;
  std::shared_ptr<tirsane::TextBlock> emptyHint_;
  std::shared_ptr<tirsane::Button> stage_;
  std::shared_ptr<tirsane::Button> add_;
  std::shared_ptr<tirsane::Button> link_;
  std::shared_ptr<HoldButton> dictate_;
  std::shared_ptr<tirsane::StackPanel> badges_;
  std::shared_ptr<tirsane::StackPanel> pendingBadges_;
  std::shared_ptr<tirsane::TextArea> composer_;
  std::shared_ptr<tirsane::Button> send_;
  std::shared_ptr<tirsane::HyperlinkButton> statusLink_;
  std::shared_ptr<tirsane::HyperlinkButton> stagedLink_;
  std::shared_ptr<tirsane::HyperlinkButton> settingsLink_;
  std::shared_ptr<tirsane::HyperlinkButton> modeLink_;
  std::shared_ptr<tirsane::HyperlinkButton> findLink_;
  std::shared_ptr<tirsane::HyperlinkButton> agentLink_;
  std::shared_ptr<tirsane::Label> figures_;
  std::shared_ptr<StagedDrawer> stagedDrawer_;
  std::shared_ptr<CommandDrawer> commandDrawer_;
  // The approval card that waits for an answer, which Tab from the composer reaches at once.
  std::weak_ptr<ApprovalView> waitingCard_;
  std::shared_ptr<FindBar> findBar_;
  std::shared_ptr<Lightbox> lightbox_;
};

}  // namespace modules::chat
