/*
 * Renders a tool event as record text: the phase goes in as its wire text, the picture only as
 * present or absent.
 */
#include "modules/chat/contracts/ChatToolEvent.h"

#include "base/RecordText.h"

namespace modules::chat {

std::string ChatToolEvent::ToString() const {
  std::string phase;
  base::wire::ValueKind<ChatToolPhase>::Text(phase, Phase);
  return base::RecordText("ChatToolEvent")
      .Add("Name", Name)
      .Add("Detail", Detail)
      .Add("Phase", phase)
      .Add("ImagePng", ImagePng ? "Byte[]" : "")
      .Build();
}

}  // namespace modules::chat
