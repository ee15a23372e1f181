/*
 * Shortens a chat request before it goes to the inner streamer. Wrap and Stream lead to
 * StreamReduced, which awaits ReduceAsync and then passes the inner streamer's deltas on.
 * ReduceAsync replaces the middle of a history that is over budget with a summary, and keeps that
 * summary with the fingerprint and the end index it stands for. A later request for the same
 * conversation then summarises only what lies beyond that index.
 */
#include "modules/chat/contracts/HistoryReduction.h"

#include "base/Utf16.h"

namespace modules::chat {
namespace {

constexpr std::string_view Instruction =
    "Summarize this conversation excerpt in under 300 words. Preserve every fact, decision, name, file, and "
    "number that later turns might rely on. Output only the summary.";

// The summariser's prompt for the messages [from, to), folding in the summary so far.
std::string PromptFor(const std::vector<ChatMessage>& messages, std::size_t from, std::size_t to,
                      const std::optional<std::string>& summary) {
  std::string prompt(Instruction);
  prompt += "\n\n";
  if (summary) {
    prompt += "Summary of everything before this excerpt:\n";
    prompt += *summary;
    prompt += "\n\nExcerpt:\n";
  }
  for (std::size_t i = from; i < to; ++i) {
    if (i > from) prompt += '\n';
    prompt += ChatRoleName(messages[i].Role);
    prompt += ": ";
    prompt += messages[i].Text;
  }
  return prompt;
}

// Joins the leading system messages, the summary and the tail. With 12 messages, lead 1 and cut 4
// the result has 1 + 1 + 8 = 10.
std::vector<ChatMessage> Reduced(const std::vector<ChatMessage>& messages, std::size_t lead, std::size_t cut,
                                 const std::string& summary) {
  std::vector<ChatMessage> reduced(messages.begin(), messages.begin() + static_cast<std::ptrdiff_t>(lead));
  reduced.push_back({ChatRole::System, "Earlier conversation summary: " + summary, nullptr});
  reduced.insert(reduced.end(), messages.begin() + static_cast<std::ptrdiff_t>(cut), messages.end());
  return reduced;
}

// Holding self by value keeps the reducer alive while the stream is being read, even if its other
// owners let go.
base::AsyncGenerator<ChatDelta> StreamReduced(std::shared_ptr<HistoryReduction> self, Streamer inner,
                                              ChatRequest request,
                                              [[maybe_unused]] base::CancellationToken token) {
  // The call's token, linked with the consumer's.
  const base::CancellationToken stop = co_await base::EnumeratorCancellation;
  base::Task<ChatRequest> reducing = self->ReduceAsync(std::move(request), stop);
  ChatRequest reduced = co_await reducing.Take();
  // The inner streamer is called only after the reduction has finished, so a failed summary ends
  // the stream before any delta.
  base::AsyncGenerator<ChatDelta> deltas = inner(std::move(reduced), stop);
  deltas.WithCancellation(stop);
  while (co_await deltas.MoveNextAsync()) co_yield std::move(deltas.Current());
}

}  // namespace

HistoryReduction::HistoryReduction(Summariser summariser, std::int32_t budget)
    : summariser_(std::move(summariser)), budget_(budget) {}

// Wrap and Stream call shared_from_this, which needs an instance owned by a shared_ptr; the
// private constructor leaves this as the way to get one.
std::shared_ptr<HistoryReduction> HistoryReduction::Create(Summariser summariser, std::int32_t budget) {
  return std::shared_ptr<HistoryReduction>(new HistoryReduction(std::move(summariser), budget));
}

Streamer HistoryReduction::Wrap(Streamer inner) {
  return [self = shared_from_this(), inner = std::move(inner)](ChatRequest request,
                                                               base::CancellationToken token) {
    return self->Stream(inner, std::move(request), std::move(token));
  };
}

base::AsyncGenerator<ChatDelta> HistoryReduction::Stream(Streamer inner, ChatRequest request,
                                                         base::CancellationToken token) {
  return StreamReduced(shared_from_this(), std::move(inner), std::move(request), std::move(token));
}

std::int64_t HistoryReduction::TotalChars(std::span<const ChatMessage> messages) {
  std::int64_t total = 0;
  for (const auto& message : messages) total += base::Utf16Length(message.Text);
  return total;
}

std::string HistoryReduction::Fingerprint(std::span<const ChatMessage> messages, std::size_t index) {
  if (index >= messages.size()) return {};
  return std::string(ChatRoleName(messages[index].Role)) + ":" + messages[index].Text;
}

base::Task<ChatRequest> HistoryReduction::ReduceAsync(ChatRequest request, base::CancellationToken token) {
  if (!request.Messages) co_return request;
  const std::vector<ChatMessage>& messages = *request.Messages;
  const std::size_t count = messages.size();
  if (TotalChars(messages) <= budget_) co_return request;

  std::size_t lead = 0;
  while (lead < count && messages[lead].Role == ChatRole::System) ++lead;
  // The summary covers [lead, cut). With 12 messages and one leading system message, cut is max(1,
  // 12 - 8) = 4, so messages 1 to 3 are summarised. With eight or fewer, cut equals lead and the
  // request goes out unchanged, even over budget.
  const std::size_t cut = count > KeptMessages ? std::max(lead, count - KeptMessages) : lead;
  if (cut <= lead) co_return request;

  const std::string fingerprint = Fingerprint(messages, lead);
  // The kept summary is usable only if the first message after the system ones is the same and the
  // summary doesn't reach into the tail, as it would after the history got shorter. Otherwise
  // summarising starts again at lead.
  if (!summary_ || fingerprint_ != fingerprint || covered_ > cut) {
    summary_.reset();
    covered_ = lead;
  }

  // If covered_ is 4 and cut is now 6, only messages 4 and 5 are sent, along with the old summary.
  // When covered_ equals cut, the kept summary is reused without a model call.
  if (covered_ < cut) {
    base::Task<std::string> summarising = summariser_(PromptFor(messages, covered_, cut, summary_), token);
    std::string summary = co_await summarising.Take();
    // The three cache fields change together, and only once the summary has arrived. If the
    // summariser fails, covered_ hasn't advanced and the next request sends those messages again.
    summary_ = std::move(summary);
    covered_ = cut;
    fingerprint_ = fingerprint;
  }

  co_return ChatRequest{request.Model, base::wire::MakeList(Reduced(messages, lead, cut, *summary_))};
}

}  // namespace modules::chat
