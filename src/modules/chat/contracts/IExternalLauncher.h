#pragma once

#include <string>

namespace modules::chat {

// Hands a link or a folder to the desktop, which opens it with the user's own program.
class IExternalLauncher {
 public:
  virtual ~IExternalLauncher() = default;
  // Throws when the desktop's opener cannot be started; the message says why.
  virtual void Open(const std::string& target) = 0;
};

}  // namespace modules::chat
