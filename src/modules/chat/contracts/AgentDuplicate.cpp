/*
 * Makes the copy of an agent under a name that is still free. The name is trimmed, loses its copy
 * suffix and is then numbered against the existing names; the copied record takes that name with
 * the new id and times, and its grants are filtered through AgentScope. Saving the result is left
 * to the caller.
 */
#include "modules/chat/contracts/AgentDuplicate.h"

#include <algorithm>

#include "base/Text.h"
#include "modules/chat/contracts/AgentScope.h"
#include "modules/chat/contracts/StoredRecords.h"

namespace modules::chat {

const base::Regex& AgentDuplicate::CopySuffix() {
  // The suffix may also stand just before a final line feed.
  static const base::Regex suffix(R"(\s*\(copy(?:\s+\d+)?\)(?=\n?$))",
                                  base::RegexOptions::IgnoreCase | base::RegexOptions::Ucp);
  return suffix;
}

std::string AgentDuplicate::BaseName(std::string_view name) {
  // One closing suffix is removed, not a chain: "A (copy) (copy 2)" gives "A (copy)".
  return base::Trim(CopySuffix().Replace(base::Trim(name), ""));
}

std::string AgentDuplicate::CopyName(std::string_view name, std::span<const std::string> existingNames) {
  std::vector<std::string> taken;
  taken.reserve(existingNames.size());
  for (const auto& existing : existingNames) taken.push_back(base::Trim(existing));
  const auto isTaken = [&taken](const std::string& candidate) {
    return std::any_of(taken.begin(), taken.end(), [&candidate](const std::string& existing) {
      return base::EqualsOrdinalIgnoreCase(existing, candidate);
    });
  };

  std::string stem = BaseName(name);
  // A name that is only a suffix has an empty base, so it keeps its own text: "(copy)" leads to
  // "(copy) (copy)".
  if (stem.empty()) stem = base::Trim(name);
  if (stem.empty()) stem = "Agent";
  std::string candidate = stem + " (copy)";
  // "Bot (copy)" copied while "bot (COPY)" exists gives "Bot (copy 2)". The loop ends because the
  // taken names are finite and each n gives a new candidate.
  for (int n = 2; isTaken(candidate); ++n) candidate = stem + " (copy " + std::to_string(n) + ")";
  return candidate;
}

ChatAgentData AgentDuplicate::Of(const ChatAgentData& source, std::span<const std::string> existingNames,
                                 std::string newId, base::DateTime now,
                                 std::span<const ChatToolGrant> contributed) {
  ChatAgentData copy = source;
  copy.Id = std::move(newId);
  copy.Name = CopyName(TextOf(source.Name), existingNames);
  copy.CreatedUtc = now;
  copy.UpdatedUtc = now;
  // A source without its own list leaves the copy's list null, which keeps the meaning "every
  // enabled grant within scope"; an empty list would not.
  if (const auto grants = NamesOf(source.ToolGrants))
    copy.ToolGrants = TextListOf(AgentScope::PermittedKeepingUnoffered(source, *grants, contributed));
  return copy;
}

}  // namespace modules::chat
