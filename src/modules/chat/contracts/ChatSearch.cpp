/*
 * Searches stored sessions by walking the store's listing and reading conversations one at a time.
 * Titles are checked first because the headers already hold them, which saves loading a session
 * whose title matches.
 */
#include "modules/chat/contracts/ChatSearch.h"

#include "base/Text.h"
#include "modules/chat/contracts/IChatStore.h"

namespace modules::chat {
namespace {

bool Finds(const NullableText& text, const std::string& query) {
  return base::Contains(TextOf(text), query, base::StringComparison::OrdinalIgnoreCase);
}

}  // namespace

base::Task<std::vector<ChatSessionHeader>> ChatSearch::SearchSessionsAsync(
    std::shared_ptr<IChatStore> store, std::string query, base::CancellationToken cancellation) {
  const std::string needle = base::Trim(query);
  auto listing = store->ListSessionsAsync(cancellation);
  const auto headers = co_await std::move(listing);
  std::vector<ChatSessionHeader> hits;
  if (!headers) co_return hits;
  for (const auto& header : *headers) {
    // A blank query trims to an empty needle, so each header is accepted here without loading its
    // session.
    if (needle.empty() || Finds(header.Title, needle)) {
      hits.push_back(header);
      continue;
    }
    auto loading = store->LoadSessionAsync(TextOf(header.Id), cancellation);
    const auto session = co_await std::move(loading);
    if (!session || !session->Messages) continue;
    for (const auto& message : *session->Messages) {
      if (message && Finds(message->Text, needle)) {
        hits.push_back(header);
        // Stopping at the first matching message keeps a session from being listed twice.
        break;
      }
    }
  }
  co_return hits;
}

}  // namespace modules::chat
