#pragma once

#include <chrono>
#include <string>

#include "host/signin/IBrowserLauncher.h"

namespace host {

// Hands the address to the desktop's opener, "xdg-open", as one argument of its own: no shell ever
// reads it. The opener's exit status says whether a browser took the address, so Open waits for it;
// an opener still running after `answerWithin` is taken to be holding a browser that it started in
// the foreground, and is reaped in the background.
class SystemBrowserLauncher : public IBrowserLauncher {
 public:
  explicit SystemBrowserLauncher(std::string opener = "xdg-open",
                                 std::chrono::milliseconds answerWithin = std::chrono::seconds(10))
      : opener_(std::move(opener)), answerWithin_(answerWithin) {}
  // Blocks until the opener answers (at most `answerWithin`): never call it on the frame thread.
  void Open(const std::string& url) override;

 private:
  std::string opener_;
  std::chrono::milliseconds answerWithin_;
};

}  // namespace host
