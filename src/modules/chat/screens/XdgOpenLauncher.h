#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <utility>

#include "base/Event.h"
#include "modules/chat/contracts/IExternalLauncher.h"

namespace modules::chat {

// Opens a target through the desktop's "xdg-open", the target as one argument of its own: no shell
// ever reads it. Open returns at once; the opener's exit status, read in the background, says whether
// the desktop found a program for it. An opener still running after `answerWithin` holds a program it
// started in the foreground: that one opened.
class XdgOpenLauncher final : public IExternalLauncher {
 public:
  explicit XdgOpenLauncher(std::string opener = "xdg-open",
                           std::chrono::milliseconds answerWithin = std::chrono::seconds(10))
      : opener_(std::move(opener)), answerWithin_(answerWithin) {}
  void Open(const std::string& target) override;

  // The target, the opener's file name and its exit code (-1: a signal) when it ended with other than 0.
  // Raised on a pool thread.
  using RefusedEvent = base::Event<std::string, std::string, int>;
  RefusedEvent& Refused() { return *refused_; }

 private:
  // Shared with the waits, which may outlive the launcher.
  std::shared_ptr<RefusedEvent> refused_ = std::make_shared<RefusedEvent>();
  std::string opener_;
  std::chrono::milliseconds answerWithin_;
};

}  // namespace modules::chat
