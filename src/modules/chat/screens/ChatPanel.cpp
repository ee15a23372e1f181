/*
 * Runs the conversation behind the chat pane: sending, streaming a reply, settling approvals,
 * listing models and starting a server. Send starts PumpReply on a pool task, which fills the
 * buffers in Shared under their gate and raises the dirty flag; Flush, called from Update, empties
 * them on the draw thread and passes the finished text to EndReply, which makes it a message.
 * Listings and server output return through Shared too, by way of TakeHandovers. An index means
 * the same entry in rows_, metrics_ and messages_, except that a streaming reply has its row
 * before it has a message.
 */
#include "modules/chat/screens/ChatPanel.h"

#include <algorithm>
#include <atomic>
#include <deque>
#include <iterator>
#include <mutex>
#include <set>
#include <utility>
#include <variant>

#include "base/ErrorSentence.h"
#include "base/Exceptions.h"
#include "base/Text.h"
#include "base/ThreadPool.h"
#include "base/TimeProvider.h"
#include "modules/chat/contracts/ChatApproval.h"
#include "modules/chat/contracts/IModelServerControl.h"
#include "modules/chat/screens/ApprovalView.h"
#include "modules/chat/screens/BubbleRow.h"
#include "modules/chat/screens/ChatActivityBlock.h"
#include "modules/chat/screens/StickScrollView.h"
#include "tirsane/animation/FrameRequests.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/data/detail/ItemsHost.h"
#include "tirsane/editor/TextArea.h"

namespace modules::chat {

// What the pane shares with its background work: the delta buffer behind its gate, the remembered
// approvals, the server output lines and the hand-overs of listings. Held by pointer so that work
// still running after the pane is gone writes into something alive.
struct ChatPanel::Shared {
  using Event = std::variant<ChatToolEvent, std::shared_ptr<ChatApproval>>;

  // Guards the four fields below it. Text, events, end and error are read together under it, so a
  // reader that sees finished also holds the last text.
  std::mutex gate;
  std::string pendingText;
  std::vector<Event> pendingEvents;
  bool finished = false;
  std::exception_ptr error;
  // Lets Flush skip the gate on a frame with nothing new. It is raised after the data is in place
  // and cleared before the data is read.
  std::atomic<bool> dirty{false};

  // A lock of its own, because approvals are remembered on a pool thread while the draw thread may
  // be asking about another one.
  std::mutex rememberedLock;
  std::set<std::string> remembered;

  std::mutex outputLock;
  std::deque<std::string> outputLines;
  bool outputChanged = false;
  std::atomic<int> probe{static_cast<int>(ServerProbeState::Unknown)};

  std::mutex handoverLock;
  std::optional<std::vector<std::string>> models;
  // Counts the model sources set: a listing that ends after the source changed (the account switched
  // while it was out) lists another server's models and is dropped, probe and all.
  std::atomic<int> sourceGeneration{0};
  // The models command's answer: the names, or nothing when the listing failed.
  std::optional<std::optional<std::vector<std::string>>> drawerModels;

