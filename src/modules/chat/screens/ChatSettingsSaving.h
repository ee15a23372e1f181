#pragma once

#include <string>

#include "modules/chat/contracts/ChatSettingsData.h"

namespace modules::chat {

struct ChatCompositionState;

// The one road of every change to the chat settings: the window holds the edited settings at once, the
// write is tracked (so that a close still waiting for it names it), and a write that fails is said where
// it was asked: over the settings page while it is shown, on the chat's own notice line otherwise.
class ChatSettingsSaving {
 public:
  // `what` names what the write keeps, in the close's words ("the chat settings").
  static void Save(ChatCompositionState& s, ChatSettingsData edited, std::string what = "the chat settings");
  // What a failed write of `what` says: "The chat settings couldn't be saved: <why>".
  static std::string NotSaved(const std::string& what, const std::exception_ptr& failure);
};

}  // namespace modules::chat
