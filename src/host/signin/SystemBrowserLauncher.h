#pragma once

#include <string>

#include "host/signin/IBrowserLauncher.h"

namespace host {

// Hands the address to the desktop's opener, "xdg-open", as one argument of its own: no shell ever
// reads it.
class SystemBrowserLauncher : public IBrowserLauncher {
 public:
  explicit SystemBrowserLauncher(std::string opener = "xdg-open") : opener_(std::move(opener)) {}
  void Open(const std::string& url) override;

 private:
  std::string opener_;
};

}  // namespace host
