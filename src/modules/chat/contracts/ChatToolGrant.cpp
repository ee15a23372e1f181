/*
 * Renders grants and tool modules as record text. An absent ModuleId or ApprovalQuestion prints
 * like an empty one, so the text can't tell the two apart.
 */
#include "modules/chat/contracts/ChatToolGrant.h"

#include "base/RecordText.h"

namespace modules::chat {

std::string ChatToolGrant::ToString() const {
  return base::RecordText("ChatToolGrant")
      .Add("Name", Name)
      .Add("Risk", Risk)
      .Add("DefaultEnabled", DefaultEnabled)
      .Add("Scoped", Scoped)
      .Add("ModuleId", ModuleId.value_or(""))
      .Add("ApprovalQuestion", ApprovalQuestion.value_or(""))
      .Build();
}

std::string ChatToolModule::ToString() const {
  return base::RecordText("ChatToolModule").Add("ModuleId", ModuleId).Add("Scope", Scope).Build();
}

}  // namespace modules::chat
