/*
 * Creates and updates stored conversations and converts them to and from the messages a request
 * carries. The updating methods are const and return a copy, so the session they are called on
 * stays as it was. The caller passes in the time, and UpdatedUtc moves only when a copy is really
 * changed.
 */
#include "modules/chat/contracts/ChatSessionData.h"

#include <algorithm>
#include <string_view>

#include "base/Utf16.h"

namespace modules::chat {
namespace {

base::wire::RecordList<StoredMessage> Store(std::span<const ChatMessage> messages) {
  std::vector<std::optional<StoredMessage>> stored;
  stored.reserve(messages.size());
  for (const auto& message : messages) stored.push_back(StoredMessage::From(message));
  return base::wire::MakeList(std::move(stored));
}

// Besides CR and LF this covers form feed, next line, and the Unicode line and paragraph
// separators; a vertical tab is not counted.
bool IsLineBreak(char32_t c) {
  return c == U'\n' || c == U'\r' || c == U'\f' || c == 0x85 || c == 0x2028 || c == 0x2029;
}

// A message sent with files holds each after what was typed, as "\n\n`name`:\n```\n" + content +
// "\n```": what was typed ends where the first such header begins.
std::string_view Typed(std::string_view text) {
  constexpr std::string_view lead = "\n\n`";
  constexpr std::string_view fence = "`:\n```\n";
  // A candidate counts only when a non-empty name without backticks or line feeds is followed by
  // the whole fence. "Fix this\n\n`a.txt`:\n```\n..." gives "Fix this", while a paragraph that
  // merely starts with inline code is passed over and the search goes on.
  for (std::size_t at = text.find(lead); at != std::string_view::npos; at = text.find(lead, at + 1)) {
    const std::size_t name = at + lead.size();
    const std::size_t end = text.find_first_of("`\n", name);
    if (end != std::string_view::npos && end > name && text.substr(end, fence.size()) == fence)
      return text.substr(0, at);
  }
  return text;
}

}  // namespace

std::string ChatSessionData::TitleFor(std::span<const ChatMessage> messages) {
  const auto first =
      std::find_if(messages.begin(), messages.end(), [](const auto& m) { return m.Role == ChatRole::User; });
  if (first == messages.end()) return "New chat";
  const std::string_view text = Typed(first->Text);

  // Cut first, by whole characters: a pair that would straddle the cut is left out whole.
  std::string title;
  bool cut = false;
  int units = 0;
  for (std::size_t offset = 0; offset < text.size();) {
    const std::size_t start = offset;
    const char32_t c = base::DecodeUtf8(text, offset);
    // Length is counted in UTF-16 units, not bytes. After 59 letters an emoji of two units would
    // make 61, so the title stops at 59; 70 plain letters stop at 60. The ellipsis comes on top of
    // the limit.
    if (units + base::Utf16Units(c) > TitleLength) {
      cut = true;
      break;
    }
    units += base::Utf16Units(c);
    title.append(text, start, offset - start);
  }
  if (cut) title += "\u2026";

  // Then each line ending, CR LF counting as one, becomes one space.
  std::string flat;
  flat.reserve(title.size());
  for (std::size_t offset = 0; offset < title.size();) {
    const std::size_t start = offset;
    const char32_t c = base::DecodeUtf8(title, offset);
    if (!IsLineBreak(c)) {
      flat.append(title, start, offset - start);
      continue;
    }
    // DecodeUtf8 has already moved past the CR, so skipping the LF here makes "a\r\nb" into "a b"
    // with a single space.
    if (c == U'\r' && offset < title.size() && title[offset] == '\n') ++offset;
    flat += ' ';
  }
  return flat;
}

ChatSessionData ChatSessionData::Create(std::string id, std::string model,
                                        std::span<const ChatMessage> messages, base::DateTime now) {
  // The values are positional and must follow the member order of the record: id, title, model,
  // created, updated, messages. The remaining members keep their defaults.
  return ChatSessionData{std::move(id), TitleFor(messages), std::move(model), now, now, Store(messages)};
}

ChatSessionData ChatSessionData::WithTranscript(std::span<const ChatMessage> messages,
                                                base::DateTime now) const {
  // The title is carried over rather than worked out again, so a renamed session keeps its name as
  // the transcript grows.
  ChatSessionData copy = *this;
  copy.Messages = Store(messages);
  copy.UpdatedUtc = now;
  return copy;
}

ChatSessionData ChatSessionData::WithAgent(const std::optional<std::string>& agentId,
                                           base::DateTime now) const {
  if (!agentId) return *this;
  std::vector<NullableText> ids;
  if (AgentIds) {
    // An agent already listed leaves the order and UpdatedUtc untouched.
    if (std::find(AgentIds->begin(), AgentIds->end(), *agentId) != AgentIds->end()) return *this;
    // The ids are copied before one is added, so the list this session holds does not change. A
    // null list counts as empty.
    ids = *AgentIds;
  }
  ids.push_back(*agentId);
  ChatSessionData copy = *this;
  copy.AgentIds = base::wire::MakeList(std::move(ids));
  copy.UpdatedUtc = now;
  return copy;
}

std::vector<ChatMessage> ChatSessionData::ToTranscript() const {
  std::vector<ChatMessage> messages;
  if (!Messages) return messages;
  messages.reserve(Messages->size());
  for (const auto& stored : *Messages)
    if (stored) messages.push_back(stored->ToMessage());
  return messages;
}

}  // namespace modules::chat
