/*
 * Saves a running conversation after its replies and can fetch the first listed one from a store.
 * The first recording creates a session and remembers it; later ones reload that session by its
 * id, replace its transcript and save it again. The remembered session therefore decides whether a
 * recording starts a new conversation or continues one.
 */
#include "modules/chat/contracts/ChatSessionRecorder.h"

#include "base/DateTimeOffset.h"
#include "base/Exceptions.h"
#include "modules/chat/contracts/IChatStore.h"
#include "modules/chat/contracts/StoredRecords.h"

namespace modules::chat {

ChatSessionRecorder::ChatSessionRecorder(std::shared_ptr<IChatStore> store,
                                         std::shared_ptr<base::TimeProvider> clock)
    : store_(std::move(store)), clock_(std::move(clock)) {
  if (!clock_) clock_ = base::TimeProvider::System();
}

base::Task<> ChatSessionRecorder::RecordAsync(std::string model, std::vector<ChatMessage> transcript,
                                              base::CancellationToken cancellation) {
  if (transcript.empty()) co_return;
  // The clock is read once, so a new session's created and updated times are equal.
  const base::DateTime now = clock_->UtcNow();
  ChatSessionData next;
  if (current_) {
    // What was changed in the store since the last reply (a linked folder, a new title) is kept: the
    // transcript goes onto the stored copy. One that cannot be read, or is gone, leaves the recorder's.
    ChatSessionData base = *current_;
    try {
      auto loading = store_->LoadSessionAsync(TextOf(current_->Id), cancellation);
      if (std::optional<ChatSessionData> stored = co_await std::move(loading)) base = std::move(*stored);
    } catch (const base::OperationCanceledException&) {
      throw;
    } catch (const std::exception&) {
    }
    next = base.WithTranscript(transcript, now);
    next.Model = std::move(model);
  } else {
    next = ChatSessionData::Create(NewRecordId(), std::move(model), transcript, now);
    // The project is applied only on creation; later recordings keep whatever project the stored
    // copy names.
    next.ProjectId = projectId_;
  }
  // The session is remembered before the save, so if saving fails the next recording reuses the
  // same id.
  current_ = next.WithAgent(agentId_, now);
  auto saving = store_->SaveSessionAsync(*current_, cancellation);
  co_await std::move(saving);
}

base::Task<std::optional<ChatSessionData>> ChatSessionRecorder::LoadLatestAsync(
    std::shared_ptr<IChatStore> store, base::CancellationToken cancellation) {
  auto listing = store->ListSessionsAsync(cancellation);
  const auto headers = co_await std::move(listing);
  if (!headers || headers->empty()) co_return std::nullopt;
  // The first header is taken as the latest, which relies on the store listing its newest session
  // first.
  auto loading = store->LoadSessionAsync(TextOf(headers->front().Id), cancellation);
  auto latest = co_await std::move(loading);
  co_return latest;
}

}  // namespace modules::chat
