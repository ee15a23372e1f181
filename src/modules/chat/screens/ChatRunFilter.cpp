/*
 * Narrows a list of run rows to copies of those that meet each criterion that is set, and writes
 * the criteria out as one record text.
 */
#include "modules/chat/screens/ChatRunFilter.h"

#include "base/RecordText.h"

namespace modules::chat {

const ChatRunFilter ChatRunFilter::Empty{};

std::vector<ChatRunRow> ChatRunFilter::Apply(const std::vector<ChatRunRow>& runs) const {
  std::vector<ChatRunRow> passing;
  for (const ChatRunRow& run : runs) {
    if (Agent && *Agent != run.AgentName) continue;
    if (Runner && *Runner != run.Runner) continue;
    // The added blank keeps "Rot" from matching "Rotterdam · from a chat".
    if (Project && !run.Origin.starts_with(*Project + " ")) continue;
    passing.push_back(run);
  }
  return passing;
}

std::string ChatRunFilter::ToString() const {
  return base::RecordText("ChatRunFilter")
      .Add("Agent", Agent.value_or(""))
      .Add("Project", Project.value_or(""))
      .Add("Runner", Runner.value_or(""))
      .Add("IsEmpty", IsEmpty())
      .Build();
}

}  // namespace modules::chat
