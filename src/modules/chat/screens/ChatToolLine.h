#pragma once

#include <string>

#include "modules/chat/contracts/ChatToolEvent.h"
#include "tirsane/controls/TextBlock.h"

namespace modules::chat {

// The one-line narration of a tool call inside a reply: "· name — detail …" while it runs, then
// "● …" or a red "× …".
class ChatToolLine : public tirsane::TextBlock {
 public:
  explicit ChatToolLine(const ChatToolEvent& event);

  const std::string& ToolName() const { return toolName_; }
  bool IsRunning() const { return running_; }
  void Update(const ChatToolEvent& event);
  using tirsane::TextBlock::Update;

 private:
  std::string toolName_;
  bool running_ = false;
};

}  // namespace modules::chat
