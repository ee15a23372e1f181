/*
 * Puts a documentation lookup in front of another streamer. Wrap returns a streamer that runs
 * Stream for each request; Stream looks up the last user message through SafelyAsync, turns hits
 * into a system message with BuildContext and InsertContext, and then passes the inner streamer's
 * deltas on unchanged. Without hits the request goes through as it came.
 */
#include "modules/chat/contracts/RagGrounding.h"

#include "base/Text.h"

namespace modules::chat {
namespace {

// The result points into the caller's span, which InsertContext relies on to work out an index;
// null when no message is from the user.
const ChatMessage* LastUser(std::span<const ChatMessage> messages) {
  for (auto it = messages.rbegin(); it != messages.rend(); ++it)
    if (it->Role == ChatRole::User) return &*it;
  return nullptr;
}

}  // namespace

Streamer RagGrounding::Wrap(Retrieval retrieval, Streamer inner) {
  return [retrieval = std::move(retrieval), inner = std::move(inner)](ChatRequest request,
                                                                      base::CancellationToken token) {
    // Both functions are copied into the coroutine, so a running stream does not depend on this
    // lambda staying alive.
    return Stream(retrieval, inner, std::move(request), std::move(token));
  };
}

base::AsyncGenerator<ChatDelta> RagGrounding::Stream(Retrieval retrieval, Streamer inner, ChatRequest request,
                                                     [[maybe_unused]] base::CancellationToken token) {
  // The call's token, linked with the consumer's.
  const base::CancellationToken stop = co_await base::EnumeratorCancellation;
  // A view into the request's own list: it must be read before the request is replaced or moved
  // below.
  std::span<const ChatMessage> messages;
  if (request.Messages) messages = *request.Messages;
  const ChatMessage* user = LastUser(messages);
  base::Task<std::vector<RagHit>> lookup = SafelyAsync(retrieval, user ? user->Text : std::string(), stop);
  const std::vector<RagHit> hits = co_await lookup.Take();
  if (!hits.empty()) {
    std::vector<ChatMessage> grounded = InsertContext(messages, BuildContext(hits));
    request = ChatRequest{request.Model, base::wire::MakeList(std::move(grounded))};
  }
  base::AsyncGenerator<ChatDelta> deltas = inner(std::move(request), stop);
  deltas.WithCancellation(stop);
  while (co_await deltas.MoveNextAsync()) co_yield std::move(deltas.Current());
}

base::Task<std::vector<RagHit>> RagGrounding::SafelyAsync(Retrieval retrieval, std::string query,
                                                          base::CancellationToken token) {
  if (base::IsBlank(query)) co_return std::vector<RagHit>{};
  try {
    base::Task<std::vector<RagHit>> found = retrieval(std::move(query), token);
    // Awaited inside the try, so a lookup that fails midway is caught as well as one that throws
    // when called. Cancellation is swallowed here too; the inner streamer gets the same token.
    co_return co_await found.Take();
  } catch (...) {
    // Grounding is a help, never a reason for the chat to fail.
  }
  co_return std::vector<RagHit>{};
}

std::vector<ChatMessage> RagGrounding::InsertContext(std::span<const ChatMessage> messages,
                                                     std::string context) {
  std::vector<ChatMessage> copy(messages.begin(), messages.end());
  const ChatMessage* user = LastUser(messages);
  // With system, user, assistant, user, the last user message is at index 3, so the context takes
  // index 3 and the question moves to 4.
  const std::ptrdiff_t at = user ? user - messages.data() : static_cast<std::ptrdiff_t>(copy.size());
  copy.insert(copy.begin() + at, ChatMessage{ChatRole::System, std::move(context), nullptr});
  return copy;
}

std::string RagGrounding::BuildContext(std::span<const RagHit> hits) {
  std::string text =
      "Relevant Tirsane toolkit documentation (cite these by name when they answer the question):\n";
  for (const auto& hit : hits) {
    text += "--- " + hit.Title.value_or("") + " [" + hit.Source.value_or("") + "] ---\n";
    text += hit.Text.value_or("") + "\n";
  }
  return base::TrimEnd(text);
}

}  // namespace modules::chat