  // Keeps the newest six lines: after eight calls, lines three to eight remain. The lock is
  // released before the frame is requested.
  void AppendOutput(std::string line) {
    {
      std::lock_guard lock(outputLock);
      outputLines.push_back(std::move(line));
      while (outputLines.size() > 6) outputLines.pop_front();
      outputChanged = true;
    }
    tirsane::FrameRequests::Next();
  }
};

namespace {

// The parameters are taken by value so that the coroutine's own frame keeps them alive across each
// suspension, whatever becomes of the lambda that started it. Failures are stored for the draw
// thread rather than thrown out of the task.
base::Task<void> PumpReply(std::shared_ptr<ChatPanel::Shared> shared, Streamer streamer, ChatRequest request,
                           base::CancellationToken token) {
  try {
    auto stream = streamer(std::move(request), token);
    stream.WithCancellation(token);
    while (co_await stream.MoveNextAsync()) {
      const ChatDelta& delta = stream.Current();
      {
        // The delta is only a reference to the stream's current item, so what is needed from it is
        // copied out before the loop asks for the next one.
        std::lock_guard lock(shared->gate);
        if (delta.TextDelta && !delta.TextDelta->empty()) shared->pendingText += *delta.TextDelta;
        if (delta.Tool) shared->pendingEvents.emplace_back(*delta.Tool);
        if (delta.Approval) shared->pendingEvents.emplace_back(delta.Approval);
      }
      // Raised after the gate is released, so a frame that sees the flag finds the delta already
      // in the buffer.
      shared->dirty.store(true, std::memory_order_release);
      tirsane::FrameRequests::Next();
    }
    std::lock_guard lock(shared->gate);
    shared->finished = true;
  } catch (const base::OperationCanceledException&) {
    std::lock_guard lock(shared->gate);
    // A cancelled stream ends like a complete one, without an error; Flush tells the two apart by
    // asking the token source.
    shared->finished = true;
  } catch (...) {
    std::lock_guard lock(shared->gate);
    // The text received before the failure stays in pendingText, so the frame that reports the
    // error still applies it first.
    shared->error = std::current_exception();
    shared->finished = true;
  }
  shared->dirty.store(true, std::memory_order_release);
  tirsane::FrameRequests::Next();
}

base::Task<void> ListModels(std::shared_ptr<ChatPanel::Shared> shared,
                            ChatPanel::ModelSourceFunction source) {
  // Remembered before the source is called and compared when it ends. If it read 3 here and
  // SetModelSource has since made it 4, the answer belongs to the earlier source and is ignored.
  const int generation = shared->sourceGeneration.load();
  try {
    auto listing = source(base::CancellationToken());
    std::vector<std::string> names = co_await std::move(listing);
    bool current = false;
    {
      std::lock_guard lock(shared->handoverLock);
      // Compared under the lock SetModelSource holds while it raises the count and empties models,
      // so names from an old source cannot be stored after that reset.
      current = shared->sourceGeneration.load() == generation;
      if (current) shared->models = std::move(names);
    }
    if (current) {
      shared->probe.store(static_cast<int>(ServerProbeState::Online));
      tirsane::FrameRequests::Next();
    }
  } catch (...) {
    if (shared->sourceGeneration.load() == generation) {
      shared->probe.store(static_cast<int>(ServerProbeState::Offline));
      tirsane::FrameRequests::Next();
    }
  }
}

// Unlike ListModels, this leaves the probe state and the model picker's list alone: its answer
// goes only to the command drawer, and a failure is an answer too.
base::Task<void> ListModelsForDrawer(std::shared_ptr<ChatPanel::Shared> shared,
                                     ChatPanel::ModelSourceFunction source) {
  std::optional<std::vector<std::string>> names;
  try {
    auto listing = source(base::CancellationToken());
    std::vector<std::string> listed = co_await std::move(listing);
    names = std::move(listed);
  } catch (...) {
    names.reset();
  }
  std::lock_guard lock(shared->handoverLock);
  // Storing an empty names still fills the outer optional. TakeHandovers therefore sees that the
  // command has ended and reads the missing inner value as a failed listing.
  shared->drawerModels = std::move(names);
}

}  // namespace

ChatPanel::ChatPanel()
    : shared_(std::make_shared<Shared>()),
      pictureDecodes_(std::make_shared<base::CancellationTokenSource>()),
      clock_(base::TimeProvider::System()) {
  // The literal values serve only when no preset is found under that name.
  density_ = ChatDensity::Preset("Comfortable").value_or(ChatDensity{1.55f, 10, 6, 18});
  BuildChrome();
}

ChatPanel::~ChatPanel() {
  // A reply still streaming stops: nothing will read its buffer any more.
  if (cts_) cts_->Cancel();
  host_->Detach();
}

// A null clock puts the system clock back, so clock_ can be used without a check.
void ChatPanel::SetClock(std::shared_ptr<base::TimeProvider> value) {
  CheckDrawThread();
  clock_ = value ? std::move(value) : base::TimeProvider::System();
}

// Adds the height estimate and the row together, since both are looked up by the same index. The
// caller puts the message into messages_ itself; for a streaming reply that waits until EndReply.
void ChatPanel::AddRow(SharedMessage message, bool streaming) {
  metrics_.Append(TranscriptMetrics::Estimate(*message, rowWidth_, fontScale_, density_));
  auto row = std::make_shared<BubbleRow>(this, std::move(message), streaming);
  rows_.push_back(row);
  if (streaming) streamingRow_ = row;
}

// Needs at least one row. A null entry was never built, so the host has no child to remove for it,
// but its estimate still has to go.
void ChatPanel::PopRow() {
  if (rows_.back()) host_->RemoveChild(rows_.back().get());
  rows_.pop_back();
  metrics_.PopBack();
}

void ChatPanel::ClearRows() {
  rows_.clear();
  metrics_.Clear();
  host_->ClearChildren();
  streamingRow_.reset();
  // The highlight and the find matches are row indexes, so they mean nothing once the rows are
  // gone.
  highlightedRow_ = -1;
  findMatches_.clear();
  findIndex_ = -1;
}

BubbleRow& ChatPanel::RowAt(std::size_t index) {
  auto& row = rows_[index];
  if (!row) {
    // Only loaded messages wait to be built, and they stand at their own index.
    row = std::make_shared<BubbleRow>(this, messages_[index], false);
    // The highlight may have been set while this row was still null, so it is applied when the row
    // is built.
    row->SetHighlighted(static_cast<int>(index) == highlightedRow_);
  }
  return *row;
}

const std::vector<std::shared_ptr<BubbleRow>>& ChatPanel::Rows() const {
  // Building a row on demand changes only the cache of rows, which is why a const accessor may do
  // it.
  auto* self = const_cast<ChatPanel*>(this);
  for (std::size_t i = 0; i < rows_.size(); ++i) self->RowAt(i);
  return rows_;
}

std::size_t ChatPanel::BuiltRowCount() const {
  return static_cast<std::size_t>(std::count_if(rows_.begin(), rows_.end(), [](const auto& r) { return r; }));
}

void ChatPanel::Send(const std::string& text) {
  CheckDrawThread();
  if (cts_ || base::IsBlank(text)) return;
  // The flag spares a notice for one send only: exchange clears it here, so the send after that
  // removes the notice.
  if (!std::exchange(noticePastSend_, false)) notice_.reset();
  base::wire::List<ChatImage> images;
  if (!pendingImages_.empty()) images = base::wire::MakeList(std::move(pendingImages_));
  pendingImages_.clear();
  pendingImageNames_.clear();

  std::string body = base::Trim(text);
  // Documents travel inside the message text, each as its name followed by a fenced block, so they
  // are part of what is saved and of what Retry sends again.
  for (const auto& document : pendingDocuments_) {
    body += "\n\n`" + document.Name + "`:\n```\n" + document.Content + "\n```";
  }
  pendingDocuments_.clear();

  auto user = std::make_shared<const ChatMessage>(ChatMessage{ChatRole::User, std::move(body), images});
  messages_.push_back(user);
  AddRow(std::move(user), false);

  if (!streamer_) {
    auto canned = std::make_shared<const ChatMessage>(ChatMessage{
        ChatRole::Assistant,
        "*No model connected — add or activate an account in Chat › Settings › Accounts.*", nullptr});
    // Taken before the push, so it is the index the notice is about to get. On a first send the
    // user's message is 0 and the notice is 1, and Conversation() then returns the user's message
    // alone.
    notices_.push_back(messages_.size());
    messages_.push_back(canned);
    AddRow(std::move(canned), false);
    followEnd_ = true;
    // The chat is kept for the user's message; the notice is the pane's, never saved as a reply.
    if (MessageCompleted.HasSubscribers()) MessageCompleted.Invoke(ChatMessage(*messages_.back()));
    return;
  }

  std::vector<ChatMessage> sent;
  if (!base::IsBlank(systemPrompt_)) sent.push_back({ChatRole::System, systemPrompt_, nullptr});
  // The user's message is already in messages_, so it closes the request. The system prompt is
  // added to the request only and does not appear in the transcript.
  std::vector<ChatMessage> said = Conversation();
  sent.insert(sent.end(), std::make_move_iterator(said.begin()), std::make_move_iterator(said.end()));
  ChatRequest request{model_, base::wire::MakeList(std::move(sent))};

  replyStart_ = clock_->GetUtcNow();
  // This row has no entry in messages_ until EndReply adds one. Until then the last message is the
  // user's.
  AddRow(std::make_shared<const ChatMessage>(ChatMessage{ChatRole::Assistant, "", nullptr}), true);
  followEnd_ = true;
  {
    // Shared outlives each reply, so what the previous one left, its finished mark and error
    // included, is cleared before the new task can write.
    std::lock_guard lock(shared_->gate);
    shared_->pendingText.clear();
    shared_->pendingEvents.clear();
    shared_->finished = false;
    shared_->error = nullptr;
  }
  replyText_.clear();
  cts_ = std::make_shared<base::CancellationTokenSource>();
  auto token = cts_->Token();
  base::Task<void> task = base::Run([shared = shared_, streamer = streamer_, request = std::move(request),
                                     token] { return PumpReply(shared, streamer, request, token); });
  Working.Invoke(task);
}

void ChatPanel::SendFromComposer() {
  CheckDrawThread();
  std::string text = composer_->Text();
  if (base::IsBlank(text) || OnCommandEnter()) return;
  composer_->SetText({});
  Send(text);
}

void ChatPanel::Stop() {
  CheckDrawThread();
  if (cts_) cts_->Cancel();
}

base::CancellationToken ChatPanel::PictureDecodes() const {
  return pictureDecodes_->Token();
}

void ChatPanel::StopForClose() {
  CheckDrawThread();
  // Comes before the early return, so the pictures stop even when no reply is streaming.
  pictureDecodes_->Cancel();
  if (!cts_ || !streamingRow_) return;
  cts_->Cancel();
  // What the reply's thread handed over and no frame took yet.
  std::string fresh;
  {
    std::lock_guard lock(shared_->gate);
    fresh.swap(shared_->pendingText);
    shared_->pendingEvents.clear();
  }
  replyText_ += fresh;
  // Ends the reply without waiting for its task. The streaming row is gone afterwards, so a later
  // Flush drops whatever that task still delivers.
  EndReply(std::move(replyText_), true, nullptr);
}

std::chrono::milliseconds ChatPanel::ReplyElapsed() const {
  if (!replyStart_) return std::chrono::milliseconds(0);
  // The wall clock can be set back during a reply; the elapsed time then reads zero instead of
  // going negative.
  return std::max(std::chrono::milliseconds(0),
                  std::chrono::duration_cast<std::chrono::milliseconds>(clock_->GetUtcNow() - *replyStart_));
}

std::vector<ChatMessage> ChatPanel::Conversation() const {
  std::vector<ChatMessage> said;
  said.reserve(messages_.size());
  // Walks the notices alongside the messages in a single pass, which works because their indexes
  // are ascending.
  auto notice = notices_.begin();
  for (std::size_t i = 0; i < messages_.size(); ++i) {
    if (notice != notices_.end() && *notice == i) {
      ++notice;
      continue;
    }
    said.push_back(*messages_[i]);
  }
  return said;
}

void ChatPanel::Retry() {
  CheckDrawThread();
  const std::size_t n = messages_.size();
  // Only a user message followed by an answer can be retried. While a reply streams, the last
  // message is the user's, so this check also refuses a retry then.
  if (n < 2 || messages_[n - 1]->Role != ChatRole::Assistant || messages_[n - 2]->Role != ChatRole::User)
    return;
  // Copied because the resize below may release the message. Send then adds the question again as
  // a new message, with a new row.
  std::string text = messages_[n - 2]->Text;
  messages_.resize(n - 2);
  std::erase_if(notices_, [&](std::size_t i) { return i >= messages_.size(); });
  if (rows_.size() > 1) {
    PopRow();
    PopRow();
  }
  Send(text);
}

void ChatPanel::LoadTranscript(const std::vector<ChatMessage>& messages) {
  CheckDrawThread();
  std::vector<SharedMessage> shared;
  shared.reserve(messages.size());
  for (const auto& message : messages) shared.push_back(std::make_shared<const ChatMessage>(message));
  LoadSharedTranscript(std::move(shared));
}

void ChatPanel::LoadSharedTranscript(std::vector<SharedMessage> messages) {
  CheckDrawThread();
  // Replacing the messages under a running reply would leave its row and its coming message
  // without their place, so the load is ignored.
  if (cts_) return;
  messages_.clear();
  notices_.clear();
  ClearRows();
  {
    std::lock_guard lock(shared_->rememberedLock);
    // Remembered approvals hold for one conversation; the next one asks again.
    shared_->remembered.clear();
  }
  codeWrap_ = false;
  // The last reply's figures were the conversation's that is leaving: a new or another chat has none yet.
  lastReplyElapsed_ = std::chrono::milliseconds(0);
  lastReplyChars_ = 0;
  // No row is built here: the layout builds and measures those it shows, the rest stand at an estimate.
  messages_ = std::move(messages);
  rows_.resize(messages_.size());
  for (const auto& message : messages_)
    metrics_.Append(TranscriptMetrics::Estimate(*message, rowWidth_, fontScale_, density_));
  followEnd_ = true;
}

void ChatPanel::Update(float elapsedSeconds) {
  if (notice_) {
    noticeLeft_ -= elapsedSeconds;
    if (noticeLeft_ <= 0)
      notice_.reset();
    else
      tirsane::FrameRequests::Within(noticeLeft_);
  }
  Flush();
  tirsane::Panel::Update(elapsedSeconds);
}

// Hand-overs and the footer are refreshed on each call, before the dirty check, since they can
// change while no reply is streaming.
void ChatPanel::Flush() {
  CheckDrawThread();
  TakeHandovers();
  SyncStaged();
  RefreshFooter();
  SyncFolderBadges();

  // The flag is cleared before the buffers are taken. A delta that arrives in between raises it
  // again, so at worst the next frame finds nothing new; clearing it afterwards could lose that
  // delta's signal.
  if (!shared_->dirty.exchange(false, std::memory_order_acq_rel)) return;
  // Only what arrived since the last frame crosses the gate: copying the whole reply every frame
  // would make each frame of a long answer costlier than the one before.
  std::string fresh;
  bool finished;
  std::exception_ptr error;
  std::vector<Shared::Event> events;
  {
    std::lock_guard lock(shared_->gate);
    fresh.swap(shared_->pendingText);
    finished = shared_->finished;
    error = shared_->error;
    events.swap(shared_->pendingEvents);
  }
  // The reply was already ended, so what was just taken from the buffers is dropped.
  if (!streamingRow_) return;
  auto row = streamingRow_;
  if (!fresh.empty()) {
    row->ApplyText(fresh);
    replyText_ += fresh;
  }
  for (auto& event : events) {
    if (auto* tool = std::get_if<ChatToolEvent>(&event)) {
      if (!row->HasBody()) continue;
      row->SetWaiting(false);
      row->TrackActivity(*tool);
      if (!row->ActivityReplacedLines()) row->ApplyToolLine(*tool);
      row->ShowToolImage(*tool);
    } else {
      auto& approval = std::get<std::shared_ptr<ChatApproval>>(event);
      // Decided before the card is made, so an approval the mode settles by itself does not become
      // the waiting card.
      Decide(approval);
      if (auto card = row->ApplyApproval(approval)) {
        // The handler holds the card weakly, because the card owns the handler and a strong
        // pointer would keep both alive for good.
        card->Answered.Subscribe([this, weak = std::weak_ptr<ApprovalView>(card)] {
          CheckDrawThread();
          KeysBackFrom(weak.lock().get());
        });
        if (!approval->Decided()) waitingCard_ = card;
      }
    }
  }
  if (!finished) return;
  // Reached only after the last text and events are applied. Whether the reply was stopped is read
  // here, before EndReply lets go of the token source.
  EndReply(std::move(replyText_), cts_ && cts_->IsCancellationRequested(), error);
}

void ChatPanel::EndReply(std::string text, bool stopped, std::exception_ptr error) {
  auto row = streamingRow_;
  // Cleared first, so that IsStreaming() is already false when the handlers run at the end and one
  // of them may call Send.
  cts_.reset();
  streamingRow_.reset();
  if (!error) {
    row->CompleteStreaming(stopped);
  } else {
    row->ShowError(base::ErrorSentence::Of(error), [this] {
      CheckDrawThread();
      Retry();
    });
  }
  if (replyStart_) {
    lastReplyElapsed_ = ReplyElapsed();
    // Counted in bytes before any suffix is added: "Hello" that was stopped counts 5, though the
    // message becomes "Hello (stopped)".
    lastReplyChars_ = text.size();
    replyStart_.reset();
  }
  // The reply moves into the conversation rather than being copied: a long answer's last frame would
  // otherwise pay for the whole text several times over.
  if (error) {
    if (!text.empty()) text += "\n\n";
    text += "(error: " + base::ErrorSentence::Of(error) + ")";
  } else if (stopped) {
    text += " (stopped)";
  }
  messages_.push_back(
      std::make_shared<const ChatMessage>(ChatMessage{ChatRole::Assistant, std::move(text), nullptr}));
  // Handlers get their own copy: one of them may send again and move the conversation's storage.
  if (MessageCompleted.HasSubscribers()) MessageCompleted.Invoke(ChatMessage(*messages_.back()));
}

// Settles an approval by the pane's mode, or leaves it open for its card. Plan denies everything.
// Auto approves unless the question contains "destructive" in any case; such a question falls
// through to the remembered answers. Manual approves by itself only read-only questions, and only
// when that option is on.
void ChatPanel::Decide(const std::shared_ptr<ChatApproval>& approval) {
  const std::string& question = approval->Question();
  const auto ignoreCase = base::StringComparison::OrdinalIgnoreCase;
  if (mode_ == ChatInteractionMode::Plan) {
    approval->Deny();
    return;
  }
  if (mode_ == ChatInteractionMode::Auto && !base::Contains(question, "DESTRUCTIVE", ignoreCase)) {
    approval->Approve();
    return;
  }
  if (mode_ == ChatInteractionMode::Manual && autoApproveReadOnly_ &&
      base::Contains(question, "read-only", ignoreCase)) {
    approval->Approve();
    return;
  }
  if (!rememberApprovals_) return;
  {
    std::lock_guard lock(shared_->rememberedLock);
    // The whole question text is the key, so the same action worded differently is asked about
    // again.
    if (shared_->remembered.count(question)) approval->Approve();
  }
  if (approval->Decided()) return;
  // Remembered off the render thread: the answer may come from the card's button or from elsewhere.
  approval->Decision().OnCompleted([shared = shared_, approval] {
    base::ThreadPool::QueueUserWorkItem([shared, approval] {
      // Only a yes is remembered; a denied question comes up again the next time.
      if (!approval->Approved()) return;
      std::lock_guard lock(shared->rememberedLock);
      shared->remembered.insert(approval->Question());
    });
  });
}

bool ChatPanel::RemembersApproval(const std::string& question) const {
  std::lock_guard lock(shared_->rememberedLock);
  return shared_->remembered.count(question) > 0;
}

ServerProbeState ChatPanel::ProbeState() const {
  return static_cast<ServerProbeState>(shared_->probe.load());
}

std::vector<std::string> ChatPanel::ServerOutputLines() const {
  std::lock_guard lock(shared_->outputLock);
  return {shared_->outputLines.begin(), shared_->outputLines.end()};
}

void ChatPanel::SetModelSource(ModelSourceFunction value) {
  CheckDrawThread();
  {
    std::lock_guard lock(shared_->handoverLock);
    // Raising the count and dropping a list not yet taken happen under one lock, so neither a
    // finished nor a running listing of the old source can fill listed_ afterwards.
    ++shared_->sourceGeneration;
    shared_->models.reset();
  }
  modelSource_ = std::move(value);
  listed_.clear();
}

void ChatPanel::SetServerControl(std::shared_ptr<IModelServerControl> value) {
  CheckDrawThread();
  serverControl_ = std::move(value);
  start_->SetIsEnabled(serverControl_ != nullptr);
  start_->SetTooltip(serverControl_ ? "Start the model server for the chosen model"
                                    : "No server to start here: this account's server runs on its own");
}

void ChatPanel::RefreshModels() {
  CheckDrawThread();
  if (!modelSource_) return;
  listing_ = base::Run([shared = shared_, source = modelSource_] { return ListModels(shared, source); });
}

// Runs the server action and follows it through the probe: Starting at once, then Online for a
// result of 0 and Offline for any other result or an exception, whose sentence joins the output
// lines. The output callback holds Shared, not the pane.
base::Task<void> ChatPanel::RunServerActionAsync(std::string model) {
  CheckDrawThread();
  if (!serverControl_) co_return;
  auto shared = shared_;
  shared->probe.store(static_cast<int>(ServerProbeState::Starting));
  tirsane::FrameRequests::Next();
  {
    std::lock_guard lock(shared->outputLock);
    shared->outputLines.clear();
    shared->outputChanged = true;
  }
  try {
    auto run = serverControl_->RunAsync(
        std::move(model), [shared](std::string line) { shared->AppendOutput(std::move(line)); },
        base::CancellationToken());
    const int result = co_await std::move(run);
    shared->probe.store(static_cast<int>(result == 0 ? ServerProbeState::Online : ServerProbeState::Offline));
    tirsane::FrameRequests::Next();
  } catch (const std::exception&) {
    shared->probe.store(static_cast<int>(ServerProbeState::Offline));
    tirsane::FrameRequests::Next();
    shared->AppendOutput(base::ErrorSentence::Of(std::current_exception()));
    co_return;
  }
  // Also reached after a nonzero result. If the source then lists its models, ListModels sets the
  // probe back to Online.
  RefreshModels();
}

bool ChatPanel::TakeListedModels() {
  CheckDrawThread();
  std::optional<std::vector<std::string>> models;
  {
    std::lock_guard lock(shared_->handoverLock);
    // Swapping leaves the slot empty, so a listing is applied once, whether a frame or another
    // caller takes it. An empty list still counts as one that landed.
    models.swap(shared_->models);
  }
  if (!models) return false;
  ApplyModelList(std::move(*models));
  return true;
}

void ChatPanel::TakeHandovers() {
  TakeListedModels();
  std::optional<std::optional<std::vector<std::string>>> drawer;
  {
    std::lock_guard lock(shared_->handoverLock);
    drawer.swap(shared_->drawerModels);
  }
  {
    std::lock_guard lock(shared_->outputLock);
    if (shared_->outputChanged) {
      shared_->outputChanged = false;
      std::vector<std::string> lines(shared_->outputLines.begin(), shared_->outputLines.end());
      serverOutput_->SetText(base::Join("\n", lines));
    }
  }
  // The outer optional says whether the command's answer has arrived, the inner one whether the
  // listing succeeded: no outer value means there is nothing to open yet.
  if (!drawer) return;
  std::vector<DrawerItem> items;
  if (!*drawer) {
    items.push_back({"Could not list models — is the server up?", [this] {
                       CheckDrawThread();
                       OpenDrawer({});
                     }});
  } else {
    for (const auto& name : **drawer) {
      // The name is captured by value, since the list it comes from is gone by the time the row is
      // chosen.
      items.push_back({name, [this, name] {
                         CheckDrawThread();
                         if (model_ != name) {
                           ChangeModel(name);
                           SyncModelPicker();
                         }
                         OpenDrawer({});
                       }});
    }
  }
  OpenDrawer(std::move(items));
}

void ChatPanel::ShowModelsCommand() {
  CheckDrawThread();
  if (!modelSource_) {
    OpenDrawer({{"No model source connected", [this] {
                   CheckDrawThread();
                   OpenDrawer({});
                 }}});
    return;
  }
  auto task =
      base::Run([shared = shared_, source = modelSource_] { return ListModelsForDrawer(shared, source); });
  Working.Invoke(task);
}

}  // namespace modules::chat
