#pragma once

#include "modules/chat/contracts/ChatSettingsData.h"

namespace modules::chat {

// Keeps every bounded setting within its bounds and every worded one within its words, as the local
// store applies it to each record it reads.
class ChatSettingsSanitiser {
 public:
  static ChatSettingsData Sanitise(const ChatSettingsData& settings);
};

}  // namespace modules::chat
