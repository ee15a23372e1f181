/*
 * Writes a runner's health row as one record text, with its name, status word and up flag.
 */
#include "modules/chat/screens/ChatRunnerHealthRow.h"

#include "base/RecordText.h"

namespace modules::chat {

std::string ChatRunnerHealthRow::ToString() const {
  return base::RecordText("ChatRunnerHealthRow")
      .Add("DisplayName", DisplayName)
      .Add("State", State)
      .Add("Up", Up)
      .Build();
}

}  // namespace modules::chat
