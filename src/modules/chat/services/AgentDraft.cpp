/*
 * Gives an agent draft two read helpers: one hides an absent list of contributed grants behind an
 * empty one, the other writes the fields as one record text with those grants shown by name only.
 */
#include "modules/chat/services/AgentDraft.h"

#include "base/RecordText.h"
#include "base/Text.h"

namespace modules::chat {
namespace {

// An absent list gives empty text and an empty list gives "[]", so the two stay distinct; two
// names give "[a, b]".
std::string ListText(const std::optional<std::vector<std::string>>& names) {
  return names ? "[" + base::Join(", ", *names) + "]" : std::string();
}

}  // namespace

const std::vector<ChatToolGrant>& AgentDraft::Contributed() const {
  // Static, so the returned reference stays valid after the call.
  static const std::vector<ChatToolGrant> none;
  return ContributedGrants ? *ContributedGrants : none;
}

std::string AgentDraft::ToString() const {
  std::vector<std::string> contributed;
  for (const auto& grant : Contributed()) contributed.push_back(grant.Name);
  return base::RecordText("AgentDraft")
      .Add("Name", Name)
      .Add("Instructions", Instructions)
      .Add("Model", Model)
      .Add("SolutionTools", SolutionTools)
      .Add("FolderTools", FolderTools)
      .Add("TickedGrants", ListText(TickedGrants))
      .Add("TickedProjectIds", ListText(TickedProjectIds))
      .Add("RunnerId", RunnerId.value_or(""))
      .Add("TickedSkillIds", ListText(TickedSkillIds))
      .Add("ContributedGrants", ContributedGrants ? ListText(contributed) : std::string())
      .Add("OfferedModuleIds", ListText(OfferedModuleIds))
      .Add("TickedModuleIds", ListText(TickedModuleIds))
      .Build();
}

}  // namespace modules::chat
