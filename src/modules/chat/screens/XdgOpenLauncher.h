#pragma once

#include <string>
#include <utility>

#include "modules/chat/contracts/IExternalLauncher.h"

namespace modules::chat {

// Opens a target through the desktop's "xdg-open", the target as one argument of its own: no shell
// ever reads it. Whether the desktop then finds a program for it is the desktop's business.
class XdgOpenLauncher final : public IExternalLauncher {
 public:
  explicit XdgOpenLauncher(std::string opener = "xdg-open") : opener_(std::move(opener)) {}
  void Open(const std::string& target) override;

 private:
  std::string opener_;
};

}  // namespace modules::chat
