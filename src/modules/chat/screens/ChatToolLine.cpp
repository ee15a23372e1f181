/*
 * Writes a tool call's latest event as one coloured line, the constructor going through the same
 * Update as later events.
 */
#include "modules/chat/screens/ChatToolLine.h"

#include "tirsane/theme/Theme.h"

namespace modules::chat {

// The name ToolName returns is fixed here; Update writes a later event's name into the text only.
ChatToolLine::ChatToolLine(const ChatToolEvent& event) : toolName_(event.Name) {
  SetFontSize(11);
  Update(event);
}

void ChatToolLine::Update(const ChatToolEvent& event) {
  CheckDrawThread();
  running_ = event.Phase == ChatToolPhase::Started;
  const std::string detail = event.Detail.empty() ? std::string() : " — " + event.Detail;
  switch (event.Phase) {
    case ChatToolPhase::Started:
      SetText("· " + event.Name + detail + " …");
      // Takes back the red that an earlier failed event may have left.
      SetColor(std::nullopt);
      break;
    case ChatToolPhase::Completed:
      SetText("● " + event.Name + detail);
      SetColor(std::nullopt);
      break;
    case ChatToolPhase::Failed:
      SetText("× " + event.Name + detail);
      SetColor(tirsane::Theme::Current()->Colors.StatusFail);
      break;
    default:
      SetText(event.Name + detail);
      SetColor(std::nullopt);
      break;
  }
}

}  // namespace modules::chat
