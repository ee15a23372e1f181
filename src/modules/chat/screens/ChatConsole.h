#pragma once

#include <string>

namespace modules::chat {

// The chat module's own lines ("tirsane-chat: …", "[chat] …") go to standard output, past the logging
// facade, so they are never captured as faults.
class ChatConsole {
 public:
  // Writes the line and a line break, whole, from any thread.
  static void WriteLine(const std::string& line);
};

}  // namespace modules::chat
