/*
 * Turns an agent's data into the short strings its card shows: a summary cut to length, a scope
 * word and a line on model, tools and folder access. The card builders work only from their
 * arguments and do not call one another. The two ToString methods list a row's fields as record
 * text.
 */
#include <algorithm>

#include "base/RecordText.h"
#include "base/Text.h"
#include "base/Utf16.h"
#include "modules/chat/contracts/ChatToolPolicy.h"
#include "modules/chat/screens/ChatAgentsPage.h"

namespace modules::chat {

std::string ChatAgentRow::ToString() const {
  return base::RecordText("ChatAgentRow")
      .Add("Id", Id)
      .Add("Name", Name)
      .Add("Summary", Summary)
      .Add("Meta", Meta)
      .Add("Scope", Scope)
      .Add("Enabled", Enabled)
      .Add("Note", Note)
      .Build();
}

std::string ChatAgentProjectTick::ToString() const {
  return base::RecordText("ChatAgentProjectTick")
      .Add("Id", Id)
      .Add("Name", Name)
      .Add("ChatCount", ChatCount)
      .Add("Ticked", Ticked)
      .Build();
}

std::string AgentCardText::Summary(const std::optional<std::string>& instructions) {
  if (!instructions || base::Trim(*instructions).empty()) return {};
  // Every run of white space becomes one space.
  std::u16string joined;
  bool pendingSpace = false;
  for (char16_t unit : base::Utf8ToUtf16(*instructions)) {
    if (base::IsWhiteSpace(unit)) {
      // A space is owed only once a word has been written, and is paid only when another follows,
      // so leading and trailing white space both vanish.
      pendingSpace = !joined.empty();
      continue;
    }
    if (pendingSpace) joined.push_back(u' ');
    pendingSpace = false;
    joined.push_back(unit);
  }
  // The limit counts UTF-16 units, not bytes. A longer text is cut at the last space at index 109
  // or lower, or at 109 when it has none, which leaves room for the ellipsis: with spaces at 104
  // and 112, the first 104 units stay.
  if (joined.size() <= 110) return base::Utf16ToUtf8(joined);
  const std::size_t space = joined.find_last_of(u' ', 109);
  std::size_t cut = space != std::u16string::npos && space >= 1 ? space : 109;
  // Never leave half a surrogate pair behind.
  if (cut > 0 && base::IsHighSurrogate(joined[cut - 1])) --cut;
  return base::TrimEnd(base::Utf16ToUtf8(joined.substr(0, cut))) + "\u2026";
}

std::string AgentCardText::Scope(std::int64_t projects) {
  if (projects <= 0) return "global";
  if (projects == 1) return "1 project";
  return std::to_string(projects) + " projects";
}

std::string AgentCardText::Meta(const std::optional<std::string>& model,
                                const std::optional<std::vector<std::string>>& grants, bool solutionTools,
                                bool folderTools, const std::vector<ChatToolGrant>& contributed) {
  std::vector<ChatToolGrant> catalogue = ChatToolPolicy::BuiltInGrants();
  catalogue.insert(catalogue.end(), contributed.begin(), contributed.end());
  // Absent grants mean the defaults, while a present but empty list means no tools and ends as "0
  // tools".
  const std::vector<std::string> enabled = grants ? *grants : ChatToolPolicy::DefaultEnabledWith(contributed);
  std::vector<std::string> live;
  // Granted names that the catalogue lacks are dropped, so they don't swell the count.
  for (const std::string& name : enabled)
    if (std::any_of(catalogue.begin(), catalogue.end(),
                    [&](const ChatToolGrant& g) { return g.Name == name; }))
      live.push_back(name);
  // all_of is true of an empty list; the first test keeps an agent without tools from being called
  // read-only.
  const bool allReadOnly =
      !live.empty() && std::all_of(live.begin(), live.end(), [&](const std::string& name) {
        return ChatToolPolicy::IsReadOnly(name, contributed);
      });

  std::vector<std::string> parts;
  const std::string trimmed = model ? base::Trim(*model) : std::string();
  parts.push_back(trimmed.empty() ? "session model" : trimmed);
  if (allReadOnly || live.empty())
    parts.push_back(std::to_string(live.size()) + (live.size() == 1 ? " tool" : " tools"));
  else
    parts.push_back(std::to_string(live.size()) + " of " + std::to_string(catalogue.size()) + " tools");
  if (allReadOnly) parts.push_back("read-only");
  if (solutionTools && folderTools)
    parts.push_back("solution + folders");
  else if (solutionTools)
    parts.push_back("solution");
  else if (folderTools)
    parts.push_back("folders");
  std::string text;
  for (const std::string& part : parts) text += (text.empty() ? "" : " · ") + part;
  return text;
}

}  // namespace modules::chat
