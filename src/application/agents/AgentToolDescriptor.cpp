/*
 * Renders a tool descriptor as record text; a missing implementation or approval question appears
 * as an empty string, so a null Implementation is not dereferenced.
 */
#include "application/agents/AgentToolDescriptor.h"

#include "base/RecordText.h"

namespace application {

std::string AgentToolDescriptor::ToString() const {
  return base::RecordText("AgentToolDescriptor")
      .Add("Name", Name)
      .Add("Description", Description)
      .Add("Risk", Risk)
      .Add("Implementation", Implementation ? Implementation->ToString() : std::string())
      .Add("ApprovalQuestion", ApprovalQuestion.value_or(std::string()))
      .Add("DefaultEnabled", DefaultEnabled)
      .Build();
}

}  // namespace application
